// What the schedule view's menu offers after each step the user takes, and
// what its entries open.
#include "fieldnames.h"
#include "form1.h"
#include "qstringprinter.h"
#include "scheduleview.h"
#include "shownform.h"
#include "urlrecorder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QTimer>

#include <memory>

namespace {

using namespace Field;
using namespace Qt::StringLiterals;

// The menu's own entries, with whether each is enabled.
struct Entries {
    bool open;
    bool folder;
    bool print;
    bool operator==(const Entries&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Entries& entries)
{
    return out << "open " << entries.open << ", folder " << entries.folder << ", print " << entries.print;
}

class ScheduleMenu : public ShownForm {
protected:
    std::unique_ptr<QMenu> Menu()
    {
        return std::unique_ptr<QMenu>(Control<ScheduleView>(hensaihyo)->CreateContextMenu());
    }
    static QAction* Entry(const QMenu& menu, const char* name)
    {
        return menu.findChild<QAction*>(QString::fromLatin1(name));
    }
    Entries Enabled()
    {
        const std::unique_ptr<QMenu> menu = Menu();
        return {Entry(*menu, "openFile")->isEnabled(), Entry(*menu, "openFolder")->isEnabled(),
                Entry(*menu, "print")->isEnabled()};
    }
    // Makes the next save fail, even for root: a read-only hensai.csv stays.
    void MakeTheFileReadOnly()
    {
        const QString path = directory.filePath(u"hensai.csv"_s);
        if (!QFile::exists(path)) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    }
    QList<QUrl> Trigger(const char* entry)
    {
        UrlRecorder recorder({u"file"_s});
        const std::unique_ptr<QMenu> menu = Menu();
        Entry(*menu, entry)->trigger();
        return recorder.opened;
    }
};

TEST_F(ScheduleMenu, KeepsQtsEntriesAndAddsItsOwnInJapanese)
{
    const std::unique_ptr<QMenu> menu = Menu();
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts.append(action->isSeparator() ? u"-"_s : action->text().section(u'\t', 0, 0));
    EXPECT_EQ(texts,
              (QStringList{u"コピー(&C)"_s, u"-"_s, u"すべてを選択"_s, u"-"_s, u"hensai.csv を開く"_s,
                           u"保存先のフォルダーを開く"_s, u"印刷…"_s}));
}

TEST_F(ScheduleMenu, OffersWhatTheLastStepsAllow)
{
    EXPECT_EQ(Enabled(), (Entries{false, false, false})) << "at start";
    Click(u"Command1"_s);
    EXPECT_EQ(Enabled(), (Entries{false, false, false})) << "after 計算";
    Click(u"Command2"_s);
    EXPECT_EQ(Enabled(), (Entries{true, true, true})) << "after a saved schedule";
    MakeTheFileReadOnly();
    Click(u"Command2"_s);
    ASSERT_TRUE(form.text(hensaihyo).startsWith(u"('Д`)エラー"_s));
    EXPECT_EQ(Enabled(), (Entries{true, true, true})) << "after a failed save";
    EXPECT_EQ(Trigger("openFile"), QList<QUrl>{QUrl::fromLocalFile(directory.filePath(u"hensai.csv"_s))});
    Click(u"Command1"_s);
    EXPECT_EQ(Enabled(), (Entries{true, true, false})) << "after 計算 once more";
}

TEST_F(ScheduleMenu, AFailedSaveWithNoneBeforeHasNothingToOpen)
{
    MakeTheFileReadOnly();
    Click(u"Command2"_s);
    EXPECT_EQ(Enabled(), (Entries{false, false, true}));
}

// The entries open the file and its folder by their full paths, as file
// URLs, whether beside the program or in the documents fall-back, through
// blanks and Japanese letters.
TEST(ScheduleMenuOpens, TheSavedFileAndItsFolder)
{
    QTemporaryDir directory;
    const QString program = directory.filePath(u"返済 プログラム"_s);
    const QString documents = directory.filePath(u"マイ ドキュメント"_s);
    const QString unwritable = directory.filePath(u"読み取り専用"_s);
    ASSERT_TRUE(QDir().mkpath(unwritable));
    {
        QFile readOnly(QDir(unwritable).filePath(u"hensai.csv"_s));
        ASSERT_TRUE(readOnly.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::setPermissions(QDir(unwritable).filePath(u"hensai.csv"_s),
                                      QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const std::pair<QStringList, QString> cases[] = {
        {{program, documents}, program},
        {{unwritable, documents}, documents},
    };
    for (const auto& [folders, savedIn] : cases) {
        Form1 form(folders);
        QTest::mouseClick(form.findChild<QWidget*>(u"Command2"_s), Qt::LeftButton);
        const QString file = QDir(savedIn).filePath(u"hensai.csv"_s);
        ASSERT_TRUE(QFile::exists(file)) << file.toStdString();
        UrlRecorder recorder({u"file"_s});
        const std::unique_ptr<QMenu> menu(form.findChild<ScheduleView*>(hensaihyo)->CreateContextMenu());
        menu->findChild<QAction*>(u"openFile"_s)->trigger();
        menu->findChild<QAction*>(u"openFolder"_s)->trigger();
        ASSERT_EQ(recorder.opened.size(), 2);
        EXPECT_EQ(recorder.opened[0], QUrl::fromLocalFile(file));
        EXPECT_EQ(recorder.opened[0].toLocalFile(), file);
        EXPECT_EQ(recorder.opened[1].toLocalFile(), savedIn);
    }
}

} // namespace

namespace {

// Where no printer exists, 印刷… says so in a message that tells how to save
// a PDF instead, and then gives the print dialog only where it can write a
// PDF (Qt's own, on Linux); nothing waits on a printer that is not there.
TEST_F(ScheduleMenu, PrintWithoutAPrinterSaysSo)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    Click(u"Command2"_s);
    QStringList shown; // the modal windows, in the order they came
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&shown] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown.append(box->text());
            box->accept();
        } else if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            shown.append(u"the print dialog"_s);
            dialog->reject();
        }
    });
    closer.start(50);
    const std::unique_ptr<QMenu> menu = Menu();
    Entry(*menu, "print")->trigger();
    closer.stop();
    QStringList expected = {ScheduleView::NoPrinterText()};
#ifndef Q_OS_WIN
    expected.append(u"the print dialog"_s);
#endif
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(ScheduleView::NoPrinterText().contains(u"PDF"_s));
}

} // namespace
