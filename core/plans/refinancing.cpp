#include "refinancing.h"

#include "planschedule.h"

bool Refinances(const Plan& plan, const Plan& a)
{
    return a.underWay && !plan.underWay;
}

qint64 OwedAtSwitch(const Plan& a)
{
    return a.loan + (a.underWay ? a.underWay->monthlyUnpaid + a.underWay->bonusUnpaid : 0);
}

qint64 SwitchDifference(const Plan& plan, const Plan& a)
{
    return Refinances(plan, a) ? plan.loan - OwedAtSwitch(a) : 0;
}

PlanOutcome CountAgainst(PlanOutcome outcome, const Plan& plan, const Plan& a)
{
    outcome.switchDifference = SwitchDifference(plan, a);
    outcome.allPaid -= outcome.switchDifference;
    return outcome;
}

namespace {

// What the rows dated up to `date` pay, from `at` on; moves `at` past them.
qint64 PaidThrough(const QList<PlanRow>& rows, qsizetype& at, const QDate& date)
{
    qint64 paid = 0;
    for (; at < rows.size() && rows[at].date <= date; ++at)
        paid += rows[at].payment;
    return paid;
}

} // namespace

// 返済中のローン: the first of either plan's payment dates, from the plan's
// first on, by which the plan has paid no more than A. The rows of each are
// in date order, so the dates are walked as the two schedules merge.
std::optional<PaidBack> CostsPaidBack(const PlanOutcome& plan, const PlanOutcome& a)
{
    if (plan.rows.isEmpty())
        return std::nullopt;
    qint64 planPaid = plan.costs - plan.switchDifference;
    qint64 aPaid = a.costs - a.switchDifference;
    qsizetype atPlan = 0;
    qsizetype atA = 0;
    const QDate first = plan.rows.front().date;
    while (atPlan < plan.rows.size() || atA < a.rows.size()) {
        const QDate date = atA == a.rows.size()                                       ? plan.rows[atPlan].date
            : atPlan == plan.rows.size() || a.rows[atA].date < plan.rows[atPlan].date ? a.rows[atA].date
                                                                                      : plan.rows[atPlan].date;
        planPaid += PaidThrough(plan.rows, atPlan, date);
        aPaid += PaidThrough(a.rows, atA, date);
        if (date >= first && planPaid <= aPaid)
            return PaidBack{date, (date.year() - first.year()) * 12 + date.month() - first.month() + 1};
    }
    return std::nullopt;
}

namespace {

bool NoDearerAt(Plan plan, int rate, const Plan& a, qint64 aAllPaid)
{
    plan.rates.first = rate;
    return CountAgainst(RunPlan(plan), plan, a).allPaid <= aAllPaid;
}

} // namespace

// What a plan costs rises with its rate: the rate is found by halving the
// range between one at which it is no dearer and one at which it is.
std::optional<int> BreakEvenRate(const Plan& plan, const Plan& a, qint64 aAllPaid)
{
    constexpr int highest = 100'000;
    if (!NoDearerAt(plan, 0, a, aAllPaid))
        return std::nullopt;
    if (NoDearerAt(plan, highest, a, aAllPaid))
        return highest;
    int cheaper = 0;
    int dearer = highest;
    while (dearer - cheaper > 1) {
        const int middle = cheaper + (dearer - cheaper) / 2;
        (NoDearerAt(plan, middle, a, aAllPaid) ? cheaper : dearer) = middle;
    }
    return cheaper;
}
