#include "fonts.h"

// Windows names a font in the system's language: Wine lists the IPA gothic
// it finds through fontconfig as IPA Pゴシック.
QStringList DesignedInterfaceFamilies()
{
    return {QStringLiteral("MS UI Gothic"), QStringLiteral("Yu Gothic UI"), QStringLiteral("IPA Pゴシック"),
            QStringLiteral("IPAPGothic")};
}
