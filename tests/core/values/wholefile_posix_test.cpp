// Where the disk is full or the folder is read-only, even for root: each
// in a child with a file system of its own.
#include "wholefile.h"

#include "childprocess.h"
#include "readfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// What writing 20 KB at `path` came to, with the file system in the state
// `prepare` leaves it in; "no mount" where no private tmpfs can be had.
std::string FailureIn(const QString& folder, const std::function<bool()>& prepare)
{
    return InChild([&] {
        if (!MountPrivateTmpfs(QFile::encodeName(folder).constData(), "size=64k") || !prepare())
            return std::string("no mount");
        const QString path = QDir(folder).filePath(u"plan.csv"_s);
        const FileWritten written = WriteWholeFile(QByteArray(20'000, 'x'), path);
        std::string answer = std::to_string(int(written.failure));
        if (QFile::exists(path))
            answer += ", a file left";
        return answer;
    });
}

TEST(WholeFile, AFullDiskAndAReadOnlyFolderAreSaidAsSuch)
{
    QTemporaryDir directory;
    const QString folder = directory.path();
    const std::string full = FailureIn(folder, [&] {
        QFile filler(QDir(folder).filePath(u"filler"_s));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {}
        return true;
    });
    if (full == "no mount")
        GTEST_SKIP() << "no private tmpfs can be mounted here";
    EXPECT_EQ(full, std::to_string(int(WriteFailure::NoRoom)));
    EXPECT_EQ(FailureIn(folder, [&] { return MakeReadOnly(QFile::encodeName(folder).constData()); }),
              std::to_string(int(WriteFailure::NoPermission)));
}

} // namespace
