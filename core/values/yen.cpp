/*
 * Formats yen amounts for Japanese readers, Yen building on Grouped and ManYen scaling the amount
 * itself. The number locale is fixed, so the system's settings do not change the grouping.
 */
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

QString ManYen(double amount, int decimals)
{
    // The locale rounds to `decimals` places: 13,707,000 with none gives "1,371万円".
    return JapaneseNumbers().toString(amount / 10000, 'f', decimals) + QStringLiteral("万円");
}
