#include "planchart.h"

#include "palette.h"
#include "planwords.h"
#include "yen.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

QColor PlanColour(int plan, bool dark)
{
    static constexpr QRgb light[] = {0x1f5fbf, 0xd05a00, 0x1e8a3a};
    static constexpr QRgb onDark[] = {0x6fa8ff, 0xffa04a, 0x6ad680};
    // Out-of-range numbers are clamped: -1 takes the first colour and 3 the third, so the arrays
    // are not overrun.
    const int index = plan < 0 ? 0 : plan > 2 ? 2 : plan;
    return QColor::fromRgb(dark ? onDark[index] : light[index]);
}

ChartedPlan ChartedOf(const Comparison& comparison, int column, bool dark)
{
    const ComparedPlan& plan = comparison.plans[column];
    // Its payment of that month: its first is its month 1.
    return {PlanName(column), PlanColour(column, dark), *plan.outcome, plan.paidBack ? plan.paidBack->months : 0};
}

QList<ChartedPlan> ChartedPlans(const Comparison& comparison, bool dark)
{
    QList<ChartedPlan> charted;
    for (int column = 0; column < 3; ++column)
        if (comparison.plans[column].HasFigures())
            charted << ChartedOf(comparison, column, dark);
    return charted;
}

namespace {

// A value as the axis writes it: 万円, no decimals.
QString AxisText(qint64 yen)
{
    return ManYen(double(yen));
}

// A round step for an axis that reaches `top` in at most `ticks` steps: 1,
// 2 or 5 times a power of ten, and whole 万円, as the axis writes no
// decimals.
qint64 AxisStep(qint64 top, int ticks)
{
    for (qint64 power = 10'000;; power *= 10)
        for (const qint64 step : {power, 2 * power, 5 * power})
            if (top <= step * ticks)
                return step;
}

// A line as the device's pixels show it: a point only where it has moved
// a pixel (of `pixel` units) from the last one kept, and its end, so that
// 600 payments on a plot 300 pixels wide draw as quickly as 300, and look
// the same; on paper, whose dots are small, every point stays.
QPolygonF AsPixelsShowIt(const QPolygonF& line, qreal pixel)
{
    QPolygonF shown;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QPointF& point = line[i];
        if (shown.isEmpty() || i + 1 == line.size() || std::abs(point.x() - shown.back().x()) >= pixel
            || std::abs(point.y() - shown.back().y()) >= pixel)
            shown << point;
    }
    return shown;
}

struct Panel {
    QString title;
    // (payment number, value) points of each plan, drawn as steps.
    QList<QList<QPointF>> lines;
    qint64 top = 1;
    // Where a plan's costs are paid back: a mark at that payment.
    QList<std::pair<int, QString>> marks;
};

void PaintPanel(QPainter& painter, const QRect& area, const Panel& panel, const QList<ChartedPlan>& plans, int payments,
                const QPalette& palette)
{
    const QFontMetrics metrics = painter.fontMetrics();
    const int line = metrics.height();
    painter.setPen(palette.color(QPalette::WindowText));
    painter.drawText(area.left(), area.top() + metrics.ascent(), panel.title);
    // Below the title by half a line more, for the axis's top value; a
    // line and a half apart at least, so that no two values touch. The
    // axis is as wide as its top value rounded up, its widest.
    const int plotHeight = area.height() - line * 5 / 2 - 10;
    const qint64 step = AxisStep(panel.top, std::max(1, plotHeight / (line * 3 / 2)));
    const double top = double((panel.top + step - 1) / step * step);
    const int axisWidth = metrics.horizontalAdvance(AxisText(qint64(top))) + 6;
    const QRect plot(area.left() + axisWidth, area.top() + line * 3 / 2 + 4, area.width() - axisWidth - 8, plotHeight);
    if (plot.width() < 20 || plot.height() < 20)
        return;
    const auto x = [&](double payment) { return plot.left() + plot.width() * payment / std::max(payments, 1); };
    const auto y = [&](double value) { return plot.bottom() - plot.height() * value / top; };
    QColor grid = palette.color(QPalette::WindowText);
    grid.setAlphaF(0.2f);
    for (qint64 value = 0; value <= qint64(top); value += step) {
        // A hairline on whole pixels, which needs no smoothing.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(grid);
        painter.drawLine(QPointF(plot.left(), y(double(value))), QPointF(plot.right(), y(double(value))));
        painter.restore();
        painter.setPen(palette.color(QPalette::WindowText));
        const QString text = AxisText(value);
        painter.drawText(
            QPointF(plot.left() - 4 - metrics.horizontalAdvance(text), y(double(value)) + metrics.ascent() / 2.0),
            text);
    }
    const int years = (payments + 11) / 12;
    const int yearStep = years > 30 ? 10 : years > 10 ? 5 : 1;
    // From the first step: at 0 the year would run into the axis's 0. Each
    // centred under its mark, the last kept within the panel; from the
    // right, a year that would touch the one after it is left out.
    const double gap = metrics.horizontalAdvance(u' ');
    double nextLeft = area.right() + 1 + gap;
    for (int year = years / yearStep * yearStep; year >= yearStep; year -= yearStep) {
        const QString text = QStringLiteral("%1年").arg(year);
        const double width = metrics.horizontalAdvance(text);
        const double left = std::min(x(12.0 * year) - width / 2.0, area.right() + 1 - width);
        if (left + width + gap > nextLeft)
            continue;
        painter.drawText(QPointF(left, plot.bottom() + line), text);
        nextLeft = left;
    }
    painter.setClipRect(plot.adjusted(-2, -2, 2, 2));
    for (qsizetype i = 0; i < panel.lines.size(); ++i) {
        QPolygonF steps;
        for (const QPointF& point : panel.lines[i]) {
            const QPointF at(x(point.x()), y(point.y()));
            if (!steps.isEmpty())
                steps << QPointF(at.x(), steps.back().y());
            steps << at;
        }
        painter.setPen(QPen(plans[i].colour, 2));
        painter.drawPolyline(AsPixelsShowIt(steps, 1 / std::max(1e-6, std::abs(painter.deviceTransform().m11()))));
    }
    painter.setClipping(false);
    // A dashed line where a plan's costs are paid back, its month above.
    int markLine = 0;
    for (const auto& [payment, text] : panel.marks) {
        const double at = x(payment);
        painter.setPen(QPen(palette.color(QPalette::WindowText), 1, Qt::DashLine));
        painter.drawLine(QPointF(at, plot.top()), QPointF(at, plot.bottom()));
        painter.setPen(palette.color(QPalette::WindowText));
        // Right of its line, or left of it near the plot's right end.
        const int width = metrics.horizontalAdvance(text);
        const double left = at + 4 + width <= plot.right() ? at + 4 : std::max(double(plot.left()), at - 4 - width);
        painter.drawText(QPointF(left, plot.top() + metrics.ascent() + markLine * line), text);
        ++markLine;
    }
}

} // namespace

ChartLines PlanChartLines(const PlanOutcome& outcome)
{
    ChartLines lines;
    if (outcome.rows.isEmpty())
        return lines;
    const PlanRow& first = outcome.rows.front();
    lines.balances << QPointF(0, double(first.balance + first.principal));
    for (const PlanRow& row : outcome.rows) {
        lines.balances << QPointF(row.number, double(row.balance));
        if (!row.bonus && !row.repayment
            && (lines.instalments.isEmpty() || lines.instalments.back().y() != double(row.payment)))
            lines.instalments << QPointF(row.number - 1, double(row.payment));
    }
    lines.instalments << QPointF(outcome.rows.back().number,
                                 lines.instalments.isEmpty() ? 0.0 : lines.instalments.back().y());
    qint64 paid = outcome.costs - outcome.switchDifference;
    lines.paid << QPointF(0, double(paid));
    for (const PlanRow& row : outcome.rows) {
        paid += row.payment;
        lines.paid << QPointF(row.number, double(paid));
    }
    return lines;
}

void PaintPlanChart(QPainter& painter, const QRect& area, const QList<ChartedPlan>& plans, const QPalette& palette,
                    SecondPanel second)
{
    Panel balance;
    balance.title = QStringLiteral("残高");
    Panel monthly;
    monthly.title = QStringLiteral("毎月の返済額");
    Panel paid;
    paid.title = QStringLiteral("これまでの支払額（諸費用を含む）");
    int payments = 12;
    for (const ChartedPlan& plan : plans) {
        ChartLines lines = PlanChartLines(plan.outcome);
        if (!plan.outcome.rows.isEmpty())
            payments = std::max(payments, plan.outcome.rows.back().number);
        if (!lines.balances.isEmpty())
            balance.top = std::max(balance.top, qint64(lines.balances.front().y()));
        // The last payment's lump would flatten every step: the axis reaches
        // the largest instalment, and the lump runs off the top.
        monthly.top = std::max(monthly.top, std::max(plan.outcome.largestMonthly, plan.outcome.firstMonthly));
        balance.lines << lines.balances;
        monthly.lines << lines.instalments;
        if (!lines.paid.isEmpty())
            paid.top = std::max(paid.top, qint64(lines.paid.back().y()));
        paid.lines << lines.paid;
        if (plan.paidBackAt > 0)
            // The month its payments so far, costs included, are no more than A's.
            paid.marks << std::pair{plan.paidBackAt, plan.name + QStringLiteral("が取り戻す")};
    }
    const QFontMetrics metrics = painter.fontMetrics();
    const int legend = metrics.height() + 6;
    const QRect panels = area.adjusted(0, 0, 0, -legend);
    const int half = panels.width() / 2;
    PaintPanel(painter, QRect(panels.left(), panels.top(), half - 6, panels.height()), balance, plans, payments,
               palette);
    PaintPanel(painter, QRect(panels.left() + half + 6, panels.top(), half - 6, panels.height()),
               second == SecondPanel::PaidSoFar ? paid : monthly, plans, payments, palette);
    int x = area.left() + 8;
    const int y = area.bottom() - legend / 2;
    for (const ChartedPlan& plan : plans) {
        painter.setPen(QPen(plan.colour, 3));
        painter.drawLine(x, y, x + 24, y);
        painter.setPen(palette.color(QPalette::WindowText));
        painter.drawText(x + 30, y + metrics.ascent() / 2 - 1, plan.name);
        x += 40 + metrics.horizontalAdvance(plan.name) + 16;
    }
}

PlanChart::PlanChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("chart"));
    setMinimumHeight(240);
    setAccessibleName(QStringLiteral("残高と毎月の返済額のグラフ"));
}

void PlanChart::SetPlans(const QList<ChartedPlan>& plans, SecondPanel second)
{
    plans_ = plans;
    second_ = second;
    setAccessibleName(second == SecondPanel::PaidSoFar ? QStringLiteral("残高とこれまでの支払額のグラフ")
                                                       : QStringLiteral("残高と毎月の返済額のグラフ"));
    // What the lines show, in words, for a screen reader.
    QStringList said;
    for (const ChartedPlan& plan : plans)
        said << ChartSummary(plan.name, plan.outcome);
    setAccessibleDescription(said.join(u'\n'));
    update();
}

void PlanChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintPlanChart(painter, rect().adjusted(4, 4, -4, -4), plans_, palette(), second_);
}
