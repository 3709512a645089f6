/*
 * Checks the conversions between field text and numbers, in both directions and down to 16-bit
 * integers. The cases are mostly tables of an input and its expected result, where std::nullopt
 * stands for a conversion that must fail; Attempt turns such a failure into an empty result that
 * can be compared. One test changes the C locale of the whole process and puts it back at the end.
 */
#include "attempt.h"
#include "conversions.h"

#include <gtest/gtest.h>

#include <clocale>
#include <optional>

namespace {

// Unwraps the number to a plain double, so that one comparison covers both the value and the
// failure.
std::optional<double> Parsed(const QString& text)
{
    const auto number = Attempt([&] { return ToNumber(text); });
    return number ? std::optional(number->value()) : std::nullopt;
}

struct ParseCase {
    const char16_t* text;
    std::optional<double> value;
};

TEST(ToNumber, ReadsNumbersAndRejectsEverythingElse)
{
    // Commas must split the whole part into groups of three after a first group of one to three
    // digits: 1,000.25 is read, while 1,00 and 1000,000 are refused. Blanks around a number are
    // skipped, but a line feed is not. A value too small for a double becomes 0, while one too
    // large fails.
    const ParseCase cases[] = {
        {u"1.75", 1.75},
        {u"13700000", 13700000},
        {u"-5", -5},
        {u"+5", 5},
        {u"  42\t", 42},
        {u"\u3000"
         u"42\u3000",
         42},                // ideographic spaces
        {u"１．７５", 1.75}, // full-width digits and point
        {u"－１２", -12},    // full-width minus
        {u"\u2212"
         u"3",
         -3}, // MINUS SIGN
        {u"1.5e3", 1500},
        {u"1E-05", 0.00001},
        {u"１．５Ｅ＋３", 1500},
        {u"13,700,000", 13700000},
        {u"１３，７００，０００", 13700000},
        {u"1,000.25", 1000.25},
        {u".5", 0.5},
        {u"5.", 5},
        {u"1e-400", 0}, // underflow is just tiny
        {u"", std::nullopt},
        {u"   ", std::nullopt},
        {u"エラー", std::nullopt},
        {u"1,00", std::nullopt},
        {u"1,0000", std::nullopt},
        {u",100", std::nullopt},
        {u"1000,000", std::nullopt}, // a leading group of four
        {u"1,000,00", std::nullopt},
        {u"1,,000", std::nullopt},
        {u"1,000,", std::nullopt},
        {u"-1,000", -1000},
        {u"1.2.3", std::nullopt},
        {u"0x10", std::nullopt},
        {u"inf", std::nullopt},
        {u"nan", std::nullopt},
        {u"1e400", std::nullopt},
        {u"1e", std::nullopt},
        {u".", std::nullopt},
        {u"- 5", std::nullopt},
        {u"5-", std::nullopt},
        {u"1 000", std::nullopt},
        {u"\u0661\u0662", std::nullopt}, // Arabic-Indic digits
        {u"12\n", std::nullopt},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(Parsed(text), c.value) << text.toStdString();
    }
}

TEST(ToNumber, ReadsPointAsDecimalPointUnderAnyLocale)
{
    const char* previous = setlocale(LC_NUMERIC, nullptr);
    // Copied, because a later setlocale call may overwrite the string that the pointer refers to.
    const std::string saved = previous ? previous : "C";
    // A decimal comma, as Linux and Windows name it.
    if (!setlocale(LC_NUMERIC, "de_DE.UTF-8") && !setlocale(LC_NUMERIC, "German_Germany.1252"))
        GTEST_SKIP() << "no German locale installed";
    // Makes sure the locale really uses a comma; otherwise the two checks below would pass without
    // testing anything.
    ASSERT_EQ(*localeconv()->decimal_point, ',');
    EXPECT_EQ(Parsed(QStringLiteral("1.75")), 1.75);
    EXPECT_EQ(ToText(0.25), QStringLiteral("0.25"));
    setlocale(LC_NUMERIC, saved.c_str());
}

TEST(ToText, WritesFifteenSignificantDigits)
{
    // Fifteen digits in all, not fifteen decimals: 123456789.123456789 has nine before the point
    // and keeps six after it. 1e15 would need a sixteenth digit, so it switches to an exponent, as
    // does 0.00001 at the small end. Negative zero loses its sign.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {35, "35"},
        {-5, "-5"},
        {10, "10"},
        {100, "100"},
        {1001, "1001"},
        {-1234567, "-1234567"},
        {1.0 / 4, "0.25"},
        {1.0 / 3, "0.333333333333333"},
        {43007.9757338719, "43007.9757338719"},
        {18331250, "18331250"},
        {999999999999999, "999999999999999"},
        {1e15, "1E+15"},
        {1.5e15, "1.5E+15"},
        {-2.5e20, "-2.5E+20"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1e-300, "1E-300"},
        {123456789.123456789, "123456789.123457"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(ToText(number), QString::fromLatin1(text)) << number;
}

TEST(ToText, RoundTripsThroughToNumberToFifteenDigits)
{
    for (double number : {43007.9757338719, 1.0 / 3, -2.5e20, 1e-300, 12345678901234.5}) {
        const double back = ToNumber(ToText(number)).value();
        // Rounding to fifteen digits shifts a number by at most 5 parts in 1e15, so the tolerance
        // grows with the number and lies just above that.
        EXPECT_NEAR(back, number, std::abs(number) * 1e-14) << number;
    }
}

TEST(TruncateAndFloor, DifferOnlyBelowZero)
{
    // Truncate drops the fraction towards zero, Floor goes down to the next whole number.
    EXPECT_EQ(Truncate(-2.7).value(), -2);
    EXPECT_EQ(Floor(-2.7).value(), -3);
    EXPECT_EQ(Truncate(2.7).value(), 2);
    EXPECT_EQ(Floor(2.7).value(), 2);
}

TEST(ToSmallInt, RoundsHalfToEvenWithinSixteenBits)
{
    // The range is checked after rounding: 32767.4 becomes 32767 and fits, while 32767.5 lies
    // halfway, goes to the even 32768 and fails.
    const std::pair<const char*, std::optional<qint16>> cases[] = {
        {"2007", 2007},
        {"2.5", 2},
        {"3.5", 4},
        {"-2.5", -2},
        {"0.4", 0},
        {"32767", 32767},
        {"32767.4", 32767},
        {"32767.5", std::nullopt},
        {"-32768", -32768},
        {"-32769", std::nullopt},
        {"1e9", std::nullopt},
        {"", std::nullopt},
        {"x", std::nullopt},
    };
    for (const auto& [text, value] : cases) {
        const QString field = QString::fromLatin1(text);
        EXPECT_EQ(Attempt([&field] { return ToSmallInt(field); }), value) << text;
    }
}

} // namespace
