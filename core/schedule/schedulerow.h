#pragma once

#include "date.h"
#include "number.h"

#include <QList>

// One line of a schedule, as the loop wrote it.
struct ScheduleRow {
    int number = 0;     // 回数, from 1; an extra repayment's line has that of the row it follows
    Date date{};        // the payment date; an extra repayment's line, that of the row it follows
    bool bonus = false; // the payment holds a bonus instalment
    bool extra = false; // a repayment beyond the instalments (繰上返済)
    Number payment;
    Number principal;
    Number interest;
    Number balance; // after the payment
};

// The sums over a schedule's rows.
struct ScheduleTotals {
    double payment = 0;
    double principal = 0;
    double interest = 0;
};

ScheduleTotals TotalsOf(const QList<ScheduleRow>& rows);

// The payments of the schedule's loop: its rows without extra repayments.
qsizetype PaymentCount(const QList<ScheduleRow>& rows);
