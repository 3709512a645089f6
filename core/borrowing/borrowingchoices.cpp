#include "borrowingchoices.h"

const Options<IncomeSharing>& SharingOptions()
{
    static const Options<IncomeSharing> options = {
        {IncomeSharing::None, QStringLiteral("none"), QStringLiteral("合算しない")},
        {IncomeSharing::Half, QStringLiteral("half"), QStringLiteral("半分")},
        {IncomeSharing::Whole, QStringLiteral("whole"), QStringLiteral("全額")}};
    return options;
}

const Options<HomeKind>& HomeKindOptions()
{
    static const Options<HomeKind> options = {{HomeKind::Used, QStringLiteral("used"), QStringLiteral("中古")},
                                              {HomeKind::New, QStringLiteral("new"), QStringLiteral("新築")}};
    return options;
}
