#include "plainplan.h"
#include "planerrors.h"
#include "planrates.h"
#include "planschedule.h"
#include "qstringprinter.h"

#include <gtest/gtest.h>

#include <random>

using namespace Qt::StringLiterals;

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
    int atLast = 0, principal = 0, fixedPeriod = 0, stepped = 0, tabled = 0, repaid = 0;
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
        if (!PlanErrors(plan).isEmpty())
            continue;
        const std::optional<Plan> under = UnderWayAfter(plan, k);
        if (!under)
            continue; // repaid by payment k
        // After a 期間短縮型 repayment the bonus part may have no bonus
        // month left before the monthly part's end, which pays it off: a
        // bank's paper never shows such a loan, and the window refuses it.
        if (const QStringList errors = PlanErrors(*under); !errors.isEmpty()) {
            ASSERT_EQ(
                errors,
                QStringList{u"返済期間にボーナス月の返済が一度もないため、うちボーナス返済分は0円にしてください。"_s})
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
                                      {"repayments before k", seen.repaid}})
        EXPECT_GE(count, 10) << what;
}
