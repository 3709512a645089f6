#include "textfit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace {

// The ink of `text` laid out in `room` as QStyle::drawItemText places it.
QRect InkIn(const QRect& room, Qt::Alignment alignment, const QFontMetrics& metrics, const QString& text)
{
    const QRect line =
        QStyle::alignedRect(Qt::LeftToRight, alignment, QSize(metrics.horizontalAdvance(text), metrics.height()), room);
    return metrics.boundingRect(text).translated(line.left(), line.top() + metrics.ascent());
}

bool LabelFits(const QLabel& label)
{
    const QFontMetrics metrics(label.font());
    return label.contentsRect().contains(InkIn(label.contentsRect(), label.alignment(), metrics, label.text()));
}

// A push button draws its caption centred in its contents rectangle.
bool ButtonFits(const QPushButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    return room.contains(InkIn(room, Qt::AlignCenter, QFontMetrics(button.font()), button.text()));
}

// A line edit scrolls a text wider than its line, and clips the ink to its
// contents, where it centres a line at least as tall as the text's ink.
bool FieldFits(const QLineEdit& field)
{
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.rect = field.rect();
    option.lineWidth = field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field) : 0;
    option.state |= QStyle::State_Sunken;
    const QRect room =
        field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field).marginsRemoved(field.textMargins());
    constexpr int sideMargin = 2; // QLineEdit's own, on each side of its line
    const QFontMetrics metrics(field.font());
    const QRect ink = metrics.boundingRect(field.text());
    const int lineTop = room.top() + (room.height() - std::max(ink.height(), metrics.height()) + 1) / 2;
    const int width = metrics.horizontalAdvance(field.text()) + 1;
    const QRect line = QStyle::alignedRect(Qt::LeftToRight, field.alignment() & Qt::AlignHorizontal_Mask,
                                           QSize(width, 1), room.adjusted(sideMargin, 0, -sideMargin, 0));
    return width <= room.width() - 2 * sideMargin
        && room.contains(ink.translated(line.left(), lineTop + metrics.ascent()));
}

} // namespace

bool TextFits(const QWidget& control)
{
    if (const QString text = control.property("text").toString(); text.isEmpty())
        return true; // the banner, and fields left empty
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return LabelFits(*label);
    if (const auto* button = qobject_cast<const QPushButton*>(&control))
        return ButtonFits(*button);
    if (const auto* field = qobject_cast<const QLineEdit*>(&control))
        return FieldFits(*field);
    return true;
}

bool AllTextsFit(const QWidget& window)
{
    const QList<QWidget*> controls = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return std::all_of(controls.begin(), controls.end(), [](const QWidget* control) { return TextFits(*control); });
}
