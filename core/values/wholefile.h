#pragma once

#include <QByteArray>
#include <QString>

// Writes the bytes at the path, whole or not at all: after any failure the
// file keeps its old bytes, for it is replaced in one move, and only if it
// is a writable regular file. False when the bytes could not be written.
bool WriteWholeFile(const QByteArray& bytes, const QString& path);
