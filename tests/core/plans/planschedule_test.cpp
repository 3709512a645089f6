/*
 * Holds RunPlan against the plain rules and against fixed figures. Small builders make plans;
 * NamedCases lists chosen ones and RandomPlan draws others, both passing PlanErrors before
 * ExpectAsPlain compares them row by row and ExpectSound checks the sums. Further tests pin single
 * rules with numbers that can be worked out by hand, then TruncatedInstalment at exact whole-yen
 * boundaries and the sentences of PlanErrors.
 */
#include "instalment.h"
#include "plainplan.h"
#include "planerrors.h"
#include "planschedule.h"
#include "qstringprinter.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

// Rates are in thousandths of a percent, so 1500 is 1.5 %. Fields not set here keep Plan's
// defaults, among them method, bonus month and rate type, and the tests below count on them.
Plan Loan(qint64 loan, int rate, int years = 35, qint64 bonusPart = 0)
{
    Plan plan;
    plan.loan = loan;
    plan.bonusPart = bonusPart;
    plan.years = years;
    plan.firstPayment = QDate(2025, 1, 27);
    plan.rates.first = rate;
    return plan;
}

Plan Variable(Plan plan, QList<RateFrom> table)
{
    plan.rates.type = RateType::Variable;
    plan.rates.scenario = RateScenario::Table;
    plan.rates.table = table;
    return plan;
}

// timing is not set: the callers rely on its default being a repayment after payment k.
PlannedRepayment After(int k, qint64 amount, RepaymentEffect effect)
{
    PlannedRepayment r;
    r.afterPayment = k;
    r.amount = amount;
    r.effect = effect;
    return r;
}

// The repayments follow whole years of payments: years 5, from 10, to 30 means after payments 120,
// 180, 240, 300 and 360.
PlannedRepayment Every(int years, int from, int to, qint64 amount, RepaymentEffect effect)
{
    PlannedRepayment r;
    r.timing = RepaymentTiming::Recurring;
    r.everyYears = years;
    r.fromYear = from;
    r.toYear = to;
    r.amount = amount;
    r.effect = effect;
    return r;
}

// The engine and the plain rules agree on every row and every figure; a
// repayment's note is there in both or in neither.
void ExpectAsPlain(const Plan& plan, const std::string& name)
{
    // The first differing row stops the comparison, as the totals would then mostly differ too;
    // the check on the size also keeps the index within both lists. An ASSERT leaves this
    // function, not the calling test.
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
    ASSERT_EQ(outcome.repaymentNotes.size(), expected.repaymentNotes.size()) << name;
    // The plain rules write short notes of their own, such as dropped 200, so the texts cannot be
    // compared.
    for (qsizetype i = 0; i < outcome.repaymentNotes.size(); ++i)
        EXPECT_EQ(outcome.repaymentNotes[i].isEmpty(), expected.repaymentNotes[i].isEmpty())
            << name << ", repayment " << i + 1;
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

// Many cases are copies of earlier ones with a few fields changed, so a change to withBonus, steps
// or repaid reaches the cases derived from it.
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
    // Seven payments from 31 January to 31 July 2024: the second falls on 29 February, and June,
    // the sixth, is the one bonus payment.
    Plan shortLoan = Loan(1'000'000, 2000, 0, 300'000);
    shortLoan.months = 7;
    shortLoan.firstPayment = QDate(2024, 1, 31);
    cases.push_back({"7ヶ月 うるう年の2月", shortLoan});

    Plan repaid = Variable(Loan(30'000'000, 500, 35, 5'000'000), {{6, 6500}});
    // Three repayments fall after payment 36: two single ones and the yearly one in its year 3, so
    // their listed order counts, with shortening and lowering mixed. The yearly one's year 35
    // would follow payment 420, the last, and is not made.
    repaid.repayments = {After(36, 1'000'000, RepaymentEffect::ShortenTerm),
                         After(36, 500'000, RepaymentEffect::LowerInstalments),
                         Every(5, 10, 30, 2'000'000, RepaymentEffect::LowerInstalments),
                         Every(1, 2, 35, 300'000, RepaymentEffect::ShortenTerm)};
    cases.push_back({"変動 繰上返済 いろいろ", repaid});
    Plan principalRepaid = repaid;
    principalRepaid.method = RepaymentMethod::EqualPrincipal;
    cases.push_back({"元金均等 繰上返済 いろいろ", principalRepaid});

    Plan everything = Variable(Loan(30'000'000, 500), {{6, 6500}});
    // The largest allowed amount is cut to what is owed, which by payment 100 includes interest
    // the capped instalment did not cover.
    everything.repayments = {After(100, kLargestPlanAmount, RepaymentEffect::ShortenTerm),
                             After(200, 1'000'000, RepaymentEffect::ShortenTerm)};
    cases.push_back({"未払利息のあるうちに全額繰上返済", everything});

    Plan inMonth = withBonus;
    PlannedRepayment june;
    june.timing = RepaymentTiming::InMonth;
    june.year = 2030;
    june.month = 6;
    june.amount = 3'000'000;
    june.effect = RepaymentEffect::LowerInstalments;
    inMonth.repayments = {june};
    // 2.2 % of 35,000,000円 is 770,000円, which with 600,000円 and 150,000円 makes costs of
    // 1,520,000円. June 2030 above is payment 66.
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
    plan.repayments = {After(100, kLargestPlanAmount, RepaymentEffect::ShortenTerm),
                       After(200, 1'000'000, RepaymentEffect::ShortenTerm)};
    const PlanOutcome outcome = RunPlan(plan);
    const PlanRow& line = outcome.rows.back();
    EXPECT_TRUE(line.repayment);
    EXPECT_EQ(line.number, 100);
    // rows[99] is payment 100, and the repayment line follows it with the same number. The unpaid
    // interest that payment 100 left is paid here as interest, the rest as principal.
    EXPECT_EQ(line.interest, outcome.rows[99].unpaid);
    EXPECT_GT(line.interest, 0);
    EXPECT_EQ(line.balance, 0);
    EXPECT_EQ(outcome.finalLump, 0);
    EXPECT_TRUE(outcome.repaymentNotes[0].isEmpty());
    EXPECT_EQ(outcome.repaymentNotes[1], QStringLiteral("第200回の後には返済が終わっているため、入れていません。"));
}

// Random plans over every input: rate types, methods, bonus months, days,
// terms, repayments of each kind.
Plan RandomPlan(std::mt19937& random)
{
    // The draws come from one generator, so adding, dropping or moving a pick changes the plans
    // made after it and what a seed stands for.
    auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    Plan plan;
    plan.loan = qint64(pick(1, 8000)) * 10'000 + pick(0, 9999);
    plan.years = pick(0, 50);
    plan.months = pick(plan.years == 0 ? 1 : 0, 11);
    // A draw above 28 picks again from 28 to 31, and a date that does not exist, such as 30
    // February, becomes 31 January 2026.
    plan.firstPayment = QDate(pick(2024, 2030), pick(1, 12), pick(1, 31) > 28 ? 28 + pick(0, 3) : pick(1, 28));
    if (!plan.firstPayment.isValid())
        plan.firstPayment = QDate(2026, 1, 31);
    plan.bonusMonth = pick(1, 6);
    // Bonus months lie six apart, so a term of six payments or more has one. The part is about a
    // tenth to a half of the loan; PlanErrors refuses more than half.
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
    const int payments = plan.Payments();
    // A repayment must leave a payment after it, so a one-payment plan gets none and afterPayment
    // stops at payments − 1; otherwise pick would be given an upper bound below its lower one.
    for (int i = pick(0, 3); i > 0 && payments > 1; --i) {
        PlannedRepayment r;
        r.effect = RepaymentEffect(pick(0, 1));
        r.amount = pick(0, 5) == 0 ? kLargestPlanAmount : qint64(pick(1, 1000)) * 10'000;
        if (pick(0, 1)) {
            r.afterPayment = pick(1, payments - 1);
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
        // With one payment the modulo below would be by 0, and there is no later payment to lower.
        if (plan.Payments() < 2 || !PlanErrors(plan).isEmpty())
            continue;
        const qint64 without = RunPlan(plan).total;
        PlannedRepayment lower = After(1 + int(random() % (plan.Payments() - 1)), 10'000 * (1 + random() % 2000),
                                       RepaymentEffect::LowerInstalments);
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
    plan.repayments = {After(15, 20'000, RepaymentEffect::LowerInstalments)};
    // Run takes the choice for each repayment directly, 0 to leave it out and 2 to lower, where
    // Outcome would decide for itself. The assertion below makes sure the figures are still an
    // example of a dearer lowering, which the expected note depends on.
    const qint64 without = plain::Run(plan, {0}).Go().total;
    ASSERT_GT(plain::Run(plan, {2}).Go().total, without);

    const PlanOutcome outcome = RunPlan(plan);
    EXPECT_EQ(outcome.repaymentNotes[0],
              QStringLiteral("返済額を下げると総返済額が増えるため、返済額はそのままにしました（期間短縮型と同じ）。"));
    EXPECT_LE(outcome.total, without);
    Plan shortened = plan;
    shortened.repayments[0].effect = RepaymentEffect::ShortenTerm;
    EXPECT_EQ(outcome.rows, RunPlan(shortened).rows);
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

TEST(PlanErrors, EachWrongFieldGetsASentenceNamingIt)
{
    const Plan good = Loan(30'000'000, 1500, 35, 5'000'000);
    ASSERT_TRUE(PlanErrors(good).isEmpty());
    struct Wrong {
        std::function<void(Plan&)> make;
        QString names;
    };
    // Several values lie one past their limit: 15,000,001円 is a yen over half the loan, and
    // 100,001 just over 100 %. Payment 420 is the last, with nothing left to repay after it.
    const std::vector<Wrong> wrongs = {
        {[](Plan& p) { p.loan = 0; }, QStringLiteral("借入額")},
        {[](Plan& p) { p.bonusPart = 15'000'001; }, QStringLiteral("うちボーナス返済分")},
        {[](Plan& p) { p.years = 51; }, QStringLiteral("返済期間")},
        {[](Plan& p) { p.years = 0; }, QStringLiteral("返済期間")},
        {[](Plan& p) {
             p.years = 50;
             p.months = 1;
         },
         QStringLiteral("返済期間")},
        {[](Plan& p) {
             // January to March has neither June nor December, so the bonus part that good brings
             // along would have no payment to be repaid in.
             p.years = 0;
             p.months = 3;
             p.firstPayment = QDate(2025, 1, 1);
         },
         QStringLiteral("ボーナス")},
        {[](Plan& p) { p.firstPayment = QDate(); }, QStringLiteral("初回返済日")},
        {[](Plan& p) { p.rates.first = 100'001; }, QStringLiteral("金利")},
        {[](Plan& p) {
             p.rates.type = RateType::FixedPeriod;
             p.rates.fixedYears = 0;
         },
         QStringLiteral("固定期間")},
        {[](Plan& p) { p.repayments = {After(420, 1, RepaymentEffect::ShortenTerm)}; }, QStringLiteral("繰上返済1")},
        {[](Plan& p) { p.repayments = {After(1, 0, RepaymentEffect::ShortenTerm)}; },
         QStringLiteral("繰上返済1の金額")},
        {[](Plan& p) { p.repayments = {Every(1, 5, 4, 1, RepaymentEffect::ShortenTerm)}; },
         QStringLiteral("繰上返済1の年")},
        {[](Plan& p) { p.costs.feePercent = 100'001; }, QStringLiteral("事務手数料")},
        {[](Plan& p) { p.costs.guarantee = -1; }, QStringLiteral("保証料")},
    };
    for (const Wrong& wrong : wrongs) {
        Plan plan = good;
        wrong.make(plan);
        const QStringList errors = PlanErrors(plan);
        // A spoilt field must not set off complaints about others, so a second sentence fails the
        // case as surely as none.
        ASSERT_EQ(errors.size(), 1) << wrong.names.toStdString() << ": " << errors.join(u' ').toStdString();
        EXPECT_TRUE(errors[0].startsWith(wrong.names) || errors[0].contains(wrong.names)) << errors[0].toStdString();
        EXPECT_TRUE(errors[0].endsWith(u'。')) << errors[0].toStdString();
    }
}

} // namespace
