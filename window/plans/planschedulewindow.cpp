#include "planschedulewindow.h"

#include "planrows.h"
#include "programname.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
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
    // As many rows in view as the screen has room for.
    ResizeWithin({960, 640});
}

void PlanScheduleWindow::SetSchedule(const QString& plan, const PlanOutcome& outcome)
{
    setWindowTitle(ToolTitle(QStringLiteral("プラン%1の返済予定表").arg(plan)));
    // The rows, then the totals at the foot, in bold.
    table_->setRowCount(int(outcome.rows.size()) + 1);
    QFont bold = table_->font();
    bold.setBold(true);
    for (int r = 0; r <= outcome.rows.size(); ++r) {
        const bool foot = r == outcome.rows.size();
        const QStringList cells = foot ? PlanTotalsTexts(outcome) : PlanRowTexts(outcome.rows[r]);
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(c == 1 || c == 8 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
            if (foot)
                item->setFont(bold);
            table_->setItem(r, c, item);
        }
    }
    // Stretched over the window's width, but never narrower than the texts.
    QHeaderView* header = table_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    const int least = header->length();
    header->setSectionResizeMode(QHeaderView::Stretch);
    table_->setMinimumWidth(least + 2 * table_->frameWidth()
                            + table_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table_));
}
