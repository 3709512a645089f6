#pragma once

#include <QPalette>

// A dark theme: the window's text lighter than the window.
inline bool IsDark(const QPalette& palette)
{
    return palette.color(QPalette::WindowText).lightness() > palette.color(QPalette::Window).lightness();
}

// The warning colour of figures that stand out, on a light or a dark base.
inline QColor WarningColour(bool dark)
{
    return dark ? QColor(0xff, 0x8a, 0x80) : QColor(0xb0, 0x00, 0x20);
}
