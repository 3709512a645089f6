#include "schedulefile.h"

#include "wholefile.h"

#include <QDir>

bool WriteScheduleFile(const QByteArray& csvBytes, const QString& directory)
{
    return bool(WriteWholeFile(csvBytes, QDir(directory).filePath(ScheduleFileName)));
}

std::optional<qsizetype> SaveScheduleFile(const QByteArray& csvBytes, const QStringList& folders)
{
    for (qsizetype i = 0; i < folders.size(); ++i) {
        const QString& folder = folders[i];
        // An empty entry, such as DocumentsFolder may give, must be skipped first: QDir would take
        // it for the current directory.
        if (!folder.isEmpty() && QDir().mkpath(folder) && WriteScheduleFile(csvBytes, folder))
            return i;
    }
    return std::nullopt;
}
