#include "wholefile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

namespace {

// An existing file is replaced only when it is a regular file (after
// following a link) that its owner left writable. A device, a FIFO, a socket
// or a folder is never touched, and a file made read-only stays as it is,
// even for root, who could replace it anyway.
WriteFailure WhyNotReplaced(const QString& path)
{
    const QFileInfo existing(path);
    if (!existing.exists())
        return WriteFailure::None;
    if (!existing.isFile())
        return WriteFailure::NotAFile;
    constexpr QFile::Permissions anyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return existing.isWritable() && (existing.permissions() & anyWrite) ? WriteFailure::None : WriteFailure::ReadOnly;
}

// Writes everything before the rename: QFileDevice buffers up to 16 KB, and a
// write error found only while committing would otherwise still replace the
// old file with what reached the disk.
bool WriteAll(QSaveFile& file, const QByteArray& bytes)
{
    return file.write(bytes) == bytes.size() && file.flush() && file.error() == QFileDevice::NoError;
}

FileWritten Failed(const QString& path, qint64 size, const QFileDevice& file)
{
    return {CauseOfFailedWrite(path, size), file.error(), file.errorString()};
}

} // namespace

// What stopped a write the file system refused: the folder gone or shut, or
// no room left for the bytes.
WriteFailure CauseOfFailedWrite(const QString& path, qint64 size)
{
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.isDir())
        return WriteFailure::NoFolder;
    if (!folder.isWritable())
        return WriteFailure::NoPermission;
    const QStorageInfo storage(folder.absoluteFilePath());
    if (storage.isValid() && storage.bytesAvailable() < size + 4096)
        return WriteFailure::NoRoom;
    return WriteFailure::Other;
}

FileWritten WriteWholeFile(const QByteArray& bytes, const QString& path)
{
    if (const WriteFailure refused = WhyNotReplaced(path); refused != WriteFailure::None)
        return {refused, QFileDevice::OpenError, {}};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Failed(path, bytes.size(), file);
    if (!WriteAll(file, bytes)) {
        FileWritten failed = Failed(path, bytes.size(), file);
        file.cancelWriting();
        return failed; // the old file stays; the temporary one goes with `file`
    }
    if (!file.commit() || file.error() != QFileDevice::NoError)
        return Failed(path, bytes.size(), file);
    return {};
}

QString WriteFailureSentence(WriteFailure failure)
{
    switch (failure) {
    case WriteFailure::None: return {};
    case WriteFailure::NotAFile: return QStringLiteral("同じ名前のフォルダーなど、ファイルでないものがあります。");
    case WriteFailure::ReadOnly: return QStringLiteral("同じ名前のファイルが読み取り専用になっています。");
    case WriteFailure::NoFolder: return QStringLiteral("保存先のフォルダーがありません。");
    case WriteFailure::NoPermission: return QStringLiteral("保存先のフォルダーに書き込む権限がありません。");
    case WriteFailure::NoRoom: return QStringLiteral("ディスクの空きが足りません。");
    case WriteFailure::Other: break;
    }
    return QStringLiteral("保存先のフォルダーに書き込めるか、確かめてください。");
}
