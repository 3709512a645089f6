/*
 * Converts the text before opening any file, so a failed conversion leaves the disk untouched,
 * then writes through a temporary file.
 */
#include "schedulefile.h"

#include "scheduletext.h"

#include <QDir>
#include <QSaveFile>

bool WriteScheduleFile(const QString& scheduleText, const QString& directory)
{
    const std::optional<QByteArray> bytes = CsvBytes(scheduleText);
    if (!bytes)
        return false;
    QSaveFile file(QDir(directory).filePath(ScheduleFileName));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(*bytes) != bytes->size())
        return false; // the unfinished temporary file is removed with `file`
    // Only this step replaces the old file, and it can fail too.
    return file.commit();
}
