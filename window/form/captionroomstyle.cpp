/*
 * Gives a push button's caption all the room inside the button's frame. CaptionRoom() works out
 * that rectangle for both ways it is needed: subElementRect() reports it as the contents, and
 * drawControl() puts it in a copy of the label's option. Other elements go to the base style
 * unchanged.
 */
#include "captionroomstyle.h"

#include <QApplication>
#include <QStyleOption>

QRect CaptionRoomStyle::CaptionRoom(const QRect& button, const QStyleOption* option, const QWidget* widget) const
{
    const int frame = pixelMetric(PM_DefaultFrameWidth, option, widget);
    // With a frame 2 pixels wide, a button 17 pixels high keeps 13 for its caption.
    return button.adjusted(frame, frame, -frame, -frame);
}

QRect CaptionRoomStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    if (element != SE_PushButtonContents)
        return QProxyStyle::subElementRect(element, option, widget);
    return CaptionRoom(option->rect, option, widget);
}

// A style draws a button's caption in the contents rectangle it works out
// itself, past any proxy; the caption is moved into the larger room here.
void CaptionRoomStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != CE_PushButtonLabel || !button || !widget) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    QStyleOptionButton label = *button;
    // Measured from the widget, since the option's rectangle may already be cut down to the
    // style's own contents.
    label.rect = CaptionRoom(widget->rect(), option, widget);
    QProxyStyle::drawControl(element, &label, painter, widget);
}

CaptionRoomStyle* CaptionRoomStyle::Instance()
{
    static CaptionRoomStyle* const style = [] {
        auto* made = new CaptionRoomStyle;
        // setStyle() takes no ownership, so the application owns the style; it must exist before
        // the first call.
        made->setParent(qApp);
        return made;
    }();
    return style;
}
