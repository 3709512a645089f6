#pragma once

#include "date.h"
#include "number.h"

#include <QList>
#include <QString>

// One payment of a schedule, as the view shows it.
struct ScheduleRow {
    int number = 0;     // 回数, from 1; for an extra repayment, that of the row it follows
    bool extra = false; // a repayment beyond the instalments (繰上返済)
    QString dateText;   // as the view writes it
    Date date{};
    bool bonusMonth = false;
    Number payment;
    Number principal;
    Number interest;
    Number balance;
};

// The sums over a schedule's rows.
struct ScheduleTotals {
    double payment = 0;
    double principal = 0;
    double interest = 0;
};

// The rows of a schedule text (its heading lines, then one line a payment),
// numbered, and dated month by month from the first payment date as the
// schedule itself dates them. Lines before the headings, such as the
// view's messages, are no rows.
QList<ScheduleRow> RowsOf(const QString& scheduleText, const Date& firstPayment);

// Whether the text holds a schedule's headings: a schedule of a loan of 0
// has them and no rows.
bool HoldsSchedule(const QString& scheduleText);

ScheduleTotals TotalsOf(const QList<ScheduleRow>& rows);
