#pragma once

#include "options.h"
#include "plan.h"

// Each choice of a plan, with the first option the one a new plan starts
// at and an unknown code reads as.

const Options<RepaymentMethod>& MethodOptions();
// The first of the two bonus months, 1 to 6: 「1月・7月」 to 「6月・12月」.
const Options<int>& BonusMonthOptions();
const Options<RateType>& RateTypeOptions();
const Options<RateScenario>& ScenarioOptions();
const Options<RepaymentTiming>& TimingOptions();
const Options<RepaymentKind>& EffectOptions();
const Options<UnpaidInterest>& UnpaidInterestOptions();
// 事務手数料: a share of the loan (true) or yen (false).
const Options<bool>& FeeKindOptions();
// The 5年ルール and 125%ルール followed or not.
const Options<bool>& FiveYearRuleOptions();
// A new loan (false) or one being repaid (true, 返済中).
const Options<bool>& UnderWayOptions();
// An instalment held by the 125 % cap at its last review, or not.
const Options<bool>& CappedOptions();
