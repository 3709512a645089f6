// 物件価格から: the loan a home needs, worked out again here the plain way,
// and how it stands against a limit.
#include "homeprice.h"
#include "qstringprinter.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// Works out costs and loan again in integers and compares them with FindHomeNeed, then checks two
// properties that do not rest on that arithmetic: the loan is enough, and 10,000 yen less would
// not be.
TEST(HomePrice, NeedsThePriceAndCostsLessTheDownPaymentInWholeManYen)
{
    // The typed texts and the amounts they stand for, so that reading the fields is tested along
    // with the sum. costsYen counts only where costsShare is empty.
    struct Case {
        HomeTexts texts;
        qint64 price, down;
        std::optional<qint64> costsShare; // thousandths of a percent
        qint64 costsYen;                  // where given in yen
    };
    // Costs left empty are expected at 7 % of the price for "used" and 4 % for "new". A typed
    // value, in percent or yen, takes their place.
    const Case cases[] = {
        {{u"used"_s, u"3,500万"_s, u"500万"_s, u""_s}, 35'000'000, 5'000'000, 7'000, 0},
        {{u"new"_s, u"3500万円"_s, u"0"_s, u""_s}, 35'000'000, 0, 4'000, 0},
        {{u"new"_s, u"４０００万"_s, u"300万"_s, u"５％"_s}, 40'000'000, 3'000'000, 5'000, 0},
        {{u"used"_s, u"2,980万"_s, u"0"_s, u"6.5%"_s}, 29'800'000, 0, 6'500, 0},
        {{u"used"_s, u"2,980万"_s, u"100万"_s, u"180万"_s}, 29'800'000, 1'000'000, {}, 1'800'000},
        {{u"used"_s, u"12,345,678"_s, u"1"_s, u"0"_s}, 12'345'678, 1, {}, 0},       // rounded up to 1,235万
        {{u"used"_s, u"12,340,000"_s, u"0"_s, u"0"_s}, 12'340'000, 0, {}, 0},       // already whole
        {{u"used"_s, u"3,333,333"_s, u"0"_s, u"3.333%"_s}, 3'333'333, 0, 3'333, 0}, // the share's fraction of a yen out
        {{u"used"_s, u"2,000万"_s, u"3,000万"_s, u""_s}, 20'000'000, 30'000'000, 7'000, 0}, // nothing to borrow
        {{u"used"_s, u"999,999,999,999"_s, u"0"_s, u"100%"_s}, 999'999'999'999, 0, 100'000, 0},
        // 融資率 a hair above 71.7 %: shown 71.8 %.
        {{u"used"_s, u"10,013,947"_s, u"2,833,947"_s, u"0"_s}, 10'013'947, 2'833'947, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            QStringList({c.texts.kind, c.texts.price, c.texts.downPayment, c.texts.costs}).join(u" / ").toStdString());
        const auto found = FindHomeNeed(c.texts);
        // As the loop goes on to read a HomeNeed, a refused row ends the test here and prints the
        // messages it got.
        ASSERT_TRUE(std::holds_alternative<HomeNeed>(found)) << std::get<QStringList>(found).join(u' ').toStdString();
        const HomeNeed& need = std::get<HomeNeed>(found);
        // Integer division drops the fraction of a yen: 3,333,333 × 3,333 / 100,000 is
        // 111,099.98…, taken as 111,099. The largest row's product is about 1E+17, which still
        // fits qint64.
        const qint64 costs = c.costsShare ? c.price * *c.costsShare / 100'000 : c.costsYen;
        qint64 loan = c.price + costs - c.down;
        // Rounds up to whole 万円: 12,345,677 + 9,999 gives 1,235 after the division and so
        // 12,350,000, while 12,340,000 stays as it is. A down payment above price and costs gives
        // 0, not a negative loan.
        loan = loan <= 0 ? 0 : ((loan + 9'999) / 10'000) * 10'000;
        EXPECT_EQ(need.costs, costs);
        // Must be empty when the costs were typed in yen, since no percentage was given then.
        EXPECT_EQ(need.costsPercent, c.costsShare);
        // Set only when the field was left empty. A typed "6.5%" has a percentage too, but not one
        // chosen by the kind of home.
        EXPECT_EQ(need.costsByKind, c.texts.costs.isEmpty());
        EXPECT_EQ(need.loan, loan);
        EXPECT_EQ(need.loan % 10'000, 0);
        EXPECT_GE(need.loan + c.down, c.price + costs) << "enough";
        if (need.loan > 0) {
            EXPECT_LT(need.loan - 10'000 + c.down, c.price + costs) << "not 1万円 more than enough";
        }
        // 融資率 in tenths of a percent, rounded up: never shown below what it is.
        EXPECT_GE(double(need.loanToValue), 1000.0 * double(loan) / double(c.price));
        // With the line above, this pins the rounding up: the exact ratio lies above loanToValue -
        // 1 and no higher than loanToValue. In the last row 7,180,000 over 10,013,947 is just
        // above 717 tenths, so 718 is expected.
        EXPECT_LT(double(need.loanToValue) - 1, 1000.0 * double(loan) / double(c.price));
    }
}

TEST(HomePrice, LoanToValueOfTheWorkedCase)
{
    // 3,500万 + 7 % − 500万 = 3,245万: 92.714… % of the price, shown 92.8 %.
    const HomeNeed need = std::get<HomeNeed>(FindHomeNeed({u"used"_s, u"3500万"_s, u"500万"_s, u""_s}));
    EXPECT_EQ(need.costs, 2'450'000);
    EXPECT_EQ(need.loan, 32'450'000);
    EXPECT_EQ(need.loanToValue, 928);
}

TEST(HomePrice, WrongFieldsAreNamed)
{
    const QString price = u"物件価格は、1円から999,999,999,999円までで入れてください。"_s;
    const QString down = u"頭金は、0円から999,999,999,999円までで入れてください。"_s;
    const QString costs =
        u"諸費用は、999,999,999,999円までの金額か、物件価格の0%から100%までの割合で入れてください。"_s;
    const std::pair<HomeTexts, QStringList> cases[] = {
        {{u"used"_s, u""_s, u"0"_s, u""_s}, {u"物件価格を入れると計算します。"_s}},
        {{u"used"_s, u"0"_s, u"0"_s, u""_s}, {price}},
        {{u"used"_s, u"1兆"_s, u"0"_s, u""_s}, {price}},
        {{u"used"_s, u"3500万"_s, u""_s, u""_s}, {down}},
        {{u"used"_s, u"3500万"_s, u"-1"_s, u""_s}, {down}},
        {{u"used"_s, u"3500万"_s, u"0"_s, u"101%"_s}, {costs}},
        {{u"used"_s, u"3500万"_s, u"0"_s, u"abc"_s}, {costs}},
        {{u"used"_s, u"3500万"_s, u"0"_s, u"%"_s}, {costs}},
        {{u"old"_s, u"3500万"_s, u"0"_s, u""_s}, {u"物件の種類は、中古・新築から選んでください。"_s}},
        {{u"used"_s, u"x"_s, u"x"_s, u"x"_s}, {price, down, costs}},
    };
    for (const auto& [texts, errors] : cases) {
        const auto found = FindHomeNeed(texts);
        ASSERT_TRUE(std::holds_alternative<QStringList>(found)) << errors.join(u' ').toStdString();
        EXPECT_EQ(std::get<QStringList>(found), errors);
    }
}

TEST(HomePrice, SaysHowFarALimitReaches)
{
    const std::tuple<qint64, qint64, QString> cases[] = {
        {32'450'000, 35'570'000, u"312万円の余裕があります"_s},
        {37'000'000, 35'570'000, u"あと143万円足りません"_s},
        {35'570'000, 35'570'000, u"0万円の余裕があります"_s},
        {1'000'000'000'000, 0, u"あと100,000,000万円足りません"_s},
    };
    for (const auto& [need, limit, said] : cases)
        EXPECT_EQ(AgainstLimit(need, limit), said);
}

} // namespace
