#include "planschedulewindow.h"

#include "planrows.h"
#include "planyears.h"
#include "programname.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <functional>

namespace {

QTableWidget* Table(const QString& name, const QString& spoken)
{
    auto* table = new QTableWidget;
    table->setObjectName(name);
    table->setAccessibleName(spoken);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setAlternatingRowColors(true);
    return table;
}

// `lines` under `headings`, each cell aligned as `alignment` says, the
// last line in bold where `foot`.
void Fill(QTableWidget& table, const QStringList& headings, const QList<QStringList>& lines, bool foot,
          const std::function<Qt::Alignment(int)>& alignment)
{
    table.clear();
    table.setColumnCount(int(headings.size()));
    table.setHorizontalHeaderLabels(headings);
    table.setRowCount(int(lines.size()));
    QFont bold = table.font();
    bold.setBold(true);
    for (int r = 0; r < lines.size(); ++r)
        for (int c = 0; c < lines[r].size(); ++c) {
            auto* item = new QTableWidgetItem(lines[r][c]);
            item->setTextAlignment(alignment(c));
            if (foot && r + 1 == lines.size())
                item->setFont(bold);
            table.setItem(r, c, item);
        }
}

// Each column as wide as its texts, the last taking what the window has
// beyond them, and the table never narrower than the texts. Stretching
// every column alike would cut the widest texts where the window is narrow.
void FitColumns(QTableWidget& table)
{
    QHeaderView* header = table.horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setStretchLastSection(true);
    table.setMinimumWidth(header->length() + 2 * table.frameWidth()
                          + table.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &table));
}

} // namespace

PlanScheduleWindow::PlanScheduleWindow(QWidget* owner)
    : ToolWindow(QStringLiteral("planSchedule"), QStringLiteral("返済予定表"), owner), tabs_(new QTabWidget),
      table_(Table(QStringLiteral("rows"), QStringLiteral("回ごとの返済予定表"))),
      years_(Table(QStringLiteral("years"), QStringLiteral("年ごとの返済と住宅ローン控除")))
{
    auto* layout = new QVBoxLayout(this);
    tabs_->setObjectName(QStringLiteral("views"));
    tabs_->addTab(table_, QStringLiteral("回ごと(&1)"));
    tabs_->addTab(years_, QStringLiteral("年ごと(&2)"));
    connect(tabs_, &QTabWidget::currentChanged, this,
            [this] { FitColumns(*static_cast<QTableWidget*>(tabs_->currentWidget())); });
    layout->addWidget(tabs_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* saveYears = new QPushButton(QStringLiteral("年ごとを CSV に保存…"));
    saveYears->setObjectName(QStringLiteral("saveYears"));
    connect(saveYears, &QPushButton::clicked, this, &PlanScheduleWindow::yearsCsvRequested);
    buttons->addWidget(saveYears);
    buttons->addWidget(CreateCloseButton());
    layout->addLayout(buttons);
    // As many rows in view as the screen has room for.
    ResizeWithin({960, 640});
}

void PlanScheduleWindow::SetSchedule(const QString& plan, const PlanOutcome& outcome)
{
    setWindowTitle(ToolTitle(QStringLiteral("プラン%1の返済予定表").arg(plan)));
    // The rows, then the totals at the foot, in bold.
    QList<QStringList> rows;
    for (const PlanRow& row : outcome.rows)
        rows << PlanRowTexts(row);
    rows << PlanTotalsTexts(outcome);
    Fill(*table_, PlanScheduleHeadings(), rows, true,
         [](int c) { return c == 1 || c == 8 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter; });
    QList<QStringList> years;
    for (const PlanYear& year : PlanYears(outcome))
        years << PlanYearTexts(outcome, year);
    Fill(*years_, PlanYearHeadings(outcome), years, false,
         [](int c) { return c == 0 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter; });
    FitColumns(*static_cast<QTableWidget*>(tabs_->currentWidget()));
}
