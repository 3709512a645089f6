// The chart window draws the schedule in the system's palette, light or
// dark: its background is the palette's, and its bars and line are there;
// where its parts fall as a user sees them: the balance line through each
// year's end, each year's two bars on the one span under it, the values on
// their grid lines and the years under their ends; and a schedule too
// large to chart said so.
#include "chartwindow.h"
#include "completedschedule.h"
#include "drawing.h"
#include "fonts.h"
#include "loan.h"
#include "loanyears.h"
#include "schedulecommand.h"

#include <gtest/gtest.h>

#include <climits>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QSet>
#include <QTest>

namespace {

// Runs the designed loan through the schedule and takes the chart's numbers from the completed
// result, so the picture is tested on computed rows and not on figures made up here.
ChartData DesignedChart()
{
    return ChartDataOf(ScheduleFor(DesignedLoan).completed);
}

QPalette Palette(QColor window, QColor base, QColor text)
{
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::WindowText, text);
    return palette;
}

TEST(ChartWindow, DrawsTheScheduleInTheSystemsPalette)
{
    // Window and Base differ in both palettes, so the background check below fails for a chart
    // that is filled with the window colour.
    const std::tuple<const char*, QPalette, bool> cases[] = {
        {"light", Palette(QColor(0xef, 0xef, 0xef), Qt::white, Qt::black), false},
        {"dark", Palette(QColor(0x30, 0x30, 0x30), QColor(0x24, 0x24, 0x24), QColor(0xee, 0xee, 0xee)), true},
    };
    for (const auto& [name, palette, dark] : cases) {
        SCOPED_TRACE(name);
        ChartWindow chart;
        chart.setPalette(palette);
        chart.setData(DesignedChart());
        const QImage image = chart.grab().toImage();
        const ChartColors colors = ScreenChartColors(palette);
        EXPECT_EQ(image.pixelColor(2, 2), palette.color(QPalette::Base));
        QSet<QRgb> seen;
        // Every second pixel in both directions is enough: a patch of two by two pixels or more is
        // sure to be hit.
        for (int y = 0; y < image.height(); y += 2) {
            for (int x = 0; x < image.width(); x += 2)
                seen.insert(image.pixel(x, y));
        }
        EXPECT_TRUE(seen.contains(colors.principal.rgb())) << "no principal bars";
        EXPECT_TRUE(seen.contains(colors.interest.rgb())) << "no interest bars";
        EXPECT_GT(seen.size(), 20) << "next to blank";
        // On the dark palette the bars must be lighter than their background, on the light one
        // they must not be.
        EXPECT_EQ(colors.principal.lightness() > colors.background.lightness(), dark);
    }
}

// A year whose balance grew repaid a negative principal: its bar goes below
// the axis, where the interest, stacked from the axis up, leaves it seen.
TEST(ChartWindow, DrawsANegativePrincipalBelowTheAxis)
{
    ChartData grown{1000000, {}};
    // The balance climbs by 100,000 a year, from 1,100,000 after year 1 to 2,000,000 after year
    // 10.
    for (int year = 1; year <= 10; ++year)
        grown.years.append({year, -100000, 300000, 1000000 + year * 100000.0});
    QImage image(600, 240, QImage::Format_RGB32);
    const ChartColors colors = PaperChartColors();
    QPainter painter(&image);
    PaintScheduleChart(painter, QRectF(image.rect()), grown, colors, QFont(), 1);
    painter.end();
    // Rows count downwards, so the largest y is the lowest point. A colour that is not found
    // leaves its -1.
    int lowestInterest = -1, lowestPrincipal = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = image.width() / 2; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colors.interest)
                lowestInterest = y;
            if (image.pixelColor(x, y) == colors.principal)
                lowestPrincipal = y;
        }
    }
    // Without this a chart with no interest bars would pass, as any principal pixel lies beyond
    // -1.
    ASSERT_GE(lowestInterest, 0);
    EXPECT_GT(lowestPrincipal, lowestInterest) << "the principal's bars below the interest's";
}

// Colours a pixel tells apart however smoothing blends them with white:
// each of the chart's parts in a primary or secondary colour.
const ChartColors Primaries{Qt::white,         QColor(255, 0, 0),   QColor(0, 255, 0),
                            QColor(0, 0, 255), QColor(255, 255, 0), QColor(255, 0, 255)};

// Over white or over the balance's filled area.
bool Words(QRgb p)
{
    return qRed(p) >= 250 && qGreen(p) < 200 && std::abs(qGreen(p) - qBlue(p)) < 50;
}
// Over white or over the balance's filled area.
bool GridLine(QRgb p)
{
    return qGreen(p) >= std::max(qRed(p), qBlue(p)) + 10 && std::abs(qRed(p) - qBlue(p)) <= 3;
}
bool Principal(QRgb p)
{
    return qBlue(p) >= 250 && std::abs(qRed(p) - qGreen(p)) <= 3 && qRed(p) < 230;
}
bool Interest(QRgb p)
{
    return qRed(p) >= 250 && qGreen(p) >= 250 && qBlue(p) < 230;
}
// The line itself, darker than the balance's filled area under it.
bool BalanceLine(QRgb p)
{
    return qRed(p) >= 250 && qBlue(p) >= 250 && qGreen(p) < 190;
}

// The chart drawn at `size` in the window's font, at the screen's density.
QImage Drawn(const ChartData& data, QSize size = {760, 300})
{
    const qreal ratio = qApp->devicePixelRatio();
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    PaintScheduleChart(painter, QRectF(QPointF(0, 0), QSizeF(size)), data, Primaries, QFont(ScheduleFont(), &image), 1);
    return image;
}

// One plot as the eye finds it: its frame from its two axes and its grid's
// top line; its values' and its years' words.
struct SeenPlot {
    QRect frame;
    QList<drawing::Run> grid;
    QList<drawing::Run> values;
    QList<drawing::Run> yearColumns;
    QList<drawing::Run> titleRows;
    double X(double year, int years) const { return frame.left() + frame.width() * year / years; }
};

SeenPlot See(const QImage& image, const QRect& half, int line)
{
    SeenPlot seen;
    // The value axis: the one column of words from the frame's top to its foot.
    const QList<drawing::Run> axis = drawing::Columns(image, half, Words, half.height() / 2);
    // Most of a line may lie behind the bars.
    seen.grid = drawing::Rows(image, half, GridLine, half.width() / 10);
    if (axis.size() != 1 || seen.grid.isEmpty())
        return seen;
    const int x = int(axis[0].Middle());
    const QRect axisExtent = drawing::Bounds(image, QRect(x, half.top(), 1, half.height()), Words);
    const int right = drawing::Bounds(image, QRect(x, seen.grid.front().first, half.right() - x, 1), GridLine).right();
    seen.frame = QRect(QPoint(x, axisExtent.top()), QPoint(right, axisExtent.bottom()));
    const QList<drawing::Run> bottom{{seen.frame.bottom() - 1, seen.frame.bottom() + 1}};
    const QList<drawing::Run> left{axis};
    seen.values =
        drawing::Rows(image, QRect(half.left(), 0, left.front().first - half.left() - 1, image.height()), Words);
    const QRect under(seen.frame.left() + 2, bottom.back().last + 2, half.right() - seen.frame.left() - 2,
                      image.height() - bottom.back().last - 2);
    const QList<drawing::Run> yearLine = drawing::Rows(image, under, Words);
    if (yearLine.size() == 1)
        seen.yearColumns = drawing::Columns(
            image, QRect(under.left(), yearLine[0].first, under.width(), yearLine[0].last + 1 - yearLine[0].first),
            Words, 1, line / 2);
    seen.titleRows =
        drawing::Rows(image, QRect(seen.frame.left() + 2, 0, seen.frame.width() / 3, seen.frame.top() - 1), Words);
    return seen;
}

// Each plot's values on their grid lines, the axis's 0 on the axis, the
// title above, a year every 10 under its end.
void ExpectAxes(const SeenPlot& plot, int years, int line)
{
    ASSERT_EQ(plot.values.size(), plot.grid.size() + 1) << "a value on each grid line and on the axis";
    for (qsizetype g = 0; g < plot.grid.size(); ++g)
        EXPECT_NEAR(plot.values[g].Middle(), plot.grid[g].Middle(), line / 4.0) << "value " << g;
    EXPECT_NEAR(plot.values.back().Middle(), plot.frame.bottom(), line / 4.0) << "the axis's value";
    ASSERT_EQ(plot.titleRows.size(), 1);
    EXPECT_LT(plot.titleRows[0].last, plot.frame.top() - line / 4) << "the title above the top value";
    ASSERT_EQ(plot.yearColumns.size(), years / 10);
    for (qsizetype y = 0; y < plot.yearColumns.size(); ++y)
        EXPECT_NEAR(plot.yearColumns[y].Middle(), plot.X(10.0 * (y + 1), years), line / 3.0) << "year " << y;
}

TEST(ChartWindow, DrawnEachPartInItsPlace)
{
    const ChartData data = DesignedChart();
    const int years = int(data.years.size());
    ASSERT_GE(years, 30);
    const QImage image = Drawn(data);
    const qreal ratio = image.devicePixelRatio();
    const int line = int(QFontMetrics(ScheduleFont()).height() * ratio);
    const int half = image.width() / 2;

    SCOPED_TRACE("残高の推移");
    const SeenPlot balance = See(image, QRect(0, 0, half, image.height()), line);
    ASSERT_GT(balance.frame.width(), half / 2);
    ExpectAxes(balance, years, line);
    // The line from the starting balance through each year's end, the
    // value axis from 0 at the frame's foot.
    // The line's core in a column: its darkest rows, where smoothing has
    // not blended it with the white above or the filled area below.
    const auto lineAt = [&](double year) {
        const int x = int(std::lround(balance.X(year, years)));
        const QRect column(x, balance.frame.top() - 2, 1, balance.frame.height() + 4);
        int darkest = 256;
        for (int y = column.top(); y <= column.bottom(); ++y)
            if (BalanceLine(image.pixel(x, y)))
                darkest = std::min(darkest, qGreen(image.pixel(x, y)));
        return drawing::Rows(
            image, column, [&](QRgb p) { return BalanceLine(p) && qGreen(p) <= darkest + 10; }, 1, int(2 * ratio));
    };
    // Straight between the year ends: at the middle of the column looked
    // at, the balance that far between them.
    const auto endOf = [&](int year) { return year == 0 ? data.startingBalance : data.years[year - 1].endBalance; };
    const auto valueAt = [&](double year) {
        const double seen =
            (std::lround(balance.X(year, years)) + 0.5 - balance.frame.left()) * years / balance.frame.width();
        const int before = std::clamp(int(std::floor(seen)), 0, years - 1);
        return endOf(before) + (endOf(before + 1) - endOf(before)) * (seen - before);
    };
    // Where it is drawn, fitted to the balances as a straight scale: each
    // point on it, and the scale's 0 on the frame's foot.
    QList<std::pair<double, double>> seen; // (balance, row)
    for (double y = 0.5; y < years; y += 0.5) {
        const QList<drawing::Run> at = lineAt(y);
        ASSERT_EQ(at.size(), 1) << "the balance line at year " << y;
        seen << std::pair{valueAt(y), at[0].Middle()};
    }
    double sv = 0, sr = 0, svv = 0, svr = 0;
    for (const auto& [v, r] : seen) {
        sv += v;
        sr += r;
        svv += v * v;
        svr += v * r;
    }
    const double n = double(seen.size());
    const double perYen = (n * svr - sv * sr) / (n * svv - sv * sv);
    const double zero = (sr - perYen * sv) / n;
    EXPECT_NEAR(zero, balance.frame.bottom(), 3 * ratio) << "the balance's 0 on the axis";
    EXPECT_LT(perYen, 0) << "larger balances higher";
    for (qsizetype i = 0; i < seen.size(); ++i) {
        // A pixel's doubt about the column moves a steep line by its slope.
        const double y = 0.5 * double(i + 1);
        const double slope =
            std::abs(perYen * (valueAt(y + 0.1) - valueAt(y - 0.1))) / (0.2 * balance.frame.width() / years);
        EXPECT_NEAR(seen[i].second, zero + perYen * seen[i].first, ratio * (1 + slope)) << "year " << y;
    }

    SCOPED_TRACE("年ごとの返済額");
    const SeenPlot payments = See(image, QRect(half, 0, image.width() - half, image.height()), line);
    ASSERT_GT(payments.frame.width(), half / 2);
    ExpectAxes(payments, years, line);
    // Above the plot at its right, the legend: each colour's box, then its
    // word, level with it.
    const QRect above(half, 0, image.width() - half, payments.frame.top() - 1);
    const QRect principalBox = drawing::Bounds(image, above, Principal);
    const QRect interestBox = drawing::Bounds(image, above, Interest);
    ASSERT_FALSE(principalBox.isEmpty());
    ASSERT_FALSE(interestBox.isEmpty());
    EXPECT_LT(principalBox.right(), interestBox.left());
    for (const auto& [box, next] :
         {std::pair{principalBox, interestBox.left()}, std::pair{interestBox, image.width()}}) {
        const QRect word =
            drawing::Bounds(image, QRect(box.right() + 1, 0, next - box.right() - 1, payments.frame.top() - 1), Words);
        ASSERT_FALSE(word.isEmpty()) << "a word after each box";
        EXPECT_LT(word.left() - box.right(), line / 2);
        EXPECT_NEAR(word.center().y(), box.center().y(), line / 4.0);
    }
    // Each year's principal and interest on the one span between its
    // start and its end.
    const QRect bars(payments.frame.left() + 2, payments.frame.top() + 1, payments.frame.width() - 2,
                     payments.frame.height() - 2);
    // A last year of a few hundred yen stands less than a pixel high.
    double largest = 0;
    for (const LoanYear& year : data.years)
        largest = std::max(largest, year.principal + year.interest);
    const auto column = [&](double year, const drawing::Looked& looked) {
        const int x = int(std::floor(payments.X(year, years)));
        return drawing::Count(image, QRect(x, bars.top(), 1, bars.height()), looked);
    };
    for (int y = 0; y < years; ++y) {
        const LoanYear& year = data.years[y];
        const int principal = column(y + 0.5, Principal);
        if (year.principal > largest / 50) {
            EXPECT_GT(principal, 0) << "year " << y + 1 << "'s principal in the middle of its span";
        }
        if (year.interest > largest / 50) {
            EXPECT_GT(column(y + 0.5, Interest), 0) << "year " << y + 1 << "'s interest over it";
        }
        // Between two years, a gap: a column near their boundary that no
        // bar covers whole.
        if (y > 0 && year.principal > largest / 50) {
            const auto whole = [](QRgb p) { return Principal(p) && qRed(p) < 20; };
            const int x = int(std::floor(payments.X(y, years)));
            int least = INT_MAX;
            for (int c = x - int(ratio); c <= x + int(ratio); ++c)
                least = std::min(least, drawing::Count(image, QRect(c, bars.top(), 1, bars.height()), whole));
            EXPECT_EQ(least, 0) << "the gap before year " << y + 1;
        }
    }
    // Every bar within the frame.
    const QRect drawn = drawing::Bounds(image, bars.adjusted(-int(4 * ratio), 0, int(4 * ratio), 0), Principal);
    EXPECT_GE(drawn.left(), payments.frame.left());
    EXPECT_LE(drawn.right(), payments.frame.right());
}

// From 1E+15 yen the axes would write amounts in exponents: no chart, and
// the words that say why, across the middle.
TEST(ChartWindow, DrawnTooLargeASchedulesWords)
{
    ChartData data = DesignedChart();
    for (const double large : {1e15, -1e15}) {
        for (const auto field : {&LoanYear::principal, &LoanYear::interest, &LoanYear::endBalance}) {
            ChartData tooLarge = data;
            tooLarge.years[3].*field = large;
            const QImage image = Drawn(tooLarge);
            EXPECT_EQ(drawing::Count(image, image.rect(), Principal), 0);
            EXPECT_EQ(drawing::Count(image, image.rect(), BalanceLine), 0);
            const QRect words = drawing::Bounds(image, image.rect(), Words);
            EXPECT_NEAR(words.center().y(), image.height() / 2, 2 * image.devicePixelRatio());
            EXPECT_GT(words.width(), image.width() / 4);
        }
    }
    ChartData startsTooLarge = data;
    startsTooLarge.startingBalance = 2e15;
    const QImage tooLarge = Drawn(startsTooLarge);
    EXPECT_EQ(drawing::Count(tooLarge, tooLarge.rect(), BalanceLine), 0);
    // Just below it, charted.
    data.years[3].interest = 9e14;
    const QImage charted = Drawn(data);
    EXPECT_GT(drawing::Count(charted, charted.rect(), Principal), 0);
}

} // namespace
