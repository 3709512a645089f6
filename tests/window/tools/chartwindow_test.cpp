// The chart window draws the schedule in the system's palette, light or
// dark: its background is the palette's, and its bars and line are there.
#include "chartwindow.h"
#include "completedschedule.h"
#include "loan.h"
#include "loanyears.h"
#include "schedulecommand.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPalette>
#include <QSet>
#include <QTest>

namespace {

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
        for (int y = 0; y < image.height(); y += 2) {
            for (int x = 0; x < image.width(); x += 2)
                seen.insert(image.pixel(x, y));
        }
        EXPECT_TRUE(seen.contains(colors.principal.rgb())) << "no principal bars";
        EXPECT_TRUE(seen.contains(colors.interest.rgb())) << "no interest bars";
        EXPECT_GT(seen.size(), 20) << "next to blank";
        EXPECT_EQ(colors.principal.lightness() > colors.background.lightness(), dark);
    }
}

} // namespace
