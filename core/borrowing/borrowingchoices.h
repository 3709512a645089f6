#pragma once

#include "options.h"

// The choices of 借入可能額, each code known or refused in a sentence.

// 収入合算: how much of a second income counts.
enum class IncomeSharing {
    None,  // 合算しない
    Half,  // 半分
    Whole, // 全額
};
const Options<IncomeSharing>& SharingOptions();

// The kind of home, which sets the costs' usual share.
enum class HomeKind {
    Used, // 中古
    New,  // 新築
};
const Options<HomeKind>& HomeKindOptions();
