#include "plangrid.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

int AddInputColumns(QGridLayout& grid, const QList<QList<InputRow>>& columns)
{
    qsizetype rows = 0;
    for (const QList<InputRow>& column : columns)
        rows = std::max(rows, column.size());
    // Each label in line with the first field of its row, the repayments'
    // label at the top of their list.
    const int fieldHeight = QLineEdit().sizeHint().height();
    for (qsizetype row = 0; row < rows; ++row) {
        QString text;
        for (const QList<InputRow>& column : columns)
            if (row < column.size() && text.isEmpty())
                text = column[row].label;
        auto* label = new QLabel(text);
        label->setMinimumHeight(fieldHeight);
        grid.addWidget(label, int(row) + 1, 0, Qt::AlignLeft | Qt::AlignTop);
    }
    for (qsizetype plan = 0; plan < columns.size(); ++plan)
        for (qsizetype row = 0; row < columns[plan].size(); ++row)
            grid.addWidget(columns[plan][row].fields, int(row) + 1, int(plan) + 1, Qt::AlignTop);
    return int(rows) + 1;
}

void ShowLabelsOfShownRows(QGridLayout& grid, int below)
{
    for (int row = 1; row < below; ++row) {
        QLayoutItem* label = grid.itemAtPosition(row, 0);
        if (!label || !label->widget())
            continue;
        bool shown = false;
        for (int column = 1; column < grid.columnCount(); ++column)
            if (QLayoutItem* item = grid.itemAtPosition(row, column); item && item->widget())
                shown = shown || !item->widget()->isHidden();
        label->widget()->setVisible(shown);
    }
}
