#pragma once

#include <QString>

inline const QString ScheduleFileName = QStringLiteral("hensai.csv");

// Writes the schedule as hensai.csv (code page 932) into the directory. The
// old file is replaced in one move, so a failure leaves it whole. False when
// the file could not be written.
bool WriteScheduleFile(const QString& scheduleText, const QString& directory);
