/*
 * Gathers terms, rows, totals and field texts into one value, once the fields yield terms and the
 * text proves to hold a schedule; totals are taken from the parsed rows.
 */
#include "completedschedule.h"

#include "designedtexts.h"

std::optional<CompletedSchedule> CompleteSchedule(const FieldStore& fields, const QString& scheduleText)
{
    const std::optional<ScheduleTerms> terms = TermsOf(fields);
    if (!terms || !HoldsSchedule(scheduleText))
        return std::nullopt;
    CompletedSchedule schedule{*terms, RowsOf(scheduleText, terms->firstPayment), {}, {}, {}};
    schedule.totals = TotalsOf(schedule.rows);
    for (const DesignedText& field : DesignedTexts())
        schedule.fieldTexts.insert(field.field, fields.text(field.field));
    return schedule;
}
