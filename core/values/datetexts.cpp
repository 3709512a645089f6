#include "datetexts.h"

QString SlashDateText(const QDate& date)
{
    return QStringLiteral("%1/%2/%3").arg(date.year()).arg(date.month()).arg(date.day());
}

QString SlashMonthText(const QDate& date)
{
    return QStringLiteral("%1/%2").arg(date.year()).arg(date.month());
}

QString YearMonthText(int year, int month)
{
    return QStringLiteral("%1年%2月").arg(year).arg(month);
}

QString YearMonthText(const QDate& date)
{
    return YearMonthText(date.year(), date.month());
}

QString FullDateText(int year, int month, int day)
{
    return YearMonthText(year, month) + QStringLiteral("%1日").arg(day);
}

QString FullDateText(const QDate& date)
{
    return FullDateText(date.year(), date.month(), date.day());
}
