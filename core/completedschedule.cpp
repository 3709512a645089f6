#include "completedschedule.h"

std::optional<CompletedSchedule> CompleteSchedule(const FieldStore& fields, const QString& scheduleText)
{
    const std::optional<ScheduleTerms> terms = TermsOf(fields);
    if (!terms || !HoldsSchedule(scheduleText))
        return std::nullopt;
    CompletedSchedule schedule{*terms, RowsOf(scheduleText, terms->firstPayment), {}};
    schedule.totals = TotalsOf(schedule.rows);
    return schedule;
}
