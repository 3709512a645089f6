#include "wrappinglabel.h"

#include <QEvent>
#include <QResizeEvent>

WrappingLabel::WrappingLabel(QWidget* parent) : QLabel(parent)
{
    setWordWrap(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
}

// Before the layout has given it a width, a label wraps at twenty
// characters: enough for a word, little enough to widen no column.
int WrappingLabel::WidthToWrapAt() const
{
    const int least = fontMetrics().horizontalAdvance(QString(20, QChar(u'あ')));
    return testAttribute(Qt::WA_Resized) && width() > 0 ? width() : least;
}

bool WrappingLabel::hasHeightForWidth() const
{
    return false;
}

QSize WrappingLabel::sizeHint() const
{
    return minimumSizeHint();
}

QSize WrappingLabel::minimumSizeHint() const
{
    if (text().isEmpty())
        return {0, 0};
    const int wrapAt = WidthToWrapAt();
    if (measured_.width != wrapAt || measured_.text != text()) {
        const int width = fontMetrics().horizontalAdvance(QString(4, QChar(u'あ')));
        measured_ = {text(), wrapAt, {width, heightForWidth(wrapAt)}};
    }
    return measured_.size;
}

void WrappingLabel::changeEvent(QEvent* event)
{
    // Another font or style lays the text out anew.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        measured_ = {};
    QLabel::changeEvent(event);
}

void WrappingLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    if (event->size().width() != event->oldSize().width())
        updateGeometry();
}
