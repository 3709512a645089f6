#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// Values as Japanese users type them into the tool windows, full-width
// forms and spaces around them allowed. Nothing for anything else: a sign,
// an unknown letter, a fraction of a yen, a number too large.

// The largest amount of yen the tool windows take.
inline constexpr qint64 kLargestTypedYen = 999'999'999'999;

// Yen: "35000000", "35,000,000", "3500万", "3,500万円", "3億5000万",
// "1.5億", "６万". Up to kLargestTypedYen.
std::optional<qint64> ParseYen(const QString& text);
// Whether `text` is written as an amount that ParseYen refuses only for its
// size or sign: 「-100万」, twenty digits.
bool IsYenOutOfRange(const QString& text);

// A percentage with at most three decimals, in thousandths of a percent:
// "1.475" and "１．４７５％" give 1475. Up to 100 %.
std::optional<int> ParsePercent(const QString& text);

// The percentage as ParsePercent reads it back: 1475 gives "1.475%", 35000
// "35%".
QString PercentText(int thousandths);

// A whole number from 0 up to `largest`.
std::optional<int> ParseCount(const QString& text, int largest);
