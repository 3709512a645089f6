#include "scheduletext.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

TEST(ScheduleText, RowUsesDoubleTabsAfterPaymentAndPrincipal)
{
    ScheduleText schedule;
    schedule.AppendRow(2007y / 7 / 28, 10, 9, 1, 111);
    EXPECT_EQ(schedule.text(), u"2007/07/28\t10\t\t9\t\t1\t111\r\n"_s);
    EXPECT_EQ(schedule.csvBytes(), QByteArray("2007/07/28,10,9,1,111\r\n\r\n"));
}

TEST(ScheduleText, CsvCollapsesTabPairsFromTheStart)
{
    EXPECT_EQ(CsvBytes(u"a\t\t\tb\t\t\t\tc\t"_s), QByteArray("a,,b,,c,\r\n"));
    // Tabs next to Japanese text, and text the code page cannot hold.
    EXPECT_EQ(CsvBytes(u"返\t\t済\tä"_s), QByteArray::fromHex("95d42c8dcf2c3f0d0a"));
    // Nothing but double-byte characters: the most bytes a text can need.
    EXPECT_EQ(CsvBytes(u"返済票"_s), QByteArray::fromHex("95d48dcf955b0d0a"));
}

// The file's bytes are built beside the text, row by row; they must be what
// the text itself converts to, whatever the locale writes dates with and
// whatever the numbers are.
TEST(ScheduleText, TheFileHoldsWhatTheTextConvertsTo)
{
    const std::chrono::year_month_day dates[] = {2007y / 1 / 28, 100y / 12 / 1, 9999y / 12 / 31, 2010y / 10 / 9};
    const double numbers[] = {0, -0.0, 7, 10, 99, 100, 1001, -1234567, 999999999999999, 1e15, 0.25, -2.5e20, 1e-5};
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    ASSERT_GT(locales.size(), 100);
    for (const QLocale& locale : locales) {
        const DateFormatter formatter(locale);
        ScheduleText schedule(formatter);
        schedule.AppendHeader();
        int row = 0;
        for (const auto& date : dates) {
            for (const double number : numbers) {
                const double next = numbers[++row % std::size(numbers)];
                schedule.AppendRow(date, number, next, -number, next / 3);
            }
        }
        const std::optional<QByteArray> bytes = schedule.csvBytes();
        ASSERT_TRUE(bytes);
        EXPECT_EQ(*bytes, CsvBytes(schedule.text()).value()) << locale.name().toStdString();
        EXPECT_EQ(schedule.text().count(u"\r\n"_s), 2 + qsizetype(std::size(dates) * std::size(numbers)));
    }
}

} // namespace
