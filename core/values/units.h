#pragma once

#include <QtGlobal>

// The units the tools share.

// 1万円, the step of the amounts 借入可能額 finds.
inline constexpr qint64 kManYen = 10'000;

// The longest term a loan may have, and so the last year a scenario or a
// repayment may name: 50年目.
inline constexpr int kLongestTermYears = 50;
