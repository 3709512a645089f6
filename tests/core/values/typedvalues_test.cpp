#include "typedvalues.h"

#include <gtest/gtest.h>

namespace {

TEST(TypedValues, YenAsJapaneseUsersWriteThem)
{
    // Units add up: 3億5000万 is 300,000,000 + 50,000,000. A decimal is accepted where the result is
    // whole yen, so 1.5億 passes, but 1.23456万 would be 12,345.6 yen and fails. A unit may not come
    // twice, and 1万20000 fails because the part after 万 is itself more than one 万. Twelve digits
    // are the most an amount can have.
    const std::vector<std::pair<QString, std::optional<qint64>>> cases = {
        {QStringLiteral("35000000"), 35'000'000},
        {QStringLiteral("35,000,000"), 35'000'000},
        {QStringLiteral("3500万"), 35'000'000},
        {QStringLiteral("3,500万円"), 35'000'000},
        {QStringLiteral("3億5000万"), 350'000'000},
        {QStringLiteral("1.5億"), 150'000'000},
        {QStringLiteral("6万"), 60'000},
        {QStringLiteral("６万"), 60'000},
        {QStringLiteral("３，５００万円"), 35'000'000},
        {QStringLiteral(" 1万2345円 "), 12'345},
        {QStringLiteral("0"), 0},
        {QStringLiteral("999,999,999,999"), 999'999'999'999},
        {QStringLiteral("1,000,000,000,000"), std::nullopt},
        {QStringLiteral("1兆"), std::nullopt},
        {QStringLiteral(""), std::nullopt},
        {QStringLiteral("万"), std::nullopt},
        {QStringLiteral("-5"), std::nullopt},
        {QStringLiteral("1.5"), std::nullopt},
        {QStringLiteral("1.23456万"), std::nullopt},
        {QStringLiteral("35,00,000"), std::nullopt},
        {QStringLiteral("1億2億"), std::nullopt},
        {QStringLiteral("1万20000"), std::nullopt},
        {QStringLiteral("abc"), std::nullopt},
    };
    for (const auto& [text, yen] : cases)
        EXPECT_EQ(ParseYen(text), yen) << text.toStdString();
}

TEST(TypedValues, PercentsToThreeDecimals)
{
    // 1.475 becomes 1475; 1.4755 would need a fourth decimal and is refused, not rounded. 100
    // itself is still accepted, and a comma does not serve as a decimal point.
    const std::vector<std::pair<QString, std::optional<int>>> cases = {
        {QStringLiteral("1.475"), 1475},
        {QStringLiteral("１．４７５％"), 1475},
        {QStringLiteral("0.5"), 500},
        {QStringLiteral(".5"), 500},
        {QStringLiteral("3"), 3000},
        {QStringLiteral("3."), 3000},
        {QStringLiteral("0"), 0},
        {QStringLiteral("100"), 100'000},
        {QStringLiteral("100.001"), std::nullopt},
        {QStringLiteral("1.4755"), std::nullopt},
        {QStringLiteral("-1"), std::nullopt},
        {QStringLiteral(""), std::nullopt},
        {QStringLiteral("1,5"), std::nullopt},
    };
    for (const auto& [text, rate] : cases)
        EXPECT_EQ(ParsePercent(text), rate) << text.toStdString();
}

TEST(TypedValues, CountsUpToTheirLargest)
{
    // The second argument is the limit, so 51 fails against 50. A decimal point is refused even
    // where the value is whole.
    EXPECT_EQ(ParseCount(QStringLiteral("35"), 50), 35);
    EXPECT_EQ(ParseCount(QStringLiteral("３５"), 50), 35);
    EXPECT_EQ(ParseCount(QStringLiteral("51"), 50), std::nullopt);
    EXPECT_EQ(ParseCount(QStringLiteral("1.0"), 50), std::nullopt);
    EXPECT_EQ(ParseCount(QString(), 50), std::nullopt);
}

// A rate written back as short as it reads: the schedule, the paper and
// the CSV write it so.
TEST(TypedValues, RatesAreWrittenShort)
{
    EXPECT_EQ(PercentText(1475), QStringLiteral("1.475%"));
    EXPECT_EQ(PercentText(500), QStringLiteral("0.5%"));
    EXPECT_EQ(PercentText(3000), QStringLiteral("3%"));
    EXPECT_EQ(PercentText(0), QStringLiteral("0%"));
}

} // namespace
