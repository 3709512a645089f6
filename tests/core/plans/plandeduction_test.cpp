// 住宅ローン控除 in 返済プラン比較: each plan's deduction from its own year-end
// balances, typed as a user types it; the verdict weighed after it; a loan
// under way's years to come; and a refinancing carrying A's deduction at
// A's share, against the plain computation over generated plans.
#include "comparison.h"
#include "cp932.h"
#include "deduction/plaindeduction.h"
#include "papertexts.h"
#include "plancsv.h"
#include "planreader.h"
#include "planschedule.h"
#include "planstart.h"
#include "planwords.h"
#include "planyears.h"
#include "qstringprinter.h"
#include "yen.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace Qt::StringLiterals;

int Pick(std::mt19937& random, int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(random);
}

template <typename Value>
QString AnyCode(std::mt19937& random, const Options<Value>& options)
{
    return options[Pick(random, 0, int(options.size()) - 1)].code;
}

// A deduction as a user fills it in, every choice and field drawn.
DeductionTexts AnyDeduction(std::mt19937& random, const QDate& firstPayment, bool typeMovedIn)
{
    DeductionTexts d;
    d.use = u"on"_s;
    if (typeMovedIn) {
        const QDate moved = firstPayment.addMonths(-Pick(random, 0, 30));
        d.movedIn = u"%1/%2"_s.arg(moved.year()).arg(moved.month());
    }
    d.acquisition = AnyCode(random, AcquisitionOptions());
    d.kind = AnyCode(random, HomeGradeOptions());
    d.household = AnyCode(random, HouseholdOptions());
    d.earlyPermit = AnyCode(random, EarlyPermitOptions());
    d.existingThirteen = AnyCode(random, ExistingThirteenOptions());
    d.withoutTax = AnyCode(random, WithoutTaxOptions());
    if (Pick(random, 0, 1))
        d.price = QString::number(Pick(random, 1000, 9000)) + u"万"_s;
    if (Pick(random, 0, 1))
        d.taxableIncome = QString::number(Pick(random, 0, 1500) * 10'000);
    return d;
}

// The sum of a plain deduction's years from `from` on.
qint64 PlainSum(const QList<PlainYear>& years, int firstYear, int from)
{
    qint64 sum = 0;
    for (qsizetype y = 0; y < years.size(); ++y)
        if (firstYear + y >= from)
            sum += years[y].income + years[y].resident;
    return sum;
}

TEST(PlanDeduction, EachPlanDeductsFromItsOwnYearEndsAsTyped)
{
    std::mt19937 random(49);
    int deducting = 0;
    for (int i = 0; i < 200; ++i) {
        PlanTexts texts;
        texts.loan = QString::number(Pick(random, 1000, 8000)) + u"万"_s;
        texts.years = QString::number(Pick(random, 10, 35));
        texts.rate = u"%1.%2"_s.arg(Pick(random, 0, 2)).arg(Pick(random, 0, 99), 2, 10, QChar(u'0'));
        const QDate first(Pick(random, 2015, 2031), Pick(random, 1, 12), Pick(random, 1, 28));
        texts.firstPayment = u"%1/%2/%3"_s.arg(first.year()).arg(first.month()).arg(first.day());
        const bool typed = Pick(random, 0, 1);
        texts.deduction = AnyDeduction(random, first, typed);
        SCOPED_TRACE(i);
        const auto read = ReadPlan(texts);
        ASSERT_TRUE(std::holds_alternative<Plan>(read)) << std::get<QStringList>(read).join(u' ').toStdString();
        const Plan plan = std::get<Plan>(read);
        ASSERT_TRUE(plan.deduction);
        const HomeCase& home = plan.deduction->home;
        // Empty, the month before the first payment.
        const QDate moved = typed ? *ReadDate(texts.deduction.movedIn + u"/1"_s) : first.addMonths(-1);
        EXPECT_EQ(home.movedInYear, moved.year());
        EXPECT_EQ(home.movedInMonth, moved.month());
        const PlanOutcome outcome = RunPlan(plan);
        const std::optional<DeductionRule> rule = RuleFor(home);
        ASSERT_EQ(outcome.deduction.has_value(), rule.has_value());
        if (!rule) {
            EXPECT_EQ(outcome.deducted, 0);
            continue;
        }
        ++deducting;
        const QList<PlainYear> plain = PlainDeduction(outcome, plan.loan, *plan.deduction, *rule);
        EXPECT_EQ(outcome.deducted, PlainSum(plain, home.movedInYear, 0));
    }
    EXPECT_GT(deducting, 80);
}

// Where one plan counts the deduction, the verdict weighs every plan after
// it, and says so.
TEST(PlanDeduction, TheVerdictIsAfterTheDeductionWhereAPlanCountsIt)
{
    PlanTexts a;
    a.loan = u"4000万"_s;
    a.rate = u"0.5"_s;
    a.rateType = u"variable"_s;
    a.firstPayment = u"2027/2/27"_s;
    PlanTexts b = a;
    b.rate = u"1.2"_s;
    b.rateType = u"fixed"_s;
    const Comparison before = Compare({a, b, std::nullopt});
    EXPECT_TRUE(before.headline.startsWith(u"総支払額がいちばん少ないのは"_s)) << before.headline.toStdString();
    EXPECT_FALSE(before.ShowsRow(kDeductionRow));
    a.deduction.use = u"on"_s;
    a.deduction.kind = u"zeh"_s;
    const Comparison after = Compare({a, b, std::nullopt});
    ASSERT_TRUE(after.ShowsRow(kDeductionRow) && after.ShowsRow(kAfterDeductionRow));
    const PlanOutcome& oa = *after.plans[0].outcome;
    const PlanOutcome& ob = *after.plans[1].outcome;
    ASSERT_GT(oa.deducted, 0);
    EXPECT_EQ(ob.deducted, 0);
    EXPECT_EQ(after.headline,
              u"控除後の総支払額がいちばん少ないのはプランAで、プランBより%1少なくなります。"_s.arg(
                  OkuManYen(ob.allPaid - (oa.allPaid - oa.deducted))));
    const QStringList texts = ResultTexts(oa, nullptr, false, std::nullopt);
    EXPECT_EQ(texts[kDeductionRow], YenText(oa.deducted));
    EXPECT_EQ(texts[kAfterDeductionRow], YenText(oa.allPaid - oa.deducted));
    EXPECT_EQ(ResultTexts(ob, &oa, false, std::nullopt)[kAfterDeductionRow], u"―"_s);
    // Which row it follows, above the chart and on paper; the cap that is
    // not weighed; a home the law gives none.
    EXPECT_TRUE(
        after.reasons.contains(u"プランAの住宅ローン控除は、2027年入居・新築・ZEH水準省エネ住宅：借入限度額3,500万円、"
                               u"控除率0.7％、13年（令和8年度税制改正大綱、2025年12月）によります。"
                               u"税額による上限は考えていません。"_s))
        << after.reasons.join(u'\n').toStdString();
    a.deduction.taxableIncome = u"400万"_s;
    a.deduction.kind = u"other"_s;
    const Comparison none = Compare({a, b, std::nullopt});
    EXPECT_EQ(none.plans[0].outcome->deducted, 0);
    EXPECT_EQ(ResultTexts(*none.plans[0].outcome, nullptr, false, std::nullopt)[kDeductionRow], u"―"_s);
    EXPECT_TRUE(none.reasons.contains(u"プランAの入居年月と住宅には、住宅ローン控除がありません。"_s))
        << none.reasons.join(u'\n').toStdString();
}

// A loan under way counts the years from its next payment's; its
// refinancing takes A's row and years on its own year-end balances, at
// A's balance over its loan where it lends more, and none where its term
// is under 10 years.
TEST(PlanDeduction, ARefinancingCarriesADeductionForItsYearsLeft)
{
    std::mt19937 random(4949);
    int carried = 0;
    int shared = 0;
    for (int i = 0; i < 120; ++i) {
        Plan loan;
        loan.loan = qint64(Pick(random, 2000, 6000)) * 10'000;
        loan.years = Pick(random, 25, 35);
        loan.firstPayment = QDate(Pick(random, 2016, 2026), Pick(random, 1, 12), 27);
        loan.rates.first = Pick(random, 300, 2000);
        const int made = Pick(random, 12, 96);
        const Plan under = *UnderWayAfter(loan, made);
        PlanTexts a = PaperOf(under, 0);
        a.deduction = AnyDeduction(random, loan.firstPayment, true);
        PlanSet plans{a, std::nullopt, std::nullopt};
        const Comparison alone = Compare(plans);
        ASSERT_TRUE(alone.plans[0].HasFigures()) << TextsOf(alone.plans[0].messages).join(u' ').toStdString();
        const Plan& typedA = *alone.plans[0].plan;
        PlanTexts b = RefinancingOf(typedA);
        b.rate = u"0.8"_s;
        const qint64 lent = typedA.loan + qint64(Pick(random, -20, 20)) * 100'000;
        b.loan = QString::number(lent);
        b.years = QString::number(Pick(random, 8, 30));
        b.months = u"0"_s;
        plans[1] = b;
        SCOPED_TRACE(i);
        const Comparison comparison = Compare(plans);
        const ComparedPlan& ca = comparison.plans[0];
        const ComparedPlan& cb = comparison.plans[1];
        ASSERT_TRUE(cb.HasFigures()) << TextsOf(cb.messages).join(u' ').toStdString();
        const std::optional<DeductionRule> rule = RuleFor(typedA.deduction->home);
        if (!rule) {
            EXPECT_EQ(ca.outcome->deducted, 0);
            EXPECT_EQ(cb.outcome->deducted, 0);
            continue;
        }
        const int from = typedA.firstPayment.year();
        EXPECT_EQ(ca.outcome->deducted,
                  PlainSum(PlainDeduction(*ca.outcome, typedA.loan, *typedA.deduction, *rule),
                           typedA.deduction->home.movedInYear, from));
        const Plan& planB = *cb.plan;
        if (planB.Payments() < 120) {
            EXPECT_EQ(cb.outcome->deducted, 0) << "a term under 10 years";
            EXPECT_TRUE(
                comparison.reasons.contains(u"プランBは返済期間が10年未満のため、住宅ローン控除を引き継げません。"_s));
            continue;
        }
        DeductionTerms terms = *typedA.deduction;
        if (planB.loan > typedA.loan) {
            terms.share = std::pair{typedA.loan, planB.loan};
            ++shared;
        }
        ++carried;
        EXPECT_TRUE(comparison.reasons.contains(u"プランBは、プランAの住宅ローン控除を残りの年数引き継ぎます。"_s));
        EXPECT_EQ(cb.outcome->deducted,
                  PlainSum(PlainDeduction(*cb.outcome, planB.loan, terms, *rule), terms.home.movedInYear, from));
    }
    EXPECT_GT(carried, 20);
    EXPECT_GT(shared, 5);
}

// Each 繰上返済 line says what it saves in interest and costs in deduction,
// against the plan without it: the guide's example, 1,000,000円 期間短縮型
// each year for ten years at 0.5 %; and a large 返済額軽減型 one at 0.3 %,
// whose lost deduction is the larger.
TEST(PlanDeduction, EachRepaymentSaysWhatItSavesAndWhatItCostsInDeduction)
{
    PlanTexts guide;
    guide.loan = u"40000000"_s;
    guide.rateType = u"variable"_s;
    guide.rate = u"0.5"_s;
    guide.firstPayment = u"2027/2/27"_s;
    guide.deduction.use = u"on"_s;
    guide.deduction.movedIn = u"2027/1"_s;
    guide.deduction.kind = u"zeh"_s;
    guide.deduction.price = u"45000000"_s;
    guide.deduction.taxableIncome = u"4000000"_s;
    RepaymentTexts yearly;
    yearly.timing = u"every"_s;
    yearly.everyYears = u"1"_s;
    yearly.fromYear = u"1"_s;
    yearly.toYear = u"10"_s;
    yearly.amount = u"1000000"_s;
    guide.repayments = {yearly};
    PlanTexts low = guide;
    low.loan = u"3000万"_s;
    low.rate = u"0.3"_s;
    RepaymentTexts once;
    once.afterPayment = u"1"_s;
    once.amount = u"1000万"_s;
    once.effect = u"lower"_s;
    low.repayments = {once};
    const PlanTexts cases[] = {guide, low};
    for (const PlanTexts& texts : cases) {
        const Comparison comparison = Compare({texts, std::nullopt, std::nullopt});
        const ComparedPlan& plan = comparison.plans[0];
        ASSERT_TRUE(plan.HasFigures()) << TextsOf(plan.messages).join(u' ').toStdString();
        PlanTexts without = texts;
        without.repayments.clear();
        const PlanOutcome plain = RunPlan(std::get<Plan>(ReadPlan(without)));
        const qint64 saved = plain.interest - plan.outcome->interest;
        const qint64 lost = plain.deducted - plan.outcome->deducted;
        ASSERT_GT(saved, 0);
        ASSERT_GT(lost, 0);
        ASSERT_EQ(plan.repaymentNotes.size(), 1);
        EXPECT_TRUE(plan.repaymentNotes[0].endsWith(TradeOffNote(saved, lost))) << plan.repaymentNotes[0].toStdString();
        if (&texts == &cases[0]) {
            EXPECT_EQ(saved, 1'331'023);
            EXPECT_EQ(lost, 511'000);
        } else {
            EXPECT_GT(lost, saved) << "at 0.3 %, the deduction lost is the larger";
        }
    }
    EXPECT_EQ(TradeOffNote(412'300, 63'400),
              u"この繰上返済で、利息は412,300円減り、控除は63,400円減ります（差し引き348,900円少なくなります）。"_s);
    EXPECT_EQ(TradeOffNote(100'000, 120'000),
              u"この繰上返済で、利息は100,000円減り、控除は120,000円減ります。"
              u"控除の減る額のほうが大きく、差し引き20,000円多くなります。"_s);
    EXPECT_EQ(TradeOffNote(5'000, 0), u"この繰上返済で、利息は5,000円減ります。控除は変わりません。"_s);
}

// A 期間短縮型 repayment that brings the loan's whole term under 10 years
// ends the deduction from its year, and the plan's sentence says so; one
// that leaves 10 years or more ends nothing.
TEST(PlanDeduction, ATermCutUnderTenYearsEndsTheDeductionFromThatYear)
{
    PlanTexts texts;
    texts.loan = u"2000万"_s;
    texts.years = u"12"_s;
    texts.rate = u"1"_s;
    texts.firstPayment = u"2027/1/27"_s;
    texts.deduction.use = u"on"_s;
    texts.deduction.kind = u"zeh"_s;
    texts.deduction.taxableIncome = u"600万"_s;
    RepaymentTexts small;
    small.afterPayment = u"12"_s;
    small.amount = u"100万"_s;
    RepaymentTexts large = small;
    large.afterPayment = u"36"_s;
    large.amount = u"400万"_s;
    const auto run = [](const PlanTexts& t) {
        const Plan plan = std::get<Plan>(ReadPlan(t));
        return std::pair{plan, RunPlan(plan)};
    };
    PlanTexts first = texts;
    first.repayments = {small};
    const auto [plainPlan, plain] = run(texts);
    const auto [firstPlan, afterFirst] = run(first);
    ASSERT_GE(afterFirst.rows.back().number, 120) << "the first leaves 10 years";
    EXPECT_EQ(afterFirst.deductionEndsFrom, 0);
    PlanTexts both = texts;
    both.repayments = {small, large};
    const auto [bothPlan, afterBoth] = run(both);
    ASSERT_LT(afterBoth.rows.back().number, 120);
    const int year = QDate(2027, 1, 27).addMonths(35).year();
    EXPECT_EQ(afterBoth.deductionEndsFrom, year);
    const QList<PlainYear> years =
        PlainDeduction(afterBoth, bothPlan.loan, *bothPlan.deduction, *RuleFor(bothPlan.deduction->home));
    EXPECT_EQ(afterBoth.deducted, PlainSum(years, 2026, 0) - PlainSum(years, 2026, year));
    for (const DeductionYear& y : afterBoth.deduction->years)
        EXPECT_EQ(y.Total() == 0, y.year >= year) << y.year;
    EXPECT_TRUE(DeductionSentence(u"プランA"_s, bothPlan, afterBoth, nullptr)
                    .endsWith(u"繰上返済で返済期間が10年未満になるため、控除は%1年からありません。"_s.arg(year)));
}

// Year by year, for every plan: each calendar year's payments and
// interest summed from the rows, the balance after its last one, and the
// deduction's year where there is one; the years in the deduction's
// columns only where the plan counts it.
TEST(PlanYears, SumEachCalendarYearAndCarryItsDeduction)
{
    std::mt19937 random(2027);
    for (int i = 0; i < 60; ++i) {
        Plan plan;
        plan.loan = qint64(Pick(random, 500, 6000)) * 10'000;
        plan.bonusPart = Pick(random, 0, 1) ? plan.loan / 5 : 0;
        plan.years = Pick(random, 5, 35);
        plan.firstPayment = QDate(Pick(random, 2020, 2030), Pick(random, 1, 12), Pick(random, 1, 28));
        plan.rates.first = Pick(random, 100, 3000);
        if (Pick(random, 0, 1)) {
            plan.deduction.emplace();
            const QDate moved = plan.firstPayment.addMonths(-Pick(random, 1, 20));
            plan.deduction->home.movedInYear = moved.year();
            plan.deduction->home.movedInMonth = moved.month();
            plan.deduction->home.kind = HomeGrade::Zeh;
            if (Pick(random, 0, 1))
                plan.deduction->taxableIncome = qint64(Pick(random, 100, 1000)) * 10'000;
        }
        SCOPED_TRACE(i);
        const PlanOutcome outcome = RunPlan(plan);
        const QList<PlanYear> years = PlanYears(outcome);
        ASSERT_FALSE(years.isEmpty());
        const int first = plan.deduction ? std::min(plan.deduction->home.movedInYear, plan.firstPayment.year())
                                         : plan.firstPayment.year();
        EXPECT_EQ(years.front().year, first);
        EXPECT_EQ(years.back().year, outcome.rows.back().date.year());
        qint64 paid = 0;
        for (qsizetype y = 0; y < years.size(); ++y) {
            const PlanYear& year = years[y];
            EXPECT_EQ(year.year, first + y);
            qint64 yearPaid = 0, yearInterest = 0, balance = plan.loan;
            for (const PlanRow& row : outcome.rows) {
                if (row.date.year() == year.year) {
                    yearPaid += row.payment;
                    yearInterest += row.interest;
                }
                if (row.date.year() <= year.year)
                    balance = row.balance;
            }
            EXPECT_EQ(year.paid, yearPaid) << year.year;
            EXPECT_EQ(year.interest, yearInterest) << year.year;
            EXPECT_EQ(year.yearEndBalance, balance) << year.year;
            paid += year.paid;
            const QStringList texts = PlanYearTexts(outcome, year);
            ASSERT_EQ(texts.size(), PlanYearHeadings(outcome).size());
            EXPECT_EQ(texts[0], u"%1年"_s.arg(year.year));
            EXPECT_EQ(texts[3], GroupedText(balance));
            const DeductionYear* deducted = nullptr;
            if (outcome.deduction)
                for (const DeductionYear& d : outcome.deduction->years)
                    if (d.year == year.year)
                        deducted = &d;
            ASSERT_EQ(year.deduction.has_value(), deducted != nullptr);
            if (deducted) {
                EXPECT_EQ(texts[5], GroupedText(deducted->Total()));
                if (deducted->fromResidentTax > 0) {
                    EXPECT_EQ(texts[7], GroupedText(deducted->fromResidentTax));
                }
            } else if (outcome.deduction) {
                EXPECT_EQ(texts[5], u"―"_s);
            }
        }
        EXPECT_EQ(paid, outcome.total);
        EXPECT_EQ(PlanYearHeadings(outcome).size(), !outcome.deduction ? 4 : outcome.deduction->cappedByTaxes ? 8 : 6);
        // The file: the headings, then a line of plain numbers a year.
        const QList<QByteArray> lines = PlanYearsCsvBytes(outcome)->split('\n');
        ASSERT_EQ(lines.size(), years.size() + 2) << "each line ended by CR LF";
        EXPECT_EQ(lines[0], *ToCp932(PlanYearHeadings(outcome).join(u',') + u'\r'));
        for (qsizetype y = 0; y < years.size(); ++y) {
            ASSERT_TRUE(lines[y + 1].endsWith('\r'));
            const QStringList cells = QString::fromLatin1(lines[y + 1].chopped(1)).split(u',');
            EXPECT_EQ(cells[0].toInt(), years[y].year);
            EXPECT_EQ(cells[1].toLongLong(), years[y].paid);
            EXPECT_EQ(cells[3].toLongLong(), years[y].yearEndBalance);
            if (outcome.deduction) {
                EXPECT_EQ(cells[5], years[y].deduction ? QString::number(years[y].deduction->Total()) : QString());
            }
        }
    }
}

} // namespace
