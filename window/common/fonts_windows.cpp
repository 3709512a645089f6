#include "fonts.h"

#include <QFontDatabase>
#include <QWidget>

// Windows names a font in the system's language: Wine lists the IPA gothic
// it finds through fontconfig as IPA Pゴシック.
QStringList DesignedInterfaceFamilies()
{
    return {QStringLiteral("MS UI Gothic"), QStringLiteral("Yu Gothic UI"), QStringLiteral("IPA Pゴシック"),
            QStringLiteral("IPAPGothic")};
}

// Windows outside Japan has the Japanese fonts only as an optional feature,
// and a Wine prefix only those fontconfig finds: without a proportional
// Japanese gothic, the headings have no glyphs and the schedule's columns
// slip. The program carries the IPA P gothic for that case.
void AddCarriedFonts()
{
    if (InstalledFamilies(ProportionalGothics()).isEmpty())
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/ipagp.ttf"));
}

void UseWindowFont(QWidget& window)
{
    window.setFont(DesignedInterfaceFont());
}
