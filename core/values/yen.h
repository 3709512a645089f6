#pragma once

#include "number.h"

#include <QString>

// Amounts as a Japanese reader expects them on paper: a whole number of yen
// grouped in threes ("13,700,000"); anything else (a fraction, a number the
// program writes in exponent form) as the program writes it, and "―" for a
// sum too large to hold.
QString Grouped(double amount);

// Grouped, and "円" after it.
QString Yen(double amount);

// Whole yen as the tools write them, grouped in threes: "13,700,000" and
// "13,700,000円"; a minus sign before a negative amount.
QString GroupedText(qint64 yen);
QString YenText(qint64 yen);

// In units of 10,000 yen, grouped, as "1,370万円"; to `decimals` places.
QString ManYen(double amount, int decimals = 0);

// An amount as buyers read a price: 億 and 万 spelt out, the rest grouped,
// "352万4,264円", "1億2,000万円", "9,999円"; whole yen, never negative.
QString OkuManYen(qint64 yen);
