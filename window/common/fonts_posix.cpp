#include "fonts.h"

// fontconfig's Japanese proportional gothic first: IPAPGothic from Debian's
// fonts-ipafont-gothic.
QStringList DesignedInterfaceFamilies()
{
    return {QStringLiteral("IPAPGothic"), QStringLiteral("VL PGothic"), QStringLiteral("Noto Sans CJK JP")};
}

void AddCarriedFonts()
{
}

void UseWindowFont(QWidget&)
{
}
