/*
 * Sums schedule rows into loan years, which are runs of twelve rows from the first payment, not
 * calendar years.
 */
#include "loanyears.h"

QList<LoanYear> YearsOf(const QList<ScheduleRow>& rows)
{
    QList<LoanYear> years;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // Rows 0-11 form year 1 and row 12 opens year 2. Row 0 opens a year too, so last() below
        // has an entry to return.
        if (i % 12 == 0)
            years.append(LoanYear{int(i / 12) + 1});
        LoanYear& year = years.last();
        year.principal += rows[i].principal.value();
        year.interest += rows[i].interest.value();
        // Overwritten by each row, so the year's last row decides.
        year.endBalance = rows[i].balance.value();
    }
    return years;
}

double StartingBalance(const QList<ScheduleRow>& rows)
{
    return rows.isEmpty() ? 0 : rows.first().balance.value() + rows.first().principal.value();
}
