#include "planrows.h"

#include "datetexts.h"
#include "typedvalues.h"
#include "yen.h"

#include <functional>

namespace {

QStringList RowWith(const PlanRow& row, const std::function<QString(qint64)>& amount)
{
    return {QString::number(row.number), SlashDateText(row.date), PercentText(row.rate),
            amount(row.payment),         amount(row.principal),   amount(row.interest),
            amount(row.unpaid),          amount(row.balance),     PlanRowKind(row)};
}

} // namespace

QStringList PlanScheduleHeadings()
{
    return {QStringLiteral("回数"),     QStringLiteral("返済日"),   QStringLiteral("金利"),
            QStringLiteral("返済額"),   QStringLiteral("うち元金"), QStringLiteral("うち利息"),
            QStringLiteral("未払利息"), QStringLiteral("残高"),     QStringLiteral("区分")};
}

QString PlanRowKind(const PlanRow& row)
{
    return row.repayment ? QStringLiteral("繰上返済") : row.bonus ? QStringLiteral("ボーナス") : QString();
}

QStringList PlanRowTexts(const PlanRow& row)
{
    return RowWith(row, [](qint64 yen) { return GroupedText(yen); });
}

QStringList PlanRowFields(const PlanRow& row)
{
    return RowWith(row, [](qint64 yen) { return QString::number(yen); });
}

QStringList PlanTotalsTexts(const PlanOutcome& outcome)
{
    // Each line is its principal plus its interest.
    return {QStringLiteral("合計"),
            {},
            {},
            GroupedText(outcome.total),
            GroupedText(outcome.total - outcome.interest),
            GroupedText(outcome.interest),
            {},
            {},
            {}};
}
