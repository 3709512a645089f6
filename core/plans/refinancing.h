#pragma once

#include "plan.h"
#include "planoutcome.h"

#include <QDate>

#include <map>
#include <optional>

// Plans set against plan A. Where A is a loan under way, every new loan
// beside it refinances it: from A's next payment on, what each pays, its
// costs included, against what A would go on paying.

// Whether `plan` refinances plan `a`: `a` is a loan under way, and `plan` a
// new loan. A loan under way beside it is another view of a loan.
bool Refinances(const Plan& plan, const Plan& a);

// What the switch from a loan under way `a` pays off on its day: both
// balances and the 未払利息 they carry.
qint64 OwedAtSwitch(const Plan& a);

// Where `plan` refinances `a`, what it lends beyond what the switch pays
// off: above 0 it comes back to the user, below 0 the user pays the rest
// from their own money on the day. 0 otherwise.
qint64 SwitchDifference(const Plan& plan, const Plan& a);

// `outcome` as the comparison counts it against `a`: where `plan`
// refinances it, the switch's difference is taken off its 総支払額, so that
// cash paid in adds to it and money that comes back lowers it.
PlanOutcome CountAgainst(PlanOutcome outcome, const Plan& plan, const Plan& a);

// The first payment date after which what a plan has paid, with its costs
// less the switch's difference, is no more than what A has paid with A's: the
// month the plan's costs are paid back, and how many months from its first
// payment that is, that month included. None where they never are.
struct PaidBack {
    QDate date;
    int months = 0;
    bool operator==(const PaidBack&) const = default;
};
std::optional<PaidBack> CostsPaidBack(const PlanOutcome& plan, const PlanOutcome& a);

// 損益分岐の金利: the highest rate in 金利 (thousandths of a percent, 0 to
// 100 %) at which `plan`, refinancing `a`, costs no more in all than A's
// `aAllPaid`, the rest of its rates as they are. None where it costs more
// even at 0 %.
std::optional<int> BreakEvenRate(const Plan& plan, const Plan& a, qint64 aAllPaid);

// The same, with what the plan comes to at each rate tried (総返済額 and
// 諸費用, before the switch's difference) kept in `paidAt` for the next
// search of the same plan: as A changes a key at a time, most are there.
using PaidAtRates = std::map<int, qint64>;
std::optional<int> BreakEvenRate(const Plan& plan, const Plan& a, qint64 aAllPaid, PaidAtRates& paidAt);
