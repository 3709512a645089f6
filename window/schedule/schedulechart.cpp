/*
 * Draws a loan's chart with two plots side by side: the balance over the years as a line, and each
 * year's principal and interest as stacked bars. ChartDataOf turns a schedule into yearly figures,
 * and PaintScheduleChart paints them into any area with the colours, font and unit it is given, so
 * screen and paper share the same drawing. It first lets CanDraw turn away amounts the axes cannot
 * handle. Each plot then finds its range of values, has MakePlot turn it into a frame and scale,
 * calls PaintAxes, and places its shapes with Plot's X and Y.
 */
#include "schedulechart.h"

#include "completedschedule.h"
#include "palette.h"
#include "yen.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace {

// A step of 1, 2 or 5 times a power of ten that cuts `span` into at most
// `most` parts.
double NiceStep(double span, int most)
{
    // `span` must be above zero, or the logarithm has no usable value. A span of 30,000,000 in at
    // most 4 parts gives rough 7,500,000 and power 1,000,000; 1, 2 and 5 times that are too small,
    // so the step is 10,000,000 and makes 3 parts.
    const double rough = span / most;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * power >= rough)
            return factor * power;
    }
    // Reached only if rounding in the logarithm leaves power a little too small.
    return 10 * power;
}

// One plot's frame: the values' range on the left axis, the years along
// the bottom.
struct Plot {
    QRectF frame; // where the values are drawn
    double low = 0;
    double high = 1;
    double step = 1;
    int years = 1;

    // Year 0 is the left edge and `years` the right one, so year n covers X(n - 1) to X(n).
    // MakePlot keeps years at 1 or more and high above low, so neither X nor Y divides by zero.
    qreal X(double year) const { return frame.left() + frame.width() * year / years; }
    qreal Y(double value) const { return frame.bottom() - frame.height() * (value - low) / (high - low); }
};

Plot MakePlot(const QRectF& area, double low, double high, int years, const QFontMetricsF& metrics, qreal unit)
{
    Plot plot;
    // Zero is always within the range, as the bars and the filled area are drawn from it.
    low = std::min(low, 0.0);
    high = std::max(high, 0.0);
    // When every amount is zero the range becomes 0 to 10,000, which gives a step of 5,000.
    if (!(high > low))
        high = low + 10000;
    plot.step = NiceStep(high - low, 4);
    // Both ends move outwards to whole steps, so zero falls on a grid line. From -1,200,000 to
    // 36,000,000 the step is 10,000,000 and the axis runs from -10,000,000 to 40,000,000: five
    // parts, though NiceStep was asked for four.
    plot.low = std::floor(low / plot.step) * plot.step;
    plot.high = std::ceil(high / plot.step) * plot.step;
    plot.years = std::max(years, 1);
    // PaintAxes must choose the decimals by the same rule, because the room for the labels is
    // measured from these texts.
    const int decimals = plot.step < 10000 ? 1 : 0;
    qreal labelWidth = 0;
    // The extra half step keeps the top label from being lost to rounding errors that build up in
    // `value`.
    for (double value = plot.low; value <= plot.high + plot.step / 2; value += plot.step)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(ManYen(value, decimals)));
    const qreal line = metrics.height();
    // Leaves 1.6 lines above for the title and as much below for the years; PaintAxes and the
    // legend count on the same 1.6.
    plot.frame = QRectF(area.left() + labelWidth + 4 * unit, area.top() + 1.6 * line,
                        area.width() - labelWidth - 10 * unit, area.height() - 3.2 * line);
    return plot;
}

void PaintAxes(QPainter& painter, const Plot& plot, const QString& title, const ChartColors& colors,
               const QFontMetricsF& metrics, qreal unit)
{
    const qreal line = metrics.height();
    painter.setPen(colors.text);
    painter.drawText(QRectF(plot.frame.left(), plot.frame.top() - 1.6 * line, plot.frame.width(), line),
                     Qt::AlignLeft | Qt::AlignVCenter, title);
    const int decimals = plot.step < 10000 ? 1 : 0;
    for (double value = plot.low; value <= plot.high + plot.step / 2; value += plot.step) {
        const qreal y = plot.Y(value);
        painter.setPen(QPen(colors.grid, 0.5 * unit));
        painter.drawLine(QPointF(plot.frame.left(), y), QPointF(plot.frame.right(), y));
        painter.setPen(colors.text);
        painter.drawText(QRectF(plot.frame.left() - 200 * unit, y - line / 2, 200 * unit - 3 * unit, line),
                         Qt::AlignRight | Qt::AlignVCenter, ManYen(value, decimals));
    }
    // 35 years give a step of 10, and so labels at 10, 20 and 30. For 3 years NiceStep returns
    // 0.5; without the minimum of 1 it would become 0 as an int and the loop would never end.
    const int yearStep = int(std::max(1.0, NiceStep(plot.years, 6)));
    for (int year = yearStep; year <= plot.years; year += yearStep) { // 0 would meet the value axis's 0
        const qreal x = plot.X(year);
        painter.setPen(colors.text);
        painter.drawText(QRectF(x - 40 * unit, plot.frame.bottom() + 2 * unit, 80 * unit, line), Qt::AlignHCenter,
                         QStringLiteral("%1年").arg(year));
    }
    // Drawn last, over the grid lines. The horizontal line lies at the lowest value, which is
    // below zero when the plot has negative amounts.
    painter.setPen(QPen(colors.text, 0.75 * unit));
    painter.drawLine(plot.frame.bottomLeft(), plot.frame.bottomRight());
    painter.drawLine(plot.frame.bottomLeft(), plot.frame.topLeft());
}

void PaintBalance(QPainter& painter, const QRectF& area, const ChartData& data, const ChartColors& colors,
                  const QFontMetricsF& metrics, qreal unit)
{
    double low = data.startingBalance;
    double high = data.startingBalance;
    for (const LoanYear& year : data.years) {
        low = std::min(low, year.endBalance);
        high = std::max(high, year.endBalance);
    }
    const Plot plot = MakePlot(area, low, high, int(data.years.size()), metrics, unit);
    PaintAxes(painter, plot, QStringLiteral("残高の推移"), colors, metrics, unit);
    // The line starts at year 0 with the starting balance, then takes one point at the end of each
    // year.
    QPainterPath path(QPointF(plot.X(0), plot.Y(data.startingBalance)));
    for (const LoanYear& year : data.years)
        path.lineTo(plot.X(year.year), plot.Y(year.endBalance));
    // A copy is closed for the fill, so that the outline drawn later has no edges down to the
    // axis. It closes along zero and not the frame's bottom, so a negative balance is filled up
    // towards zero. This relies on the years being numbered from 1 to their count.
    QPainterPath filled = path;
    filled.lineTo(plot.X(data.years.size()), plot.Y(0));
    filled.lineTo(plot.X(0), plot.Y(0));
    QColor fill = colors.balance;
    fill.setAlphaF(0.18f);
    painter.fillPath(filled, fill);
    painter.setPen(QPen(colors.balance, 1.5 * unit));
    painter.drawPath(path);
}

void PaintLegend(QPainter& painter, QPointF at, const ChartColors& colors, const QFontMetricsF& metrics, qreal unit)
{
    const qreal box = metrics.ascent() * 0.8;
    for (const auto& [name, colour] :
         {std::pair{QStringLiteral("元金"), colors.principal}, std::pair{QStringLiteral("利息"), colors.interest}}) {
        painter.fillRect(QRectF(at.x(), at.y() + (metrics.height() - box) / 2, box, box), colour);
        painter.setPen(colors.text);
        painter.drawText(QPointF(at.x() + box + 3 * unit, at.y() + metrics.ascent()), name);
        // `at` is a copy, moved right past the box and the name to where the next entry starts.
        at.rx() += box + 6 * unit + metrics.horizontalAdvance(name) + 6 * unit;
    }
}

void PaintYearlyPayments(QPainter& painter, const QRectF& area, const ChartData& data, const ChartColors& colors,
                         const QFontMetricsF& metrics, qreal unit)
{
    // Interest stands on the principal repaid, or on the axis where the
    // principal is negative (the balance grew) and goes below it.
    const auto interestBase = [](const LoanYear& year) { return std::max(year.principal, 0.0); };
    double low = 0;
    double high = 0;
    for (const LoanYear& year : data.years) {
        // Principal and interest are included on their own so that negative ones still fit in the
        // plot.
        low = std::min({low, year.principal, year.interest});
        high = std::max({high, interestBase(year) + year.interest, year.principal});
    }
    const Plot plot = MakePlot(area, low, high, int(data.years.size()), metrics, unit);
    PaintAxes(painter, plot, QStringLiteral("年ごとの返済額"), colors, metrics, unit);
    const qreal width = plot.frame.width() / plot.years;
    // A fifth of a year's width, but no more than 2 units, so bars stay visible in long loans and
    // do not drift apart in short ones.
    const qreal gap = std::min(width * 0.2, 2 * unit);
    for (const LoanYear& year : data.years) {
        const qreal left = plot.X(year.year - 1) + gap / 2;
        const double base = interestBase(year);
        // With principal 600,000 and interest 300,000, the principal bar runs from 0 to 600,000
        // and the interest bar from there to 900,000. With principal -50,000 the first hangs below
        // zero and the interest starts at zero; normalized() turns such an upside-down rectangle
        // the right way up.
        painter.fillRect(
            QRectF(QPointF(left, plot.Y(year.principal)), QPointF(left + width - gap, plot.Y(0))).normalized(),
            colors.principal);
        painter.fillRect(
            QRectF(QPointF(left, plot.Y(base + year.interest)), QPointF(left + width - gap, plot.Y(base))).normalized(),
            colors.interest);
    }
    // The 30 units stand for the boxes and gaps, which are not measured, so a change to the
    // spacing in PaintLegend may need one here.
    const qreal legendWidth = metrics.horizontalAdvance(QStringLiteral("元金利息")) + 30 * unit;
    PaintLegend(painter, QPointF(plot.frame.right() - legendWidth, plot.frame.top() - 1.6 * metrics.height()), colors,
                metrics, unit);
}

// Amounts the axes can label: finite, and below 1E+15 yen, where the program
// writes whole numbers in plain digits.
bool CanDraw(const ChartData& data)
{
    const auto fits = [](double amount) { return std::isfinite(amount) && std::fabs(amount) < 1e15; };
    // The sum is checked as well because the bars are stacked: 6E+14 of each passes alone but
    // reaches 1.2E+15 together.
    return fits(data.startingBalance) && std::all_of(data.years.begin(), data.years.end(), [&](const LoanYear& year) {
               return fits(year.principal) && fits(year.interest) && fits(year.principal + year.interest)
                   && fits(year.endBalance);
           });
}

} // namespace

ChartData ChartDataOf(const CompletedSchedule& schedule)
{
    return {StartingBalance(schedule.rows), YearsOf(schedule.rows)};
}

ChartColors ScreenChartColors(const QPalette& palette)
{
    const bool dark = IsDark(palette);
    QColor grid = palette.color(QPalette::Text);
    // The grid is the text colour at a fifth of its strength, so it suits light and dark palettes
    // alike.
    grid.setAlphaF(0.2f);
    return {palette.color(QPalette::Base),
            palette.color(QPalette::Text),
            grid,
            dark ? QColor(0x6c, 0xa8, 0xe8) : QColor(0x2a, 0x5d, 0xa8),
            dark ? QColor(0xf0, 0xa2, 0x5a) : QColor(0xe0, 0x7b, 0x28),
            dark ? QColor(0x6c, 0xa8, 0xe8) : QColor(0x2a, 0x5d, 0xa8)};
}

// Takes no palette, so a dark theme on screen does not change what goes on paper.
ChartColors PaperChartColors()
{
    return {Qt::white,
            Qt::black,
            QColor(0xc8, 0xc8, 0xc8),
            QColor(0x2a, 0x5d, 0xa8),
            QColor(0xe0, 0x7b, 0x28),
            QColor(0x2a, 0x5d, 0xa8)};
}

void PaintScheduleChart(QPainter& painter, const QRectF& area, const ChartData& data, const ChartColors& colors,
                        const QFont& font, qreal unit)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    painter.fillRect(area, colors.background);
    // Measured for the painter's own device, so that text widths hold at a printer's resolution as
    // well as on screen.
    const QFontMetricsF metrics(font, painter.device());
    // Has to precede the plots: infinite or undefined amounts would leave NiceStep and the axis
    // loops without a usable step.
    if (!CanDraw(data)) {
        painter.setPen(colors.text);
        painter.drawText(area, Qt::AlignCenter, QStringLiteral("この返済票の金額は、グラフに描けない大きさです。"));
        painter.restore();
        return;
    }
    const qreal gap = 16 * unit;
    // An area 1000 wide with unit 1 gives two plots of 492 with 16 between them.
    const qreal half = (area.width() - gap) / 2;
    PaintBalance(painter, QRectF(area.left(), area.top(), half, area.height()), data, colors, metrics, unit);
    PaintYearlyPayments(painter, QRectF(area.left() + half + gap, area.top(), half, area.height()), data, colors,
                        metrics, unit);
    painter.restore();
}
