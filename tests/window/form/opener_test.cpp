/*
 * Checks that clicking the form's Label7 and Picture1 hands PublisherUrl to the desktop's opener
 * as a real process. main puts a shell script named xdg-open first on PATH before QApplication
 * exists; the script appends its arguments to a file, which the test polls and compares.
 */
#include "form1.h"
#include "publisherurl.h"
#include "testlocale.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace Qt::StringLiterals;

// A recording xdg-open, put first on PATH before Qt looks for the opener.
QTemporaryDir* fakeBin = nullptr;

QString RecordPath()
{
    return fakeBin->filePath(u"opened.txt"_s);
}

void InstallRecordingOpener()
{
    const QString script = fakeBin->filePath(u"xdg-open"_s);
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One line per argument, appended, so the second click keeps the first one's record: two
    // clicks with one URL each leave two lines.
    file.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> \"" + RecordPath().toUtf8() + "\"\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", fakeBin->path().toUtf8() + ':' + qgetenv("PATH"));
    qunsetenv("DEFAULT_BROWSER");
    qunsetenv("BROWSER");
    qunsetenv("XDG_CURRENT_DESKTOP");
    qunsetenv("KDE_FULL_SESSION");
    qunsetenv("GNOME_DESKTOP_SESSION_ID");
    qunsetenv("DESKTOP_SESSION");
}

QStringList Recorded()
{
    QFile file(RecordPath());
    // The file does not exist until the script first runs, so a failed open means nothing recorded
    // yet.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

TEST(DesktopOpener, ReceivesThePublishersUrlOncePerClick)
{
    QTemporaryDir directory;
    Form1 form(QStringList{directory.path()});
    form.resize(form.width(), 470);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(form.findChild<QWidget*>(u"Label7"_s), Qt::LeftButton);
    QTest::mouseClick(form.findChild<QWidget*>(u"Picture1"_s), Qt::LeftButton);
    // The opener runs in its own process and may write after mouseClick returns, hence up to 10
    // seconds of polling.
    QTRY_COMPARE_WITH_TIMEOUT(Recorded().size(), 2, 10000);
    EXPECT_EQ(Recorded(), (QStringList{PublisherUrl, PublisherUrl}));
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS(); // listing the tests (as the build does) needs no display
    QTemporaryDir bin;
    fakeBin = &bin;
    InstallRecordingOpener();
    QApplication app(argc, argv);
    PinTestLocale();
    return RUN_ALL_TESTS();
}
