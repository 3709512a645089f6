#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

inline const QString ScheduleFileName = QStringLiteral("hensai.csv");

// Writes a schedule's file bytes (see ScheduleText) as hensai.csv into the
// directory. The file holds either all of them or, after any failure, its
// old bytes: the old file is replaced in one move, and only if it is a
// writable regular file. False when the schedule could not be saved.
bool WriteScheduleFile(const QByteArray& csvBytes, const QString& directory);

// Saves the schedule into the first of the folders that can take it, making
// a missing folder first: the program's own folder, then the user's documents
// folder when a system-wide install cannot write beside the program. Gives
// the index of the folder that took it; nothing when none could.
std::optional<qsizetype> SaveScheduleFile(const QByteArray& csvBytes, const QStringList& folders);
