#pragma once

#include "planoutcome.h"
#include "toolwindow.h"

class QTableWidget;

// One plan's schedule in a table: 回数, 返済日, 金利, 返済額, うち元金, うち利息,
// 未払利息, 残高, and what each line is (ボーナス, 繰上返済).
class PlanScheduleWindow : public ToolWindow {
    Q_OBJECT

public:
    explicit PlanScheduleWindow(QWidget* owner = nullptr);

    void SetSchedule(const QString& plan, const PlanOutcome& outcome);
    QTableWidget& table() { return *table_; }

private:
    QTableWidget* table_;
};
