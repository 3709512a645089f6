// A plan's texts read as the user typed them, and a sentence for each field
// that does not read, naming it, or that is still to be typed.
#include "planreader.h"

#include "qstringprinter.h"
#include "testplans.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

TEST(PlanTexts, ReadAsTheUserTypedThem)
{
    const auto read = ReadPlan(Typed());
    ASSERT_TRUE(std::holds_alternative<Plan>(read)) << std::get<QStringList>(read).join(u' ').toStdString();
    const Plan& plan = std::get<Plan>(read);
    EXPECT_EQ(plan.loan, 35'000'000);
    EXPECT_EQ(plan.bonusPart, 10'000'000);
    EXPECT_EQ(plan.Payments(), 420);
    EXPECT_EQ(plan.firstPayment, QDate(2025, 1, 31));
    EXPECT_EQ(plan.rates.type, RateType::Variable);
    EXPECT_EQ(plan.rates.table, (QList<RateFrom>{{6, 1500}, {11, 2000}}));
    ASSERT_EQ(plan.repayments.size(), 2);
    EXPECT_EQ(plan.repayments[0].timing, RepaymentTiming::Recurring);
    EXPECT_EQ(plan.repayments[0].effect, RepaymentKind::LowerInstalments);
    EXPECT_EQ(plan.repayments[1].timing, RepaymentTiming::InMonth);
    EXPECT_EQ(plan.repayments[1].year, 2030);
    EXPECT_EQ(plan.repayments[1].month, 6);
    EXPECT_EQ(plan.costs.feePercent, 2200);
    EXPECT_EQ(plan.unpaidInterest, UnpaidInterest::FromNextPayments);
    PlanTexts last = Typed();
    last.unpaidInterest = QStringLiteral("last");
    EXPECT_EQ(std::get<Plan>(ReadPlan(last)).unpaidInterest, UnpaidInterest::AtLastPayment);
}

TEST(PlanTexts, EachWrongTextGetsOneSentenceNamingItsField)
{
    const std::vector<std::pair<std::function<void(PlanTexts&)>, QString>> wrongs = {
        {[](PlanTexts& t) { t.loan = QStringLiteral("たくさん"); }, QStringLiteral("借入額")},
        {[](PlanTexts& t) { t.bonusPart = QStringLiteral("-1"); }, QStringLiteral("うちボーナス返済分")},
        {[](PlanTexts& t) { t.years = QStringLiteral("3.5"); }, QStringLiteral("返済期間の年")},
        {[](PlanTexts& t) { t.months = QStringLiteral("12"); }, QStringLiteral("返済期間の月")},
        {[](PlanTexts& t) { t.firstPayment = QStringLiteral("2025/2/30"); }, QStringLiteral("初回返済日")},
        {[](PlanTexts& t) { t.rate = QStringLiteral("0.5555"); }, QStringLiteral("当初の金利")},
        {[](PlanTexts& t) { t.table = QStringLiteral("6年目"); }, QStringLiteral("金利の表")},
        {[](PlanTexts& t) { t.table = QStringLiteral("6年目 1.5 あと"); }, QStringLiteral("金利の表")},
        {[](PlanTexts& t) { t.table = QStringLiteral("6年目 1.5 あ 11年目 2"); }, QStringLiteral("金利の表")},
        {[](PlanTexts& t) { t.repayments[0].amount = QString(); }, QStringLiteral("繰上返済1の金額")},
        {[](PlanTexts& t) { t.repayments[1].month = QStringLiteral("2030/13"); },
         QStringLiteral("繰上返済2の年月は、「2030/6」")},
        {[](PlanTexts& t) { t.repayments[1].month = QStringLiteral("2030/6/1"); },
         QStringLiteral("繰上返済2の年月は、「2030/6」")},
        {[](PlanTexts& t) { t.repayments[1].month = QStringLiteral("2070/1"); }, QStringLiteral("繰上返済2")},
        {[](PlanTexts& t) { t.fee = QStringLiteral("2万"); }, QStringLiteral("事務手数料")},
        {[](PlanTexts& t) { t.other = QStringLiteral("1,0"); }, QStringLiteral("その他の費用")},
    };
    for (const auto& [make, field] : wrongs) {
        PlanTexts texts = Typed();
        make(texts);
        const auto read = ReadPlan(texts);
        ASSERT_TRUE(std::holds_alternative<QStringList>(read)) << field.toStdString();
        const QStringList& errors = std::get<QStringList>(read);
        ASSERT_EQ(errors.size(), 1) << errors.join(u' ').toStdString();
        EXPECT_TRUE(errors[0].startsWith(field)) << errors[0].toStdString();
    }
}

// What a wrong text is told depends on how it is wrong: an amount written
// as one but below 0 or too large, its range; a date that does not exist,
// that it does not; anything else, the form the field takes.
TEST(PlanTexts, AWrongTextIsToldHowItIsWrong)
{
    const QString loanRange = u"借入額は、1円から999,999,999,999円までで入れてください。"_s;
    const QString loanForm = u"借入額は、「3500万」や「35,000,000」のように円で入れてください。"_s;
    const struct {
        std::function<void(PlanTexts&)> change;
        QString sentence;
    } cases[] = {
        {[](PlanTexts& t) { t.loan = u"-100万"_s; }, loanRange},
        {[](PlanTexts& t) { t.loan = u"－３５００万円"_s; }, loanRange},
        {[](PlanTexts& t) { t.loan = u"12345678901234567890"_s; }, loanRange},
        {[](PlanTexts& t) { t.loan = u"9,999,999,999,999"_s; }, loanRange},
        {[](PlanTexts& t) { t.loan = u"1万2万"_s; }, loanForm},
        {[](PlanTexts& t) { t.loan = u"たくさん"_s; }, loanForm},
        {[](PlanTexts& t) { t.loan = u"-"_s; }, loanForm},
        {[](PlanTexts& t) { t.firstPayment = u"2026/2/30"_s; },
         u"初回返済日は、2026年2月30日という日がありません。あり得る日付で入れてください。"_s},
        {[](PlanTexts& t) { t.firstPayment = u"2026/13/1"_s; },
         u"初回返済日は、2026年13月1日という日がありません。あり得る日付で入れてください。"_s},
        {[](PlanTexts& t) { t.firstPayment = u"2026/2"_s; },
         u"初回返済日は、「2025/1/27」のように年/月/日で入れてください。"_s},
    };
    for (const auto& c : cases) {
        PlanTexts texts = Typed();
        texts.repayments.clear();
        c.change(texts);
        const auto read = ReadPlan(texts);
        ASSERT_TRUE(std::holds_alternative<QStringList>(read)) << c.sentence.toStdString();
        EXPECT_EQ(std::get<QStringList>(read), QStringList{c.sentence});
    }
}

// An empty or zero field is wrong by its own limits, as this plan has them:
// the sentence names the field, never a neighbour, and never a 0 that the
// field refuses.
TEST(PlanTexts, AnEmptyOrZeroFieldSaysItsOwnLimits)
{
    const QString after = QStringLiteral("after");
    const std::vector<std::pair<std::function<void(PlanTexts&)>, QString>> cases = {
        {[](PlanTexts& t) { t.repayments[0].everyYears = QStringLiteral("0"); },
         QStringLiteral("繰上返済1の間隔は、1年から50年までで入れてください。")},
        {[](PlanTexts& t) { t.repayments[0].everyYears.clear(); },
         QStringLiteral("繰上返済1の間隔は、1年から50年までで入れてください。")},
        {[](PlanTexts& t) { t.repayments[0].fromYear.clear(); },
         QStringLiteral("繰上返済1の始めの年は、1年目から50年目までで入れてください。")},
        {[](PlanTexts& t) { t.repayments[0].toYear = QStringLiteral("0"); },
         QStringLiteral("繰上返済1の終わりの年は、1年目から50年目までで入れてください。")},
        {[&](PlanTexts& t) { t.repayments[1].timing = after; },
         QStringLiteral("繰上返済2は、第1回から第419回までの返済の後にしてください。")},
        {[&](PlanTexts& t) {
             t.repayments[1].timing = after;
             t.repayments[1].afterPayment = QStringLiteral("0");
         },
         QStringLiteral("繰上返済2は、第1回から第419回までの返済の後にしてください。")},
        {[&](PlanTexts& t) {
             t.years = QStringLiteral("10");
             t.repayments[1].timing = after;
             t.repayments[1].afterPayment = QStringLiteral("500");
         },
         QStringLiteral("繰上返済2は、第1回から第119回までの返済の後にしてください。")},
        {[](PlanTexts& t) {
             t.scenario = QStringLiteral("steps");
             t.stepRise = t.stepCap = QStringLiteral("1");
             t.stepEvery = QStringLiteral("0");
         },
         QStringLiteral("金利が上がる間隔は、1年から50年までで入れてください。")},
        {[](PlanTexts& t) {
             t.scenario = QStringLiteral("steps");
             t.stepRise = t.stepCap = QStringLiteral("1");
             t.stepFrom.clear();
         },
         QStringLiteral("金利が上がり始める年は、1年目から50年目までで入れてください。")},
        {[](PlanTexts& t) {
             t.rateType = QStringLiteral("period");
             t.afterRate = QStringLiteral("1");
             t.fixedYears.clear();
         },
         QStringLiteral("固定期間は、1年から50年までで入れてください。")},
    };
    for (const auto& [make, sentence] : cases) {
        PlanTexts texts = Typed();
        make(texts);
        const auto read = ReadPlan(texts);
        ASSERT_TRUE(std::holds_alternative<QStringList>(read)) << sentence.toStdString();
        EXPECT_EQ(std::get<QStringList>(read), QStringList{sentence});
    }
}

// A field the plan needs and the user has not reached yet is not wrong: the
// plan says what it needs to be worked out; a field typed wrong still says
// how to write it.
TEST(PlanTexts, AFieldNotYetTypedSaysWhatIsNeeded)
{
    const auto steps = [](PlanTexts& t) {
        t.scenario = QStringLiteral("steps");
        t.stepRise.clear();
        t.stepCap.clear();
    };
    const std::vector<std::pair<std::function<void(PlanTexts&)>, QStringList>> cases = {
        {steps, {QStringLiteral("金利の上げ幅と金利の上限を入れると計算します。")}},
        {[&](PlanTexts& t) {
             steps(t);
             t.stepRise = QStringLiteral("x");
         },
         {QStringLiteral("金利の上限を入れると計算します。"),
          QStringLiteral("金利の上げ幅は、「1.475」のように％で、小数第3位までで入れてください。")}},
        {[](PlanTexts& t) { t.loan = QStringLiteral("  "); }, {QStringLiteral("借入額を入れると計算します。")}},
        {[](PlanTexts& t) { t.table.clear(); }, {QStringLiteral("金利の表を入れると計算します。")}},
        {[](PlanTexts& t) {
             t.rateType = QStringLiteral("period");
             t.afterRate.clear();
         },
         {QStringLiteral("固定期間後の金利を入れると計算します。")}},
    };
    for (const auto& [make, sentences] : cases) {
        PlanTexts texts = Typed();
        make(texts);
        const auto read = ReadPlan(texts);
        ASSERT_TRUE(std::holds_alternative<QStringList>(read)) << sentences.join(u' ').toStdString();
        EXPECT_EQ(std::get<QStringList>(read), sentences);
    }
}

} // namespace
