/*
 * Shortens a path inside the home by comparing cleaned paths as text.
 */
#include "shownfolder.h"

#include <QDir>

QString FolderAsUserKnowsIt(const QString& folder)
{
    const QString home = QDir::cleanPath(QDir::homePath());
    const QString clean = QDir::cleanPath(folder);
    if (QDir(home).isRoot())
        return clean;
    if (clean == home)
        return QStringLiteral("~");
    // The slash stays in the remainder, so /home/user/docs becomes ~/docs, while /home/user2 is
    // left whole.
    if (clean.startsWith(home + u'/'))
        return QStringLiteral("~") + clean.mid(home.size());
    return clean;
}
