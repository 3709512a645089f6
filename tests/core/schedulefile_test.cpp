/*
 * Tests the schedule on its way from text to file: rows and headings are appended to a QString,
 * CsvBytes turns its tabs into commas and its characters into code page 932, and WriteScheduleFile
 * saves the result. The text tests compare the converted bytes directly; the fixture's tests read
 * the file back from a temporary folder. The texts passed in end with one line break, and the file
 * holds a second one, an empty last line.
 */
#include "cp932.h"
#include "memoryfieldstore.h"
#include "schedule.h"
#include "schedulefile.h"
#include "scheduletext.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

using namespace Qt::StringLiterals;

// A file that cannot be opened gives a marker instead of an empty array, so a missing file is not
// mistaken for an empty one.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// 返済年月日,返済金額,元金返済額,利息額,返済後残高, in code page 932.
const QByteArray HeaderLine = QByteArray::fromHex(
    "95d48dcf944e8c8e93fa2c95d48dcf8be08a7a2c8cb38be095d48dcf8a7a2c979891a78a7a2c95d48dcf8ce38e638d822c0d0a");
const QByteArray RuleLine = "----------,--------,----------,------,----------\r\n";

TEST(ScheduleText, RowUsesDoubleTabsAfterPaymentAndPrincipal)
{
    QString text;
    AppendRow(text, std::chrono::year(2007) / 7 / 28, 10, 9, 1, 111);
    EXPECT_EQ(text, u"2007/07/28\t10\t\t9\t\t1\t111\r\n"_s);
    EXPECT_EQ(CsvBytes(text), QByteArray("2007/07/28,10,9,1,111\r\n\r\n"));
}

TEST(ScheduleText, CsvCollapsesTabPairsFromTheStart)
{
    // Pairs are taken from the left and a tab left over counts by itself: three tabs become two
    // commas, four become two, and one becomes one.
    EXPECT_EQ(CsvBytes(u"a\t\t\tb\t\t\t\tc\t"_s), QByteArray("a,,b,,c,\r\n"));
    // Tabs next to Japanese text, and text the code page cannot hold.
    EXPECT_EQ(CsvBytes(u"返\t\t済\tä"_s), QByteArray::fromHex("95d42c8dcf2c3f0d0a"));
    // Nothing but double-byte characters: the most bytes a text can need.
    EXPECT_EQ(CsvBytes(u"返済票"_s), QByteArray::fromHex("95d48dcf955b0d0a"));
}

TEST(Cp932, EncodesJapaneseAndMarksWhatItCannotHold)
{
    EXPECT_EQ(ToCp932(u"返済票"_s), QByteArray::fromHex("95d48dcf955b"));
    // Half-width katakana take one byte each, the voicing mark included: five characters, five
    // bytes.
    EXPECT_EQ(ToCp932(u"ﾎﾞｰﾅｽ"_s), QByteArray::fromHex("cedeb0c5bd"));
    // The emoji is two UTF-16 units but must leave a single mark.
    EXPECT_EQ(ToCp932(u"aäb😀c"_s), QByteArray("a?b?c"));
    EXPECT_EQ(ToCp932(u"a한b€c"_s), QByteArray("a?b?c")); // one mark for a three-byte UTF-8 character
    EXPECT_EQ(ToCp932(QString()), QByteArray());
}

// GoogleTest builds a new fixture object for each test, so each starts with an empty folder, which
// QTemporaryDir removes afterwards.
class ScheduleFile : public ::testing::Test {
protected:
    QString FilePath() const { return directory.filePath(ScheduleFileName); }
    QTemporaryDir directory;
};

TEST_F(ScheduleFile, HoldsTheExactBytes)
{
    // 15% a year on 100 yen is 1.25 for the first month, cut to 1, so the payment of 50 repays 49
    // and leaves 51. The next interest, 0.6375, is cut to 0 and leaves 1 yen, which a third row
    // clears.
    MemoryFieldStore form;
    form.setText(u"Text1(1)"_s, u"15"_s);
    form.setText(u"Text3"_s, u"0"_s);
    form.setText(u"Text12"_s, u"2"_s);
    form.setText(u"Text5(0)"_s, u"100"_s);
    form.setText(u"Text7"_s, u"0"_s);
    ShowSchedule(form, {directory.path()});
    EXPECT_EQ(ReadFile(FilePath()),
              HeaderLine + RuleLine + "2007/01/28,50,49,1,51\r\n2007/02/28,50,50,0,1\r\n2007/03/28,1,1,0,0\r\n\r\n");
}

TEST_F(ScheduleFile, HeaderOnlyFileEndsWithAnEmptyLine)
{
    QString text;
    AppendHeader(text);
    ASSERT_TRUE(WriteScheduleFile(text, directory.path()));
    EXPECT_EQ(ReadFile(FilePath()), HeaderLine + RuleLine + "\r\n");
}

TEST_F(ScheduleFile, ARerunReplacesTheWholeFile)
{
    ASSERT_TRUE(WriteScheduleFile(u"a long first schedule\r\n"_s, directory.path()));
    ASSERT_TRUE(WriteScheduleFile(u"short\r\n"_s, directory.path()));
    EXPECT_EQ(ReadFile(FilePath()), QByteArray("short\r\n\r\n"));
}

#ifndef _WIN32 // folder permissions as POSIX has them
TEST_F(ScheduleFile, FailureLeavesTheOldFileWhole)
{
    // Permission bits do not hold root back, so the write below would succeed and prove nothing.
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write into a read-only folder";
    // The old file has to be in place before the folder loses its write permission.
    ASSERT_TRUE(WriteScheduleFile(u"old\r\n"_s, directory.path()));
    QFile::setPermissions(directory.path(), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_FALSE(WriteScheduleFile(u"new\r\n"_s, directory.path()));
    // Without write permission the temporary folder could not be emptied and removed at the end.
    QFile::setPermissions(directory.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(ReadFile(FilePath()), QByteArray("old\r\n\r\n"));
}
#endif

TEST_F(ScheduleFile, AMissingFolderIsAFailure)
{
    EXPECT_FALSE(WriteScheduleFile(u"x\r\n"_s, directory.filePath(u"no/such/folder"_s)));
}

} // namespace
