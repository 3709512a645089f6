/*
 * Folds the rows into years in one pass; each row adds to the year then open, and its balance
 * replaces the one before as the year's end.
 */
#include "loanyears.h"

QList<LoanYear> YearsOf(const QList<ScheduleRow>& rows)
{
    QList<LoanYear> years;
    int payments = 0;
    for (const ScheduleRow& row : rows) {
        // Extra repayments never reach the counter, so it reads 0, 12 and 24 at payments 1, 13 and
        // 25, which open years.
        if (!row.extra && payments++ % 12 == 0)
            years.append(LoanYear{int(years.size()) + 1});
        if (years.isEmpty())
            continue; // no schedule starts with an extra repayment
        LoanYear& year = years.last();
        year.principal += row.principal.value();
        year.interest += row.interest.value();
        year.endBalance = row.balance.value();
    }
    return years;
}

double StartingBalance(const QList<ScheduleRow>& rows)
{
    return rows.isEmpty() ? 0 : rows.first().balance.value() + rows.first().principal.value();
}
