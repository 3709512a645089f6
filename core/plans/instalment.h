#pragma once

#include <QtGlobal>

// trunc(PMT): the level instalment, truncated to whole yen, that repays
// `balance` in `payments` payments at a rate of `numerator` / `denominator`
// a payment; at 0 %, balance ÷ payments, truncated. Exact: where the
// floating-point instalment lies too near a whole yen to tell, the integers
// decide.
qint64 TruncatedInstalment(qint64 balance, qint64 numerator, qint64 denominator, int payments);
