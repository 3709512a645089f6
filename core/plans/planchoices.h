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

// 住宅ローン控除: used or not (the first, so that a plan of an earlier
// version has none); how the home was acquired; its kind, in the law's
// order; 子育て世帯・若者夫婦世帯 or not; and the boxes of the rows'
// exceptions: an early 建築確認, 既存の省エネ基準適合住宅 for 13 years (as
// the outline reads) or 10, an existing home bought from a person, and
// 消費税 at 10 %.
const Options<bool>& DeductionUseOptions();
const Options<Acquisition>& AcquisitionOptions();
const Options<HomeGrade>& HomeGradeOptions();
const Options<bool>& HouseholdOptions();
const Options<bool>& EarlyPermitOptions();
const Options<bool>& ExistingThirteenOptions();
const Options<bool>& WithoutTaxOptions();
const Options<bool>& TenPercentOptions();
