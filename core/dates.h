#pragma once

#include "date.h"

#include <QLocale>
#include <QString>
#include <QtGlobal>

// The date of three small integers. Years 0-29 mean 2000-2029 and 30-99 mean
// 1930-1999; a year outside 100-9999 (after that), a month outside 1-12 or a
// day the month does not have fails the step: nothing rolls over.
Date MakeDate(qint16 year, qint16 month, qint16 day);

int MonthOf(const Date& date);

// One calendar month later, the day limited to the target month's last day.
// Fails past 9999-12-31.
Date AddMonth(const Date& date);

// The date in the system locale's short form, the year always in full.
QString DateText(const Date& date);

// DateText appended to a text without a temporary string.
void AppendDateText(QString& text, const Date& date);

// DateText as ASCII into `out`, which has room for MaxDateTextLength
// characters; gives the end of what it wrote, or nullptr for a locale that
// writes dates with other characters (AppendDateText writes those). For
// texts built in bulk.
constexpr int MaxDateTextLength = 48;
char* WriteDateText(char* out, const Date& date);

// The short date pattern DateText uses for a locale: the locale's own with a
// full year, or "yyyy/MM/dd" where the locale has none worth using (C, POSIX)
// or its pattern holds a comma or a tab, which would break the CSV columns.
QString ShortDatePattern(const QLocale& locale);
