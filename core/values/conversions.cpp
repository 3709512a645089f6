#include "conversions.h"

#include "steps.h"

#include <QLocale>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>

namespace {

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool IsAscii(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

constexpr char16_t MinusSign = 0x2212;

// "00" to "99", for writing whole numbers two digits at a time: a schedule
// writes four thousand of them.
constexpr auto DigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// A whole number below 1E+15 in plain digits, written from the right two at
// a time straight into place: through a scratch buffer, the fixed-size copy
// out of it would wait on the stores just made.
char* WriteWhole(char* out, long long whole)
{
    if (whole < 0) {
        *out++ = '-';
        whole = -whole;
    }
    auto rest = static_cast<unsigned long long>(whole);
    // The digit count without a branch, whose outcome would change from one
    // number to the next: log10 from the bit width, then one comparison.
    static constexpr auto Powers = [] {
        std::array<unsigned long long, 16> powers{};
        for (unsigned long long power = 1; auto& p : powers) {
            p = power;
            power *= 10;
        }
        return powers;
    }();
    const int log10 = (std::bit_width(rest | 1) * 1233) >> 12;
    const int digits = log10 + (rest >= Powers[log10]);
    char* const end = out + digits;
    char* at = end;
    for (; rest >= 100; rest /= 100) {
        at -= 2;
        std::memcpy(at, &DigitPairs[2 * (rest % 100)], 2);
    }
    if (rest >= 10)
        std::memcpy(out, &DigitPairs[2 * rest], 2);
    else
        *out = static_cast<char>('0' + rest);
    return end;
}

// Full-width forms become ASCII and ideographic spaces plain ones.
QString Normalized(const QString& text)
{
    return IsAscii(text) ? text : text.normalized(QString::NormalizationForm_KC);
}

QStringView WithoutBlanksAround(QStringView text)
{
    while (!text.isEmpty() && IsBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && IsBlank(text.back()))
        text.chop(1);
    return text;
}

// Checked number syntax as the parser takes it: grouping dropped, minus as "-".
QVarLengthArray<char, 64> ParserText(QStringView number)
{
    QVarLengthArray<char, 64> ascii;
    for (QChar c : number) {
        if (c != u',')
            ascii.append(c == MinusSign ? '-' : static_cast<char>(c.unicode()));
    }
    return ascii;
}

// Checks that a whole text is number syntax.
class NumberScanner {
public:
    explicit NumberScanner(QStringView text) : text_(text) {}

    // [+-] (digits with "," grouping in threes, or digits) [. digits] [e [+-] digits],
    // with at least one digit before the exponent, and nothing after it.
    bool IsNumber()
    {
        Accept(Signs);
        const qsizetype integerDigits = GroupedDigits();
        if (integerDigits < 0)
            return false;
        const qsizetype fractionDigits = Accept(u".") ? Digits() : 0;
        if (integerDigits + fractionDigits == 0)
            return false;
        if (Accept(u"eE")) {
            Accept(Signs);
            if (Digits() == 0)
                return false;
        }
        return pos_ == text_.size();
    }

private:
    static constexpr char16_t Signs[] = {u'+', u'-', MinusSign, 0};

    bool Accept(QStringView characters)
    {
        if (pos_ < text_.size() && characters.contains(text_[pos_])) {
            ++pos_;
            return true;
        }
        return false;
    }

    qsizetype Digits()
    {
        const qsizetype start = pos_;
        while (pos_ < text_.size() && text_[pos_] >= u'0' && text_[pos_] <= u'9')
            ++pos_;
        return pos_ - start;
    }

    // The integer part's digit count, or -1 when its grouping is malformed.
    qsizetype GroupedDigits()
    {
        qsizetype count = Digits();
        if (pos_ == text_.size() || text_[pos_] != u',')
            return count;
        if (count < 1 || count > 3)
            return -1;
        while (Accept(u",")) {
            const qsizetype group = Digits();
            if (group != 3)
                return -1;
            count += group;
        }
        return count;
    }

    QStringView text_;
    qsizetype pos_ = 0;
};

// The value of checked number syntax, whatever locale the application runs
// under: inf when it is too large for a double, 0 when too small.
double ParseCNumber(const QVarLengthArray<char, 64>& ascii)
{
    const char* begin = ascii.constData();
    if (*begin == '+')
        ++begin; // from_chars takes no plus sign
    double value = 0;
    if (std::from_chars(begin, ascii.constEnd(), value).ec == std::errc())
        return value;
    // Out of range: Qt's C locale tells overflow (inf) from underflow (0).
    return QLocale::c().toDouble(QLatin1StringView(begin, ascii.constEnd()));
}

} // namespace

Number ToNumber(const QString& text)
{
    const QString normalized = Normalized(text);
    const QStringView plain = WithoutBlanksAround(normalized);
    if (!NumberScanner(plain).IsNumber())
        Fail(StepError::TypeMismatch);
    const double value = ParseCNumber(ParserText(plain));
    if (!std::isfinite(value))
        Fail(StepError::Overflow);
    return value;
}

char* WriteText(char* out, Number number)
{
    const double value = number.value();
    char* const end = out + MaxTextLength;
    if (value == 0.0) {
        *out = '0'; // negative zero too
        return out + 1;
    }
    if (std::abs(value) < 1e15) {
        const auto whole = static_cast<long long>(value);
        if (static_cast<double>(whole) == value) // whole yen: plain digits, as %.15G writes them
            return WriteWhole(out, whole);
    }
    char* const written = std::to_chars(out, end, value, std::chars_format::general, 15).ptr;
    std::replace(out, written, 'e', 'E');
    return written;
}

QString ToText(Number number)
{
    char digits[MaxTextLength];
    return QString::fromLatin1(digits, WriteText(digits, number) - digits);
}

Number ReadBack(Number number)
{
    QVarLengthArray<char, 64> ascii(MaxTextLength);
    ascii.resize(WriteText(ascii.data(), number) - ascii.data());
    const double value = ParseCNumber(ascii);
    if (!std::isfinite(value))
        Fail(StepError::Overflow);
    return value;
}

qint16 ToSmallInt(const QString& text)
{
    const double rounded = std::nearbyint(ToNumber(text).value()); // ties to even
    if (rounded < -32768.0 || rounded > 32767.0)
        Fail(StepError::Overflow);
    return static_cast<qint16>(rounded);
}
