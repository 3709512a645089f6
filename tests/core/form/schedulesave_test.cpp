// hensai.csv holds either the whole schedule or its old bytes, whatever goes
// wrong while saving, and only a writable regular file is ever replaced.
#include "childprocess.h"
#include "documentsfolder.h"
#include "fieldnames.h"
#include "loan.h"
#include "memoryfieldstore.h"
#include "messages.h"
#include "readfile.h"
#include "schedulecommand.h"
#include "schedulefile.h"
#include "scheduletext.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using namespace Field;
using namespace Qt::StringLiterals;

// Unlike any schedule text, so a replaced or shortened file shows up in a plain comparison.
const QByteArray OldBytes = "an old schedule the user keeps\r\n\r\n";

// The file closes on return, which flushes it before the caller goes on.
bool PutFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Hidden is needed to see temporary files whose names start with a dot, and System to see FIFOs
// and sockets, which QDir leaves out otherwise.
QStringList Entries(const QString& directory)
{
    return QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Runs the schedule command and tells whether the view said the save failed,
// above the whole schedule.
std::string ShowScheduleReportingFailure(const Loan& inputs, const QString& directory)
{
    MemoryFieldStore form = FormWith(inputs);
    ShowSchedule(form, {directory});
    // A second form with the same inputs gives the schedule text without saving anything, so the
    // comparison covers the whole view and not just the failure line.
    MemoryFieldStore unsaved = FormWith(inputs);
    const std::optional<MadeSchedule> made = MakeSchedule(unsaved);
    const QString expected = Message::SaveFailed + (made ? made->text.text() : QString());
    // The answer is text because callers run this in a child process and compare the result
    // outside it.
    return form.text(hensaihyo) == expected ? "failure shown" : "no failure shown";
}

class ScheduleSave : public ::testing::Test {
protected:
    QString FilePath() const { return directory.filePath(ScheduleFileName); }
    QTemporaryDir directory;
};

// A file size limit makes the write fail partway through, and root is bound
// by it as much as anyone.
TEST_F(ScheduleSave, AWriteThatFailsPartwayKeepsTheOldFile)
{
    // A limit must be smaller than the file its loan produces, or the write would succeed and the
    // test would prove nothing.
    const std::pair<Loan, rlim_t> cases[] = {{DesignedLoan, 8192}, {ThousandRowLoan, 20000}};
    for (const auto& [inputs, limit] : cases) {
        ASSERT_TRUE(PutFile(FilePath(), OldBytes));
        const std::string answer = InChild([&, &inputs = inputs, limit = limit] {
            std::signal(SIGXFSZ, SIG_IGN); // a failed write, not a killed process
            // This lowers the hard limit too, which an unprivileged process cannot raise again.
            // Doing it in the child leaves the test program and the next case unbound.
            const rlimit size{limit, limit};
            setrlimit(RLIMIT_FSIZE, &size);
            return ShowScheduleReportingFailure(inputs, directory.path());
        });
        EXPECT_EQ(answer, "failure shown") << "limit " << limit;
        EXPECT_EQ(ReadFile(FilePath()), OldBytes) << "limit " << limit;
        EXPECT_EQ(Entries(directory.path()), QStringList{ScheduleFileName}) << "no temporary file left";
    }
}

// Fills the file system that holds `directory`, then frees `room` bytes.
void Fill(const QString& directory, qint64 room)
{
    QFile filler(QDir(directory).filePath(u"filler"_s));
    // Unbuffered, so that a full disk shows in the result of write() at once instead of being
    // hidden by QFile's buffer.
    filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {}
    // Shortening the filler gives its last bytes back to the file system; with a room of 0 the
    // disk stays full. qMax keeps the new size from going negative when the filler is smaller than
    // the room.
    filler.resize(qMax<qint64>(0, filler.size() - room));
}

TEST_F(ScheduleSave, AFullDiskKeepsTheOldFile)
{
    // With 0 bytes free there is no room for any new data. With 8192 a write can begin but not
    // finish, since this schedule is larger than that, as the size limit test relies on.
    for (const qint64 room : {qint64(0), qint64(8192)}) {
        const std::string answer = InChild([&] {
            if (!MountPrivateTmpfs(QFile::encodeName(directory.path()).constData(), "size=64k"))
                return std::string("no mount");
            // The old file goes in after the mount, which would hide it, and before Fill, which
            // would leave no room for it.
            PutFile(FilePath(), OldBytes);
            Fill(directory.path(), room);
            std::string shown = ShowScheduleReportingFailure(DesignedLoan, directory.path());
            if (ReadFile(FilePath()) != OldBytes)
                shown += ", old file changed";
            // entryList sorts by name, so the filler comes before hensai.csv.
            if (Entries(directory.path()) != QStringList{u"filler"_s, ScheduleFileName})
                shown += ", entries " + Entries(directory.path()).join(u' ').toStdString();
            return shown;
        });
        if (answer == "no mount")
            GTEST_SKIP() << "no private tmpfs can be mounted here; the file size limit test covers the write";
        EXPECT_EQ(answer, "failure shown") << room << " bytes free";
    }
}

// What can stand where hensai.csv goes, besides a regular file.
enum class Special { Fifo, Folder, Socket };

bool MakeSpecial(Special kind, const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case Special::Fifo: return mkfifo(name.constData(), 0644) == 0;
    case Special::Folder: return QDir().mkpath(path);
    case Special::Socket: {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The path has to fit into sun_path with a terminating zero, which the zeroed struct
        // supplies. With a very long temporary folder this returns false and the caller's ASSERT
        // ends the test.
        if (size_t(name.size()) >= sizeof address.sun_path)
            return false;
        std::copy(name.begin(), name.end(), address.sun_path);
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0); // kept open: the socket stays bound
        return fd >= 0 && bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    }
    return false;
}

// lstat does not follow links, so a link is reported as a link and not as its target. A missing
// path gives 0, which matches no file type.
mode_t ModeOf(const QString& path)
{
    struct stat status {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode : 0;
}

// Drops the permission bits. A link replaced by a regular file would change from S_IFLNK to
// S_IFREG here.
mode_t TypeOf(const QString& path)
{
    return ModeOf(path) & S_IFMT;
}

TEST_F(ScheduleSave, OnlyARegularFileIsReplaced)
{
    const std::pair<Special, const char*> kinds[] = {
        {Special::Fifo, "fifo"}, {Special::Folder, "folder"}, {Special::Socket, "socket"}};
    for (const auto& [kind, name] : kinds) {
        // Each kind is tried standing at the path itself and behind a link there.
        for (const bool throughLink : {false, true}) {
            const QString folder = directory.filePath(QString::fromLatin1(name) + (throughLink ? u"-link"_s : u""_s));
            ASSERT_TRUE(QDir().mkpath(folder));
            const QString path = QDir(folder).filePath(ScheduleFileName);
            // The target stands beside the folder, not in it, so that Entries(folder) should list
            // hensai.csv alone in either case.
            const QString special = throughLink ? folder + u".target"_s : path;
            ASSERT_TRUE(MakeSpecial(kind, special)) << name;
            if (throughLink) {
                ASSERT_TRUE(QFile::link(special, path));
            }
            const mode_t before = TypeOf(path);
            const mode_t specialBefore = TypeOf(special);

            // Opening a FIFO for writing normally waits for a reader, so a save that opened the
            // path without checking its type first could hang here.
            EXPECT_FALSE(WriteScheduleFile("new\r\n\r\n", folder)) << name << " link " << throughLink;
            // Link and target are checked separately, because a save could replace either one.
            // Without a link they are the same path.
            EXPECT_EQ(TypeOf(path), before) << name << " link " << throughLink;
            EXPECT_EQ(TypeOf(special), specialBefore) << name << " link " << throughLink;
            EXPECT_EQ(Entries(folder), QStringList{ScheduleFileName}) << name << " link " << throughLink;
        }
    }
}

TEST_F(ScheduleSave, AReadOnlyFileStaysEvenForRoot)
{
    ASSERT_TRUE(PutFile(FilePath(), OldBytes));
    // Root may write to a file with mode 0444, so a failed open cannot be what stops the save
    // there; the mode itself has to be looked at.
    ASSERT_EQ(chmod(QFile::encodeName(FilePath()).constData(), 0444), 0);
    MemoryFieldStore form = FormWith(DesignedLoan);
    ShowSchedule(form, {directory.path()});
    EXPECT_TRUE(form.text(hensaihyo).startsWith(Message::SaveFailed));
    EXPECT_EQ(ReadFile(FilePath()), OldBytes);
    // A replacement with the same bytes could still carry another mode, so the mode is compared as
    // well.
    EXPECT_EQ(ModeOf(FilePath()), S_IFREG | 0444);
    EXPECT_EQ(Entries(directory.path()), QStringList{ScheduleFileName});
}

// Where hensai.csv went, as the user learns it: nothing is said for a save
// beside the program; a save into the documents folder names that folder
// above the schedule; and the fall-back takes only a sound documents folder,
// never one at the top of the file system or in the current directory. Each
// case runs in a child with a home, a program folder and settings of its own.
TEST_F(ScheduleSave, TheViewSaysWhereTheFileWent)
{
    // The two read-only kinds block the program folder by different means: ReadOnlyFolder needs a
    // tmpfs mount, which may not be possible here, while ReadOnlyFile needs only an existing
    // hensai.csv with mode 0444.
    enum class Program { Writable, ReadOnlyFolder, ReadOnlyFile };
    struct Case {
        const char* name;
        Program program;
        const char* home;      // relative to the tree; nullptr: HOME unset
        const char* documents; // user-dirs.dirs' value; nullptr: none
        bool homeExists;
        const char* line; // the line above the schedule, or "" for none
        bool savedInDocuments;
    };
    const Case cases[] = {
        {"beside the program", Program::Writable, "home", "$HOME/ドキュメント", true, "", false},
        {"a read-only program folder", Program::ReadOnlyFolder, "home", "$HOME/ドキュメント", true,
         "hensai.csv を ~/ドキュメント に保存しました。", true},
        {"a read-only hensai.csv", Program::ReadOnlyFile, "home", "$HOME/ドキュメント", true,
         "hensai.csv を ~/ドキュメント に保存しました。", true},
        {"documents are the home itself", Program::ReadOnlyFile, "home", "$HOME", true,
         "hensai.csv を ~ に保存しました。", true},
        {"HOME unset", Program::ReadOnlyFile, nullptr, nullptr, true, "('Д`)エラー", false},
        {"a relative documents path", Program::ReadOnlyFile, "home", "書類", true, "('Д`)エラー", false},
        {"a home that does not exist", Program::ReadOnlyFile, "gone", "$HOME/ドキュメント", false, "('Д`)エラー",
         false},
    };
    // The expected view and file bytes are the same for every case, so they are made once. The
    // schedule reference below points into this object, which must outlive the loop.
    const ScheduleText made = ScheduleFor(DesignedLoan).text;
    const QString& schedule = made.text();
    const QByteArray bytes = made.csvBytes().value();
    QStringList unmounted; // cases that need a read-only tmpfs where none can be mounted
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QDir tree(directory.filePath(QString::fromUtf8(c.name)));
        const QString program = tree.filePath(u"bin"_s);
        const QString config = tree.filePath(u"config"_s);
        const QString home = c.home ? tree.filePath(QString::fromUtf8(c.home)) : QString();
        ASSERT_TRUE(QDir().mkpath(program) && QDir().mkpath(config));
        if (c.homeExists && c.home) {
            ASSERT_TRUE(QDir().mkpath(home));
        }
        if (c.documents) {
            // $HOME is written unexpanded, as user-dirs.dirs holds it; the code under test has to
            // resolve it against the child's HOME.
            ASSERT_TRUE(
                PutFile(config + u"/user-dirs.dirs"_s, "XDG_DOCUMENTS_DIR=\"" + QByteArray(c.documents) + "\"\n"));
        }
        const QString beside = QDir(program).filePath(ScheduleFileName);
        if (c.program == Program::ReadOnlyFile) {
            ASSERT_TRUE(PutFile(beside, OldBytes));
            ASSERT_EQ(chmod(QFile::encodeName(beside).constData(), 0444), 0);
        }
        // With HOME unset, a path built from an empty home would land at the top of the file
        // system. The machine may already have such a folder, so its state before the run is what
        // counts.
        const bool rootDocumentsBefore = QFileInfo::exists(u"/Documents"_s);

        // HOME, XDG_CONFIG_HOME, the current directory and the mount are changed in the child
        // alone, so no case affects the next.
        const std::string answer = InChild([&] {
            const QByteArray programPath = QFile::encodeName(program);
            if (c.program == Program::ReadOnlyFolder
                && (!MountPrivateTmpfs(programPath.constData(), "size=1m") || !MakeReadOnly(programPath.constData())))
                return std::string("no mount");
            if (c.home)
                qputenv("HOME", QFile::encodeName(home));
            else
                qunsetenv("HOME");
            qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
            QDir::setCurrent(tree.path()); // where a relative folder would be made
            MemoryFieldStore form = FormWith(DesignedLoan);
            // DocumentsFolder() must be called after the variables and the current directory are
            // set, since they are what these cases vary.
            const ScheduleOutcome outcome = ShowSchedule(form, {program, DocumentsFolder()});
            const QString view = form.text(hensaihyo);
            const qsizetype lineEnd = view.indexOf(Message::CrLf);
            // A view that begins with the first column title has no message above it; otherwise
            // the message is the text before the first CR LF.
            const QString first = view.startsWith(u"返済年月日"_s) ? QString() : view.left(lineEnd);
            std::string result = first.toStdString() + " | ";
            result += view.endsWith(schedule) && outcome.shown ? "schedule below" : "schedule not below";
            result += " | saved: " + QFileInfo(outcome.savedFile).fileName().toStdString();
            return result;
        });
        if (answer == "no mount") {
            unmounted.append(QString::fromUtf8(c.name));
            continue;
        }
        // Only the failure line starts with a parenthesis, and then no saved file is reported. The
        // empty line means a save beside the program, which still reports hensai.csv.
        const std::string savedName = c.line[0] == '(' ? "" : "hensai.csv";
        EXPECT_EQ(answer, std::string(c.line) + " | schedule below | saved: " + savedName);

        const QString documents = home + u"/ドキュメント"_s;
        // When the documents folder is the home itself, the file lies directly in it; otherwise it
        // lies in ドキュメント below it.
        const QString inDocuments = QString::fromUtf8(c.documents ? c.documents : "") == u"$HOME"_s
            ? QDir(home).filePath(ScheduleFileName)
            : QDir(documents).filePath(ScheduleFileName);
        if (c.savedInDocuments) {
            EXPECT_EQ(ReadFile(inDocuments), bytes);
        } else {
            // Neither a save beside the program nor a refused fall-back may create the documents
            // folder as a side effect.
            EXPECT_FALSE(QFileInfo::exists(documents));
        }
        if (c.program == Program::ReadOnlyFile) {
            EXPECT_EQ(ReadFile(beside), OldBytes);
        }
        if (c.program == Program::Writable) {
            EXPECT_EQ(ReadFile(beside), bytes);
        }
        // The child's current directory was this tree, so a relative documents path taken
        // literally would have left a folder here.
        EXPECT_FALSE(QFileInfo::exists(tree.filePath(u"書類"_s)));
        EXPECT_EQ(QFileInfo::exists(u"/Documents"_s), rootDocumentsBefore);
    }
    // GTEST_SKIP returns from the test, so it waits until the loop is over and the cases that need
    // no mount have been checked.
    if (!unmounted.isEmpty())
        GTEST_SKIP() << "no read-only tmpfs can be mounted here for: " << unmounted.join(u", "_s).toStdString();
}

TEST_F(ScheduleSave, NoWritableFolderShowsTheFailureAndKeepsTheOldFile)
{
    const QString program = directory.filePath(u"bin"_s);
    const QString documents = directory.filePath(u"Documents"_s);
    ASSERT_TRUE(QDir().mkpath(program));
    ASSERT_TRUE(QDir().mkpath(documents));
    const std::string answer = InChild([&] {
        const QByteArray programPath = QFile::encodeName(program);
        const QByteArray documentsPath = QFile::encodeName(documents);
        if (!MountPrivateTmpfs(programPath.constData(), "size=1m"))
            return std::string("no mount");
        if (mount("tmpfs", documentsPath.constData(), "tmpfs", 0, "size=1m") != 0)
            return std::string("no mount");
        // The old file is put into the fall-back folder before the folders turn read-only, since
        // it could not be written afterwards.
        PutFile(QDir(documents).filePath(ScheduleFileName), OldBytes);
        if (!MakeReadOnly(programPath.constData()) || !MakeReadOnly(documentsPath.constData()))
            return std::string("no mount");
        MemoryFieldStore form = FormWith(DesignedLoan);
        ShowSchedule(form, {program, documents});
        std::string result =
            form.text(hensaihyo).startsWith(Message::SaveFailed) ? "failure shown" : "no failure shown";
        // Compared in the child, where the tmpfs holding the old file is mounted.
        if (ReadFile(QDir(documents).filePath(ScheduleFileName)) != OldBytes)
            result += ", old file changed";
        return result;
    });
    if (answer == "no mount")
        GTEST_SKIP() << "no read-only tmpfs can be mounted here";
    EXPECT_EQ(answer, "failure shown");
}

TEST_F(ScheduleSave, ALinkToARegularFileIsFollowed)
{
    const QString target = directory.filePath(u"kept-elsewhere.csv"_s);
    ASSERT_TRUE(PutFile(target, OldBytes));
    const QString folder = directory.filePath(u"program"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString link = QDir(folder).filePath(ScheduleFileName);
    ASSERT_TRUE(QFile::link(target, link));

    ASSERT_TRUE(WriteScheduleFile("new\r\n\r\n", folder));
    // The save has to write through the link. Replacing the link itself would turn it into a
    // regular file and leave the old bytes in the target.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadFile(target), QByteArray("new\r\n\r\n"));
}

} // namespace
