#pragma once

// A drawing measured as a user's eye sees it: where its ink, its grid and
// its coloured lines fall, in runs of rows and columns of device pixels.

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>

#include <algorithm>
#include <functional>

namespace drawing {

// Rows (or columns) first to last, a run of them that hold what was looked for.
struct Run {
    int first;
    int last;
    double Middle() const { return (first + last) / 2.0; }
};

using Looked = std::function<bool(QRgb)>;

// Text and marks in black, smoothed: grey, and darker than the grid. Two
// plans' colours where their lines cross blend to a near grey, never to
// one of even channels.
inline bool Ink(QRgb pixel)
{
    const int low = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    const int high = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    return high - low <= 3 && qGray(pixel) < 160;
}

inline Looked Exactly(QColor colour)
{
    return [rgb = colour.rgb() & RGB_MASK](QRgb pixel) { return (pixel & RGB_MASK) == rgb; };
}

// How many pixels of `area` are what was looked for.
inline int Count(const QImage& image, const QRect& area, const Looked& looked)
{
    int count = 0;
    const QRect within = area & image.rect();
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            count += looked(image.pixel(x, y));
    return count;
}

// The runs of rows of `area` with at least `least` pixels looked for; runs
// with at most `gap` rows between them are one.
inline QList<Run> Rows(const QImage& image, const QRect& area, const Looked& looked, int least = 1, int gap = 0)
{
    QList<Run> runs;
    const QRect within = area & image.rect();
    for (int y = within.top(); y <= within.bottom(); ++y) {
        if (Count(image, QRect(within.left(), y, within.width(), 1), looked) < least)
            continue;
        if (!runs.isEmpty() && y - runs.back().last - 1 <= gap)
            runs.back().last = y;
        else
            runs.append({y, y});
    }
    return runs;
}

// The same by columns.
inline QList<Run> Columns(const QImage& image, const QRect& area, const Looked& looked, int least = 1, int gap = 0)
{
    QList<Run> runs;
    const QRect within = area & image.rect();
    for (int x = within.left(); x <= within.right(); ++x) {
        if (Count(image, QRect(x, within.top(), 1, within.height()), looked) < least)
            continue;
        if (!runs.isEmpty() && x - runs.back().last - 1 <= gap)
            runs.back().last = x;
        else
            runs.append({x, x});
    }
    return runs;
}

// Where what was looked for lies in `area`: the smallest rectangle that
// holds it all, empty where none is.
inline QRect Bounds(const QImage& image, const QRect& area, const Looked& looked)
{
    QRect bounds;
    const QRect within = area & image.rect();
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (looked(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace drawing
