#pragma once

#include "date.h"

#include <QString>
#include <QtGlobal>

// The date of three small integers. Years 0-29 mean 2000-2029 and 30-99 mean
// 1930-1999; a year outside 100-9999 (after that), a month outside 1-12 or a
// day the month does not have fails the step: nothing rolls over.
Date MakeDate(qint16 year, qint16 month, qint16 day);

// A year as the form reads it: 0-29 are 2000-2029, 30-99 are 1930-1999,
// any other as it is.
int FullYear(int year);

int MonthOf(const Date& date);

// One calendar month later, the day limited to the target month's last day.
// Fails past 9999-12-31.
Date AddMonth(const Date& date);

// The date in the program's locale's short form (see ShortDatePattern), the
// year always in full.
QString DateText(const Date& date);
