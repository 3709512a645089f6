#pragma once

#include "loanyears.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>

class QPainter;
class QPalette;

// The colours the chart is drawn in.
struct ChartColors {
    QColor background;
    QColor text;
    QColor grid;
    QColor principal;
    QColor interest;
    QColor balance;
};

// On the screen, after the system's palette, light or dark.
ChartColors ScreenChartColors(const QPalette& palette);
// On white paper.
ChartColors PaperChartColors();

// What the chart shows of a schedule: the balance at the start and at each
// year's end, and each year's principal and interest.
struct ChartData {
    double startingBalance = 0;
    QList<LoanYear> years;
};

struct CompletedSchedule;
ChartData ChartDataOf(const CompletedSchedule& schedule);

// Draws, side by side in `area`, the balance over the term and each year's
// payments as principal and interest stacked. `font` is the labels' font for
// the painter's device; `unit` is the size of a point in the painter's
// coordinates, for lines and gaps.
void PaintScheduleChart(QPainter& painter, const QRectF& area, const ChartData& data, const ChartColors& colors,
                        const QFont& font, qreal unit);
