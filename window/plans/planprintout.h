#pragma once

#include "comparison.h"

#include <QDate>
#include <QString>

class QPagedPaintDevice;

// The plans of the comparison that have figures, on paper: page 1 their terms, their figures side by side and
// the chart; then each plan's schedule, a page holding one plan's rows
// only, under column headings; "n / N" at the foot of every page. Gives the
// number of pages, 0 when the device would not start.
int PrintPlans(QPagedPaintDevice& device, const Comparison& comparison, const QDate& madeOn);

// Writes the printout as a PDF file, whole or not at all.
bool SavePlansPdf(const QString& path, const Comparison& comparison, const QDate& madeOn);
