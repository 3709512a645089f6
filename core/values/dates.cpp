#include "dates.h"

#include "dateformatter.h"
#include "steps.h"

#include <algorithm>

namespace {

constexpr int FirstYear = 100;
constexpr int LastYear = 9999;

} // namespace

int FullYear(int year)
{
    if (year >= 0 && year <= 29)
        return 2000 + year;
    if (year >= 30 && year <= 99)
        return 1900 + year;
    return year;
}

Date MakeDate(qint16 year, qint16 month, qint16 day)
{
    const int fullYear = FullYear(year);
    if (fullYear < FirstYear || fullYear > LastYear || month < 1 || month > 12 || day < 1 || day > 31)
        Fail(StepError::InvalidCall);
    const Date date{std::chrono::year(fullYear), std::chrono::month(month), std::chrono::day(day)};
    if (!date.ok())
        Fail(StepError::InvalidCall);
    return date;
}

int MonthOf(const Date& date)
{
    return static_cast<int>(static_cast<unsigned>(date.month()));
}

Date AddMonth(const Date& date)
{
    if (!date.ok())
        Fail(StepError::InvalidCall);
    // By hand: a schedule adds up to a thousand months, and the calendar
    // types' own month arithmetic goes through a division and a check of
    // its own each time.
    int year = static_cast<int>(date.year());
    unsigned month = static_cast<unsigned>(date.month()) + 1;
    if (month > 12) {
        month = 1;
        ++year;
    }
    if (year > LastYear)
        Fail(StepError::Overflow);
    const std::chrono::year nextYear(year);
    const std::chrono::month nextMonth(month);
    const std::chrono::day lastDay =
        std::chrono::year_month_day_last(nextYear, std::chrono::month_day_last(nextMonth)).day();
    return {nextYear, nextMonth, std::min(date.day(), lastDay)}; // a shorter month: its last day
}

QString DateText(const Date& date)
{
    QString text;
    CurrentDateFormatter().Append(text, date);
    return text;
}
