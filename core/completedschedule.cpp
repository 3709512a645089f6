#include "completedschedule.h"

std::optional<CompletedSchedule> CompleteSchedule(const FieldStore& fields, const QString& scheduleText)
{
    const std::optional<ScheduleTerms> terms = TermsOf(fields);
    if (!terms)
        return std::nullopt;
    CompletedSchedule schedule{*terms, RowsOf(scheduleText, terms->firstPayment), {}};
    if (schedule.rows.isEmpty())
        return std::nullopt;
    schedule.totals = TotalsOf(schedule.rows);
    return schedule;
}
