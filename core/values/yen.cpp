#include "yen.h"

#include "conversions.h"

#include <QLocale>

#include <cmath>

namespace {

const QLocale& JapaneseNumbers()
{
    static const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    return japanese;
}

} // namespace

QString Grouped(double amount)
{
    // Infinities and NaN stop here, before the cast to qint64.
    if (!std::isfinite(amount))
        return QStringLiteral("―");
    // Below 1E+15 the program writes a whole number in plain digits.
    if (amount == std::trunc(amount) && std::fabs(amount) < 1e15)
        return JapaneseNumbers().toString(qint64(amount));
    return ToText(amount);
}

QString Yen(double amount)
{
    return Grouped(amount) + QStringLiteral("円");
}

QString GroupedText(qint64 yen)
{
    return JapaneseNumbers().toString(yen);
}

QString YenText(qint64 yen)
{
    return GroupedText(yen) + QStringLiteral("円");
}

QString ManYen(double amount, int decimals)
{
    // The locale rounds to `decimals` places: 13,707,000 with none gives "1,371万円".
    return JapaneseNumbers().toString(amount / 10000, 'f', decimals) + QStringLiteral("万円");
}

QString OkuManYen(qint64 yen)
{
    const qint64 oku = yen / 100'000'000;
    const qint64 man = yen / 10'000 % 10'000;
    const qint64 rest = yen % 10'000;
    QString text;
    if (oku > 0)
        text += GroupedText(oku) + QStringLiteral("億");
    if (man > 0)
        text += GroupedText(man) + QStringLiteral("万");
    if (rest > 0 || text.isEmpty())
        text += GroupedText(rest);
    return text + QStringLiteral("円");
}
