#pragma once

#include "plan.h"

// The rate, in thousandths of a percent, that applies to payment `n`
// (1, 2, …). "S年目から" means from payment 12 × (S − 1) + 1.
int RateAt(const PlanRates& rates, int n);

// The first payment of year `year` of the loan.
int FirstPaymentOfYear(int year);

// Whether the instalments follow the 5年ルール and the 125%ルール: 変動
// with 元利均等, the rule not turned off.
bool FollowsFiveYearRule(const Plan& plan);
bool FollowsFiveYearRule(RateType type, bool fiveYearRule, RepaymentMethod method);
