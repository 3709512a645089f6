// A file written whole says why it was not: the cause a user can act on,
// and what the file system said.
#include "wholefile.h"

#include "readfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

TEST(WholeFile, SaysWhichThingInTheWayStoppedTheWrite)
{
    QTemporaryDir folder;
    const QString readOnly = folder.filePath(u"kept.csv"_s);
    QFile kept(readOnly);
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly) && kept.write("old") == 3);
    kept.close();
    ASSERT_TRUE(kept.setPermissions(QFile::ReadOwner | QFile::ReadGroup));
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"a folder"_s));
    const struct {
        QString path;
        WriteFailure failure;
    } cases[] = {
        {folder.filePath(u"new.csv"_s), WriteFailure::None},
        {folder.filePath(u"gone/new.csv"_s), WriteFailure::NoFolder},
        {folder.filePath(u"a folder"_s), WriteFailure::NotAFile},
        {readOnly, WriteFailure::ReadOnly},
    };
    for (const auto& [path, failure] : cases) {
        const FileWritten written = WriteWholeFile("new", path);
        EXPECT_EQ(written.failure, failure) << path.toStdString();
        EXPECT_EQ(bool(written), failure == WriteFailure::None) << path.toStdString();
        EXPECT_EQ(written.failure == WriteFailure::NoFolder,
                  written.error != QFileDevice::NoError && !written.errorString.isEmpty())
            << "what the file system said comes with the failure it reported: " << path.toStdString();
    }
    EXPECT_EQ(ReadFile(folder.filePath(u"new.csv"_s)), "new");
    EXPECT_EQ(ReadFile(readOnly), "old");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
              (QStringList{u"a folder"_s, u"kept.csv"_s, u"new.csv"_s}))
        << "no temporary file left behind";
}

TEST(WholeFile, EachCauseHasASentenceOfItsOwn)
{
    QStringList said;
    for (const WriteFailure failure : {WriteFailure::NotAFile, WriteFailure::ReadOnly, WriteFailure::NoFolder,
                                       WriteFailure::NoPermission, WriteFailure::NoRoom, WriteFailure::Other}) {
        const QString sentence = WriteFailureSentence(failure);
        EXPECT_TRUE(sentence.endsWith(u'。')) << sentence.toStdString();
        said << sentence;
    }
    said.removeDuplicates();
    EXPECT_EQ(said.size(), 6);
    EXPECT_EQ(WriteFailureSentence(WriteFailure::None), QString());
}

} // namespace
