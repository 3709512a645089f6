#include "comparison.h"

#include "planchoices.h"
#include "planreader.h"
#include "planschedule.h"
#include "planwords.h"

#include <algorithm>

namespace {

// A column read and run on its own, before it is set against A.
ComparedPlan Run(const std::optional<PlanTexts>& texts)
{
    ComparedPlan column;
    if (!texts)
        return column;
    column.started = true;
    auto read = ReadPlanFields(*texts);
    if (auto* wrong = std::get_if<FieldMessages>(&read)) {
        column.messages = std::move(*wrong);
        return column;
    }
    const Plan& plan = *(column.plan = std::get<Plan>(std::move(read)));
    column.outcome = RunPlan(plan);
    column.repaymentNotes = RepaymentNotes(plan, *column.outcome);
    if (plan.underWay) {
        column.paperMonthly = PaperInstalmentNote(plan, false);
        if (plan.bonusPart > 0)
            column.paperBonus = PaperInstalmentNote(plan, true);
    }
    return column;
}

// Against a loan under way as plan A, a new loan refinances it: what it
// lends beyond A's balances comes back to the user.
void SetAgainstA(ComparedPlan& column, const ComparedPlan& a)
{
    if (!column.HasFigures() || !a.HasFigures())
        return;
    column.refinancesA = Refinances(*column.plan, *a.plan);
    if (column.refinancesA)
        column.outcome = CountAgainst(*column.outcome, *column.plan, *a.plan);
    column.paidBack = CostsPaidBack(*column.outcome, *a.outcome);
    column.switchNote = SwitchNote(*column.plan, *a.plan);
}

QString Headline(const Comparison& comparison)
{
    QList<PlanTotal> totals;
    QList<PlanTotal> refinancings;
    for (int column = 0; column < 3; ++column)
        if (const ComparedPlan& plan = comparison.plans[column]; plan.HasFigures()) {
            totals << PlanTotal{PlanName(column), plan.outcome->allPaid};
            if (plan.refinancesA)
                refinancings << totals.back();
        }
    if (!refinancings.isEmpty())
        return RefinancingSentence(comparison.plans[0].outcome->allPaid, refinancings);
    return CheapestPlanSentence(totals);
}

} // namespace

bool Comparison::ShowsRow(int row) const
{
    const auto any = [this](auto&& holds) {
        return std::any_of(plans.begin(), plans.end(),
                           [&holds](const ComparedPlan& plan) { return plan.HasFigures() && holds(plan); });
    };
    const bool refinancing = any([](const ComparedPlan& plan) { return plan.refinancesA; });
    if (row == kSwitchRow)
        return refinancing;
    if (row == kPaidBackRow)
        return refinancing
            || (!againstLoanUnderWay && any([](const ComparedPlan& plan) { return plan.outcome->costs > 0; }));
    return true;
}

QString PlanName(int column)
{
    return QStringLiteral("プラン") + QChar(u'A' + column);
}

Comparison Compare(const PlanSet& plans)
{
    return Comparer().Compare(plans);
}

Comparison Comparer::Compare(const PlanSet& plans)
{
    Comparison comparison;
    for (int column = 0; column < 3; ++column) {
        Ran& ran = ran_[column];
        if (ran.texts != plans[column]) {
            ran.texts = plans[column];
            ran.column = Run(plans[column]);
        }
        comparison.plans[column] = ran.column;
    }
    const ComparedPlan& a = comparison.plans[0];
    comparison.aTypedUnderWay = plans[0] && ValueOf(UnderWayOptions(), plans[0]->status);
    comparison.againstLoanUnderWay = a.HasFigures() && a.plan->underWay;
    for (int column = 1; column < 3; ++column)
        SetAgainstA(comparison.plans[column], a);
    comparison.headline = Headline(comparison);
    comparison.second = comparison.againstLoanUnderWay ? SecondPanel::PaidSoFar : SecondPanel::Instalments;
    return comparison;
}
