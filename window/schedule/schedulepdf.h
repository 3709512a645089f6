#pragma once

#include "completedschedule.h"

#include <QDate>
#include <QString>

// Writes the printed schedule as a PDF file, without any printer: whole or
// not at all, so that a failed write leaves an earlier file as it was.
bool SaveSchedulePdf(const QString& path, const CompletedSchedule& schedule, const QDate& madeOn);
