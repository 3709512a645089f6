#pragma once

#include <QString>
#include <QStringList>

#include <optional>

inline const QString ScheduleFileName = QStringLiteral("hensai.csv");

// Writes the schedule as hensai.csv (code page 932) into the directory. The
// file holds either the whole schedule or, after any failure, its old bytes:
// the old file is replaced in one move, and only if it is a writable regular
// file. False when the schedule could not be saved.
bool WriteScheduleFile(const QString& scheduleText, const QString& directory);

// Saves the schedule into the first of the folders that can take it, making
// a missing folder first: the program's own folder, then the user's documents
// folder when a system-wide install cannot write beside the program. Gives
// the index of the folder that took it; nothing when none could.
std::optional<qsizetype> SaveScheduleFile(const QString& scheduleText, const QStringList& folders);
