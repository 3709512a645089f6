#include "application.h"
#include "bareview.h"
#include "completedschedule.h"
#include "form1.h"
#include "loan.h"
#include "planwindow.h"
#include "schedulecommand.h"
#include "schedulepdf.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

// Notes when a widget has finished painting: the moment a click's result is
// on the screen (the flush to the display follows at once).
class PaintClock : public QObject {
public:
    PaintClock(QWidget* watched, const QElapsedTimer& timer) : timer_(timer) { watched->installEventFilter(this); }
    qint64 lastPaintEnd = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        watched->event(event);
        lastPaintEnd = timer_.nsecsElapsed();
        return true;
    }

private:
    const QElapsedTimer& timer_;
};

// Runs the event loop between two clicks for this many milliseconds: 150 is
// a user's pace, at which the caches have gone cold.
void Idle(qint64 milliseconds)
{
    QCoreApplication::processEvents();
    if (milliseconds > 0)
        QTest::qWait(int(milliseconds));
}

bool Shown(QWidget& window)
{
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

// The click's result as the user sees it: from the press of 返済票表示→ to the
// end of the schedule view's paint, in the real window, the save after it
// left out.
void BM_ClickToPaint1000(benchmark::State& state)
{
    QTemporaryDir directory;
    Form1 form(QStringList{directory.path()});
    TypeLoan(form, ThousandRowLoan);
    auto* button = form.findChild<QPushButton*>(u"Command2"_s);
    if (!Shown(form))
        state.SkipWithError("the window was not shown");
    QElapsedTimer timer;
    timer.start();
    PaintClock clock(form.findChild<QPlainTextEdit*>(u"hensaihyo"_s)->viewport(), timer);
    for (auto _ : state) {
        const qint64 start = timer.nsecsElapsed();
        button->click();
        state.SetIterationTime(double(clock.lastPaintEnd - start) / 1e9);
        Idle(state.range(0));
    }
}
BENCHMARK(BM_ClickToPaint1000)->Arg(0)->Arg(150)->UseManualTime()->Unit(benchmark::kMillisecond);

// The toolkit's floor: a bare view of the same size and font given the same
// 1000-line text, and painted.
void BM_BareViewPaint1000(benchmark::State& state)
{
    const BareView bare = MakeBareView(false);
    const std::unique_ptr<QWidget> window(bare.window);
    if (!Shown(*window))
        state.SkipWithError("the window was not shown");
    QElapsedTimer timer;
    timer.start();
    PaintClock clock(bare.view->viewport(), timer);
    for (auto _ : state) {
        const qint64 start = timer.nsecsElapsed();
        bare.view->setPlainText(bare.text);
        QCoreApplication::sendPostedEvents();
        state.SetIterationTime(double(clock.lastPaintEnd - start) / 1e9);
        Idle(state.range(0));
    }
}
BENCHMARK(BM_BareViewPaint1000)->Arg(0)->Arg(150)->UseManualTime()->Unit(benchmark::kMillisecond);

// PDF に保存… for the longest schedule: the whole 19-page document, chart
// included, laid out and written.
void BM_SavePdf1000(benchmark::State& state)
{
    QTemporaryDir directory;
    MemoryFieldStore form = FormWith(ThousandRowLoan);
    const CompletedSchedule schedule = MakeSchedule(form).value().completed;
    const QString pdf = directory.filePath(u"返済予定表.pdf"_s);
    for (auto _ : state) {
        if (!SaveSchedulePdf(pdf, schedule, QDate(2026, 12, 25)))
            state.SkipWithError("the PDF was not written");
    }
}
BENCHMARK(BM_SavePdf1000)->Unit(benchmark::kMillisecond);

// Runs the event loop until the watched widget has painted since `start`.
void WaitForPaint(const PaintClock& clock, qint64 start)
{
    for (int round = 0; round < 1000 && clock.lastPaintEnd < start; ++round)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Each keystroke's time, for the 95th percentile beside the mean.
class KeyTimes {
public:
    void Add(benchmark::State& state, qint64 nanoseconds)
    {
        state.SetIterationTime(double(nanoseconds) / 1e9);
        times_.push_back(nanoseconds);
    }
    void Report(benchmark::State& state)
    {
        if (times_.empty())
            return;
        std::sort(times_.begin(), times_.end());
        state.counters["p95_ms"] = double(times_[times_.size() * 95 / 100]) / 1e6;
    }

private:
    std::vector<qint64> times_;
};

// Types a digit and takes it back, by turns, timing each key to the end of
// the watched widget's paint.
void TypeAndTime(benchmark::State& state, QLineEdit& field, const PaintClock& clock, const QElapsedTimer& timer)
{
    KeyTimes times;
    bool typed = false;
    for (auto _ : state) {
        const qint64 start = timer.nsecsElapsed();
        QTest::keyClick(&field, typed ? Qt::Key_Backspace : Qt::Key_2);
        typed = !typed;
        WaitForPaint(clock, start);
        times.Add(state, clock.lastPaintEnd - start);
        Idle(state.range(0));
    }
    times.Report(state);
}

// Three plans of 600 payments, each with a 返済額軽減型 repayment every year:
// the comparison at its heaviest.
PlanSet HeavyPlans()
{
    PlanTexts plan;
    plan.loan = u"50000000"_s;
    plan.years = u"50"_s;
    plan.rate = u"1.5"_s;
    plan.firstPayment = u"2025/1/27"_s;
    RepaymentTexts yearly;
    yearly.timing = u"every"_s;
    yearly.everyYears = yearly.fromYear = u"1"_s;
    yearly.toYear = u"49"_s;
    yearly.amount = u"100000"_s;
    yearly.effect = u"lower"_s;
    plan.repayments = {yearly};
    return {plan, plan, plan};
}

// A keystroke in plan A's 金利 as the user sees it: from the key to the end
// of the last paint of plan A's first figure.
void BM_PlanKeystrokeToPaint(benchmark::State& state)
{
    PlanWindow window(PlanMemory{[] { return QByteArray(); }, [](const QByteArray&) {}}, PlanWindow::Askers{});
    window.SetPlans(HeavyPlans());
    if (!Shown(window))
        state.SkipWithError("the window was not shown");
    QLineEdit* rate = window.findChildren<QLineEdit*>(u"rate"_s).front();
    rate->setFocus();
    rate->end(false);
    QElapsedTimer timer;
    timer.start();
    PaintClock clock(window.findChild<QLabel*>(u"resultA0"_s), timer);
    TypeAndTime(state, *rate, clock, timer);
}
BENCHMARK(BM_PlanKeystrokeToPaint)->Arg(0)->Arg(150)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);

// The toolkit's floor for the same: a bare field in a window of the
// comparison's size whose key rewrites as many labels, at the same places.
void BM_BareFieldKeystrokeToPaint(benchmark::State& state)
{
    QWidget window;
    auto* grid = new QGridLayout(&window);
    auto* field = new QLineEdit(u"1.5"_s);
    grid->addWidget(field, 0, 0);
    QList<QLabel*> labels;
    for (int row = 0; row < 12; ++row)
        for (int plan = 0; plan < 3; ++plan) {
            labels << new QLabel(u"43,007円"_s);
            grid->addWidget(labels.back(), row + 1, plan + 1);
        }
    QObject::connect(field, &QLineEdit::textChanged, &window, [&labels](const QString& text) {
        for (QLabel* label : labels)
            label->setText(text + u"円"_s);
    });
    window.resize(1260, 640);
    if (!Shown(window))
        state.SkipWithError("the window was not shown");
    field->setFocus();
    QElapsedTimer timer;
    timer.start();
    PaintClock clock(labels.front(), timer);
    TypeAndTime(state, *field, clock, timer);
}
BENCHMARK(BM_BareFieldKeystrokeToPaint)
    ->Arg(0)
    ->Arg(150)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    PrepareApplication(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
