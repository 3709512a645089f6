#include "refinancing.h"

#include <algorithm>
#include <set>

bool Refinances(const Plan& plan, const Plan& a)
{
    return a.underWay && !plan.underWay;
}

qint64 LentBeyond(const Plan& plan, const Plan& a)
{
    return Refinances(plan, a) ? std::max<qint64>(0, plan.loan - a.loan) : 0;
}

PlanOutcome CountAgainst(PlanOutcome outcome, const Plan& plan, const Plan& a)
{
    outcome.lentBeyond = LentBeyond(plan, a);
    outcome.allPaid -= outcome.lentBeyond;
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

std::optional<PaidBack> CostsPaidBack(const PlanOutcome& plan, const PlanOutcome& a)
{
    if (plan.rows.isEmpty())
        return std::nullopt;
    std::set<QDate> dates;
    for (const QList<PlanRow>* rows : {&plan.rows, &a.rows})
        for (const PlanRow& row : *rows)
            dates.insert(row.date);
    qint64 planPaid = plan.costs - plan.lentBeyond;
    qint64 aPaid = a.costs - a.lentBeyond;
    qsizetype atPlan = 0;
    qsizetype atA = 0;
    const QDate first = plan.rows.front().date;
    for (const QDate& date : dates) {
        planPaid += PaidThrough(plan.rows, atPlan, date);
        aPaid += PaidThrough(a.rows, atA, date);
        if (date >= first && planPaid <= aPaid)
            return PaidBack{date, (date.year() - first.year()) * 12 + date.month() - first.month() + 1};
    }
    return std::nullopt;
}
