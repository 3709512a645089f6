// The comparison as one value: each column read, run and set against plan
// A; a loan under way typed from its paper and refinanced by the loan that
// 「A を借り換える」 makes, against the plain computation.
#include "comparison.h"

#include "paperinstalment.h"
#include "papertexts.h"
#include "plainplan.h"
#include "planerrors.h"
#include "planfields.h"
#include "planreader.h"
#include "planschedule.h"
#include "planstart.h"
#include "planwords.h"
#include "qstringprinter.h"
#include "refinancing.h"
#include "risingloan.h"
#include "typedvalues.h"
#include "yen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

namespace {

using namespace Qt::StringLiterals;

int Pick(std::mt19937& random, int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(random);
}

// What a plan has paid by each of its payments, its costs (less what it
// lent beyond) paid before the first.
qint64 PaidBy(const PlanOutcome& outcome, const QDate& date)
{
    qint64 paid = outcome.costs - outcome.switchDifference;
    for (const PlanRow& row : outcome.rows)
        paid += row.date <= date ? row.payment : 0;
    return paid;
}

// The month B's costs come back, found plainly: the first of B's payment
// dates by which B has paid no more than A.
std::optional<QDate> PlainPaidBack(const PlanOutcome& b, const PlanOutcome& a)
{
    for (const PlanRow& row : b.rows)
        if (PaidBy(b, row.date) <= PaidBy(a, row.date))
            return row.date;
    // After B's last payment only A pays on.
    for (const PlanRow& row : a.rows)
        if (row.date > b.rows.back().date && PaidBy(b, row.date) <= PaidBy(a, row.date))
            return row.date;
    return std::nullopt;
}

// The worked example of 使い方, driven as a user drives it: A typed from its
// paper after payment 120, 「A を借り換える」 on B, B's rate and costs typed.
TEST(Comparison, ALoanUnderWayTypedFromItsPaperAndRefinancedComesToThePlainFigures)
{
    const Plan loan = DesignedUnderRisingRate();
    const Plan under = *UnderWayAfter(loan, 120);
    PlanSet plans;
    plans[0] = PaperOf(under, 0);
    const Comparison first = Compare(plans);
    ASSERT_TRUE(first.plans[0].HasFigures()) << TextsOf(first.plans[0].messages).join(u' ').toStdString();
    EXPECT_TRUE(first.aTypedUnderWay);
    EXPECT_TRUE(first.againstLoanUnderWay);
    PlanTexts b = RefinancingOf(*first.plans[0].plan);
    b.rate = u"1.9"_s;
    b.fee = u"2.2"_s;
    b.prepaymentFee = u"33,000"_s;
    b.registration = u"150000"_s;
    b.stamp = u"20000"_s;
    plans[1] = b;
    const Comparison comparison = Compare(plans);
    const ComparedPlan& a = comparison.plans[0];
    const ComparedPlan& refinanced = comparison.plans[1];
    ASSERT_TRUE(refinanced.HasFigures()) << TextsOf(refinanced.messages).join(u' ').toStdString();
    EXPECT_FALSE(comparison.plans[2].started);

    // A goes on as the loan itself, from its payment 121.
    qint64 aAll = 0;
    QList<PlanRow> after;
    for (PlanRow row : plain::Outcome(loan).rows)
        if (row.number > 120) {
            aAll += row.payment;
            after << (row.number -= 120, row);
        }
    EXPECT_EQ(a.outcome->rows, after);
    EXPECT_EQ(a.outcome->allPaid, aAll);
    // B: a new loan of A's balances from its next payment over the 300
    // payments left, at 1.9 %, with its costs.
    Plan plainB;
    plainB.loan = under.loan;
    plainB.bonusPart = under.bonusPart;
    plainB.years = 25;
    plainB.firstPayment = QDate(2035, 1, 27);
    plainB.rates.first = 1900;
    const PlanOutcome ranB = plain::Outcome(plainB);
    const qint64 costs = 33'000 + under.loan * 2200 / 100'000 + 150'000 + 20'000;
    EXPECT_EQ(refinanced.outcome->rows, ranB.rows);
    EXPECT_EQ(refinanced.outcome->costs, costs);
    EXPECT_EQ(refinanced.outcome->allPaid, ranB.total + costs);
    EXPECT_TRUE(refinanced.refinancesA);
    EXPECT_FALSE(a.refinancesA);
    EXPECT_EQ(a.paidBack, std::nullopt) << "A is what the others are counted against";
    const qint64 difference = refinanced.outcome->allPaid - aAll;
    EXPECT_EQ(comparison.headline,
              u"プランBに借り換えると、これからの総支払額は%1%2なります。"_s.arg(
                  OkuManYen(std::llabs(difference)), difference < 0 ? u"少なく"_s : u"多く"_s));
    const std::optional<QDate> back = PlainPaidBack(*refinanced.outcome, *a.outcome);
    ASSERT_EQ(refinanced.paidBack.has_value(), back.has_value());
    if (back) {
        EXPECT_EQ(refinanced.paidBack->date, *back);
    }
    EXPECT_EQ(comparison.second, SecondPanel::PaidSoFar);
    // The guide's figures.
    EXPECT_EQ(aAll, 15'221'912);
    EXPECT_EQ(refinanced.outcome->allPaid, 13'891'682);
    EXPECT_EQ(PaidBackText(refinanced.paidBack, true), u"2042年3月（借り換えから87か月）"_s);
}

// 「A を借り換える」 on any loan under way: a new loan of its balances, its
// bonus part and months, its method, from its next payment over the
// payments it has left, that reads as soon as its rate is typed.
TEST(Comparison, RefinancingALoanUnderWayLendsItsBalancesOverThePaymentsLeft)
{
    std::mt19937 random(46);
    int withBonus = 0, principal = 0;
    for (int trial = 0; trial < 300; ++trial) {
        Plan loan;
        loan.loan = qint64(Pick(random, 500, 8000)) * 10'000 + Pick(random, 0, 9999);
        loan.bonusPart = Pick(random, 0, 1) ? loan.loan / Pick(random, 3, 9) : 0;
        loan.bonusMonth = Pick(random, 1, 6);
        loan.years = Pick(random, 10, 35);
        loan.months = Pick(random, 0, 11);
        loan.firstPayment = QDate(Pick(random, 2010, 2026), Pick(random, 1, 12), Pick(random, 1, 31) % 28 + 1);
        loan.method = Pick(random, 0, 3) == 0 ? RepaymentMethod::EqualPrincipal : RepaymentMethod::EqualInstalments;
        loan.rates.first = Pick(random, 100, 3000);
        const std::optional<Plan> a = UnderWayAfter(loan, Pick(random, 1, loan.Payments() - 2));
        ASSERT_TRUE(a) << trial;
        if (!PlanErrors(*a).isEmpty())
            continue; // no bonus month left: no paper shows such a loan
        PlanTexts texts = RefinancingOf(*a);
        EXPECT_TRUE(std::holds_alternative<FieldMessages>(ReadPlanFields(texts))) << "its rate is still to be typed";
        texts.rate = u"1.2"_s;
        const auto read = ReadPlan(texts);
        ASSERT_TRUE(std::holds_alternative<Plan>(read))
            << trial << ": " << std::get<QStringList>(read).join(u' ').toStdString();
        const Plan& b = std::get<Plan>(read);
        EXPECT_EQ(b.loan, a->loan) << trial;
        EXPECT_EQ(b.bonusPart, a->bonusPart) << trial;
        EXPECT_EQ(b.bonusMonth, a->bonusMonth) << trial;
        EXPECT_EQ(b.Payments(), a->Payments()) << trial;
        EXPECT_EQ(b.firstPayment, a->firstPayment) << trial;
        EXPECT_EQ(b.method, a->method) << trial;
        EXPECT_EQ(b.underWay, std::nullopt) << trial;
        // Lending exactly the balances, nothing comes back.
        PlanSet plans{PaperOf(*a, trial % 3), texts, std::nullopt};
        const Comparison comparison = Compare(plans);
        ASSERT_TRUE(comparison.plans[1].HasFigures()) << trial;
        EXPECT_TRUE(comparison.plans[1].refinancesA) << trial;
        EXPECT_EQ(comparison.plans[1].outcome->switchDifference, 0) << trial;
        EXPECT_EQ(comparison.plans[1].outcome->rows, plain::Outcome(b).rows) << trial;
        withBonus += b.bonusPart > 0;
        principal += b.method == RepaymentMethod::EqualPrincipal;
    }
    EXPECT_GE(withBonus, 50);
    EXPECT_GE(principal, 30);
}

PlanTexts NewLoan(const QString& loan, const QString& rate)
{
    PlanTexts texts;
    texts.loan = loan;
    texts.rate = rate;
    texts.firstPayment = u"2025/1/27"_s;
    return texts;
}

// Between new loans, the cheapest is named, every column is set against A
// and nothing refinances; a copy of A under way is another view of it.
TEST(Comparison, NewLoansAreSetAgainstAAndALoanUnderWayBesideAIsNoRefinancing)
{
    const Comparison loans = Compare({NewLoan(u"3000万"_s, u"1.5"_s), NewLoan(u"3000万"_s, u"1.2"_s), std::nullopt});
    EXPECT_FALSE(loans.againstLoanUnderWay);
    EXPECT_FALSE(loans.aTypedUnderWay);
    EXPECT_EQ(loans.second, SecondPanel::Instalments);
    EXPECT_FALSE(loans.plans[1].refinancesA);
    ASSERT_TRUE(loans.plans[1].HasFigures());
    EXPECT_EQ(loans.headline,
              CheapestPlanSentence(
                  {{u"プランA"_s, loans.plans[0].outcome->allPaid}, {u"プランB"_s, loans.plans[1].outcome->allPaid}}));
    EXPECT_TRUE(loans.headline.startsWith(u"総支払額がいちばん少ないのはプランBで"_s)) << loans.headline.toStdString();
    // The cheaper loan with no costs is ahead from its first payment.
    ASSERT_TRUE(loans.plans[1].paidBack);
    EXPECT_EQ(loans.plans[1].paidBack->months, 1);

    const PlanTexts under = PaperOf(*UnderWayAfter(DesignedUnderRisingRate(), 120), 0);
    const Comparison copies = Compare({under, under, std::nullopt});
    EXPECT_TRUE(copies.againstLoanUnderWay);
    EXPECT_FALSE(copies.plans[1].refinancesA);
    EXPECT_FALSE(copies.headline.contains(u"借り換え"_s)) << copies.headline.toStdString();
    EXPECT_EQ(copies.headline, u"総支払額は、どのプランも同じです。"_s);
}

// A column that does not read says why and shows no figure, and holds back
// nothing of the others; an empty column is not started.
TEST(Comparison, AWrongColumnHasItsSentencesAndTheOthersTheirFigures)
{
    PlanTexts wrong = NewLoan(u"たくさん"_s, u"1.5"_s);
    const Comparison comparison = Compare({NewLoan(u"3000万"_s, u"1.5"_s), wrong, std::nullopt});
    EXPECT_TRUE(comparison.plans[1].started);
    EXPECT_FALSE(comparison.plans[1].HasFigures());
    ASSERT_EQ(comparison.plans[1].messages.size(), 1);
    EXPECT_EQ(comparison.plans[1].messages[0].field, PlanField::Loan);
    EXPECT_FALSE(comparison.plans[2].started);
    EXPECT_TRUE(comparison.plans[0].HasFigures());
    EXPECT_EQ(comparison.headline, QString()) << "one plan alone is no comparison";

    // A typed as under way but not yet read: typed, and refinanced by no one.
    PlanTexts half;
    half.status = CodeOf(UnderWayOptions(), true);
    const Comparison started = Compare({half, NewLoan(u"3000万"_s, u"1.5"_s), std::nullopt});
    EXPECT_TRUE(started.aTypedUnderWay);
    EXPECT_FALSE(started.againstLoanUnderWay);
    EXPECT_FALSE(started.plans[1].refinancesA);
}

// What a plan has to say comes with its column: under each repayment line,
// and beside a loan under way's instalments.
TEST(Comparison, EachColumnCarriesTheNotesOfItsLinesAndItsPaper)
{
    PlanTexts a = NewLoan(u"3000万"_s, u"1.5"_s);
    RepaymentTexts inMonth;
    inMonth.timing = u"month"_s;
    inMonth.month = u"2030/6"_s;
    inMonth.amount = u"100万"_s;
    RepaymentTexts late = inMonth;
    late.timing = u"after"_s;
    late.afterPayment = u"10"_s;
    a.repayments = {inMonth, late};
    const Comparison comparison =
        Compare({a, PaperOf(*UnderWayAfter(DesignedUnderRisingRate(), 120), 0), std::nullopt});
    const ComparedPlan& column = comparison.plans[0];
    ASSERT_TRUE(column.HasFigures());
    EXPECT_EQ(column.repaymentNotes, RepaymentNotes(*column.plan, *column.outcome));
    EXPECT_EQ(column.repaymentNotes, (QStringList{u"2030年6月の返済（第66回）の後に返します。"_s, QString()}));
    EXPECT_EQ(column.paperMonthly, QString()) << "a new loan has no paper";
    const ComparedPlan& under = comparison.plans[1];
    ASSERT_TRUE(under.HasFigures());
    EXPECT_EQ(under.paperMonthly, PaperInstalmentNote(*under.plan, false));
    EXPECT_EQ(under.paperBonus, PaperInstalmentNote(*under.plan, true));
    EXPECT_FALSE(under.paperMonthly.isEmpty());
}

// A plan lending as 「A を借り換える」 made it follows A as A is corrected,
// its rates and costs kept; once one of its loan fields is typed, it keeps
// what was typed, says how far it is from A's balance and counts it. A bonus
// balance above half of A's is lent as half, and the notice says so.
TEST(Comparison, ARefinancingFollowsAUntilItsLoanIsTypedAndNeverFailsToRead)
{
    PlanTexts paper = PaperOf(*UnderWayAfter(DesignedUnderRisingRate(), 120), 0);
    const Comparison first = Compare({paper, std::nullopt, std::nullopt});
    const Plan& a = *first.plans[0].plan;
    PlanTexts b = RefinancingOf(a);
    b.rate = u"1.2"_s;
    b.registration = u"150,000"_s;
    EXPECT_TRUE(LendsAsRefinancingOf(b, a)) << "rates and costs are the user's";

    paper.underWay.monthlyBalance = u"9,000,000"_s;
    const Comparison corrected = Compare({paper, b, std::nullopt});
    const Plan& a2 = *corrected.plans[0].plan;
    ASSERT_NE(a2.loan, a.loan);
    EXPECT_FALSE(LendsAsRefinancingOf(b, a2));
    const PlanTexts followed = WithRefinancingOf(b, a2);
    EXPECT_TRUE(LendsAsRefinancingOf(followed, a2));
    EXPECT_EQ(followed.rate, b.rate);
    EXPECT_EQ(followed.registration, b.registration);
    EXPECT_EQ(followed.loan, GroupedText(a2.loan));
    const Comparison after = Compare({paper, followed, std::nullopt});
    EXPECT_EQ(after.plans[1].outcome->switchDifference, 0);
    EXPECT_EQ(after.plans[1].switchNote, QString());
    // Not followed, B lends short of the corrected balance: said and counted.
    const ComparedPlan& stale = corrected.plans[1];
    EXPECT_EQ(stale.outcome->switchDifference, a.loan - a2.loan);
    EXPECT_EQ(stale.switchNote, SwitchNote(*stale.plan, a2));
    EXPECT_TRUE(stale.switchNote.contains(YenText(std::llabs(a2.loan - a.loan)))) << stale.switchNote.toStdString();
    EXPECT_EQ(stale.outcome->allPaid, stale.outcome->total + stale.outcome->costs + a2.loan - a.loan);

    // More than half by bonus instalments: lent as half, and it reads.
    paper.underWay.monthlyBalance = u"8,000,000"_s;
    paper.underWay.bonusBalance = u"12,000,000"_s;
    const Comparison heavy = Compare({paper, std::nullopt, std::nullopt});
    ASSERT_TRUE(heavy.plans[0].HasFigures()) << TextsOf(heavy.plans[0].messages).join(u' ').toStdString();
    PlanTexts half = RefinancingOf(*heavy.plans[0].plan);
    EXPECT_EQ(half.loan, u"20,000,000"_s);
    EXPECT_EQ(half.bonusPart, u"10,000,000"_s);
    half.rate = u"1.2"_s;
    EXPECT_TRUE(std::holds_alternative<Plan>(ReadPlan(half)));
    EXPECT_EQ(RefinanceANotice(u"B"_s, *heavy.plans[0].plan),
              u"プランBに、プランAの残高を次回の返済日から残りの回数で借り換える借入を入れました。"
              u"ボーナス返済分は借入額の半分までのため、うちボーナス返済分を10,000,000円にしました。"
              u"金利と諸費用を入れてください。"_s);
    EXPECT_FALSE(RefinanceANotice(u"B"_s, a).contains(u"半分"_s));
}

// What decides the verdict, said under it: a holder's instalment typed far
// below the rules leaves A a lump that the saving rests on; ticking the
// 125 % cap says so instead; each refinancing's next payment and the rate
// up to which it is cheaper, found by the engine.
TEST(Comparison, TheVerdictSaysWhatItRestsOn)
{
    PlanTexts paper;
    paper.status = CodeOf(UnderWayOptions(), true);
    paper.underWay.monthlyBalance = u"25,000,000"_s;
    paper.firstPayment = u"2027/2/27"_s;
    paper.underWay.paymentsLeft = u"300"_s;
    paper.underWay.monthlyInstalment = u"80,000"_s;
    paper.rate = u"1.5"_s;
    const Plan a = std::get<Plan>(ReadPlan(paper));
    PlanTexts b = RefinancingOf(a);
    b.rate = u"1.2"_s;
    const Comparison low = Compare({paper, b, std::nullopt});
    ASSERT_TRUE(low.plans[0].HasFigures() && low.plans[1].HasFigures());
    const PlanOutcome& ran = *low.plans[0].outcome;
    ASSERT_TRUE(LumpStandsOut(ran));
    const qint64 workedOut = *WorkedOutInstalment(a, false);
    const Plan& refinancing = *low.plans[1].plan;
    EXPECT_EQ(low.plans[1].breakEven, BreakEvenRate(refinancing, a, ran.allPaid));
    ASSERT_TRUE(low.plans[1].breakEven);
    EXPECT_EQ(
        low.reasons,
        (QStringList{
            u"プランAの今の返済額は、計算（毎月%1）と大きく違います。返済予定表の今の返済額、その額を決めた金利、"
            u"125%の上限の印を確かめてください。最終回の一括返済は、この額のまま払うために残るものです。"_s.arg(
                YenText(workedOut)),
            u"次回の毎月返済額は80,000円から%1になります。Bの金利が%2までなら、借り換えたほうが少なくなります。"_s.arg(
                YenText(low.plans[1].outcome->firstMonthly),
                PercentText(*low.plans[1].breakEven).replace(u'%', u'％'))}));

    // A 変動 loan held by the cap: nothing to check against the rules, the
    // cap said, and the lump where there is one.
    paper.rateType = CodeOf(RateTypeOptions(), RateType::Variable);
    paper.underWay.nextReview = u"2029/2"_s;
    paper.underWay.monthlyCapped = CodeOf(CappedOptions(), true);
    const Comparison capped = Compare({paper, b, b});
    ASSERT_TRUE(capped.plans[0].HasFigures()) << TextsOf(capped.plans[0].messages).join(u' ').toStdString();
    const PlanOutcome& held = *capped.plans[0].outcome;
    EXPECT_EQ(capped.reasons[0],
              CappedSentence(u"プランA"_s)
                  + (LumpStandsOut(held) ? LumpSentence(u"プランA"_s, held.finalLump) : QString()));
    EXPECT_TRUE(capped.reasons[1].startsWith(u"プランBでは、"_s)) << "two refinancings name theirs";
    const Comparison withC = Compare({paper, std::nullopt, b});
    ASSERT_EQ(withC.reasons.size(), 2) << "C alone refinances A";
    EXPECT_TRUE(withC.reasons[1].startsWith(u"次回の毎月返済額は"_s));
    EXPECT_TRUE(withC.reasons[1].contains(u"Cの金利が"_s));
    EXPECT_TRUE(capped.reasons[2].startsWith(u"プランCでは、"_s));

    // Rates that rise to a cap below where they start stay where they start.
    PlanTexts capped30 = b;
    capped30.rateType = CodeOf(RateTypeOptions(), RateType::Variable);
    capped30.scenario = CodeOf(ScenarioOptions(), RateScenario::Steps);
    capped30.rate = u"30"_s;
    capped30.stepRise = u"0.25"_s;
    capped30.stepCap = u"2.5"_s;
    const Comparison low30 = Compare({b, capped30, std::nullopt});
    ASSERT_TRUE(low30.plans[1].HasFigures()) << TextsOf(low30.plans[1].messages).join(u' ').toStdString();
    EXPECT_EQ(
        low30.reasons,
        QStringList{
            u"プランBの金利の上限（2.5%）は当初の金利（30%）より低いため、金利は当初の金利のまま上がりません。"_s});

    // Between new loans, only what a plan's figures rest on; alone, nothing.
    EXPECT_EQ(Compare({b, std::nullopt, std::nullopt}).reasons, QStringList());
    EXPECT_EQ(Compare({b, b, std::nullopt}).reasons, QStringList());
}

// 一括返済手数料 is what paying off A early costs: a plan reads it only
// where it refinances A, and beside a new A it is neither shown nor counted.
TEST(Comparison, OnlyARefinancingPaysToRepayA)
{
    PlanTexts b = NewLoan(u"3000万"_s, u"1.2"_s);
    b.prepaymentFee = u"33,000"_s;
    const Comparison newLoans = Compare({NewLoan(u"3000万"_s, u"1.5"_s), b, std::nullopt});
    ASSERT_TRUE(newLoans.plans[1].HasFigures());
    EXPECT_EQ(newLoans.plans[1].plan->costs.prepaymentFee, 0);
    EXPECT_FALSE(IsUsed(InfoOf(PlanField::PrepaymentFee), ChoicesOf(b)));

    PlanTexts a = PaperOf(*UnderWayAfter(DesignedUnderRisingRate(), 120), 0);
    const Comparison refinancing = Compare({a, b, std::nullopt});
    ASSERT_TRUE(refinancing.plans[1].HasFigures());
    EXPECT_EQ(refinancing.plans[1].plan->costs.prepaymentFee, 33'000);
    EXPECT_EQ(refinancing.plans[1].outcome->costs, 33'000);
    EXPECT_TRUE(IsUsed(InfoOf(PlanField::PrepaymentFee), ChoicesOf(b, true)));
}

} // namespace
