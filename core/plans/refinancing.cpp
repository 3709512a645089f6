#include "refinancing.h"

#include "yen.h"

#include <algorithm>
#include <cstdlib>
#include <set>

qint64 LentBeyond(const Plan& plan, const Plan& a)
{
    return a.underWay && !plan.underWay ? std::max<qint64>(0, plan.loan - a.loan) : 0;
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

QString PaidBackText(const std::optional<PaidBack>& paidBack, bool refinancing)
{
    if (!paidBack)
        return QStringLiteral("取り戻せません");
    return QStringLiteral("%1年%2月（%3から%4か月）")
        .arg(paidBack->date.year())
        .arg(paidBack->date.month())
        .arg(refinancing ? QStringLiteral("借り換え") : QStringLiteral("初回"))
        .arg(paidBack->months);
}

QString RefinancingSentence(qint64 aAllPaid, const QList<PlanAgainstA>& plans)
{
    QList<PlanAgainstA> sorted = plans;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const PlanAgainstA& x, const PlanAgainstA& y) { return x.allPaid < y.allPaid; });
    QStringList each;
    for (const PlanAgainstA& plan : sorted) {
        const qint64 difference = plan.allPaid - aAllPaid;
        each << (difference == 0 ? QStringLiteral("%1に借り換えても、これからの総支払額は変わりません。").arg(plan.name)
                                 : QStringLiteral("%1に借り換えると、これからの総支払額は%2%3なります。")
                                       .arg(plan.name, OkuManYen(std::llabs(difference)),
                                            difference < 0 ? QStringLiteral("少なく") : QStringLiteral("多く")));
    }
    return each.join(QString());
}
