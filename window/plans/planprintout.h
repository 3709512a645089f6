#pragma once

#include "plan.h"
#include "planchart.h"

#include <QDate>
#include <QList>
#include <QString>

class QPagedPaintDevice;

// A plan as the printout shows it.
struct PrintedPlan {
    QString name;
    Plan plan;
    ChartedPlan charted;
};

// The plans on paper: page 1 their terms, their figures side by side and
// the chart; then each plan's schedule, a page holding one plan's rows
// only, under column headings; "n / N" at the foot of every page. Gives the
// number of pages, 0 when the device would not start.
int PrintPlans(QPagedPaintDevice& device, const QList<PrintedPlan>& plans, const QDate& madeOn);

// Writes the printout as a PDF file, whole or not at all.
bool SavePlansPdf(const QString& path, const QList<PrintedPlan>& plans, const QDate& madeOn);
