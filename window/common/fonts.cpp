#include "fonts.h"

#include <QFontDatabase>

namespace {

// The first candidate the system has, alone: each of them holds every
// character the window shows, and each family named would cost a font load
// and a fallback search at start. fontconfig's fallbacks still cover the rest.
QFont NinePointFont(const QStringList& candidates)
{
    QFont font;
    const QStringList installed = InstalledFamilies(candidates);
    if (!installed.isEmpty())
        font.setFamily(installed.first());
    font.setPointSize(9);
    return font;
}

} // namespace

QStringList InstalledFamilies(const QStringList& candidates)
{
    const QStringList families = QFontDatabase::families();
    QStringList installed;
    for (const QString& family : candidates) {
        if (families.contains(family, Qt::CaseInsensitive))
            installed.append(family);
    }
    return installed;
}

QFont DesignedInterfaceFont()
{
    return NinePointFont(DesignedInterfaceFamilies());
}

QStringList ProportionalGothics()
{
    return {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"),
            QStringLiteral("IPA Pゴシック")};
}

QFont ScheduleFont()
{
    return NinePointFont(ProportionalGothics()
                         + QStringList{QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans CJK JP")});
}
