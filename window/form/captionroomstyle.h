#pragma once

#include <QProxyStyle>

// The application's style, but a push button's caption may use everything
// inside the button's frame. Windows' theme keeps a content margin that
// leaves a 17-pixel button too little height for a 9-point caption, which
// the style then clips; Qt's own styles keep no such margin, and look the
// same.
class CaptionRoomStyle : public QProxyStyle {
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

    // One for all buttons, living as long as the application.
    static CaptionRoomStyle* Instance();

private:
    QRect CaptionRoom(const QRect& button, const QStyleOption* option, const QWidget* widget) const;
};
