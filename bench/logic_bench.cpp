#include "calculation.h"
#include "fieldnames.h"
#include "loan.h"
#include "memoryfieldstore.h"
#include "schedule.h"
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
        const std::optional<QString> text = MakeSchedule(form);
        const std::optional<QByteArray> bytes = CsvBytes(*text);
        benchmark::DoNotOptimize(bytes->size());
    }
}
BENCHMARK(BM_ScheduleText1000)->Unit(benchmark::kMicrosecond);

void BM_ShowSchedule1000(benchmark::State& state)
{
    QTemporaryDir directory;
    MemoryFieldStore form = LongestSchedule();
    for (auto _ : state)
        ShowSchedule(form, {directory.path()});
}
BENCHMARK(BM_ShowSchedule1000)->Unit(benchmark::kMicrosecond);

} // namespace
