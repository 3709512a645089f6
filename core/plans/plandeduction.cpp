#include "plandeduction.h"

#include "planschedule.h"

#include <algorithm>

void CountDeduction(const Plan& plan, PlanOutcome& outcome, int fromYear)
{
    outcome.deduction.reset();
    outcome.deducted = 0;
    if (!plan.deduction)
        return;
    QList<BalanceAfter> balances;
    balances.reserve(outcome.rows.size());
    for (const PlanRow& row : outcome.rows)
        balances << BalanceAfter{row.date, row.balance};
    outcome.deduction = DeductionOf(*plan.deduction, plan.loan, balances);
    if (!outcome.deduction)
        return;
    // Under way, the years before the next payment's have been deducted.
    const int from = std::max(fromYear, plan.underWay ? plan.firstPayment.year() : 0);
    for (const DeductionYear& year : outcome.deduction->years)
        if (year.year >= from)
            outcome.deducted += year.Total();
}

void CountRefinancedDeduction(const Plan& plan, const Plan& a, PlanOutcome& outcome)
{
    outcome.deduction.reset();
    outcome.deducted = 0;
    if (!a.deduction || plan.Payments() < 120)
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
