#include "scheduletext.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

TEST(ScheduleText, RowUsesDoubleTabsAfterPaymentAndPrincipal)
{
    QString text;
    AppendRow(text, std::chrono::year(2007) / 7 / 28, 10, 9, 1, 111);
    EXPECT_EQ(text, u"2007/07/28\t10\t\t9\t\t1\t111\r\n"_s);
    EXPECT_EQ(CsvBytes(text), QByteArray("2007/07/28,10,9,1,111\r\n\r\n"));
}

TEST(ScheduleText, CsvCollapsesTabPairsFromTheStart)
{
    EXPECT_EQ(CsvBytes(u"a\t\t\tb\t\t\t\tc\t"_s), QByteArray("a,,b,,c,\r\n"));
    // Tabs next to Japanese text, and text the code page cannot hold.
    EXPECT_EQ(CsvBytes(u"返\t\t済\tä"_s), QByteArray::fromHex("95d42c8dcf2c3f0d0a"));
    // Nothing but double-byte characters: the most bytes a text can need.
    EXPECT_EQ(CsvBytes(u"返済票"_s), QByteArray::fromHex("95d48dcf955b0d0a"));
}

} // namespace
