#include "datetexts.h"
#include "paperinstalment.h"
#include "papertexts.h"
#include "plainplan.h"
#include "planchoices.h"
#include "planerrors.h"
#include "planrates.h"
#include "planreader.h"
#include "planschedule.h"
#include "plantexts.h"
#include "planwords.h"
#include "qstringprinter.h"
#include "risingloan.h"
#include "yen.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace Qt::StringLiterals;

void PrintTo(const FieldMessage& message, std::ostream* out)
{
    *out << "{field " << int(message.field) << ", " << message.text.toStdString() << "}";
}

namespace {

int Pick(std::mt19937& random, int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(random);
}

// A new loan over every rate type, method and rule, rates that rise fast
// enough for the 125 % cap to bite and 未払利息 to build up, and
// repayments up to payment k, none after it.
Plan LoanRepaidUpTo(std::mt19937& random, int& k)
{
    Plan plan;
    plan.loan = qint64(Pick(random, 100, 8000)) * 10'000 + Pick(random, 0, 9999);
    plan.years = Pick(random, 2, 40);
    plan.months = Pick(random, 0, 11);
    plan.firstPayment = QDate(Pick(random, 2024, 2030), Pick(random, 1, 12), Pick(random, 1, 28));
    if (Pick(random, 0, 3) == 0)
        plan.firstPayment = QDate(plan.firstPayment.year(), 1, Pick(random, 29, 31)); // month-end days
    plan.bonusMonth = Pick(random, 1, 6);
    if (Pick(random, 0, 1))
        plan.bonusPart = plan.loan / 2 / Pick(random, 1, 4);
    plan.method = Pick(random, 0, 3) == 0 ? RepaymentMethod::EqualPrincipal : RepaymentMethod::EqualInstalments;
    plan.rates.type = RateType(Pick(random, 0, 2));
    plan.rates.first = Pick(random, 0, 4) == 0 ? 0 : Pick(random, 1, 4000);
    plan.rates.fixedYears = Pick(random, 1, 20);
    plan.rates.after = Pick(random, 0, 6000);
    plan.rates.scenario = RateScenario(Pick(random, 0, 2));
    plan.rates.stepFromYear = Pick(random, 1, 8);
    plan.rates.stepEveryYears = Pick(random, 1, 3);
    plan.rates.stepRise = Pick(random, 0, 2000);
    plan.rates.stepCap = Pick(random, 0, 12000);
    for (int i = Pick(random, 0, 3); i > 0; --i)
        plan.rates.table.push_back({Pick(random, 1, 30), Pick(random, 0, 12000)});
    plan.rates.fiveYearRule = Pick(random, 0, 4) != 0;
    plan.unpaidInterest = UnpaidInterest(Pick(random, 0, 1));

    const int payments = plan.Payments();
    const bool byYears = plan.rates.type == RateType::Variable && plan.rates.scenario != RateScenario::Unchanged;
    int first = 1;
    if (plan.bonusPart > 0)
        while (!plan.InBonusMonth(plan.firstPayment.addMonths(first - 1).month()))
            ++first;
    k = Pick(random, first, payments - 1);
    if (byYears)
        k = std::max(12, k / 12 * 12);
    for (int i = Pick(random, 0, 3); i > 0 && k >= first + 1; --i) {
        PlannedRepayment r;
        r.effect = RepaymentKind(Pick(random, 0, 1));
        r.amount = qint64(Pick(random, 1, 300)) * 10'000;
        if (Pick(random, 0, 1) || k < 12) {
            r.afterPayment = Pick(random, 1, k);
        } else {
            r.timing = RepaymentTiming::Recurring;
            r.everyYears = Pick(random, 1, 3);
            r.fromYear = Pick(random, 1, k / 12);
            r.toYear = Pick(random, r.fromYear, k / 12);
        }
        plan.repayments.push_back(r);
    }
    return plan;
}

// What the generated cases went through, so that the property is seen to
// hold where it matters.
struct Seen {
    int bonusParts = 0, capped = 0, unpaid = 0, reviews = 0, withRule = 0, withoutRule = 0;
    int atLast = 0, principal = 0, fixedPeriod = 0, stepped = 0, tabled = 0, repaid = 0, typed = 0;
};

void Count(const Plan& plan, const Plan& under, Seen& seen)
{
    const LoanUnderWay& now = *under.underWay;
    seen.bonusParts += under.bonusPart > 0;
    seen.capped += now.monthlyCapped || now.bonusCapped;
    seen.unpaid += now.monthlyUnpaid + now.bonusUnpaid > 0;
    seen.reviews += now.nextReview > 0;
    seen.withRule += FollowsFiveYearRule(plan);
    seen.withoutRule += plan.rates.type == RateType::Variable && !FollowsFiveYearRule(plan);
    seen.atLast += plan.unpaidInterest == UnpaidInterest::AtLastPayment && now.monthlyUnpaid + now.bonusUnpaid > 0;
    seen.principal += plan.method == RepaymentMethod::EqualPrincipal;
    seen.fixedPeriod += plan.rates.type == RateType::FixedPeriod;
    seen.stepped += plan.rates.type == RateType::Variable && plan.rates.scenario == RateScenario::Steps;
    seen.tabled += plan.rates.type == RateType::Variable && plan.rates.scenario == RateScenario::Table;
    seen.repaid += !plan.repayments.isEmpty();
}

} // namespace

// A loan typed from its bank's paper after any payment k goes on exactly as
// the loan itself does: rows k + 1 … to the yen, for every rate type,
// method and rule, with 未払利息 either way and the cap holding or not.
TEST(LoanUnderWay, GoesOnExactlyAsTheLoanItselfFromAnyPayment)
{
    std::mt19937 random(41);
    Seen seen;
    for (int trial = 0; trial < 3000; ++trial) {
        int k = 0;
        const Plan plan = LoanRepaidUpTo(random, k);
        ASSERT_TRUE(PlanErrors(plan).isEmpty()) << trial << ": " << PlanErrors(plan).join(u' ').toStdString();
        const std::optional<Plan> under = UnderWayAfter(plan, k);
        if (!under)
            continue; // repaid by payment k
        // After a 期間短縮型 repayment the bonus part may have no bonus
        // month left before the monthly part's end, which pays it off: a
        // bank's paper never shows such a loan, and the window refuses it.
        if (const QStringList errors = PlanErrors(*under); !errors.isEmpty()) {
            ASSERT_EQ(
                errors,
                QStringList{u"残りの返済にボーナス月の返済がないため、残高（ボーナス返済分）は0円にしてください。"_s})
                << trial;
            continue;
        }
        Count(plan, *under, seen);
        const QList<PlanRow> rows = RunPlan(plan).rows;
        QList<PlanRow> after;
        for (PlanRow row : rows)
            if (row.number > k) {
                row.number -= k;
                after << row;
            }
        const QList<PlanRow> goesOn = RunPlan(*under).rows;
        ASSERT_EQ(goesOn.size(), after.size()) << "trial " << trial << ", k " << k;
        for (qsizetype i = 0; i < after.size(); ++i)
            ASSERT_EQ(goesOn[i], after[i]) << "trial " << trial << ", k " << k << ", row " << i + 1;
        // And as the plain rules have it.
        ASSERT_EQ(plain::Outcome(*under).rows, goesOn) << "trial " << trial;
        // Typed from the paper, as a user would. A table needs a change to
        // write; a bonus part may end after the last payment where a
        // 期間短縮型 repayment shortened the parts apart, which no paper shows.
        if ((under->rates.type == RateType::Variable && under->rates.scenario == RateScenario::Table
             && under->rates.table.isEmpty())
            || under->underWay->bonusLast > under->Payments())
            continue;
        const auto typed = ReadPlan(PaperOf(*under, trial % 3));
        ASSERT_TRUE(std::holds_alternative<Plan>(typed))
            << "trial " << trial << ": " << std::get<QStringList>(typed).join(u' ').toStdString();
        ASSERT_EQ(RunPlan(std::get<Plan>(typed)).rows, goesOn) << "trial " << trial << ", typed";
        ++seen.typed;
    }
    for (const auto& [what, count] : {std::pair{"a bonus part", seen.bonusParts},
                                      {"the cap holding", seen.capped},
                                      {"未払利息", seen.unpaid},
                                      {"a review ahead", seen.reviews},
                                      {"the 5年ルール", seen.withRule},
                                      {"変動 without it", seen.withoutRule},
                                      {"未払利息 waiting for the last payment", seen.atLast},
                                      {"元金均等", seen.principal},
                                      {"固定期間選択", seen.fixedPeriod},
                                      {"stepped rates", seen.stepped},
                                      {"a rate table", seen.tabled},
                                      {"repayments before k", seen.repaid},
                                      {"typed from the paper", seen.typed}})
        EXPECT_GE(count, 10) << what;
}

namespace {

// The designed loan as its bank's paper shows it after payment 120, under
// a 変動 rate rising from 3年目.
Plan DesignedAfter120()
{
    return *UnderWayAfter(DesignedUnderRisingRate(), 120);
}

} // namespace

// Each field of the paper that cannot be so gets one sentence, beside it.
TEST(LoanUnderWay, EachWrongFieldOfThePaperGetsOneSentenceThatNamesIt)
{
    const Plan under = DesignedAfter120();
    ASSERT_EQ(under.firstPayment, QDate(2035, 1, 27));
    ASSERT_EQ(under.Payments(), 300);
    const PlanTexts paper = PaperOf(under, 0);
    ASSERT_TRUE(std::holds_alternative<Plan>(ReadPlanFields(paper)));
    const struct {
        std::function<void(PlanTexts&)> change;
        PlanField field;
        QString sentence;
    } cases[] = {
        {[](PlanTexts& t) { t.underWay.lastMonth = u"2059/11"_s; }, PlanField::LastMonth,
         u"最終返済年月は、残りの返済回数（300回）では2059年12月です。どちらか一方だけを入れるか、合わせてください。"_s},
        {[](PlanTexts& t) { t.underWay.lastMonth = u"2034/12"_s; }, PlanField::LastMonth,
         u"最終返済年月は、次回返済日の月から600回目までの年月で入れてください。"_s},
        {[](PlanTexts& t) { t.underWay.nextReview = u"2034/12"_s; }, PlanField::NextReview,
         u"次回の返済額見直しは、次回返済日の月か、それより後の年月で入れてください。最終回までに見直しがなければ「なし」と入れてください。"_s},
        {[](PlanTexts& t) { t.underWay.monthlyBalance = u"0"_s; }, PlanField::MonthlyBalance,
         u"残高（毎月返済分）は、1円から999,999,999,999円までで入れてください。"_s},
        {[](PlanTexts& t) { t.underWay.monthlyBalance = QString(); }, PlanField::Plan,
         u"残高（毎月返済分）を入れると計算します。"_s},
        {[](PlanTexts& t) { t.underWay.paymentsLeft = u"3"_s, t.underWay.bonusLast = QString(); },
         PlanField::BonusBalance,
         u"残りの返済にボーナス月の返済がないため、残高（ボーナス返済分）は0円にしてください。"_s},
        {[](PlanTexts& t) { t.underWay.bonusLast = u"2040/3"_s; }, PlanField::BonusLast,
         u"ボーナス返済の最終回は、次回返済日から最終返済までの、ボーナス月の年月で入れてください。"_s},
        {[](PlanTexts& t) { t.underWay.bonusLast = u"2070/6"_s; }, PlanField::BonusLast,
         u"ボーナス返済の最終回は、次回返済日から最終返済までの、ボーナス月の年月で入れてください。"_s},
        {[](PlanTexts& t) { t.underWay.bonusInstalment = QString(); }, PlanField::Plan,
         u"今のボーナス時加算額を入れると計算します。"_s},
        {[](PlanTexts& t) { t.underWay.paymentDay = u"32"_s; }, PlanField::PaymentDay,
         u"毎月の返済日は、1日から31日までで入れてください。"_s},
        {[](PlanTexts& t) {
             t.underWay.bonusUnpaid = u"5"_s, t.underWay.bonusBalance = u"0"_s, t.underWay.bonusInstalment = QString();
         },
         PlanField::BonusUnpaid, u"未払利息は、0円から999,999,999,999円まで、残高のある分にだけ入れてください。"_s},
        {[](PlanTexts& t) {
             t.rateType = u"period"_s;
             t.underWay.fixedEnd = u"2034/1"_s;
         },
         PlanField::FixedEnd,
         u"固定期間の終わりは、次回返済日の月か、それより後の年月で入れてください。固定期間が終わっているときは、金利タイプを「変動」にして、今の金利を入れてください。"_s},
        {[](PlanTexts& t) { t.underWay.paymentsLeft = QString(); }, PlanField::Plan,
         u"残りの返済回数か最終返済年月を入れると計算します。"_s},
        {[](PlanTexts& t) { t.underWay.monthlyInstalment = u"0"_s; }, PlanField::MonthlyInstalment,
         u"今の毎月の返済額は、1円から999,999,999,999円までで入れてください。"_s},
        {[](PlanTexts& t) { t.method = u"principal"_s, t.underWay.bonusInstalment = u"0"_s; },
         PlanField::BonusInstalment, u"今のボーナス時の元金は、1円から999,999,999,999円までで入れてください。"_s},
    };
    for (const auto& c : cases) {
        PlanTexts texts = paper;
        c.change(texts);
        const auto read = ReadPlanFields(texts);
        ASSERT_TRUE(std::holds_alternative<FieldMessages>(read)) << c.sentence.toStdString();
        EXPECT_EQ(std::get<FieldMessages>(read), (FieldMessages{{c.field, -1, c.sentence}}));
    }
    // No review left before the last payment: 「なし」, and the instalments
    // hold to the end.
    PlanTexts noReview = paper;
    noReview.underWay.nextReview = u"なし"_s;
    noReview.underWay.paymentsLeft = u"50"_s;
    noReview.underWay.bonusLast = QString();
    const auto none = ReadPlanFields(noReview);
    ASSERT_TRUE(std::holds_alternative<Plan>(none));
    const Plan held = std::get<Plan>(none);
    EXPECT_EQ(held.underWay->nextReview, 0);
    for (const PlanRow& row : RunPlan(held).rows)
        EXPECT_TRUE(row.bonus || row.number == 50 || row.payment == held.underWay->monthlyInstalment) << row.number;
    // A new loan's fields that a loan under way does not show are not read:
    // what they hold can say nothing where no one sees it.
    PlanTexts hidden = paper;
    hidden.fee = u"abc"_s;
    hidden.stamp = u"-"_s;
    hidden.loan = u"x"_s;
    hidden.fixedYears = u"99"_s;
    EXPECT_EQ(std::get<Plan>(ReadPlan(hidden)), std::get<Plan>(ReadPlan(paper)));
    // Both ways of saying when it ends, when they agree.
    EXPECT_EQ(RunPlan(std::get<Plan>(ReadPlan(PaperOf(under, 2)))).rows, RunPlan(under).rows);
}

// Papers typed exactly as their loans' own schedules give them, after any
// payment, whatever rates, repayments and bonus months came before: none is
// called wrong. One yen off the rules' figure is the banks' rounding; far
// below it is a figure to check, unless the 5年ルール may explain it.
TEST(LoanUnderWay, ACorrectPaperIsNeverCalledWrong)
{
    std::mt19937 random(470);
    int checked = 0, bonusChecked = 0, unsure = 0, fiveYear = 0;
    for (int trial = 0; trial < 1500; ++trial) {
        int k = 0;
        const Plan plan = LoanRepaidUpTo(random, k);
        const std::optional<Plan> found = UnderWayAfter(plan, k);
        if (!found || !PlanErrors(*found).isEmpty())
            continue;
        for (const bool bonus : {false, true}) {
            Plan under = *found;
            const std::optional<PaperCheck> check = CheckPaperInstalment(under, bonus);
            // Every part with a payment left is checked, its last one too,
            // unless the cap holds it.
            const bool capped = bonus ? under.underWay->bonusCapped : under.underWay->monthlyCapped;
            EXPECT_EQ(check.has_value(), !capped && (!bonus || under.bonusPart > 0)) << trial;
            if (!check)
                continue;
            EXPECT_NE(check->verdict, PaperVerdict::FarOff)
                << trial << (bonus ? " bonus" : " monthly") << ": " << PaperInstalmentNote(under, bonus).toStdString();
            unsure += check->verdict != PaperVerdict::Agrees;
            qint64& typed = bonus ? under.underWay->bonusInstalment : under.underWay->monthlyInstalment;
            typed = check->workedOut + 1;
            EXPECT_EQ(CheckPaperInstalment(under, bonus)->verdict, PaperVerdict::Rounding) << trial;
            typed = check->workedOut * 7 / 10 - 100;
            const bool rule = FollowsFiveYearRule(under);
            EXPECT_EQ(CheckPaperInstalment(under, bonus)->verdict,
                      rule ? PaperVerdict::FiveYearRule : PaperVerdict::FarOff)
                << trial;
            fiveYear += rule;
            (bonus ? bonusChecked : checked) += 1;
        }
    }
    EXPECT_GE(checked, 300);
    EXPECT_GE(bonusChecked, 100);
    EXPECT_GE(unsure, 30) << "papers the rules' figure alone would have called wrong";
    EXPECT_GE(fiveYear, 50);
}

// The paper's instalment against what the rules give: the same, a few yen
// off as banks round, or far off; one the cap holds is not compared.
TEST(LoanUnderWay, ThePapersInstalmentIsCheckedAgainstTheRules)
{
    std::mt19937 random(7);
    int compared = 0, bonusCompared = 0;
    for (int trial = 0; trial < 400; ++trial) {
        int k = 0;
        const Plan plan = LoanRepaidUpTo(random, k);
        const std::optional<Plan> found = PlanErrors(plan).isEmpty() ? UnderWayAfter(plan, k) : std::nullopt;
        if (!found || !PlanErrors(*found).isEmpty() || found->underWay->monthlyCapped)
            continue;
        Plan under = *found;
        // The plain rules: PMT at the rate it was worked out at, over the payments left.
        const long long balance = under.loan - under.bonusPart;
        const long long expected = under.method == RepaymentMethod::EqualPrincipal
            ? balance / under.Payments()
            : plain::Pmt(balance, (long double)under.underWay->workedRate / 100000 / 12, under.Payments());
        ASSERT_EQ(WorkedOutInstalment(under, false), expected) << trial;
        for (
            const auto& [typed, said] :
            {std::pair{expected, u"計算と一致しています。"_s},
             {expected + 3,
              u"計算では%1です（銀行の端数処理の違いと思われます）。返済予定表の額で計算します。"_s.arg(
                  Yen(double(expected)))},
             {expected * 7 / 10 - 100,
              (FollowsFiveYearRule(under)
                   ? u"計算では%1です。5年ルールのため、前回の見直しの後に金利が変わっていると、計算とは違う額になります。返済予定表の額で計算します。"_s
                   : u"計算では%1です。返済予定表の額を確かめてください。返済予定表の額で計算します。"_s)
                  .arg(Yen(double(expected)))}}) {
            under.underWay->monthlyInstalment = typed;
            EXPECT_EQ(PaperInstalmentNote(under, false), said) << trial;
        }
        under.underWay->monthlyCapped = true;
        EXPECT_EQ(PaperInstalmentNote(under, false), QString());
        ++compared;
        // The bonus part: half a year's rate a payment, over its bonus
        // payments up to its last.
        if (under.bonusPart > 0 && under.underWay->bonusLast > 0 && !under.underWay->bonusCapped) {
            int bonusPayments = 0;
            for (int n = 1; n <= under.underWay->bonusLast; ++n)
                bonusPayments += under.InBonusMonth(under.firstPayment.addMonths(n - 1).month());
            const long long bonus = under.method == RepaymentMethod::EqualPrincipal
                ? under.bonusPart / bonusPayments
                : plain::Pmt(under.bonusPart, (long double)under.underWay->workedRate / 100000 / 2, bonusPayments);
            EXPECT_EQ(WorkedOutInstalment(under, true), bonus) << trial;
            ++bonusCompared;
        }
    }
    EXPECT_GE(compared, 100);
    EXPECT_GE(bonusCompared, 30);
    Plan fresh = DesignedAfter120();
    fresh.underWay.reset();
    EXPECT_EQ(WorkedOutInstalment(fresh, false), std::nullopt) << "a new loan has no paper";
}
