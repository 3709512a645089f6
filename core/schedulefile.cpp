#include "schedulefile.h"

#include "cp932.h"
#include "scheduletext.h"

#include <QDir>
#include <QSaveFile>

std::optional<QByteArray> ScheduleFileBytes(const QString& scheduleText)
{
    return ToCp932(CsvText(scheduleText));
}

bool WriteScheduleFile(const QString& scheduleText, const QString& directory)
{
    const std::optional<QByteArray> bytes = ScheduleFileBytes(scheduleText);
    if (!bytes)
        return false;
    QSaveFile file(QDir(directory).filePath(ScheduleFileName));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(*bytes) != bytes->size())
        return false; // the unfinished temporary file is removed with `file`
    return file.commit();
}
