/*
 * Checks how dates are built from three numbers, moved on by a month and written as text. Failures
 * travel through the shared pendingError: Step runs a function, and when it fails the code is
 * nonzero and the target keeps its old value. A test that reads pendingError must therefore zero
 * it first.
 */
#include "dates.h"
#include "steps.h"

#include <gtest/gtest.h>

namespace {

// The date starts out null, so a failed step returns an invalid QDate, which equals the QDate() in
// the table of cases.
QDate Made(qint16 year, qint16 month, qint16 day)
{
    pendingError = 0;
    QDate date;
    Step(date, [&] { return MakeDate(year, month, day); });
    return date;
}

TEST(MakeDate, TakesValidDatesAndRejectsTheRest)
{
    const std::tuple<qint16, qint16, qint16, QDate> cases[] = {
        {2007, 1, 28, QDate(2007, 1, 28)},
        {2008, 2, 29, QDate(2008, 2, 29)},
        {7, 7, 28, QDate(2007, 7, 28)},   // two-digit years: 0-29 are 20xx
        {29, 1, 1, QDate(2029, 1, 1)},
        {30, 1, 1, QDate(1930, 1, 1)},    // 30-99 are 19xx
        {99, 12, 31, QDate(1999, 12, 31)},
        {100, 1, 1, QDate(100, 1, 1)},
        {9999, 12, 31, QDate(9999, 12, 31)},
        {2007, 13, 1, QDate()},           // nothing rolls over
        {2007, 0, 1, QDate()},
        {2007, 1, 0, QDate()},
        {2007, 2, 29, QDate()},
        {2007, 4, 31, QDate()},
        {-1, 1, 1, QDate()},
        {10000, 1, 1, QDate()},
        {-32768, -32768, -32768, QDate()},
    };
    for (const auto& [year, month, day, expected] : cases) {
        EXPECT_EQ(Made(year, month, day), expected) << year << "-" << month << "-" << day;
        // Checked both ways: a rejected date must set an error, and a valid one must not.
        EXPECT_EQ(pendingError != 0, !expected.isValid()) << year << "-" << month << "-" << day;
    }
}

TEST(AddMonth, KeepsAShortenedDayShort)
{
    QDate date(2007, 1, 31);
    const QDate expected[] = {QDate(2007, 2, 28), QDate(2007, 3, 28), QDate(2007, 4, 28)};
    // Each result is fed into the next call, so the 31st becomes the 28th in February and stays
    // there in March instead of returning to the 31st.
    for (const QDate& next : expected) {
        date = AddMonth(date);
        EXPECT_EQ(date, next);
    }
    EXPECT_EQ(AddMonth(QDate(2007, 12, 28)), QDate(2008, 1, 28));
    EXPECT_EQ(AddMonth(QDate(2008, 1, 31)), QDate(2008, 2, 29));
}

TEST(AddMonth, FailsPastTheLastDate)
{
    pendingError = 0;
    QDate date(9999, 12, 1);
    // A month on from 9999-12-01 would fall in year 10000, which MakeDate rejects too; the date
    // must stay as it was.
    Step(date, [&] { return AddMonth(date); });
    EXPECT_NE(pendingError, 0);
    EXPECT_EQ(date, QDate(9999, 12, 1));
}

TEST(MonthOf, GivesTheMonthNumber)
{
    EXPECT_EQ(MonthOf(QDate(2007, 6, 28)), 6);
    EXPECT_EQ(MonthOf(QDate(2007, 12, 1)), 12);
}

TEST(DateText, WritesTheLocalesShortFormWithAFullYear)
{
    const QDate date(2007, 1, 28);
    const std::pair<const char*, const char*> cases[] = {
        {"ja_JP", "2007/01/28"},
        {"C", "2007/01/28"},
        {"en_US", "1/28/2007"},
        {"de_DE", "28.01.2007"},
    };
    for (const auto& [name, text] : cases) {
        const QLocale locale(QString::fromLatin1(name));
        EXPECT_EQ(locale.toString(date, ShortDatePattern(locale)), QString::fromLatin1(text)) << name;
    }
    // This suite runs under the C locale.
    EXPECT_EQ(DateText(date), QStringLiteral("2007/01/28"));
}

TEST(DateText, NeverHoldsACommaOrTab)
{
    // Goes through every locale Qt knows. The schedule separates its columns with tabs and the CSV
    // with commas, so either one inside a date would shift the columns.
    for (const QLocale& locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                          QLocale::AnyTerritory)) {
        const QString pattern = ShortDatePattern(locale);
        EXPECT_FALSE(pattern.contains(u',') || pattern.contains(u'\t')) << locale.name().toStdString();
        EXPECT_TRUE(pattern.contains(QStringLiteral("yyyy"))) << locale.name().toStdString();
    }
}

} // namespace
