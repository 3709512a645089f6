#pragma once

#include "comparison.h"

#include <QWidget>

#include <array>

class PlanChart;
class QLabel;
class QPushButton;

// Below the plans' fields, what the comparison comes to: the sentence of
// which plan costs least (or what refinancing saves) and what decides it,
// each plan's figures
// in a column with its schedule buttons at the foot, and the chart.
class PlanFigures : public QWidget {
    Q_OBJECT

public:
    explicit PlanFigures(QWidget* parent = nullptr);

    void Show(const Comparison& comparison);

    // A figure as it reads on one line, and its row's label.
    QString FigureText(int plan, int row) const;
    QString Label(int row) const;
    PlanChart& chart() { return *chart_; }

signals:
    void scheduleRequested(int plan);
    void csvRequested(int plan);

private:
    // One plan's column of figures.
    struct Column {
        QLabel* name = nullptr;
        QList<QLabel*> figures;
        // What it showed when it last read.
        QStringList last;
        QPushButton* schedule = nullptr;
        QPushButton* csv = nullptr;
    };

    void AddColumn(class QGridLayout& grid, int plan, int rows);
    void ShowColumn(int plan, const Comparison& comparison, const QStringList& labels);
    void MarkLump(QLabel& figure, bool large);

    QLabel* headline_;
    QLabel* reasons_;
    QList<QLabel*> labels_;
    std::array<Column, 3> columns_;
    PlanChart* chart_;
};
