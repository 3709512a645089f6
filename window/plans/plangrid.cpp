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
            grid.addWidget(columns[plan][row].fields, int(row) + 1, int(plan) + 1, Qt::AlignLeft | Qt::AlignTop);
    return int(rows) + 1;
}
