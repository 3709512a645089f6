#include "documentsfolder.h"

#include <QDir>
#include <QStandardPaths>

QString DocumentsFolder()
{
    const QString home = QDir::cleanPath(QDir::homePath()); // the root when HOME is unset
    if (QDir(home).isRoot() || !QDir(home).exists())
        return {};
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir::isAbsolutePath(documents))
        return {};
    const QString folder = QDir::cleanPath(documents);
    if (folder != home && !folder.startsWith(home + u'/'))
        return {};
    return folder;
}
