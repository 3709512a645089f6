#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

// Why a file was not written, as far as a user can act on it.
enum class WriteFailure {
    None,
    NotAFile,     // a folder, a device or the like stands at the path
    ReadOnly,     // the file there is made read-only
    NoFolder,     // the folder it goes in is not there (any more)
    NoPermission, // the folder may not be written in
    NoRoom,       // the disk holds no more
    Other,
};

// What writing a file came to: where it failed, what the file system said.
struct FileWritten {
    WriteFailure failure = WriteFailure::None;
    QFileDevice::FileError error = QFileDevice::NoError;
    QString errorString;

    explicit operator bool() const { return failure == WriteFailure::None; }
};

// Writes the bytes at the path, whole or not at all: after any failure the
// file keeps its old bytes, for it is replaced in one move, and only if it
// is a writable regular file. Says why, when the bytes could not be written.
FileWritten WriteWholeFile(const QByteArray& bytes, const QString& path);

// Why a write at the path, of `size` bytes, failed, found after the fact:
// for a writer that reports no more than that it failed (a PDF's).
WriteFailure CauseOfFailedWrite(const QString& path, qint64 size);

// The cause in a sentence a user can act on, after "… に保存できませんでした。":
// 「ディスクの空きが足りません。」 and the like.
QString WriteFailureSentence(WriteFailure failure);
