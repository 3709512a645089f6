#pragma once

#include "plan.h"
#include "planoutcome.h"

#include <QDate>

#include <optional>

// Plans set against plan A. Where A is a loan under way, every new loan
// beside it refinances it: from A's next payment on, what each pays, its
// costs included, against what A would go on paying.

// Whether `plan` refinances plan `a`: `a` is a loan under way, and `plan` a
// new loan. A loan under way beside it is another view of a loan.
bool Refinances(const Plan& plan, const Plan& a);

// What `plan` lends beyond the balances of `a` where it refinances it; 0
// otherwise.
qint64 LentBeyond(const Plan& plan, const Plan& a);

// `outcome` as the comparison counts it against `a`: where `a` is under way
// and `plan` refinances it, what `plan` lends beyond A's balances comes
// back to the user and is counted off its 総支払額 (返済中のローン).
PlanOutcome CountAgainst(PlanOutcome outcome, const Plan& plan, const Plan& a);

// The first payment date after which what a plan has paid, with its costs
// less what it lent beyond, is no more than what A has paid with A's: the
// month the plan's costs are paid back, and how many months from its first
// payment that is, that month included. None where they never are.
struct PaidBack {
    QDate date;
    int months = 0;
    bool operator==(const PaidBack&) const = default;
};
std::optional<PaidBack> CostsPaidBack(const PlanOutcome& plan, const PlanOutcome& a);
