#pragma once

#include <QtGlobal>

// Rates are thousandths of a percent: a month's interest on a balance is
// balance × rate / 1,200,000, truncated.
inline constexpr qint64 kMonthsRateDivisor = 1'200'000;
// A bonus part's instalment is worked out at half a year's rate a payment.
inline constexpr qint64 kHalfYearRateDivisor = 200'000;

// trunc(PMT) (元利均等): the level instalment, truncated to whole yen, that repays
// `balance` in `payments` payments at a rate of `numerator` / `denominator`
// a payment; at 0 %, balance ÷ payments, truncated. Exact: where the
// floating-point instalment lies too near a whole yen to tell, the integers
// decide.
qint64 TruncatedInstalment(qint64 balance, qint64 numerator, qint64 denominator, int payments);
