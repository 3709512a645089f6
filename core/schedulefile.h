#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

inline const QString ScheduleFileName = QStringLiteral("hensai.csv");

// The bytes of hensai.csv for a schedule text; nothing when the C library
// cannot convert to code page 932.
std::optional<QByteArray> ScheduleFileBytes(const QString& scheduleText);

// Writes the schedule as hensai.csv (code page 932) into the directory. The
// old file is replaced in one move, so a failure leaves it whole. False when
// the file could not be written.
bool WriteScheduleFile(const QString& scheduleText, const QString& directory);
