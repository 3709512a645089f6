#include "schedulepdf.h"

#include "programname.h"
#include "scheduledocument.h"

#include <QPdfWriter>
#include <QSaveFile>

bool SaveSchedulePdf(const QString& path, const CompletedSchedule& schedule, const QDate& madeOn)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    {
        QPdfWriter writer(&file);
        writer.setTitle(QStringLiteral("返済予定表"));
        writer.setCreator(ProgramName);
        writer.setResolution(1200);
        UseDocumentPage(writer);
        if (PrintScheduleDocument(writer, schedule, madeOn) == 0) {
            file.cancelWriting();
            return false;
        }
    }
    return file.commit();
}
