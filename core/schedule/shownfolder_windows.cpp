/*
 * Cleans the path, then gives it backslashes for display.
 */
#include "shownfolder.h"

#include <QDir>

QString FolderAsUserKnowsIt(const QString& folder)
{
    return QDir::toNativeSeparators(QDir::cleanPath(folder));
}
