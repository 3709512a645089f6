#pragma once

#include "plan.h"

#include <optional>

// The rate, in thousandths of a percent, that applies to payment `n`
// (1, 2, …). "S年目から" means from payment 12 × (S − 1) + 1 (利息); a cap
// below the first rate holds the rate where it is (このプログラムの決めごと).
int RateAt(const PlanRates& rates, int n);

// The same rates for a loan under way after payment k, whose payment 1 is
// the k + 1-th: none where they cannot be written so (a 変動 scenario's
// years, k not a whole number of them).
std::optional<PlanRates> RatesAfter(const PlanRates& rates, int k);

// The first payment of year `year` of the loan.
int FirstPaymentOfYear(int year);

// Whether the instalments follow the 5年ルール and the 125%ルール: 変動
// with 元利均等, the rule not turned off.
bool FollowsFiveYearRule(const Plan& plan);
bool FollowsFiveYearRule(RateType type, bool fiveYearRule, RepaymentMethod method);
