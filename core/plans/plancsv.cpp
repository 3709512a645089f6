#include "plancsv.h"

#include "cp932.h"
#include "planchoices.h"
#include "planrates.h"
#include "planrows.h"

std::optional<QByteArray> PlanCsvBytes(const Plan& plan, const PlanOutcome& outcome)
{
    QStringList headings = PlanScheduleHeadings();
    if (FollowsFiveYearRule(plan))
        headings[6] += QStringLiteral("（%1）").arg(OptionOf(UnpaidInterestOptions(), plan.unpaidInterest).label);
    QString text = headings.join(u',') + QStringLiteral("\r\n");
    for (const PlanRow& row : outcome.rows)
        text += PlanRowFields(row).join(u',') + QStringLiteral("\r\n");
    return ToCp932(text);
}
