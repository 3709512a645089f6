#pragma once

#include "date.h"

#include <QList>
#include <QLocale>
#include <QString>

// The short date pattern dates are written with for a locale: the locale's
// own with a full year where the dates it writes are plain (ASCII digits and
// separators that code page 932 holds, no comma or tab, no bidirectional
// mark), so that hensai.csv holds the same dates as the view. Otherwise
// "yyyy/MM/dd" with ASCII digits: for C and POSIX, and for locales such as
// fa_IR or ar_EG that write their own digits or marks.
QString ShortDatePattern(const QLocale& locale);

// Writes dates in one locale's short form. The pattern is split once into its
// fields, so that a schedule of a thousand rows need not go through the
// locale's formatter for every date.
class DateFormatter {
public:
    explicit DateFormatter(const QLocale& source);

    // The locale this formatter was made for.
    const QLocale& source() const { return source_; }

    // The date as ASCII into `out`, which has room for MaxDateTextLength
    // characters; gives the end of what it wrote, or nullptr where the
    // pattern has other characters (Append writes those).
    static constexpr int MaxDateTextLength = 48;
    char* Write(char* out, const Date& date) const;

    void Append(QString& text, const Date& date) const;

private:
    struct Piece {
        char character;
        int count;
    };

    QLocale source_;
    QLocale locale_;
    QString pattern_;
    bool ascii_ = false;
    QList<Piece> pieces_;
};

// The formatter for the program's locale (the system's, unless the program
// sets another with QLocale::setDefault), made anew when that has changed.
// Look it up once for a text built in bulk.
const DateFormatter& CurrentDateFormatter();
