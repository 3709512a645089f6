#pragma once

#include "schedulechart.h"

#include <QWidget>

// The schedule as a chart, in a small window of its own: the balance over
// the term, and each year's principal and interest. Drawn in the system's
// palette, at the screen's ratio.
class ChartWindow : public QWidget {
    Q_OBJECT

public:
    explicit ChartWindow(QWidget* owner = nullptr);

    void setData(const ChartData& data);
    const ChartData& data() const { return data_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ChartData data_;
};
