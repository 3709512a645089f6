#include "application.h"
#include "bareview.h"
#include "completedschedule.h"
#include "form1.h"
#include "loan.h"
#include "schedulecommand.h"
#include "schedulepdf.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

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
