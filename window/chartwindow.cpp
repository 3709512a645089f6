/*
 * Keeps a copy of the chart data and paints it with PaintScheduleChart, using the current palette
 * and the window's size at each repaint.
 */
#include "chartwindow.h"

#include "fonts.h"

#include <QPainter>

ChartWindow::ChartWindow(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("chart"));
    setWindowTitle(QStringLiteral("グラフ - ヌモリカ"));
    resize(760, 320);
    setMinimumSize(480, 220);
}

void ChartWindow::setData(const ChartData& data)
{
    data_ = data;
    // Only schedules a repaint, so several calls in a row may lead to a single painting.
    update();
}

void ChartWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const qreal margin = 12;
    painter.fillRect(rect(), palette().color(QPalette::Base));
    PaintScheduleChart(painter, QRectF(rect()).adjusted(margin, margin, -margin, -margin), data_,
                       ScreenChartColors(palette()), QFont(ScheduleFont(), this), 1);
}
