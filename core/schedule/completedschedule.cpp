#include "completedschedule.h"

#include "yen.h"

std::optional<Date> LastPaymentDate(const CompletedSchedule& schedule)
{
    if (schedule.rows.isEmpty())
        return std::nullopt;
    return schedule.rows.last().date;
}

QString CutShortText(const CompletedSchedule& schedule)
{
    const double owed = schedule.rows.isEmpty() ? 0 : schedule.rows.last().balance.value();
    return QStringLiteral("返済予定表は上限の%1回で終わり、%2 が返済されずに残ります。")
        .arg(GroupedText(PaymentCount(schedule.rows)), Yen(owed));
}
