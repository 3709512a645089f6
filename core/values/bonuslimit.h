#pragma once

// The part of a loan repaid by bonus instalments may be at most half of it,
// on the form and in 返済プラン比較 alike.
template <typename Amount>
constexpr bool MoreThanHalf(Amount bonusPart, Amount loan)
{
    return bonusPart * 2 > loan;
}
