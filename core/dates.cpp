/*
 * Turns typed year, month and day numbers into checked dates, steps a date on by one month and
 * renders it as text. A bad date or a year past LastYear goes to Fail, so the steps that call
 * these functions see it as a failed step.
 */
#include "dates.h"

#include "dateformatter.h"
#include "steps.h"

namespace {

constexpr int FirstYear = 100;
constexpr int LastYear = 9999;

int FullYear(int year)
{
    if (year >= 0 && year <= 29)
        return 2000 + year;
    if (year >= 30 && year <= 99)
        return 1900 + year;
    return year;
}

} // namespace

Date MakeDate(qint16 year, qint16 month, qint16 day)
{
    const int fullYear = FullYear(year);
    // The ranges are checked on the plain integers, because chrono's month and day hold a value
    // reliably only up to 255, and a negative one would turn into a huge unsigned number.
    if (fullYear < FirstYear || fullYear > LastYear || month < 1 || month > 12 || day < 1 || day > 31)
        Fail(StepError::InvalidCall);
    const Date date{std::chrono::year(fullYear), std::chrono::month(month), std::chrono::day(day)};
    // Catches days that pass the 1-31 range but not their month, such as 30 February.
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
    // Adding months carries into the year but leaves the day alone: 2024-01-31 becomes 2024-02-31,
    // which is not ok and is then cut to 2024-02-29.
    Date next = date + std::chrono::months(1);
    if (!next.ok()) // the target month is shorter: its last day
        next = std::chrono::year_month_day_last(next.year(), std::chrono::month_day_last(next.month()));
    if (static_cast<int>(next.year()) > LastYear)
        Fail(StepError::Overflow);
    return next;
}

QString DateText(const Date& date)
{
    QString text;
    CurrentDateFormatter().Append(text, date);
    return text;
}
