/*
 * Has WritePdf supply a paged device for the path and draws the printed schedule on it.
 */
#include "schedulepdf.h"

#include "paper.h"
#include "scheduledocument.h"

bool SaveSchedulePdf(const QString& path, const CompletedSchedule& schedule, const QDate& madeOn)
{
    return WritePdf(path, QStringLiteral("返済予定表"),
                    [&](QPagedPaintDevice& device) { return PrintScheduleDocument(device, schedule, madeOn); });
}
