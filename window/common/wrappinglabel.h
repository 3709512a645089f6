#pragma once

#include <QLabel>

// A label of sentences that wraps at the width its layout gives it, and asks
// for the height its text takes at that width as its least height, so that
// no line is cut. A plain word-wrapping QLabel asks its layouts for a height
// for each width instead, which a grid in a scrolled page sums short of its
// rows' least heights, cutting the sentences' first and last lines. It asks
// for little width, so that a message that comes or goes never moves the
// columns beside it.
class WrappingLabel : public QLabel {
    Q_OBJECT

public:
    explicit WrappingLabel(QWidget* parent = nullptr);

    bool hasHeightForWidth() const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int WidthToWrapAt() const;

    // The size last worked out, for the text, width and font it was worked
    // out at: a layout asks for it several times a pass, and laying out a
    // sentence again each time is most of what a keystroke costs.
    struct Measured {
        QString text;
        int width = -1;
        QSize size;
    };
    mutable Measured measured_;
};
