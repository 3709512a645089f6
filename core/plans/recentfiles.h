#pragma once

#include <QString>
#include <QStringList>

// The plan files 開く… offers again: the last five opened or saved, the
// newest first, each once.

constexpr int kRecentFiles = 5;

// `recent` with `path` first and no other copy of it, the oldest beyond
// kRecentFiles let go. Paths are compared as the system compares them: on
// Windows without regard to case or separators.
QStringList Remembered(const QStringList& recent, const QString& path);

// `recent` without `path`: a file that no longer opens.
QStringList Forgotten(const QStringList& recent, const QString& path);
