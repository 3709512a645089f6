#pragma once

#include "plan.h"
#include "planoutcome.h"

// A plan's 住宅ローン控除, from the year-end balances its own schedule
// leaves: of the years from `fromYear` on, those still to come (a loan
// under way's from the year of its next payment).
void CountDeduction(const Plan& plan, PlanOutcome& outcome, int fromYear = 0);

// What each 繰上返済 line of a plan that counts the deduction saves in
// interest and costs in deduction, against the plan without that line.
struct TradeOff {
    qint64 interestSaved = 0;
    qint64 deductionLost = 0;
};
QList<TradeOff> RepaymentTradeOffs(const Plan& plan, const PlanOutcome& outcome);

// A new loan that refinances `a` under way takes A's deduction for A's
// years left: on its own year-end balances, at A's balance over its loan
// where it lends more; none where its term is under 10 years.
void CountRefinancedDeduction(const Plan& plan, const Plan& a, PlanOutcome& outcome);
