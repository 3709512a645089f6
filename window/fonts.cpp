/*
 * Picks 9-point fonts from lists of Japanese gothic families in order of preference. Both the
 * interface and the schedule font go through NinePointFont(), which first drops the families the
 * system lacks.
 */
#include "fonts.h"

#include <QFontDatabase>

namespace {

QFont NinePointFont(const QStringList& candidates)
{
    QFont font;
    const QStringList installed = InstalledFamilies(candidates);
    // With none installed, the font keeps its default family and only the size is set. Otherwise
    // the whole list goes in, so a later family can serve characters the first lacks.
    if (!installed.isEmpty())
        font.setFamilies(installed);
    font.setPointSize(9);
    return font;
}

} // namespace

QStringList InstalledFamilies(const QStringList& candidates)
{
    const QStringList families = QFontDatabase::families();
    QStringList installed;
    for (const QString& family : candidates) {
        // Case is ignored in the match, and the candidate's spelling is the one returned.
        if (families.contains(family, Qt::CaseInsensitive))
            installed.append(family);
    }
    return installed;
}

QFont DesignedInterfaceFont()
{
#ifdef Q_OS_WIN
    // Windows names a font in the system's language: Wine lists the IPA
    // gothic it finds through fontconfig as IPA Pゴシック.
    return NinePointFont({QStringLiteral("MS UI Gothic"), QStringLiteral("Yu Gothic UI"), QStringLiteral("IPA Pゴシック"),
                          QStringLiteral("IPAPGothic")});
#else
    return NinePointFont({QStringLiteral("IPAPGothic"), QStringLiteral("VL PGothic"),
                          QStringLiteral("Noto Sans CJK JP")});
#endif
}

QFont ScheduleFont()
{
    return NinePointFont({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"),
                          QStringLiteral("IPA Pゴシック"), QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans CJK JP")});
}
