// The chart window draws the schedule in the system's palette, light or
// dark: its background is the palette's, and its bars and line are there.
#include "chartwindow.h"
#include "completedschedule.h"
#include "loan.h"
#include "loanyears.h"
#include "schedulecommand.h"

#include <gtest/gtest.h>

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

} // namespace
