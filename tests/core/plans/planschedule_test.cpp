#include "instalment.h"
#include "lastlowering.h"
#include "plainplan.h"
#include "planerrors.h"
#include "planschedule.h"
#include "planwords.h"
#include "qstringprinter.h"
#include "testplans.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <random>

namespace {

// The engine and the plain rules agree on every row and every figure; a
// repayment's note is there in both or in neither.
void ExpectAsPlain(const Plan& plan, const std::string& name)
{
    const PlanOutcome outcome = RunPlan(plan);
    const PlanOutcome expected = plain::Outcome(plan);
    ASSERT_EQ(outcome.rows.size(), expected.rows.size()) << name;
    for (qsizetype i = 0; i < outcome.rows.size(); ++i)
        ASSERT_EQ(outcome.rows[i], expected.rows[i]) << name << ", line " << i + 1;
    EXPECT_EQ(outcome.firstMonthly, expected.firstMonthly) << name;
    EXPECT_EQ(outcome.firstBonus, expected.firstBonus) << name;
    EXPECT_EQ(outcome.largestMonthly, expected.largestMonthly) << name;
    EXPECT_EQ(outcome.largestFirstPaid, expected.largestFirstPaid) << name;
    EXPECT_EQ(outcome.largestFirstPaidOn, expected.largestFirstPaidOn) << name;
    EXPECT_EQ(outcome.total, expected.total) << name;
    EXPECT_EQ(outcome.interest, expected.interest) << name;
    EXPECT_EQ(outcome.costs, expected.costs) << name;
    EXPECT_EQ(outcome.allPaid, expected.allPaid) << name;
    EXPECT_EQ(outcome.lastPayment, expected.lastPayment) << name;
    EXPECT_EQ(outcome.finalLump, expected.finalLump) << name;
    EXPECT_EQ(outcome.droppedAfter, expected.droppedAfter) << name;
    EXPECT_EQ(outcome.keptInstalments, expected.keptInstalments) << name;
}

// What every schedule keeps: each line is its principal and interest, the
// balance falls by the principal and ends at nothing, nothing is paid
// after payment N, and the totals are the lines' sums.
void ExpectSound(const Plan& plan, const PlanOutcome& outcome)
{
    ASSERT_FALSE(outcome.rows.isEmpty());
    // Repayment rows go through the same checks as payments, so the balance runs in one unbroken
    // chain from plan.loan to 0. Carried interest counts as interest in the row that pays it,
    // which makes total equal loan plus interest.
    qint64 balance = plan.loan;
    qint64 total = 0;
    qint64 interest = 0;
    for (const PlanRow& row : outcome.rows) {
        ASSERT_EQ(row.payment, row.principal + row.interest) << row.number;
        ASSERT_GE(row.principal, 0) << row.number;
        ASSERT_EQ(row.balance, balance - row.principal) << row.number;
        ASSERT_LE(row.number, plan.Payments());
        balance = row.balance;
        total += row.payment;
        interest += row.interest;
    }
    EXPECT_EQ(outcome.rows.back().balance, 0);
    EXPECT_EQ(outcome.rows.back().unpaid, 0);
    EXPECT_EQ(outcome.total, total);
    EXPECT_EQ(outcome.interest, interest);
    EXPECT_EQ(outcome.total, plan.loan + interest);
}

struct Case {
    std::string name;
    Plan plan;
};

std::vector<Case> NamedCases()
{
    std::vector<Case> cases;
    const Plan fixed = Loan(30'000'000, 1500);
    cases.push_back({"全期間固定 元利均等", fixed});
    Plan withBonus = Loan(35'000'000, 1475, 35, 10'000'000);
    cases.push_back({"全期間固定 ボーナス併用", withBonus});
    Plan principal = withBonus;
    principal.method = RepaymentMethod::EqualPrincipal;
    cases.push_back({"全期間固定 元金均等", principal});

    Plan period = Loan(30'000'000, 1000, 35, 6'000'000);
    period.rates.type = RateType::FixedPeriod;
    period.rates.fixedYears = 10;
    period.rates.after = 2500;
    cases.push_back({"固定期間選択 元利均等", period});
    period.method = RepaymentMethod::EqualPrincipal;
    cases.push_back({"固定期間選択 元金均等", period});

    Plan steps = Loan(40'000'000, 500, 35, 8'000'000);
    steps.rates.type = RateType::Variable;
    steps.rates.scenario = RateScenario::Steps;
    steps.rates.stepFromYear = 3;
    steps.rates.stepEveryYears = 1;
    steps.rates.stepRise = 250;
    steps.rates.stepCap = 3000;
    cases.push_back({"変動 毎年上昇 5年ルール", steps});
    steps.rates.fiveYearRule = false;
    cases.push_back({"変動 毎年上昇 ルールなし", steps});
    steps.method = RepaymentMethod::EqualPrincipal;
    cases.push_back({"変動 毎年上昇 元金均等", steps});

    cases.push_back({"変動 5年ルールと125%ルールが効く", Variable(Loan(30'000'000, 500), {{6, 6500}})});
    Plan falls = Variable(Loan(10'000'000, 8000, 5, 2'000'000), {{2, 0}});
    cases.push_back({"金利が下がり早く終わる", falls});

    Plan offMonth = withBonus;
    offMonth.firstPayment = QDate(2025, 3, 31);
    cases.push_back({"初回がボーナス月の外で31日", offMonth});
    Plan shortLoan = Loan(1'000'000, 2000, 0, 300'000);
    shortLoan.months = 7;
    shortLoan.firstPayment = QDate(2024, 1, 31);
    cases.push_back({"7ヶ月 うるう年の2月", shortLoan});

    Plan repaid = Variable(Loan(30'000'000, 500, 35, 5'000'000), {{6, 6500}});
    repaid.repayments = {After(36, 1'000'000, RepaymentKind::ShortenTerm),
                         After(36, 500'000, RepaymentKind::LowerInstalments),
                         Every(5, 10, 30, 2'000'000, RepaymentKind::LowerInstalments),
                         Every(1, 2, 35, 300'000, RepaymentKind::ShortenTerm)};
    cases.push_back({"変動 繰上返済 いろいろ", repaid});
    Plan principalRepaid = repaid;
    principalRepaid.method = RepaymentMethod::EqualPrincipal;
    cases.push_back({"元金均等 繰上返済 いろいろ", principalRepaid});

    Plan everything = Variable(Loan(30'000'000, 500), {{6, 6500}});
    everything.repayments = {After(100, kLargestPlanAmount, RepaymentKind::ShortenTerm),
                             After(200, 1'000'000, RepaymentKind::ShortenTerm)};
    cases.push_back({"未払利息のあるうちに全額繰上返済", everything});

    Plan inMonth = withBonus;
    PlannedRepayment june;
    june.timing = RepaymentTiming::InMonth;
    june.year = 2030;
    june.month = 6;
    june.amount = 3'000'000;
    june.effect = RepaymentKind::LowerInstalments;
    inMonth.repayments = {june};
    inMonth.costs = {true, 2200, 0, 600'000, 150'000};
    cases.push_back({"年月での繰上返済と諸費用", inMonth});
    return cases;
}

TEST(PlanSchedule, EveryNamedCaseAgreesWithThePlainRulesOnEveryRowAndTotal)
{
    for (const Case& c : NamedCases()) {
        ASSERT_TRUE(PlanErrors(c.plan).isEmpty()) << c.name << ": " << PlanErrors(c.plan).join(u' ').toStdString();
        ExpectAsPlain(c.plan, c.name);
        ExpectSound(c.plan, RunPlan(c.plan));
    }
}

TEST(PlanSchedule, AFixedLoanPaysTheInstalmentBanksQuote)
{
    // 30,000,000円 over 35 years at 1.5 %: 91,855円 a month, 420 payments.
    const PlanOutcome outcome = RunPlan(Loan(30'000'000, 1500));
    ASSERT_EQ(outcome.rows.size(), 420);
    EXPECT_EQ(outcome.firstMonthly, 91'855);
    // A month's interest is 30,000,000 × 1500 / 1,200,000 = 37,500円, and 91,855円 less that leaves
    // 54,355円 of principal. The 420th payment is 419 months after the first.
    EXPECT_EQ(outcome.rows[0].interest, 37'500);
    EXPECT_EQ(outcome.rows[0].principal, 54'355);
    EXPECT_EQ(outcome.lastPayment, QDate(2059, 12, 27));
    EXPECT_EQ(outcome.finalLump, 0);
}

TEST(PlanSchedule, TheFiveYearAndCapRulesCarryUnpaidInterestToALastLump)
{
    // 0.5 % for five years, then 6.5 %: the instalment may rise by a
    // quarter at each review, the interest it cannot cover is carried, and
    // the last payment settles it.
    const PlanOutcome outcome = RunPlan(Variable(Loan(30'000'000, 500), {{6, 6500}}));
    ASSERT_EQ(outcome.rows.size(), 420);
    EXPECT_EQ(outcome.rows[0].payment, 77'875);
    EXPECT_EQ(outcome.rows[59].payment, 77'875);
    EXPECT_EQ(outcome.rows[60].payment, 97'343); // trunc(1.25 × 77,875)
    // rows[60] is payment 61. Sixty payments of 77,875円 repay less than 4,672,500円, so over
    // 25,327,500円 is still owed and a month at 6.5 % costs more than 137,190円. The instalment of
    // 97,343円 goes to interest whole, and the rest is carried.
    EXPECT_EQ(outcome.rows[60].principal, 0);
    EXPECT_GT(outcome.rows[60].unpaid, 0);
    // The rate has not changed since payment 61, but the cap held then, so the second review
    // raises the instalment again.
    EXPECT_EQ(outcome.rows[120].payment, 121'678); // trunc(1.25 × 97,343)
    EXPECT_GT(outcome.finalLump, outcome.rows[418].payment);
    EXPECT_EQ(outcome.rows.back().balance, 0);
}

TEST(PlanSchedule, ARateThatFallsEndsThePartsBeforeTheirPlannedEnd)
{
    // 8 % for a year, then 0 %: under the 5年ルール the instalment stays
    // until payment 61, so the loan is repaid early, the last payment less
    // than an instalment. With a bonus part, the monthly part's last
    // payment settles it: no bonus payment after it.
    const PlanOutcome outcome = RunPlan(Variable(Loan(10'000'000, 8000, 5), {{2, 0}}));
    // The term is 60 payments, so no review comes, and the instalment worked out at 8 % goes
    // wholly to principal from payment 13.
    EXPECT_LT(outcome.rows.size(), 60);
    EXPECT_LT(outcome.rows.back().payment, outcome.rows.front().payment);

    const PlanOutcome withBonus = RunPlan(Variable(Loan(10'000'000, 8000, 5, 2'000'000), {{2, 0}}));
    EXPECT_LT(withBonus.rows.size(), 60);
    EXPECT_EQ(withBonus.rows.back().balance, 0);
    EXPECT_GT(withBonus.rows.back().payment, withBonus.rows.front().payment);
}

TEST(PlanSchedule, TheFirstBonusPaymentOwesInterestSinceTheLoanBegan)
{
    // First payment 31 March, bonus months June and December: the first
    // bonus payment, the 4th, owes four months of interest.
    Plan plan = Loan(35'000'000, 1200, 35, 10'000'000);
    plan.firstPayment = QDate(2025, 3, 31);
    const PlanOutcome outcome = RunPlan(plan);
    const PlanRow& june = outcome.rows[3];
    EXPECT_TRUE(june.bonus);
    EXPECT_EQ(june.date, QDate(2025, 6, 30));
    // Dates are counted from the first payment, not from the one before, so the 31st returns in
    // March after 28 February.
    EXPECT_EQ(outcome.rows[11].date, QDate(2026, 2, 28));
    EXPECT_EQ(outcome.rows[12].date, QDate(2026, 3, 31));
    // The bonus part still stands at 10,000,000円 after payment 3, so the remainder is the monthly
    // balance. Its interest is cut to whole yen apart from the bonus part's, which is 10,000,000 ×
    // 1200 × 4 / 1,200,000 = 40,000円.
    const qint64 monthlyBalance = outcome.rows[2].balance - 10'000'000;
    EXPECT_EQ(june.interest, monthlyBalance * 1200 / 1'200'000 + qint64(10'000'000) * 1200 * 4 / 1'200'000);
    const PlanRow& december = outcome.rows[9];
    EXPECT_TRUE(december.bonus);
    EXPECT_FALSE(outcome.rows[4].bonus);
}

TEST(PlanSchedule, ARepaymentOfEverythingEndsTheLoanAndLaterOnesAreDroppedAndSaid)
{
    Plan plan = Variable(Loan(30'000'000, 500), {{6, 6500}});
    plan.repayments = {After(100, kLargestPlanAmount, RepaymentKind::ShortenTerm),
                       After(200, 1'000'000, RepaymentKind::ShortenTerm)};
    const PlanOutcome outcome = RunPlan(plan);
    const PlanRow& line = outcome.rows.back();
    EXPECT_TRUE(line.repayment);
    EXPECT_EQ(line.number, 100);
    EXPECT_EQ(line.interest, outcome.rows[99].unpaid);
    EXPECT_GT(line.interest, 0);
    EXPECT_EQ(line.balance, 0);
    EXPECT_EQ(outcome.finalLump, 0);
    EXPECT_TRUE(RepaymentNote(plan, outcome, 0).isEmpty());
    EXPECT_EQ(RepaymentNote(plan, outcome, 1),
              QStringLiteral("第200回の後には返済が終わっているため、入れていません。"));
}

// A repayment given by 年月 says the month as typed and the payment it
// follows, made or dropped.
TEST(PlanSchedule, ARepaymentByMonthNamesItsMonthAndItsPayment)
{
    Plan plan = Loan(30'000'000, 500);
    ASSERT_EQ(plan.firstPayment.month(), 1);
    const int year = plan.firstPayment.year();
    plan.repayments = {InMonth(year + 5, 6, 1'000'000, RepaymentKind::ShortenTerm),
                       After(100, kLargestPlanAmount, RepaymentKind::ShortenTerm),
                       InMonth(year + 20, 6, 1'000'000, RepaymentKind::ShortenTerm)};
    const PlanOutcome outcome = RunPlan(plan);
    // 5 years and 5 months after the first payment: the 66th.
    EXPECT_EQ(RepaymentWhen(plan, outcome, 0), QStringLiteral("%1年6月の返済（第66回）の後に返します。").arg(year + 5));
    EXPECT_TRUE(RepaymentNote(plan, outcome, 0).isEmpty());
    EXPECT_TRUE(RepaymentWhen(plan, outcome, 1).isEmpty());
    EXPECT_TRUE(RepaymentWhen(plan, outcome, 2).isEmpty());
    EXPECT_EQ(RepaymentNote(plan, outcome, 2),
              QStringLiteral("%1年6月（第246回）の後には返済が終わっているため、入れていません。").arg(year + 20));
    EXPECT_TRUE(std::any_of(outcome.rows.begin(), outcome.rows.end(),
                            [](const PlanRow& row) { return row.repayment && row.number == 66; }));
}

// Random plans over every input: rate types, methods, bonus months, days,
// terms, repayments of each kind.
Plan RandomPlan(std::mt19937& random)
{
    auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    Plan plan;
    plan.loan = qint64(pick(1, 8000)) * 10'000 + pick(0, 9999);
    plan.years = pick(0, 50);
    plan.months = pick(plan.years == 0 ? 1 : 0, 11);
    plan.firstPayment = QDate(pick(2024, 2030), pick(1, 12), pick(1, 31) > 28 ? 28 + pick(0, 3) : pick(1, 28));
    if (!plan.firstPayment.isValid())
        plan.firstPayment = QDate(2026, 1, 31);
    plan.bonusMonth = pick(1, 6);
    if (pick(0, 1) && plan.Payments() >= 6)
        plan.bonusPart = plan.loan / 2 / pick(1, 5);
    plan.method = pick(0, 3) == 0 ? RepaymentMethod::EqualPrincipal : RepaymentMethod::EqualInstalments;
    plan.rates.type = RateType(pick(0, 2));
    plan.rates.first = pick(0, 3) == 0 ? 0 : pick(1, 8000);
    plan.rates.fixedYears = pick(1, 20);
    plan.rates.after = pick(0, 9000);
    plan.rates.scenario = RateScenario(pick(0, 2));
    plan.rates.stepFromYear = pick(1, 10);
    plan.rates.stepEveryYears = pick(1, 5);
    plan.rates.stepRise = pick(0, 1000);
    plan.rates.stepCap = pick(0, 15000);
    for (int i = pick(0, 3); i > 0; --i)
        plan.rates.table.push_back({pick(1, 40), pick(0, 15000)});
    plan.rates.fiveYearRule = pick(0, 4) != 0;
    plan.unpaidInterest = UnpaidInterest(pick(0, 1));
    const int payments = plan.Payments();
    for (int i = pick(0, 4); i > 0 && payments > 1; --i) {
        PlannedRepayment r;
        r.effect = RepaymentKind(pick(0, 1));
        r.amount = pick(0, 7) == 0 ? kLargestPlanAmount : qint64(pick(1, 1000)) * pick(1, 10'000);
        if (const int timing = pick(0, 2); timing == 0) {
            r.afterPayment = pick(1, payments - 1);
        } else if (timing == 1) {
            const QDate month = plan.firstPayment.addMonths(pick(0, payments - 2));
            r.timing = RepaymentTiming::InMonth;
            r.year = month.year();
            r.month = month.month();
        } else {
            r.timing = RepaymentTiming::Recurring;
            r.everyYears = pick(1, 5);
            r.fromYear = pick(1, 30);
            r.toYear = pick(r.fromYear, 50);
        }
        plan.repayments.push_back(r);
    }
    plan.costs = {pick(0, 1) == 1, pick(0, 3000), pick(0, 900'000), pick(0, 900'000), pick(0, 900'000)};
    return plan;
}

TEST(PlanSchedule, GeneratedPlansAgreeWithThePlainRulesAndStaySound)
{
    std::mt19937 random(32);
    int run = 0;
    for (int i = 0; i < 3000; ++i) {
        const Plan plan = RandomPlan(random);
        if (!PlanErrors(plan).isEmpty())
            continue;
        ++run;
        ExpectAsPlain(plan, "generated plan " + std::to_string(i));
        ExpectSound(plan, RunPlan(plan));
        // An ASSERT in the helpers leaves just the helper, so without this the loop would go on
        // and bury the first failing plan under later ones.
        if (HasFailure())
            return;
    }
    // If PlanErrors came to refuse most draws, the loop would pass having compared little; this
    // count would then fail.
    EXPECT_GT(run, 2000);
}

TEST(PlanSchedule, ALoweringRepaymentNeverMakesThePlanDearerThanThePlanWithoutIt)
{
    std::mt19937 random(125);
    for (int i = 0; i < 1500; ++i) {
        Plan plan = RandomPlan(random);
        plan.repayments.clear();
        if (plan.Payments() < 2 || !PlanErrors(plan).isEmpty())
            continue;
        const qint64 without = RunPlan(plan).total;
        PlannedRepayment lower = After(1 + int(random() % (plan.Payments() - 1)), 10'000 * (1 + random() % 2000),
                                       RepaymentKind::LowerInstalments);
        plan.repayments = {lower};
        const PlanOutcome outcome = RunPlan(plan);
        ASSERT_LE(outcome.total, without) << "plan " << i;
        ASSERT_LE(outcome.rows.back().number, plan.Payments());
    }
}

TEST(PlanSchedule, ADearerLoweringKeepsTheInstalmentsAndSaysSo)
{
    // 20,000円 after the 15th payment, the rate rising from 1.705 % to
    // 8.357 % in the 10th year under the 125 % cap: lowered, the
    // instalments would cost more in all than not repaying at all.
    Plan plan = Variable(Loan(71'480'000, 1705, 33, 17'870'000), {{10, 8357}});
    plan.firstPayment = QDate(2025, 9, 1);
    plan.repayments = {After(15, 20'000, RepaymentKind::LowerInstalments)};
    const qint64 without = plain::Run(plan, {0}).Go().total;
    ASSERT_GT(plain::Run(plan, {2}).Go().total, without);

    const PlanOutcome outcome = RunPlan(plan);
    EXPECT_EQ(RepaymentNote(plan, outcome, 0),
              QStringLiteral("返済額を下げると総返済額が増えるため、返済額はそのままにしました（期間短縮型と同じ）。"));
    EXPECT_LE(outcome.total, without);
    Plan shortened = plan;
    shortened.repayments[0].effect = RepaymentKind::ShortenTerm;
    EXPECT_EQ(outcome.rows, RunPlan(shortened).rows);
}

Plan Reversed(Plan plan)
{
    std::reverse(plan.repayments.begin(), plan.repayments.end());
    return plan;
}

Plan WithoutRepayments(Plan plan, RepaymentKind effect)
{
    plan.repayments.removeIf([effect](const PlannedRepayment& r) { return r.effect == effect; });
    return plan;
}

Plan Dated(Plan plan, int year, int month, int day, int bonusMonth = 6)
{
    plan.firstPayment = QDate(year, month, day);
    plan.bonusMonth = bonusMonth;
    return plan;
}

TEST(PlanSchedule, RepaymentsAreTakenInScheduleOrderWhateverTheOrderListed)
{
    // Cases users met: a 返済額軽減型 line listed before an earlier
    // 期間短縮型 one was decided without it.
    struct Row {
        std::string name;
        Plan plan;
        qint64 total;
        QDate last;
    };
    const auto shorten = RepaymentKind::ShortenTerm;
    const auto lower = RepaymentKind::LowerInstalments;
    Plan first = Dated(Loan(28'480'000, 12'686, 34), 2010, 3, 30);
    first.months = 2;
    first.repayments = {InMonth(2019, 9, 2'760'000, shorten), After(249, 110'000, lower), After(83, 200'000, shorten)};
    Plan second = Dated(Loan(30'400'000, 12'013, 21), 2000, 6, 1);
    second.months = 6;
    second.repayments = {After(150, 9'980'000, shorten), After(114, 140'000, lower),
                         InMonth(2000, 12, 2'150'000, shorten)};
    // Here lowering, decided after the earlier 期間短縮型 line, costs less
    // than not making the line, so it stands.
    Plan third = Dated(Loan(159'030'000, 13'519, 35, 77'820'000), 2008, 4, 30, 1);
    third.months = 6;
    third.repayments = {After(240, 3'680'000, lower), After(212, 33'960'000, shorten)};
    const std::vector<Row> rows = {
        {"第249回の返済額軽減型が先に並ぶ", first, 92'990'415, QDate(2034, 9, 30)},
        {"第114回の返済額軽減型が間に並ぶ", second, 64'401'499, QDate()},
        {"下げた方が安い返済額軽減型", third, 565'446'773, QDate()},
    };
    for (const Row& row : rows) {
        const PlanOutcome outcome = RunPlan(row.plan);
        EXPECT_EQ(outcome.total, row.total) << row.name;
        if (row.last.isValid()) {
            EXPECT_EQ(outcome.lastPayment, row.last) << row.name;
        }
        EXPECT_EQ(outcome.rows, RunPlan(Reversed(row.plan)).rows) << row.name;
        ExpectAsPlain(row.plan, row.name);
    }
    // The first keeps the instalments at 第249回, as it does listed by date.
    EXPECT_EQ(RunPlan(first).keptInstalments, QList<QList<int>>({{}, {249}, {}}));
    EXPECT_LE(RunPlan(first).total, RunPlan(WithoutRepayments(first, lower)).total);
    EXPECT_EQ(RunPlan(third).keptInstalments, QList<QList<int>>({{}, {}}));
    EXPECT_EQ(RunPlan(WithoutRepayments(third, lower)).total, 565'717'019);
}

TEST(PlanSchedule, EachFallOfARecurringLoweringIsDecidedWhereItFalls)
{
    // Decided once for the whole line, yearly lowering made these plans
    // dearer than the same plans without it.
    const auto shorten = RepaymentKind::ShortenTerm;
    const auto lower = RepaymentKind::LowerInstalments;
    Plan yearly = Dated(Loan(142'250'000, 9'217, 10, 48'180'000), 2039, 9, 30, 2);
    yearly.months = 10;
    yearly.repayments = {Every(1, 4, 14, 450'000, lower), After(63, 19'460'000, shorten)};
    Plan small = Dated(Loan(122'900'000, 10, 2, 330'000), 2029, 1, 1, 1);
    small.months = 5;
    small.method = RepaymentMethod::EqualPrincipal;
    small.repayments = {Every(1, 1, 24, 10'000, lower), After(12, 2'560'000, shorten), After(12, 10'000, shorten)};
    for (const Plan& plan : {yearly, small, Reversed(yearly)}) {
        const PlanOutcome outcome = RunPlan(plan);
        EXPECT_LE(outcome.total, RunPlan(WithoutRepayments(plan, lower)).total) << plan.loan;
        ExpectAsPlain(plan, std::to_string(plan.loan));
        ExpectSound(plan, outcome);
    }
    EXPECT_EQ(RunPlan(yearly).rows, RunPlan(Reversed(yearly)).rows);
}

TEST(PlanSchedule, ARecurringLineSaysAfterWhichPaymentsItKeptTheInstalments)
{
    // 20,000円 a year, the rate rising from 1.705 % to 8.357 % in the 10th
    // year under the 125 % cap: before the rise, lowering would cost more
    // than not repaying; from the 120th payment on, it costs less.
    Plan plan = Variable(Loan(71'480'000, 1705, 33, 17'870'000), {{10, 8357}});
    plan.firstPayment = QDate(2025, 9, 1);
    plan.repayments = {Every(1, 1, 15, 20'000, RepaymentKind::LowerInstalments)};
    const PlanOutcome outcome = RunPlan(plan);
    EXPECT_EQ(outcome.keptInstalments, QList<QList<int>>({{12, 24, 36, 48, 60, 72, 84, 96, 108}}));
    EXPECT_EQ(RepaymentNote(plan, outcome, 0),
              QStringLiteral("第12回・第24回・第36回・第48回・第60回・第72回・第84回・第96回・第108回の後は、"
                             "返済額を下げると総返済額が増えるため、返済額はそのままにしました（期間短縮型と同じ）。"));
    ExpectAsPlain(plan, "毎年の返済額軽減型");
    // Repaid in full after the 150th payment, the later falls are said too.
    plan.repayments << After(150, kLargestPlanAmount, RepaymentKind::ShortenTerm);
    EXPECT_TRUE(RepaymentNote(plan, RunPlan(plan), 0)
                    .endsWith(QStringLiteral(
                        "（期間短縮型と同じ）。第156回の後には返済が終わっているため、そこからは入れていません。")));
}

TEST(PlanSchedule, UnpaidInterestIsPaidAsTheUsersBankPaysIt)
{
    // A published table: 10,000,000円 over 30 years at 2.375 %, 変動 with
    // the 5年ルール and 125%ルール, the rate rising from the 2nd year.
    // Paid from the next payments or carried to the last, 未払利息 only
    // arises in the last row, and there the two ways part.
    struct Row {
        int rise;
        qint64 fromNext;
        qint64 atLast;
    };
    const std::vector<Row> rows = {{2375, 13'991'280, 13'991'280},
                                   {3375, 15'940'991, 15'940'991},
                                   {4375, 18'299'322, 18'299'322},
                                   {5375, 0, 21'043'742}};
    for (const Row& row : rows)
        for (const QDate& first : {QDate(2025, 1, 27), QDate(2024, 2, 29), QDate(2030, 12, 31)}) {
            Plan plan = Variable(Loan(10'000'000, 2375, 30), {{2, row.rise}});
            plan.firstPayment = first;
            plan.unpaidInterest = UnpaidInterest::AtLastPayment;
            const PlanOutcome atLast = RunPlan(plan);
            EXPECT_EQ(atLast.total, row.atLast) << row.rise;
            ExpectAsPlain(plan, "最終回にまとめて " + std::to_string(row.rise));
            ExpectSound(plan, atLast);
            plan.unpaidInterest = UnpaidInterest::FromNextPayments;
            if (row.fromNext > 0) {
                EXPECT_EQ(RunPlan(plan).total, row.fromNext) << row.rise;
            }
        }
    // Carried to the last, 未払利息 only grows until the last payment pays it.
    Plan plan = Variable(Loan(10'000'000, 2375, 30), {{2, 5375}});
    plan.unpaidInterest = UnpaidInterest::AtLastPayment;
    const PlanOutcome outcome = RunPlan(plan);
    EXPECT_GT(outcome.rows[300].unpaid, 0);
    for (qsizetype i = 1; i + 1 < outcome.rows.size(); ++i) {
        ASSERT_GE(outcome.rows[i].unpaid, outcome.rows[i - 1].unpaid) << i;
        ASSERT_LE(outcome.rows[i].interest, outcome.rows[i].payment) << i;
    }
    EXPECT_EQ(outcome.rows.back().interest - outcome.rows[358].unpaid, outcome.rows[358].balance * 5375 / 1'200'000);
    plan.unpaidInterest = UnpaidInterest::FromNextPayments;
    EXPECT_EQ(RunPlan(plan).total, 21'334'005);
}

TEST(PlanSchedule, ARepaymentStillPaysUnpaidInterestFirstWhenItWaitsForTheLastPayment)
{
    Plan plan = Variable(Loan(30'000'000, 500), {{6, 6500}});
    plan.unpaidInterest = UnpaidInterest::AtLastPayment;
    plan.repayments = {After(100, 1'000'000, RepaymentKind::ShortenTerm)};
    const PlanOutcome outcome = RunPlan(plan);
    const PlanRow& line = outcome.rows[100];
    ASSERT_TRUE(line.repayment);
    EXPECT_EQ(line.interest, std::min<qint64>(outcome.rows[99].unpaid, 1'000'000));
    EXPECT_GT(line.interest, 0);
    ExpectAsPlain(plan, "繰上返済と最終回にまとめて");
}

TEST(PlanSchedule, APlanOfOnePaymentShowsThatPaymentAsItsLargest)
{
    Plan plan = Loan(1'000'000, 1200, 0);
    plan.months = 1;
    const PlanOutcome outcome = RunPlan(plan);
    ASSERT_EQ(outcome.rows.size(), 1);
    EXPECT_EQ(outcome.largestMonthly, 1'001'000);
    EXPECT_EQ(outcome.largestFirstPaid, 1);
    EXPECT_EQ(outcome.largestFirstPaidOn, plan.firstPayment);
    ExpectAsPlain(plan, "1回");
    // With two payments the last is still left out.
    plan.months = 2;
    EXPECT_EQ(RunPlan(plan).largestFirstPaid, 1);
}

TEST(PlanSchedule, GeneratedPlansGiveTheSameScheduleWhateverTheOrderTheirRepaymentsAreListedIn)
{
    std::mt19937 random(38);
    int compared = 0;
    for (int i = 0; i < 4000; ++i) {
        const Plan plan = RandomPlan(random);
        if (plan.repayments.size() < 2 || !PlanErrors(plan).isEmpty() || SharesAPayment(plan))
            continue;
        ++compared;
        ASSERT_EQ(RunPlan(plan).rows, RunPlan(Reversed(plan)).rows) << "plan " << i;
        ExpectAsPlain(Reversed(plan), "reversed plan " + std::to_string(i));
        if (HasFailure())
            return;
    }
    EXPECT_GT(compared, 800);
}

TEST(PlanSchedule, ALastLoweringInScheduleOrderNeverLeavesThePlanDearerThanWithoutIt)
{
    std::mt19937 random(41);
    int lowered = 0;
    int kept = 0;
    for (int i = 0; i < 8000; ++i) {
        const Plan plan = RandomPlan(random);
        if (!PlanErrors(plan).isEmpty())
            continue;
        const PlanOutcome outcome = RunPlan(plan);
        const std::optional<LastLowering> last = LastLoweringOf(plan, outcome);
        if (!last)
            continue;
        if (!last->kept) {
            ++lowered;
            ASSERT_LE(outcome.total, RunPlan(last->without).total) << "plan " << i;
        } else if (last->shortening) {
            ++kept;
            ASSERT_EQ(outcome.rows, RunPlan(*last->shortening).rows) << "plan " << i;
        }
    }
    EXPECT_GT(lowered, 500);
    EXPECT_GT(kept, 5);
}

TEST(PlanSchedule, AKeptLoweringIsTakenAsShorteningEvenWhereThatCostsAFewYen)
{
    // 11円 after the first payment, rates rising every nine years from the
    // 19th without the 5年ルール: lowering costs more than not repaying, so
    // the instalments stay; worked out again over a term one payment
    // shorter at each rise, whole yen make even that 9円 dearer.
    Plan plan = Loan(190'151'681, 1076, 45);
    plan.months = 5;
    plan.firstPayment = QDate(2000, 1, 14);
    plan.rates.type = RateType::Variable;
    plan.rates.scenario = RateScenario::Steps;
    plan.rates.stepFromYear = 19;
    plan.rates.stepEveryYears = 9;
    plan.rates.stepRise = 74;
    plan.rates.stepCap = 16'457;
    plan.rates.fiveYearRule = false;
    plan.repayments = {After(1, 11, RepaymentKind::LowerInstalments)};
    const PlanOutcome outcome = RunPlan(plan);
    EXPECT_EQ(outcome.keptInstalments, QList<QList<int>>({{1}}));
    EXPECT_EQ(outcome.total, 242'700'145);
    EXPECT_EQ(RunPlan(WithoutRepayments(plan, RepaymentKind::LowerInstalments)).total, 242'700'136);
    ExpectAsPlain(plan, "11円の返済額軽減型");
}

TEST(Instalment, WholeYenNearTheBoundaryIsDecidedExactly)
{
    // Over two half-years at 0.5 % a half-year, a(a + b) yen is repaid by
    // exactly b² yen a payment (a = 200,000, b = 201,000): a yen less, and
    // it is a yen short.
    EXPECT_EQ(TruncatedInstalment(80'200'000'000, 1000, 200'000, 2), 40'401'000'000);
    // 1000 over 200,000 is the 0.5 %, and 2 the number of payments. One yen less of balance takes
    // about half a yen off the exact instalment (40,401 / 80,200), and cutting the fraction makes
    // that a whole yen.
    EXPECT_EQ(TruncatedInstalment(80'199'999'999, 1000, 200'000, 2), 40'400'999'999);
    // The same at every size and rate: k·a(a + b) yen over two payments is
    // k·b² a payment, exactly.
    for (const qint64 a : {200'000, 1'200'000})
        for (const qint64 rate : {1, 1000, 12'345, 100'000})
            for (const qint64 k : {1, 2, 3, 7}) {
                // b / a is 1 plus the rate, so two payments of k·b² are worth k·a·b and k·a² at
                // the start. At these sizes a missing yen of balance lowers the instalment by less
                // than a yen, which truncation turns into k·b² − 1.
                const qint64 b = a + rate;
                EXPECT_EQ(TruncatedInstalment(k * a * (a + b), rate, a, 2), k * b * b) << a << " " << rate << " " << k;
                EXPECT_EQ(TruncatedInstalment(k * a * (a + b) - 1, rate, a, 2), k * b * b - 1)
                    << a << " " << rate << " " << k;
            }
    // One payment is the balance and a month's interest, 1,200,000 + 1,000. A zero rate is plain
    // division, and a balance of 0 needs no instalment.
    EXPECT_EQ(TruncatedInstalment(1'200'000, 1000, 1'200'000, 1), 1'201'000);
    EXPECT_EQ(TruncatedInstalment(1'000'000, 0, 1'200'000, 3), 333'333);
    EXPECT_EQ(TruncatedInstalment(0, 1500, 1'200'000, 420), 0);
}

} // namespace
