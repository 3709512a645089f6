#pragma once

#include "comparison.h"
#include "planoutcome.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QWidget>

class QPainter;

// A plan as the chart draws it.
struct ChartedPlan {
    QString name;
    QColor colour;
    PlanOutcome outcome;
    // The payment after which its costs are paid back against plan A; 0
    // for none, or for A.
    int paidBackAt = 0;
};

// The colour of plan A, B or C, for a light or a dark background.
QColor PlanColour(int plan, bool dark);

// A plan of the comparison that has figures, as the chart draws it: in its
// colour, with the payment after which its costs are paid back.
ChartedPlan ChartedOf(const Comparison& comparison, int column, bool dark);

// Each plan of the comparison that has figures, so.
QList<ChartedPlan> ChartedPlans(const Comparison& comparison, bool dark);

// What the chart draws of a plan, in (payment number, yen) points: its
// balance after every line, from the loan at 0; and its monthly payment as
// steps, a point where it changes (the bonus payments and repayments
// aside), and one at the last payment.
struct ChartLines {
    QList<QPointF> balances;
    QList<QPointF> instalments;
    // What it has paid so far, its costs (less what it lent beyond) at 0.
    QList<QPointF> paid;
};
ChartLines PlanChartLines(const PlanOutcome& outcome);

// Two panels side by side: each plan's balance over the years, and its
// monthly payment (the bonus months and repayments aside), a step where it
// changes, or what it has paid so far with a mark where a plan's costs are
// paid back; with a legend. The colours of text and lines come from the
// palette.
void PaintPlanChart(QPainter& painter, const QRect& area, const QList<ChartedPlan>& plans, const QPalette& palette,
                    SecondPanel second = SecondPanel::Instalments);

class PlanChart : public QWidget {
    Q_OBJECT

public:
    explicit PlanChart(QWidget* parent = nullptr);

    void SetPlans(const QList<ChartedPlan>& plans, SecondPanel second = SecondPanel::Instalments);
    SecondPanel Second() const { return second_; }
    const QList<ChartedPlan>& Plans() const { return plans_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<ChartedPlan> plans_;
    SecondPanel second_ = SecondPanel::Instalments;
};
