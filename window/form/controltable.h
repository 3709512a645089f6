#pragma once

#include <QList>
#include <QRect>
#include <QString>

enum class ControlKind {
    Label,
    InputField,
    ResultField, // read-only
    Button,
    ScheduleView,
    LinkLabel,
    Banner,
};

// One control of the window as its designer laid it out, in twips.
struct ControlDesign {
    QString name;
    ControlKind kind;
    QString caption; // labels and buttons; fields take their text from the logic
    QRect twips;
    QString accessibleName = {}; // fields: the caption a screen reader gives them
    bool leftAligned = false;
};

// Every control, in tab order.
const QList<ControlDesign>& ControlTable();

// A caption and the field it names, for screen readers.
struct CaptionOf {
    QString label;
    QString field;
};
const QList<CaptionOf>& Captions();

// Twips to logical pixels: 15 twips make one pixel at 96 dots per inch.
constexpr int TwipsPerPixel = 15;
QRect ToPixels(const QRect& twips);

// The window's client area in twips.
inline const QRect ClientTwips(0, 0, 13080, 5880);
