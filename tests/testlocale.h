#pragma once

#include <QLocale>

#include <clocale>

// The expected schedules are written with dates in the Japanese short form
// the program is made for. Each test program pins that form for itself, so
// that it passes however it is started; everything else follows the
// machine's locale, as in the program (the C library's too, as QApplication
// sets it).
inline void PinTestLocale()
{
    std::setlocale(LC_ALL, "");
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
}
