#include "planerrors.h"
#include "planschedule.h"
#include "planwords.h"
#include "qstringprinter.h"
#include "refinancing.h"
#include "risingloan.h"
#include "testplans.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace Qt::StringLiterals;

namespace {

int Pick(std::mt19937& random, int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(random);
}

// What the switch leaves the user to pay from their own money on its day:
// A's balances and 未払利息, less what B lends, and B's costs. Below 0, money
// comes back.
qint64 PlainUpFront(const Plan& b, const Plan& a, qint64 costs)
{
    const qint64 owed = a.loan + a.underWay->monthlyUnpaid + a.underWay->bonusUnpaid;
    return owed - b.loan + costs;
}

// The month the costs come back, found plainly: at every date either plan
// pays, each plan's payments to that date summed again from the start.
std::optional<PaidBack> PlainPaidBack(const PlanOutcome& plan, qint64 upFront, const PlanOutcome& a)
{
    std::vector<QDate> dates;
    for (const PlanRow& row : plan.rows + a.rows)
        dates.push_back(row.date);
    std::sort(dates.begin(), dates.end());
    const QDate first = plan.rows.front().date;
    for (const QDate& date : dates) {
        if (date < first)
            continue;
        qint64 planPaid = upFront;
        for (const PlanRow& row : plan.rows)
            planPaid += row.date <= date ? row.payment : 0;
        qint64 aPaid = 0;
        for (const PlanRow& row : a.rows)
            aPaid += row.date <= date ? row.payment : 0;
        if (planPaid <= aPaid)
            return PaidBack{date, (date.year() - first.year()) * 12 + date.month() - first.month() + 1};
    }
    return std::nullopt;
}

// A loan under way: a 変動 loan some years in, rates rising from now on.
Plan RandomLoanUnderWay(std::mt19937& random)
{
    Plan loan;
    loan.loan = qint64(Pick(random, 1000, 6000)) * 10'000;
    loan.bonusPart = Pick(random, 0, 1) ? loan.loan / Pick(random, 3, 8) : 0;
    loan.years = Pick(random, 25, 35);
    loan.firstPayment = QDate(Pick(random, 2015, 2024), Pick(random, 1, 12), Pick(random, 1, 28));
    loan.rates.type = RateType::Variable;
    loan.rates.first = Pick(random, 300, 1500);
    loan.rates.scenario = RateScenario::Steps;
    loan.rates.stepFromYear = Pick(random, 1, 20);
    loan.rates.stepRise = Pick(random, 0, 500);
    loan.rates.stepCap = Pick(random, 1000, 4000);
    return *UnderWayAfter(loan, 12 * Pick(random, 1, loan.years - 5));
}

// A 全期間固定 loan under way, as its paper gives it: its balance, the
// years left from its next payment, its rate and instalment.
Plan FixedUnderWay(qint64 balance, int years, const QDate& next, int rate, qint64 instalment)
{
    Plan a;
    a.loan = balance;
    a.years = years;
    a.firstPayment = next;
    a.rates.first = rate;
    a.underWay = LoanUnderWay{};
    a.underWay->monthlyInstalment = instalment;
    a.underWay->workedRate = rate;
    return a;
}

// Refinancing it: a new loan of its balances from its next payment, over
// the payments it has left, with its bonus months; `raise` borrows more.
Plan Refinancing(const Plan& a, int rate, qint64 costs, qint64 raise)
{
    Plan b;
    b.loan = a.loan + raise;
    b.bonusPart = a.bonusPart;
    b.bonusMonth = a.bonusMonth;
    b.years = a.years;
    b.months = a.months;
    b.firstPayment = a.firstPayment;
    b.rates.first = rate;
    b.costs.feeAsPercent = false;
    b.costs.feeYen = costs;
    return b;
}

struct Pair {
    PlanOutcome a, b;
};

Pair RunBoth(const Plan& a, const Plan& b)
{
    return {RunPlan(a), CountAgainst(RunPlan(b), b, a)};
}

} // namespace

// What a refinancing costs and the month its costs come back, against the
// plain loop, over many loans and refinancings: cheaper and dearer rates,
// costs small and large; loans that lend A's balances, more to borrow the
// costs or A's 未払利息 too, or less, the rest paid in cash.
TEST(Refinancing, EveryYenOfTheSwitchIsCountedAndTheCostsComeBackInTheMonthThePlainLoopFinds)
{
    std::mt19937 random(30);
    int back = 0, never = 0, raised = 0, short_ = 0, unpaid = 0;
    for (int trial = 0; trial < 400; ++trial) {
        Plan a = RandomLoanUnderWay(random);
        // A paper may show 未払利息 carried from a steep rise.
        if (Pick(random, 0, 2) == 0)
            a.underWay->monthlyUnpaid = Pick(random, 1, 900'000);
        const qint64 owedInterest = a.underWay->monthlyUnpaid + a.underWay->bonusUnpaid;
        const qint64 costs = qint64(Pick(random, 0, 300)) * 10'000;
        qint64 raise = 0;
        switch (Pick(random, 0, 3)) {
        case 0: raise = costs + Pick(random, 0, 1) * 100'000 + owedInterest; break;
        case 1: raise = -qint64(Pick(random, 1, 100)) * 10'000; break;
        case 2: raise = owedInterest; break;
        default: break;
        }
        const Plan b = Refinancing(a, Pick(random, 0, 4000), costs, raise);
        ASSERT_TRUE(PlanErrors(b).isEmpty()) << trial;
        const auto [ran, refinanced] = RunBoth(a, b);
        const qint64 upFront = PlainUpFront(b, a, costs);
        qint64 paid = upFront;
        for (const PlanRow& row : refinanced.rows)
            paid += row.payment;
        EXPECT_EQ(refinanced.allPaid, paid) << trial;
        EXPECT_EQ(refinanced.costs - refinanced.switchDifference, upFront) << trial;
        const std::optional<PaidBack> found = CostsPaidBack(refinanced, ran);
        const std::optional<PaidBack> plain = PlainPaidBack(refinanced, upFront, ran);
        ASSERT_EQ(found.has_value(), plain.has_value()) << trial;
        if (found) {
            EXPECT_EQ(found->date, plain->date) << trial;
            EXPECT_EQ(found->months, plain->months) << trial;
        }
        back += found.has_value();
        never += !found;
        raised += raise > owedInterest;
        short_ += b.loan < a.loan + owedInterest;
        unpaid += owedInterest > 0;
    }
    EXPECT_GE(back, 50);
    EXPECT_GE(never, 50);
    EXPECT_GE(raised, 50);
    EXPECT_GE(short_, 50);
    EXPECT_GE(unpaid, 20);
}

// Three refinancings as a user meets them.
TEST(Refinancing, SaysWhenTheCostsComeBackOrThatTheyNeverDo)
{
    const Plan a = FixedUnderWay(20'000'000, 20, QDate(2027, 1, 27), 2000, 101'177);
    ASSERT_TRUE(PlanErrors(a).isEmpty()) << PlanErrors(a).join(u' ').toStdString();

    // The same loan again at no cost: no more than A from the first month.
    const Plan exact = FixedUnderWay(20'000'000, 20, QDate(2027, 1, 27), 2000, 101'176);
    auto [ran0, same] = RunBoth(exact, Refinancing(exact, 2000, 0, 0));
    ASSERT_EQ(same.rows.front().payment, ran0.rows.front().payment);
    EXPECT_EQ(CostsPaidBack(same, ran0), (PaidBack{QDate(2027, 1, 27), 1}));

    // Dearer: never.
    auto [ran, dearer] = RunBoth(a, Refinancing(a, 2100, 500'000, 0));
    EXPECT_EQ(CostsPaidBack(dearer, ran), std::nullopt);
    EXPECT_EQ(PaidBackText(CostsPaidBack(dearer, ran), true), u"取り戻せません"_s);

    // Barely cheaper, large costs: back in its last year.
    Plan barely = Refinancing(a, 1950, 110'000, 0);
    auto [ran2, late] = RunBoth(a, barely);
    const std::optional<PaidBack> lateBack = CostsPaidBack(late, ran2);
    ASSERT_TRUE(lateBack);
    EXPECT_EQ(lateBack, PlainPaidBack(late, PlainUpFront(barely, a, 110'000), ran2));
    EXPECT_GT(lateBack->months, 228) << "in the last year of 240 payments";
    EXPECT_LE(lateBack->months, 240);

    // Over fewer years: dearer a month while it runs, back only once A has
    // paid on past its last payment.
    Plan shorter = Refinancing(a, 1500, 300'000, 0);
    shorter.years = 10;
    auto [ran4, sooner] = RunBoth(a, shorter);
    const std::optional<PaidBack> afterItsEnd = CostsPaidBack(sooner, ran4);
    ASSERT_TRUE(afterItsEnd);
    EXPECT_EQ(afterItsEnd, PlainPaidBack(sooner, PlainUpFront(shorter, a, 300'000), ran4));
    EXPECT_GT(afterItsEnd->date, sooner.rows.back().date);

    // The costs borrowed too: nothing to pay back up front, back at once.
    auto [ran3, raised] = RunBoth(a, Refinancing(a, 1500, 600'000, 600'000));
    EXPECT_EQ(raised.switchDifference, 600'000);
    const std::optional<PaidBack> atOnce = CostsPaidBack(raised, ran3);
    ASSERT_TRUE(atOnce);
    EXPECT_EQ(atOnce->months, 1);
    EXPECT_EQ(PaidBackText(atOnce, true), u"2027年1月（借り換えから1か月）"_s);
    EXPECT_EQ(PaidBackText(atOnce, false), u"2027年1月（初回から1か月）"_s);
    EXPECT_LT(raised.allPaid, ran3.allPaid);
}

// 損益分岐の金利 against a plain search: up in steps of 0.1 %, then of
// 0.001 % from the last step at which the refinancing was no dearer.
TEST(Refinancing, TheBreakEvenRateIsTheHighestAtWhichTheRefinancingIsNoDearer)
{
    std::mt19937 random(47);
    const auto allPaid = [](Plan b, int rate, const Plan& a) {
        b.rates.first = rate;
        return CountAgainst(RunPlan(b), b, a).allPaid;
    };
    int found = 0, never = 0;
    for (int trial = 0; trial < 40; ++trial) {
        Plan loan = Loan(qint64(Pick(random, 500, 4000)) * 10'000, Pick(random, 500, 3000), Pick(random, 10, 20));
        const Plan a = *UnderWayAfter(loan, Pick(random, 1, 60));
        Plan b = Refinancing(a, 1000, qint64(Pick(random, 0, 200)) * 10'000, Pick(random, -1, 1) * 100'000);
        if (Pick(random, 0, 2) == 0)
            b = Stepped(b, Pick(random, 2, 6), 1);
        const qint64 aAll = RunPlan(a).allPaid;
        std::optional<int> plain;
        int rate = 0;
        while (rate <= 100'000 && allPaid(b, rate, a) <= aAll)
            rate += 100;
        if (rate > 0) {
            rate -= 100;
            while (rate < 100'000 && allPaid(b, rate + 1, a) <= aAll)
                ++rate;
            plain = rate;
        }
        EXPECT_EQ(BreakEvenRate(b, a, aAll), plain) << trial;
        // From the rates tried against an A that cost a little more, or less.
        for (const qint64 nearby : {aAll + Pick(random, 1, 50'000), aAll - Pick(random, 1, 50'000)}) {
            PaidAtRates tried;
            BreakEvenRate(b, a, nearby, tried);
            EXPECT_EQ(BreakEvenRate(b, a, aAll, tried), plain) << trial;
        }
        found += plain.has_value();
        never += !plain;
    }
    EXPECT_GE(found, 20);
    EXPECT_GE(never, 3);
}

// The switch's difference as the holder reads it: a loan short of A's
// balance and 未払利息, one just enough, one beyond; the row, the note under
// 借入額 and the terms say the same, and the figures add up as written.
TEST(Refinancing, TheSwitchsDifferenceIsSaidAndTheFiguresAddUp)
{
    Plan a = FixedUnderWay(25'000'000, 25, QDate(2027, 2, 27), 1500, 99'987);
    struct Case {
        qint64 unpaid, lent;
        qint64 difference;
        QString row, note;
    } cases[] = {
        {0, 24'800'000, -200'000, u"＋200,000円（手元から払う）"_s,
         u"プランAの残高より200,000円少ない借入です。差額は手元から払います。"_s},
        {0, 25'000'000, 0, u"なし"_s, QString()},
        {0, 25'600'000, 600'000, u"－600,000円（受け取る）"_s,
         u"プランAの残高より600,000円多い借入です。差額は受け取ります。"_s},
        {911'682, 25'000'000, -911'682, u"＋911,682円（手元から払う）"_s,
         u"プランAの残高と未払利息の計より911,682円少ない借入です。差額は手元から払います。"_s},
        {911'682, 25'911'682, 0, u"なし"_s, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lent);
        a.underWay->monthlyUnpaid = c.unpaid;
        ASSERT_TRUE(PlanErrors(a).isEmpty());
        const Plan b = Refinancing(a, 1200, 500'000, c.lent - a.loan);
        const auto [ran, refinanced] = RunBoth(a, b);
        EXPECT_EQ(refinanced.switchDifference, c.difference);
        const QStringList texts = ResultTexts(refinanced, &ran, true, CostsPaidBack(refinanced, ran));
        EXPECT_EQ(texts[kSwitchRow], c.row);
        EXPECT_EQ(SwitchNote(b, a), c.note);
        // 総支払額 = 総返済額 + 諸費用 + 借り換え時の差額, the difference as the row signs it.
        EXPECT_EQ(refinanced.allPaid, refinanced.total + refinanced.costs - c.difference);
        const QString terms = TermsTexts(b, &a).front();
        EXPECT_EQ(terms,
                  c.difference == 0 ? u"プランAの借り換え"_s : u"プランAの借り換え、借り換え時の差額 "_s + c.row);
        // A itself, and a new loan beside a new loan, have no difference.
        EXPECT_EQ(ResultTexts(ran, nullptr, false, std::nullopt)[kSwitchRow], u"―"_s);
        EXPECT_EQ(SwitchNote(b, b), QString());
    }
}

// The worked example of 使い方: the designed loan under a rising 変動 rate,
// after payment 120, refinanced to 全期間固定 1.9 % with its costs.
TEST(Refinancing, TheGuidesWorkedExampleHolds)
{
    const Plan a = *UnderWayAfter(DesignedUnderRisingRate(), 120);
    EXPECT_EQ(a.firstPayment, QDate(2035, 1, 27));
    EXPECT_EQ(a.Payments(), 300);
    EXPECT_EQ(a.rates.first, 2750);
    EXPECT_EQ(a.underWay->nextReview, 1);
    Plan b = Refinancing(a, 1900, 0, 0);
    b.costs = {true, 2200, 0, 0, 0, 33'000, 150'000, 20'000};
    const auto [ran, refinanced] = RunBoth(a, b);
    EXPECT_EQ(ran.allPaid, 15'221'912);
    EXPECT_EQ(refinanced.costs, 438'449);
    EXPECT_EQ(refinanced.allPaid, 13'891'682);
    EXPECT_EQ(RefinancingSentence(ran.allPaid, {{u"プランB"_s, refinanced.allPaid}}),
              u"プランBに借り換えると、これからの総支払額は133万230円少なくなります。"_s);
    EXPECT_EQ(PaidBackText(CostsPaidBack(refinanced, ran), true), u"2042年3月（借り換えから87か月）"_s);
}
