// The program as a user starts it from a shell.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

using namespace Qt::StringLiterals;

const QString Program = QStringLiteral(NUMORIKA_PROGRAM);

// Starts the program with only these environment variables.
struct Started {
    explicit Started(const QString& program, const QStringList& arguments = {}, const QStringList& environment = {})
    {
        process.setEnvironment(environment + QStringList{u"PATH=/usr/bin:/bin"_s});
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForStarted());
    }
    ~Started()
    {
        process.kill();
        process.waitForFinished();
    }
    QProcess process;
};

TEST(Startup, WithoutADisplayNamesTheProgramAsStarted)
{
    // Started through a link with a blank in its name, the hint quotes it.
    QTemporaryDir folder;
    const QString link = QDir(folder.path()).filePath(u"my numorika"_s);
    ASSERT_TRUE(QFile::link(Program, link));
    for (const QString& program : {Program, link}) {
        Started run(program);
        ASSERT_TRUE(run.process.waitForFinished(10000));
        EXPECT_EQ(run.process.exitCode(), 1);
        const QString quoted = program.contains(u' ') ? u"'"_s + program + u"'"_s : program;
        EXPECT_EQ(QString::fromUtf8(run.process.readAllStandardError()),
                  u"numorika: no display to show the window on; start it from a desktop, or without one as: xvfb-run "_s
                      + quoted + u"\n"_s);
    }
}

TEST(Startup, QtsOwnPlatformOptionsNeedNoDisplayAndAPlainStartSaysNothing)
{
    const std::pair<QStringList, QStringList> cases[] = {
        {{u"-platform"_s, u"offscreen"_s}, {}},
        {{}, {u"QT_QPA_PLATFORM=offscreen"_s}},
    };
    for (const auto& [arguments, environment] : cases) {
        QTemporaryDir home;
        Started run(Program, arguments, environment + QStringList{u"HOME="_s + home.path()});
        // Still running after a while: the window is up, not refused; and a
        // plain start says nothing, though no XDG_RUNTIME_DIR is set here.
        EXPECT_FALSE(run.process.waitForFinished(1500)) << arguments.join(u' ').toStdString();
        EXPECT_EQ(run.process.readAllStandardError().toStdString(), "") << arguments.join(u' ').toStdString();
    }
}

} // namespace
