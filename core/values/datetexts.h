#pragma once

#include <QDate>
#include <QString>

// Dates as the tools write them, on the screen, on paper and in their
// files: one writer for each form.

// "2025/1/27", as the plan window takes a date.
QString SlashDateText(const QDate& date);

// "2059/12", as the plan window takes a month.
QString SlashMonthText(const QDate& date);

// "2059年12月".
QString YearMonthText(int year, int month);
QString YearMonthText(const QDate& date);

// "2027年1月4日".
QString FullDateText(int year, int month, int day);
QString FullDateText(const QDate& date);
