#pragma once

#include "number.h"

#include <QString>
#include <QtGlobal>

#include <cmath>

// The numeric value of a field text. Accepts an optionally signed decimal
// number with optional fraction and exponent, blanks around it, full-width
// forms as a Japanese input method types them, U+2212 as minus, and ","
// grouping the integer part in threes. The decimal point is always ".". Any
// other text, and a value too large for a double, fails the step.
Number ToNumber(const QString& text);

// The number as a field shows it: up to 15 significant digits, no trailing
// zeros, "." as decimal point, exponent form ("1.5E+15", "1E-05") from 1E+15
// up and below 1E-4.
QString ToText(Number number);

// ToText as ASCII into `out`, which has room for MaxTextLength characters;
// gives the end of what it wrote. For texts built in bulk.
constexpr int MaxTextLength = 32;
char* WriteText(char* out, Number number);

// The number with its fraction dropped toward zero.
inline Number Truncate(Number number)
{
    return std::trunc(number.value());
}

// The largest whole number not greater than the number.
inline Number Floor(Number number)
{
    return std::floor(number.value());
}

// What ToNumber reads back from ToText of the number: the number to 15
// significant digits, as a field holds it. Fails where that is too large.
Number ReadBack(Number number);

// ToNumber rounded half to even; fails unless the result fits 16 bits.
qint16 ToSmallInt(const QString& text);
