#include "wholefile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace {

// An existing file is replaced only when it is a regular file (after
// following a link) that its owner left writable. A device, a FIFO, a socket
// or a folder is never touched, and a file made read-only stays as it is,
// even for root, who could replace it anyway.
bool MayReplace(const QString& path)
{
    const QFileInfo existing(path);
    if (!existing.exists())
        return true;
    if (!existing.isFile())
        return false;
    constexpr QFile::Permissions anyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return existing.isWritable() && (existing.permissions() & anyWrite);
}

// Writes everything before the rename: QFileDevice buffers up to 16 KB, and a
// write error found only while committing would otherwise still replace the
// old file with what reached the disk.
bool WriteAll(QSaveFile& file, const QByteArray& bytes)
{
    return file.write(bytes) == bytes.size() && file.flush() && file.error() == QFileDevice::NoError;
}

} // namespace

bool WriteWholeFile(const QByteArray& bytes, const QString& path)
{
    if (!MayReplace(path))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!WriteAll(file, bytes)) {
        file.cancelWriting();
        return false; // the old file stays; the temporary one goes with `file`
    }
    return file.commit() && file.error() == QFileDevice::NoError;
}
