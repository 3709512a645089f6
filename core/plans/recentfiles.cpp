#include "recentfiles.h"

#include <QDir>

namespace {

bool SameFile(const QString& one, const QString& other)
{
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity cases = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity cases = Qt::CaseSensitive;
#endif
    return QDir::cleanPath(QDir::fromNativeSeparators(one))
               .compare(QDir::cleanPath(QDir::fromNativeSeparators(other)), cases)
        == 0;
}

} // namespace

QStringList Remembered(const QStringList& recent, const QString& path)
{
    QStringList kept{path};
    for (const QString& file : recent)
        if (kept.size() < kRecentFiles && !file.isEmpty() && !SameFile(file, path))
            kept << file;
    return kept;
}

QStringList Forgotten(const QStringList& recent, const QString& path)
{
    QStringList kept;
    for (const QString& file : recent)
        if (!SameFile(file, path))
            kept << file;
    return kept;
}
