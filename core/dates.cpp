#include "dates.h"

#include "steps.h"

#include <QRegularExpression>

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

QDate MakeDate(qint16 year, qint16 month, qint16 day)
{
    const int fullYear = FullYear(year);
    const QDate date(fullYear, month, day);
    if (fullYear < FirstYear || fullYear > LastYear || !date.isValid())
        Fail(StepError::InvalidCall);
    return date;
}

int MonthOf(const QDate& date)
{
    return date.month();
}

QDate AddMonth(const QDate& date)
{
    const QDate next = date.addMonths(1);
    if (!next.isValid() || next.year() > LastYear)
        Fail(StepError::Overflow);
    return next;
}

QString ShortDatePattern(const QLocale& locale)
{
    static const QString fallback = QStringLiteral("yyyy/MM/dd");
    if (locale.language() == QLocale::C)
        return fallback;
    QString pattern = locale.dateFormat(QLocale::ShortFormat);
    if (pattern.contains(u',') || pattern.contains(u'\t'))
        return fallback;
    static const QRegularExpression yearField(QStringLiteral("y+"));
    return pattern.replace(yearField, QStringLiteral("yyyy"));
}

QString DateText(const QDate& date)
{
    // Looked up once: a schedule formats up to a thousand dates.
    static const QLocale locale = QLocale::system();
    static const QString pattern = ShortDatePattern(locale);
    return locale.toString(date, pattern);
}
