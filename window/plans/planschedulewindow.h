#pragma once

#include "planoutcome.h"
#include "toolwindow.h"

class QTableWidget;
class QTabWidget;

// One plan's schedule in two tables: by payment (回数, 返済日, 金利, 返済額,
// うち元金, うち利息, 未払利息, 残高, and what each line is: ボーナス,
// 繰上返済), and by year (返済額, うち利息, 年末残高, and 住宅ローン控除 where
// the plan counts it).
class PlanScheduleWindow : public ToolWindow {
    Q_OBJECT

public:
    explicit PlanScheduleWindow(QWidget* owner = nullptr);

    void SetSchedule(const QString& plan, const PlanOutcome& outcome);
    QTableWidget& table() { return *table_; }
    QTableWidget& years() { return *years_; }
    QTabWidget& tabs() { return *tabs_; }

signals:
    // 「年ごとを CSV に保存…」 was pressed.
    void yearsCsvRequested();

private:
    QTabWidget* tabs_;
    QTableWidget* table_;
    QTableWidget* years_;
};
