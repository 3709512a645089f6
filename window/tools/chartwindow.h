#pragma once

#include "schedulechart.h"
#include "toolwindow.h"

class QLabel;

// The schedule as a chart, in a small window of its own: the balance over
// the term, and each year's principal and interest, drawn in the system's
// palette at the screen's ratio. A line above the chart says where the
// schedule was cut short, or that the form shows a schedule no more.
class ChartWindow : public ToolWindow {
    Q_OBJECT

public:
    explicit ChartWindow(QWidget* owner = nullptr);

    // The schedule to draw.
    void setSchedule(const CompletedSchedule& schedule);
    // Keeps the drawing, marked as the schedule that was.
    void MarkOutdated();
    // The form's schedule, or the drawing marked outdated where it has none.
    void FollowForm(const FormNow& now) override;

    void setData(const ChartData& data);
    const ChartData& data() const;

private:
    class Chart;
    Chart* chart_;
    QLabel* notice_;
};
