#include "planschedulewindow.h"

#include "planrows.h"
#include "programname.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

PlanScheduleWindow::PlanScheduleWindow(QWidget* owner)
    : ToolWindow(QStringLiteral("planSchedule"), QStringLiteral("返済予定表"), owner)
{
    auto* layout = new QVBoxLayout(this);
    table_ = new QTableWidget(0, int(PlanScheduleHeadings().size()));
    table_->setObjectName(QStringLiteral("rows"));
    table_->setHorizontalHeaderLabels(PlanScheduleHeadings());
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setAlternatingRowColors(true);
    layout->addWidget(table_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CreateCloseButton());
    layout->addLayout(buttons);
    resize(820, 560);
}

void PlanScheduleWindow::SetSchedule(const QString& plan, const PlanOutcome& outcome)
{
    setWindowTitle(ToolTitle(QStringLiteral("プラン%1の返済予定表").arg(plan)));
    table_->setRowCount(int(outcome.rows.size()));
    for (int r = 0; r < outcome.rows.size(); ++r) {
        const QStringList cells = PlanRowTexts(outcome.rows[r]);
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(c == 1 || c == 8 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(r, c, item);
        }
    }
    table_->resizeColumnsToContents();
}
