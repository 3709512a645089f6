#include "borrowinglimit.h"
#include "calculation.h"
#include "comparison.h"
#include "fieldnames.h"
#include "loan.h"
#include "memoryfieldstore.h"
#include "plainschedule.h"
#include "planreader.h"
#include "planschedule.h"
#include "plantexts.h"
#include "prepayment.h"
#include "refinancing.h"
#include "schedulecommand.h"
#include "scheduletext.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

using namespace Qt::StringLiterals;

// A loan whose monthly instalment never covers the interest: all 1000 rows.
MemoryFieldStore LongestSchedule()
{
    return FormWith(ThousandRowLoan);
}

void BM_Calculate(benchmark::State& state)
{
    MemoryFieldStore form;
    for (auto _ : state) {
        Calculate(form);
        benchmark::DoNotOptimize(form.text(Field::Text8));
    }
}
BENCHMARK(BM_Calculate);

void BM_ScheduleText1000(benchmark::State& state)
{
    MemoryFieldStore form = LongestSchedule();
    for (auto _ : state) {
        const std::optional<MadeSchedule> made = MakeSchedule(form);
        const std::optional<QByteArray> bytes = made->text.csvBytes();
        benchmark::DoNotOptimize(made->text.text().size() + bytes->size() + made->completed.rows.size());
    }
}
BENCHMARK(BM_ScheduleText1000)->Unit(benchmark::kMicrosecond);

// The same text and bytes from a plain loop over rows worked out beforehand:
// the limit BM_ScheduleText1000 is held against.
void BM_PlainScheduleText1000(benchmark::State& state)
{
    MemoryFieldStore form = LongestSchedule();
    const ScheduleText made = MakeSchedule(form).value().text;
    const PlainSchedule plain(made.text());
    const PlainSchedule::Written check = plain.Write();
    if (check.text != made.text().toStdU16String() || check.bytes != made.csvBytes().value().toStdString())
        state.SkipWithError("the plain loop writes other bytes than numorika");
    for (auto _ : state) {
        const PlainSchedule::Written written = plain.Write();
        benchmark::DoNotOptimize(written.text.size() + written.bytes.size());
    }
}
BENCHMARK(BM_PlainScheduleText1000)->Unit(benchmark::kMicrosecond);

void BM_ShowSchedule1000(benchmark::State& state)
{
    QTemporaryDir directory;
    MemoryFieldStore form = LongestSchedule();
    for (auto _ : state)
        ShowSchedule(form, {directory.path()});
}
BENCHMARK(BM_ShowSchedule1000)->Unit(benchmark::kMicrosecond);

// What each keystroke in 借入可能額 computes: the search through 計算 on
// values.
void BM_BorrowingLimit(benchmark::State& state)
{
    const BorrowingInputs inputs{u"1.75"_s, u"35"_s, u"0"_s, u"100000"_s, u"50000"_s};
    for (auto _ : state)
        benchmark::DoNotOptimize(FindBorrowingLimit(inputs).index());
}
BENCHMARK(BM_BorrowingLimit)->Unit(benchmark::kMicrosecond);

// And in 繰上返済: the revised schedule of a 返済額軽減型 repayment.
void BM_PrepayLowerInstalment(benchmark::State& state)
{
    MemoryFieldStore form = FormWith(DesignedLoan);
    const CompletedSchedule schedule = MakeSchedule(form).value().completed;
    for (auto _ : state)
        benchmark::DoNotOptimize(Prepay(schedule, {60, u"1000000"_s, RepaymentKind::LowerInstalments}).index());
}
BENCHMARK(BM_PrepayLowerInstalment)->Unit(benchmark::kMicrosecond);

// 返済プラン比較 recalculates as the user types: three plans of 600 payments,
// each with a 返済額軽減型 repayment every year, each decided where it falls,
// from their texts, within 1 ms; with 住宅ローン控除 counted in each or not.
PlanSet ThreePlans600(bool deducted)
{
    PlanTexts texts;
    texts.loan = u"5000万"_s;
    texts.bonusPart = u"1000万"_s;
    texts.years = u"50"_s;
    texts.firstPayment = u"2025/1/31"_s;
    texts.rate = u"0.5"_s;
    texts.rateType = u"variable"_s;
    texts.scenario = u"steps"_s;
    texts.stepFrom = u"3"_s;
    texts.stepRise = u"0.25"_s;
    texts.stepCap = u"3"_s;
    texts.repayments = {{u"every"_s, {}, {}, u"1"_s, u"1"_s, u"49"_s, u"50万"_s, u"lower"_s}};
    if (deducted) {
        texts.deduction.use = u"on"_s;
        texts.deduction.kind = u"zeh"_s;
        texts.deduction.taxableIncome = u"400万"_s;
    }
    PlanTexts principal = texts;
    principal.method = u"principal"_s;
    PlanTexts period = texts;
    period.rateType = u"period"_s;
    period.afterRate = u"2"_s;
    return {texts, principal, period};
}

void BM_ThreePlans600(benchmark::State& state)
{
    const PlanSet plans = ThreePlans600(false);
    for (auto _ : state)
        for (const std::optional<PlanTexts>& plan : plans)
            benchmark::DoNotOptimize(RunPlan(std::get<Plan>(ReadPlan(*plan))).total);
}
BENCHMARK(BM_ThreePlans600)->Unit(benchmark::kMicrosecond);

// Run alone and through the comparison, which also weighs each 繰上返済
// line's lost deduction against the plan without it.
void BM_ThreePlans600Deducted(benchmark::State& state)
{
    const PlanSet plans = ThreePlans600(true);
    for (auto _ : state)
        for (const std::optional<PlanTexts>& plan : plans)
            benchmark::DoNotOptimize(RunPlan(std::get<Plan>(ReadPlan(*plan))).deducted);
}
BENCHMARK(BM_ThreePlans600Deducted)->Unit(benchmark::kMicrosecond);

void BM_ThreePlans600DeductedCompared(benchmark::State& state)
{
    const PlanSet plans = ThreePlans600(true);
    for (auto _ : state)
        benchmark::DoNotOptimize(Compare(plans).headline);
}
BENCHMARK(BM_ThreePlans600DeductedCompared)->Unit(benchmark::kMicrosecond);

// The same with plan A a loan under way, 600 payments left, typed from its
// bank's paper under the rules, and the comparison worked out whole: the
// others refinance A, and the month their costs come back is found.
PlanSet ThreePlansOneUnderWay()
{
    PlanTexts under;
    under.status = u"underway"_s;
    under.underWay.monthlyBalance = u"4000万"_s;
    under.underWay.bonusBalance = u"1000万"_s;
    under.underWay.paymentsLeft = u"600"_s;
    under.underWay.monthlyInstalment = u"90,000"_s;
    under.underWay.bonusInstalment = u"130,000"_s;
    under.underWay.nextReview = u"2027/1"_s;
    under.firstPayment = u"2025/1/31"_s;
    under.rate = u"0.5"_s;
    under.rateType = u"variable"_s;
    under.scenario = u"steps"_s;
    under.stepFrom = u"3"_s;
    under.stepRise = u"0.25"_s;
    under.stepCap = u"3"_s;
    under.repayments = {{u"every"_s, {}, {}, u"1"_s, u"1"_s, u"49"_s, u"50万"_s, u"lower"_s}};
    PlanTexts refinancing;
    refinancing.loan = u"5000万"_s;
    refinancing.bonusPart = u"1000万"_s;
    refinancing.years = u"50"_s;
    refinancing.firstPayment = u"2025/1/31"_s;
    refinancing.rate = u"1.9"_s;
    refinancing.repayments = under.repayments;
    PlanTexts principal = refinancing;
    principal.method = u"principal"_s;
    return {under, refinancing, principal};
}

void BM_ThreePlans600OneUnderWay(benchmark::State& state)
{
    const PlanSet plans = ThreePlansOneUnderWay();
    for (auto _ : state)
        benchmark::DoNotOptimize(Compare(plans).headline);
}
BENCHMARK(BM_ThreePlans600OneUnderWay)->Unit(benchmark::kMicrosecond);

// A key typed in plan A's paper as the window has it worked out: A read
// and run again, B and C set against it again, their break-even rates found
// from the rates tried at the last key.
void BM_KeyInPlanAUnderWay(benchmark::State& state)
{
    PlanSet plans = ThreePlansOneUnderWay();
    Comparer comparer;
    comparer.Compare(plans);
    int key = 0;
    for (auto _ : state) {
        plans[0]->underWay.monthlyInstalment = QString::number(90'000 + key++ % 10);
        benchmark::DoNotOptimize(comparer.Compare(plans).headline);
    }
}
BENCHMARK(BM_KeyInPlanAUnderWay)->Unit(benchmark::kMicrosecond);

// A key typed in plan B, which refinances A: B read and run again, and its
// break-even rate found anew.
void BM_KeyInARefinancing(benchmark::State& state)
{
    PlanSet plans = ThreePlansOneUnderWay();
    Comparer comparer;
    comparer.Compare(plans);
    int key = 0;
    for (auto _ : state) {
        plans[1]->rate = u"1.9%1"_s.arg(key++ % 10);
        benchmark::DoNotOptimize(comparer.Compare(plans).headline);
    }
}
BENCHMARK(BM_KeyInARefinancing)->Unit(benchmark::kMicrosecond);

} // namespace
