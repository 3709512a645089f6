#pragma once

#include <QString>

inline const QString ScheduleFileName = QStringLiteral("hensai.csv");

// Writes the schedule as hensai.csv (code page 932) into the directory. The
// file holds either the whole schedule or, after any failure, its old bytes:
// the old file is replaced in one move, and only if it is a writable regular
// file. False when the schedule could not be saved.
bool WriteScheduleFile(const QString& scheduleText, const QString& directory);
