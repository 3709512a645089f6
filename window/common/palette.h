#pragma once

#include <QPalette>

// A dark theme: the window's text lighter than the window.
inline bool IsDark(const QPalette& palette)
{
    return palette.color(QPalette::WindowText).lightness() > palette.color(QPalette::Window).lightness();
}
