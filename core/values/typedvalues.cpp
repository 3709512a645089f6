#include "typedvalues.h"

#include "wideinteger.h"

#include <QRegularExpression>

namespace {

// Full-width digits, commas, points and signs to their half-width forms,
// spaces gone.
QString Plain(const QString& text)
{
    static const QRegularExpression space(QStringLiteral("\\s"));
    QString plain = text.normalized(QString::NormalizationForm_KC);
    plain.remove(space);
    return plain;
}

// Digits grouped by commas in threes, or not at all, with an optional
// fraction, as a number of `unit`s in whole yen.
std::optional<qint64> InUnits(const QString& digits, qint64 unit)
{
    static const QRegularExpression number(QStringLiteral("^(\\d{1,3}(?:,\\d{3})*|\\d+)(?:\\.(\\d+))?$"));
    const QRegularExpressionMatch match = number.match(digits);
    if (!match.hasMatch())
        return std::nullopt;
    QString whole = match.captured(1);
    whole.remove(QLatin1Char(','));
    QString fraction = match.captured(2);
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    // These limits keep toLongLong and scale within range. Zeros at the end of the fraction are
    // already gone, so "1.50億" counts one decimal.
    if (whole.size() > 13 || fraction.size() > 8)
        return std::nullopt;
    qint64 scale = 1;
    for (qsizetype i = 0; i < fraction.size(); ++i)
        scale *= 10;
    // Refuses a fraction finer than one yen: "1.5" in 万 has scale 10, which divides 10,000, but
    // "1.5" in plain yen does not divide 1.
    if (unit % scale != 0)
        return std::nullopt;
    const qint64 fractionYen = fraction.isEmpty() ? 0 : fraction.toLongLong() * (unit / scale);
    // Thirteen digits times 100,000,000 can pass 64 bits, so the product is made in WideInteger
    // and narrowed only after the limit check.
    const WideInteger yen = WideInteger(whole.toLongLong()) * unit + fractionYen;
    if (yen > kLargestTypedYen)
        return std::nullopt;
    return qint64(yen);
}

} // namespace

std::optional<qint64> ParseYen(const QString& text)
{
    QString plain = Plain(text);
    if (plain.endsWith(QStringLiteral("円")))
        plain.chop(1);
    static const QRegularExpression parts(QStringLiteral("^(?:([^億万]+)億)?(?:([^億万]+)万)?([^億万]*)$"));
    const QRegularExpressionMatch match = parts.match(plain);
    if (plain.isEmpty() || !match.hasMatch())
        return std::nullopt;
    qint64 total = 0;
    const qint64 units[] = {100'000'000, 10'000, 1};
    for (int i = 0; i < 3; ++i) {
        const QString part = match.captured(i + 1);
        if (part.isEmpty())
            continue;
        // Below a 万 or an 億, the rest is the smaller places: "1億2000万" has
        // at most four digits before 万.
        const std::optional<qint64> yen = InUnits(part, units[i]);
        // A part must stay below the unit before it once something has been counted: "1億10000万"
        // fails, while "10000万" alone passes because total is still 0.
        if (!yen || (i > 0 && total > 0 && *yen >= units[i - 1]))
            return std::nullopt;
        total += *yen;
    }
    // Parts that each fit can still add up to too much: "9999.9億5000万" comes to 1,000,040,000,000.
    if (total > kLargestTypedYen)
        return std::nullopt;
    return total;
}

bool IsYenOutOfRange(const QString& text)
{
    // Digits, commas, 億 and 万 as an amount is written, any sign before.
    static const QRegularExpression amount(QStringLiteral("^([-−]?)((?:\\d[\\d,]*(?:\\.\\d+)?[億万]?)+)円?$"));
    static const QRegularExpression digit(QStringLiteral("\\d"));
    const QRegularExpressionMatch match = amount.match(Plain(text));
    if (!match.hasMatch() || ParseYen(text))
        return false;
    const QString unsigned_ = match.captured(2);
    // Below 0, or more digits than the largest amount's twelve.
    return (!match.captured(1).isEmpty() && ParseYen(unsigned_)) || unsigned_.count(digit) > 12;
}

std::optional<int> ParsePercent(const QString& text)
{
    QString plain = Plain(text);
    if (plain.endsWith(QLatin1Char('%')))
        plain.chop(1);
    static const QRegularExpression number(QStringLiteral("^(\\d{1,3})(?:\\.(\\d{0,3}))?$|^\\.(\\d{1,3})$"));
    const QRegularExpressionMatch match = number.match(plain);
    if (!match.hasMatch())
        return std::nullopt;
    const int whole = match.captured(1).toInt();
    // At most one of the two fraction groups is filled. Padding to three digits gives thousandths:
    // "1.5" becomes "500" and so 1500, and ".5" gives 500.
    const QString fraction = (match.captured(2) + match.captured(3) + QStringLiteral("000")).left(3);
    const int rate = whole * 1000 + fraction.toInt();
    if (rate > 100'000)
        return std::nullopt;
    return rate;
}

std::optional<int> ParseCount(const QString& text, int largest)
{
    const QString plain = Plain(text);
    static const QRegularExpression digits(QStringLiteral("^\\d{1,6}$"));
    if (!digits.match(plain).hasMatch())
        return std::nullopt;
    const int count = plain.toInt();
    if (count > largest)
        return std::nullopt;
    return count;
}

QString PercentText(int thousandths)
{
    // The zero padding keeps the places: 1075 gives "075" and so "1.075%", not "1.75%".
    QString fraction = QStringLiteral("%1").arg(thousandths % 1000, 3, 10, QLatin1Char('0'));
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    return QString::number(thousandths / 1000) + (fraction.isEmpty() ? QString() : QLatin1Char('.') + fraction)
        + QLatin1Char('%');
}
