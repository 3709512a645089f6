/*
 * Sums and counts a schedule's rows: 120 payments and one extra repayment give totals over 121
 * rows, but a count of 120.
 */
#include "schedulerow.h"

#include <algorithm>

ScheduleTotals TotalsOf(const QList<ScheduleRow>& rows)
{
    ScheduleTotals totals;
    for (const ScheduleRow& row : rows) {
        totals.payment += row.payment.value();
        totals.principal += row.principal.value();
        totals.interest += row.interest.value();
    }
    return totals;
}

qsizetype PaymentCount(const QList<ScheduleRow>& rows)
{
    return std::count_if(rows.begin(), rows.end(), [](const ScheduleRow& row) { return !row.extra; });
}
