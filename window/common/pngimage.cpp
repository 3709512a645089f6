/*
 * Loads PNG images as pixmaps, choosing the denser file for any ratio above 1.
 */
#include "pngimage.h"

#include <QImageReader>

QPixmap ReadPng(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QPixmap ReadPngForRatio(const QString& path, qreal devicePixelRatio)
{
    if (devicePixelRatio <= 1.0)
        return ReadPng(path);
    QString denser = path;
    denser.insert(denser.lastIndexOf(u'.'), QStringLiteral("@2x"));
    QPixmap pixmap = ReadPng(denser);
    pixmap.setDevicePixelRatio(2.0);
    return pixmap;
}
