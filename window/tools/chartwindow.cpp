#include "chartwindow.h"

#include "completedschedule.h"
#include "fonts.h"
#include "helpsections.h"
#include "outdated.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

// The drawing itself, on the palette's base colour.
class ChartWindow::Chart : public QWidget {
public:
    ChartData data;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        PaintScheduleChart(painter, QRectF(rect()), data, ScreenChartColors(palette()), QFont(ScheduleFont(), this), 1);
    }
};

ChartWindow::ChartWindow(QWidget* owner)
    : ToolWindow(QStringLiteral("chart"), QStringLiteral("グラフ"), owner), chart_(new Chart), notice_(CreateNotice())
{
    SetHelpHeading(HelpSection::Chart);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(notice_);
    // The stretch gives the chart the spare height when the window grows.
    layout->addWidget(chart_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CreateCloseButton());
    layout->addLayout(buttons);
    chart_->setMinimumSize(440, 160);
    resize(760, 340);
}

void ChartWindow::setSchedule(const CompletedSchedule& schedule)
{
    setData(ChartDataOf(schedule));
    // A schedule that was not cut short passes an empty text, which replaces whatever an earlier
    // schedule or MarkOutdated left there.
    SetNotice(*notice_, schedule.cutShort ? CutShortText(schedule) : QString());
}

void ChartWindow::MarkOutdated()
{
    SetNotice(*notice_, OutdatedText());
}

void ChartWindow::FollowForm(const FormNow& now)
{
    now.schedule ? setSchedule(*now.schedule) : MarkOutdated();
}

void ChartWindow::setData(const ChartData& data)
{
    chart_->data = data;
    // Assigning the data repaints nothing; update() queues the paint event that reads it.
    chart_->update();
}

const ChartData& ChartWindow::data() const
{
    return chart_->data;
}
