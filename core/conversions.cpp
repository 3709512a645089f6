/*
 * Converts between field texts and numbers, and rounds them. Text is normalised, checked against a
 * strict syntax and only then parsed, so a partly numeric text is refused instead of read up to
 * its first bad character. Failures leave through Fail, as a type mismatch or an overflow.
 */
#include "conversions.h"

#include "steps.h"

#include <QRegularExpression>

#include <charconv>
#include <clocale>
#include <cstdlib>
#include <locale.h>

namespace {

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Full-width forms become ASCII and blanks become plain spaces; what is left
// must be the plain number with nothing but blanks around it.
QString PlainNumberText(const QString& text)
{
    QString plain = text.normalized(QString::NormalizationForm_KC);
    // Normalisation leaves the mathematical minus sign as it is, so it is replaced by hand.
    plain.replace(QChar(0x2212), u'-');
    qsizetype begin = 0;
    qsizetype end = plain.size();
    while (begin < end && IsBlank(plain[begin]))
        ++begin;
    while (end > begin && IsBlank(plain[end - 1]))
        --end;
    return plain.sliced(begin, end - begin);
}

bool IsNumberSyntax(const QString& plain)
{
    // Commas must part groups of three: "1,234.5" passes, "12,34" and empty text do not.
    static const QRegularExpression syntax(QStringLiteral(
        R"(\A[+-]?(?:(?:[0-9]{1,3}(?:,[0-9]{3})+|[0-9]+)(?:\.[0-9]*)?|\.[0-9]+)(?:[eE][+-]?[0-9]+)?\z)"));
    return syntax.match(plain).hasMatch();
}

// strtod in the C locale, whatever locale the application runs under.
double ParseCNumber(const QByteArray& ascii)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtod_l(ascii.constData(), nullptr, cLocale);
}

} // namespace

Number ToNumber(const QString& text)
{
    QString plain = PlainNumberText(text);
    if (!IsNumberSyntax(plain))
        Fail(StepError::TypeMismatch);
    // Removed only after the check, as strtod would stop at the first comma.
    plain.remove(u',');
    const double value = ParseCNumber(plain.toLatin1());
    // Text such as "1e999" has valid syntax but parses to infinity.
    if (!std::isfinite(value))
        Fail(StepError::Overflow);
    return value;
}

QString ToText(Number number)
{
    if (number.value() == 0.0)
        return QStringLiteral("0"); // negative zero too
    char digits[32];
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 is written as 0.3.
    const auto written =
        std::to_chars(std::begin(digits), std::end(digits), number.value(), std::chars_format::general, 15);
    QString text = QString::fromLatin1(digits, written.ptr - digits);
    text.replace(u'e', u'E');
    return text;
}

Number Truncate(Number number)
{
    // Towards zero, so -1.5 gives -1 where Floor gives -2.
    return std::trunc(number.value());
}

Number Floor(Number number)
{
    return std::floor(number.value());
}

qint16 ToSmallInt(const QString& text)
{
    const double rounded = std::nearbyint(ToNumber(text).value()); // ties to even
    // Checked after rounding: 32767.4 passes, 32767.5 becomes 32768 and overflows.
    if (rounded < -32768.0 || rounded > 32767.0)
        Fail(StepError::Overflow);
    return static_cast<qint16>(rounded);
}
