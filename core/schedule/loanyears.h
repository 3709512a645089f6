#pragma once

#include "schedulerow.h"

#include <QList>

// One year of a loan, twelve payments from the first (the last year may be
// shorter): what it repaid of the principal, the interest it paid, and the
// balance left at its end. An extra repayment counts in the year of the
// payment it follows, and is no payment of its own.
struct LoanYear {
    int year = 0; // from 1
    double principal = 0;
    double interest = 0;
    double endBalance = 0;
};

QList<LoanYear> YearsOf(const QList<ScheduleRow>& rows);

// The balance before the first payment.
double StartingBalance(const QList<ScheduleRow>& rows);
