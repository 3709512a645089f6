#pragma once

#include "typedvalues.h"
#include "yen.h"

#include <QString>

// The sentences 借入可能額 says of a field it cannot take, naming the field.

// "年収は、1円から999,999,999,999円までで入れてください。"
inline QString AmountError(const QString& field, int least)
{
    return QStringLiteral("%1は、%2円から%3円までで入れてください。")
        .arg(field)
        .arg(least)
        .arg(GroupedText(kLargestTypedYen));
}

// "審査金利は、0%から100%までで入れてください。"
inline QString PercentError(const QString& field)
{
    return field + QStringLiteral("は、0%から100%までで入れてください。");
}
