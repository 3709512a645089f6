#include "plandeduction.h"

#include "planschedule.h"

#include <algorithm>

namespace {

constexpr int kTenYears = 120;

// The year of the 繰上返済 after which a new loan, repaid no further, would
// end before its payment 120; 0 where none brings it so short.
int ShortenedUnderTenYears(const Plan& plan, const PlanOutcome& outcome)
{
    if (plan.underWay || plan.Payments() < kTenYears || outcome.rows.isEmpty()
        || outcome.rows.back().number >= kTenYears)
        return 0;
    for (const PlanRow& row : outcome.rows) {
        if (!row.repayment)
            continue;
        if (row.balance == 0)
            return row.date.year();
        const std::optional<Plan> rest = UnderWayAfter(plan, row.number);
        if (rest && row.number + RunPlan(*rest).rows.back().number < kTenYears)
            return row.date.year();
    }
    return 0;
}

// No deduction counted, whatever an earlier count left.
void ClearDeduction(PlanOutcome& outcome)
{
    outcome.deduction.reset();
    outcome.deducted = 0;
    outcome.deductionEndsFrom = 0;
    outcome.deductionCountedFrom = 0;
}

} // namespace

void CountDeduction(const Plan& plan, PlanOutcome& outcome, int fromYear)
{
    ClearDeduction(outcome);
    if (!plan.deduction)
        return;
    QList<BalanceAfter> balances;
    balances.reserve(outcome.rows.size());
    for (const PlanRow& row : outcome.rows)
        balances << BalanceAfter{row.date, row.balance};
    outcome.deduction = DeductionOf(*plan.deduction, plan.loan, balances);
    if (!outcome.deduction)
        return;
    // A term cut under 10 years ends it from that year.
    outcome.deductionEndsFrom = ShortenedUnderTenYears(plan, outcome);
    Deduction& deduction = *outcome.deduction;
    for (DeductionYear& year : deduction.years)
        if (outcome.deductionEndsFrom > 0 && year.year >= outcome.deductionEndsFrom) {
            deduction.total -= year.Total();
            year.fromIncomeTax = year.fromResidentTax = 0;
        }
    // Under way, the years before the next payment's have been deducted.
    const int from = std::max(fromYear, plan.underWay ? plan.firstPayment.year() : 0);
    outcome.deductionCountedFrom = from;
    for (const DeductionYear& year : deduction.years)
        if (year.year >= from)
            outcome.deducted += year.Total();
}

void CountRefinancedDeduction(const Plan& plan, const Plan& a, PlanOutcome& outcome)
{
    ClearDeduction(outcome);
    if (!a.deduction || plan.Payments() < kTenYears)
        return;
    Plan carried = plan;
    carried.deduction = a.deduction;
    if (plan.loan > a.loan)
        carried.deduction->share = std::pair{a.loan, plan.loan};
    CountDeduction(carried, outcome, plan.firstPayment.year());
}

QList<TradeOff> RepaymentTradeOffs(const Plan& plan, const PlanOutcome& outcome)
{
    QList<TradeOff> each;
    if (!outcome.deduction)
        return each;
    for (qsizetype line = 0; line < plan.repayments.size(); ++line) {
        Plan without = plan;
        without.repayments.removeAt(line);
        const PlanOutcome ran = RunPlan(without);
        each << TradeOff{ran.interest - outcome.interest, ran.deducted - outcome.deducted};
    }
    return each;
}
