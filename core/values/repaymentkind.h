#pragma once

// What a 繰上返済 does, in the form's 繰上返済 and in 返済プラン比較 alike.
enum class RepaymentKind {
    ShortenTerm,      // 期間短縮型: the instalments stay, the loan ends earlier
    LowerInstalments, // 返済額軽減型: the term stays, the instalments fall
};
