#include "plancsv.h"

#include "cp932.h"
#include "planchoices.h"
#include "planrates.h"
#include "planrows.h"
#include "planyears.h"

namespace {

// The switch's difference in plain numbers, signed as it adds to the cost.
QString SwitchLine(qint64 difference)
{
    const QString way = difference < 0 ? QStringLiteral("手元から払う")
        : difference > 0               ? QStringLiteral("受け取る")
                                       : QString();
    return QStringLiteral("借り換え時の差額,%1,%2\r\n").arg(-difference).arg(way);
}

} // namespace

std::optional<QByteArray> PlanCsvBytes(const Plan& plan, const PlanOutcome& outcome, bool refinancing)
{
    QStringList headings = PlanScheduleHeadings();
    if (FollowsFiveYearRule(plan))
        headings[6] += QStringLiteral("（%1）").arg(OptionOf(UnpaidInterestOptions(), plan.unpaidInterest).label);
    QString text = refinancing ? SwitchLine(outcome.switchDifference) : QString();
    text += headings.join(u',') + QStringLiteral("\r\n");
    for (const PlanRow& row : outcome.rows)
        text += PlanRowFields(row).join(u',') + QStringLiteral("\r\n");
    return ToCp932(text);
}

std::optional<QByteArray> PlanYearsCsvBytes(const PlanOutcome& outcome)
{
    QString text = PlanYearHeadings(outcome).join(u',') + QStringLiteral("\r\n");
    for (const PlanYear& year : PlanYears(outcome))
        text += PlanYearFields(outcome, year).join(u',') + QStringLiteral("\r\n");
    return ToCp932(text);
}
