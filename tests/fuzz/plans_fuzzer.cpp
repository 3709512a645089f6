// libFuzzer target: arbitrary bytes made into a plan of 返済プラン比較 and run
// through its engine, which must keep its promises on every plan it takes:
// each line is its principal plus its interest, the loan ends at 0 with
// nothing owing, nothing is paid after payment N, the totals are the lines'
// sums, the repayments listed in reverse give the same lines (where no two
// follow one payment), and a last repayment that lowers the instalments
// never leaves 総返済額 above the same plan without it (where lowering
// would, it keeps them, as 期間短縮型), and the loan as its bank's paper
// shows it after any payment goes on exactly as the loan itself. A loan
// typed as under way, whatever its paper says, keeps the same promises. A
// broken promise aborts, so that the fuzzer keeps the plan.
#include "lastlowering.h"
#include "planerrors.h"
#include "planschedule.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

void Promise(bool kept, const char* promise)
{
    if (kept)
        return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

qint64 Amount(FuzzedDataProvider& data)
{
    // Mostly buyer sizes, now and then the largest.
    return data.ConsumeBool() ? data.ConsumeIntegralInRange<qint64>(1, 200'000'000)
                              : data.ConsumeIntegralInRange<qint64>(1, kLargestPlanAmount);
}

PlannedRepayment Repayment(FuzzedDataProvider& data, const Plan& plan)
{
    PlannedRepayment r;
    r.effect = data.ConsumeBool() ? RepaymentKind::LowerInstalments : RepaymentKind::ShortenTerm;
    r.amount = Amount(data);
    const int payments = plan.Payments();
    switch (data.ConsumeIntegralInRange(0, 2)) {
    case 0: r.afterPayment = data.ConsumeIntegralInRange(1, std::max(1, payments - 1)); break;
    case 1: {
        const QDate month = plan.firstPayment.addMonths(data.ConsumeIntegralInRange(0, std::max(0, payments - 2)));
        r.timing = RepaymentTiming::InMonth;
        r.year = month.year();
        r.month = month.month();
        break;
    }
    default:
        r.timing = RepaymentTiming::Recurring;
        r.everyYears = data.ConsumeIntegralInRange(1, 10);
        r.fromYear = data.ConsumeIntegralInRange(1, 50);
        r.toYear = data.ConsumeIntegralInRange(r.fromYear, 50);
    }
    return r;
}

Plan MakePlan(FuzzedDataProvider& data)
{
    Plan plan;
    plan.loan = Amount(data);
    plan.years = data.ConsumeIntegralInRange(0, 50);
    plan.months = data.ConsumeIntegralInRange(plan.years == 0 ? 1 : 0, plan.years == 50 ? 0 : 11);
    plan.firstPayment = QDate(data.ConsumeIntegralInRange(2000, 2060), data.ConsumeIntegralInRange(1, 12), 1)
                            .addDays(data.ConsumeIntegralInRange(0, 30));
    plan.bonusMonth = data.ConsumeIntegralInRange(1, 6);
    if (data.ConsumeBool())
        plan.bonusPart = data.ConsumeIntegralInRange<qint64>(0, plan.loan / 2);
    plan.method = data.ConsumeBool() ? RepaymentMethod::EqualInstalments : RepaymentMethod::EqualPrincipal;
    plan.unpaidInterest = data.ConsumeBool() ? UnpaidInterest::FromNextPayments : UnpaidInterest::AtLastPayment;
    PlanRates& rates = plan.rates;
    rates.type = RateType(data.ConsumeIntegralInRange(0, 2));
    rates.scenario = RateScenario(data.ConsumeIntegralInRange(0, 2));
    rates.first = data.ConsumeIntegralInRange(0, 15'000);
    rates.fixedYears = data.ConsumeIntegralInRange(1, 50);
    rates.after = data.ConsumeIntegralInRange(0, 15'000);
    rates.stepFromYear = data.ConsumeIntegralInRange(1, 50);
    rates.stepEveryYears = data.ConsumeIntegralInRange(1, 50);
    rates.stepRise = data.ConsumeIntegralInRange(0, 2'000);
    rates.stepCap = data.ConsumeIntegralInRange(0, 20'000);
    for (int i = data.ConsumeIntegralInRange(0, 3); i > 0; --i)
        rates.table.push_back({data.ConsumeIntegralInRange(1, 50), data.ConsumeIntegralInRange(0, 20'000)});
    rates.fiveYearRule = data.ConsumeBool();
    for (int i = data.ConsumeIntegralInRange(0, 5); i > 0; --i)
        plan.repayments << Repayment(data, plan);
    return plan;
}

void ExpectSound(const Plan& plan, const PlanOutcome& outcome)
{
    Promise(!outcome.rows.isEmpty(), "a plan has lines");
    qint64 balance = plan.loan;
    qint64 total = 0;
    qint64 interest = 0;
    int number = 0;
    for (const PlanRow& row : outcome.rows) {
        Promise(row.payment == row.principal + row.interest, "a line is its principal plus its interest");
        Promise(row.principal >= 0 && row.interest >= 0 && row.unpaid >= 0, "no line pays less than nothing");
        Promise(row.balance == balance - row.principal, "the balance falls by the principal");
        Promise(row.number >= number && row.number <= plan.Payments(), "nothing after payment N");
        balance = row.balance;
        number = row.number;
        total += row.payment;
        interest += row.interest;
    }
    Promise(outcome.rows.back().balance == 0 && outcome.rows.back().unpaid == 0, "the loan ends at 0");
    Promise(outcome.total == total && outcome.interest == interest, "the totals are the lines' sums");
    Promise(outcome.total == plan.loan + interest, "総返済額 is the loan and its interest");
}

// A loan under way as a paper might give it: the plan's balances, with
// instalments, 未払利息 and a review of its own.
Plan UnderWay(FuzzedDataProvider& data, Plan plan)
{
    plan.repayments.clear();
    LoanUnderWay now;
    now.paymentDay = data.ConsumeIntegralInRange(0, 31);
    now.monthlyUnpaid = data.ConsumeBool() ? 0 : data.ConsumeIntegralInRange<qint64>(0, 1'000'000);
    now.bonusUnpaid = plan.bonusPart > 0 && data.ConsumeBool() ? data.ConsumeIntegralInRange<qint64>(0, 100'000) : 0;
    now.monthlyInstalment = Amount(data) / data.ConsumeIntegralInRange(1, 600);
    now.bonusInstalment =
        plan.bonusPart > 0 ? std::max<qint64>(1, plan.bonusPart / data.ConsumeIntegralInRange(1, 100)) : 0;
    now.workedRate = data.ConsumeIntegralInRange(0, 15'000);
    now.monthlyCapped = data.ConsumeBool();
    now.bonusCapped = data.ConsumeBool();
    now.nextReview = data.ConsumeIntegralInRange(1, 61);
    plan.rates.fixedPayments = data.ConsumeIntegralInRange(0, 600);
    plan.underWay = now;
    return plan;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const Plan plan = MakePlan(data);
    if (!PlanErrors(plan).isEmpty())
        return 0;
    const PlanOutcome outcome = RunPlan(plan);
    ExpectSound(plan, outcome);

    if (!SharesAPayment(plan)) {
        Plan reversed = plan;
        std::reverse(reversed.repayments.begin(), reversed.repayments.end());
        Promise(RunPlan(reversed).rows == outcome.rows, "the order listed does not change the lines");
    }
    if (const std::optional<LastLowering> last = LastLoweringOf(plan, outcome)) {
        if (!last->kept)
            Promise(outcome.total <= RunPlan(last->without).total, "a last lowering is never dearer than without it");
        else if (last->shortening)
            Promise(RunPlan(*last->shortening).rows == outcome.rows, "a lowering that keeps is 期間短縮型");
    }

    // After a payment with none after it, and after the bonus part's first
    // payment, which owes the months since the loan began; each later one
    // owes six.
    const int k = data.ConsumeIntegralInRange(1, std::max(1, plan.Payments() - 1));
    const bool repaysAfter = std::any_of(outcome.rows.begin(), outcome.rows.end(),
                                         [k](const PlanRow& row) { return row.repayment && row.number > k; });
    const bool beforeFirstBonus = std::any_of(outcome.rows.begin(), outcome.rows.end(),
                                              [k](const PlanRow& row) { return row.bonus && row.number > k; })
        && std::none_of(outcome.rows.begin(), outcome.rows.end(),
                        [k](const PlanRow& row) { return row.bonus && row.number <= k; });
    if (const std::optional<Plan> under = repaysAfter || beforeFirstBonus ? std::nullopt : UnderWayAfter(plan, k);
        under && PlanErrors(*under).isEmpty()) {
        const PlanOutcome goesOn = RunPlan(*under);
        ExpectSound(*under, goesOn);
        QList<PlanRow> after;
        for (PlanRow row : outcome.rows)
            if (row.number > k)
                after << (row.number -= k, row);
        Promise(goesOn.rows == after, "a loan under way goes on as the loan itself");
    }
    if (const Plan typed = UnderWay(data, plan); PlanErrors(typed).isEmpty())
        ExpectSound(typed, RunPlan(typed));
    return 0;
}
