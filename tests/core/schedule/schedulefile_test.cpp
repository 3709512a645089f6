/*
 * Saves payment schedules into a temporary folder and compares the file's bytes with literal ones.
 * One test goes the whole way from a filled form through ShowSchedule; the others hand finished
 * bytes to WriteScheduleFile, whose result tells success from failure. The fixture gives each test
 * a folder of its own, so no file carries over.
 */
#include "loan.h"
#include "memoryfieldstore.h"
#include "readfile.h"
#include "schedulecommand.h"
#include "schedulefile.h"
#include "scheduletext.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#ifndef _WIN32
#include "childprocess.h"

#include <unistd.h>
#endif

namespace {

using namespace Qt::StringLiterals;

// 返済年月日,返済金額,元金返済額,利息額,返済後残高, in code page 932.
const QByteArray HeaderLine = QByteArray::fromHex(
    "95d48dcf944e8c8e93fa2c95d48dcf8be08a7a2c8cb38be095d48dcf8a7a2c979891a78a7a2c95d48dcf8ce38e638d822c0d0a");
const QByteArray RuleLine = "----------,--------,----------,------,----------\r\n";

class ScheduleFile : public ::testing::Test {
protected:
    QString FilePath() const { return directory.filePath(ScheduleFileName); }
    QTemporaryDir directory;
};

TEST_F(ScheduleFile, HoldsTheExactBytes)
{
    // 100 yen at 15% for 2 months: the first interest is 100 * 0.15 / 12 = 1.25, cut to 1, so a
    // payment of 50 repays 49. Cutting the fractions leaves 1 yen after two payments, hence a
    // third row.
    MemoryFieldStore form = FormWith({u"15"_s, u"0"_s, u"2"_s, u"100"_s, u"0"_s});
    ShowSchedule(form, {directory.path()});
    EXPECT_EQ(ReadFile(FilePath()),
              HeaderLine + RuleLine + "2007/01/28,50,49,1,51\r\n2007/02/28,50,50,0,1\r\n2007/03/28,1,1,0,0\r\n\r\n");
}

TEST_F(ScheduleFile, HeaderOnlyFileEndsWithAnEmptyLine)
{
    ScheduleText schedule;
    schedule.AppendHeader();
    ASSERT_TRUE(WriteScheduleFile(schedule.csvBytes().value(), directory.path()));
    EXPECT_EQ(ReadFile(FilePath()), HeaderLine + RuleLine + "\r\n");
}

TEST_F(ScheduleFile, ARerunReplacesTheWholeFile)
{
    // The second text is the shorter one, so bytes left over from the first would show.
    ASSERT_TRUE(WriteScheduleFile("a long first schedule\r\n\r\n", directory.path()));
    ASSERT_TRUE(WriteScheduleFile("short\r\n\r\n", directory.path()));
    EXPECT_EQ(ReadFile(FilePath()), QByteArray("short\r\n\r\n"));
}

#ifndef _WIN32 // folder permissions as POSIX has them
// Root may write into a read-only folder; the user it then plays, nobody,
// may not, and nor may the user the tests run as otherwise.
TEST_F(ScheduleFile, FailureLeavesTheOldFileWhole)
{
    ASSERT_TRUE(WriteScheduleFile("old\r\n\r\n", directory.path()));
    QFile::setPermissions(directory.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    // The write runs in a child because giving up root cannot be undone, and the parent still has
    // to restore the folder.
    const std::string answer = InChild([this] {
        if (geteuid() == 0 && setuid(65534) != 0)
            return std::string("still root");
        return std::string(WriteScheduleFile("new\r\n\r\n", directory.path()) ? "written" : "refused");
    });
    // Restored before the checks, so that the temporary folder can be removed whatever they find.
    QFile::setPermissions(directory.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(answer, "refused");
    EXPECT_EQ(ReadFile(FilePath()), QByteArray("old\r\n\r\n"));
}
#endif

TEST_F(ScheduleFile, AMissingFolderIsAFailure)
{
    EXPECT_FALSE(WriteScheduleFile("x\r\n\r\n", directory.filePath(u"no/such/folder"_s)));
}

} // namespace
