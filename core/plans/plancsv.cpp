#include "plancsv.h"

#include "cp932.h"
#include "planchoices.h"
#include "planrates.h"
#include "plantexts.h"
#include "typedvalues.h"

QString PlanRateText(int rate)
{
    return PercentText(rate);
}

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

std::optional<QByteArray> PlanCsvBytes(const Plan& plan, const PlanOutcome& outcome)
{
    QStringList headings = PlanScheduleHeadings();
    if (FollowsFiveYearRule(plan))
        headings[6] += QStringLiteral("（%1）").arg(OptionOf(UnpaidInterestOptions(), plan.unpaidInterest).label);
    QString text = headings.join(u',') + QStringLiteral("\r\n");
    for (const PlanRow& row : outcome.rows)
        text += QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8,%9\r\n")
                    .arg(row.number)
                    .arg(PlanDateText(row.date), PlanRateText(row.rate))
                    .arg(row.payment)
                    .arg(row.principal)
                    .arg(row.interest)
                    .arg(row.unpaid)
                    .arg(row.balance)
                    .arg(PlanRowKind(row));
    return ToCp932(text);
}
