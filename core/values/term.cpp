#include "term.h"

QString YearsAndMonths(int months)
{
    return QStringLiteral("%1年%2ヶ月").arg(months / 12).arg(months % 12);
}
