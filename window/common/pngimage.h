#pragma once

#include <QPixmap>
#include <QString>

// One of the program's own PNG images, read by Qt's built-in decoder. Told
// the format, the reader loads no image plugin: finding the format itself, it
// would load every one installed (GIF, ICO, JPEG and their libraries) before
// the window could show.
QPixmap ReadPng(const QString& path);

// The image drawn for the device pixel ratio: `path` at 1x, its "@2x" file
// (two device pixels a pixel) on denser screens.
QPixmap ReadPngForRatio(const QString& path, qreal devicePixelRatio);
