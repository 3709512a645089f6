// What the schedule view's menu offers after each step the user takes, and
// what its entries open.
#include "fieldnames.h"
#include "form1.h"
#include "modals.h"
#include "pdftext.h"
#include "qstringprinter.h"
#include "scheduleactions.h"
#include "scheduleview.h"
#include "shownform.h"
#include "urlrecorder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QTimer>
#include <QWindow>

#include <memory>

namespace {

using namespace Field;
using namespace Qt::StringLiterals;

// The menu's own entries, with whether each is enabled.
struct Entries {
    // Entries is filled by position, so this field order is also the order of the braces in the
    // tests: {true, true, false, false, false} means the file and its folder can be opened, but
    // nothing can be printed, saved as PDF or charted.
    bool open;
    bool folder;
    bool print;
    bool pdf;
    bool chart;
    bool operator==(const Entries&) const = default;
};

// GoogleTest finds this by argument-dependent lookup when an EXPECT_EQ on Entries fails, so it has
// to stay in the same namespace as Entries. The flags print as 0 or 1.
std::ostream& operator<<(std::ostream& out, const Entries& entries)
{
    return out << "open " << entries.open << ", folder " << entries.folder << ", print " << entries.print << ", pdf "
               << entries.pdf << ", chart " << entries.chart;
}

// Looks an entry up by object name, not by its Japanese text, among the menu's own actions. The
// action belongs to the menu, so the menu has to outlive its use. An unknown name records a
// failure without ending the test and yields a shared blank action, so callers can use the result
// without a null check.
QAction* EntryOf(const QMenu& menu, const char* name)
{
    for (QAction* action : menu.actions()) {
        if (action->objectName() == QLatin1StringView(name))
            return action;
    }
    ADD_FAILURE() << "no entry " << name;
    static QAction none;
    return &none;
}

// The names are listed in the order of the fields of Entries; a new field needs its entry at the
// same place here.
Entries EnabledIn(const QMenu& menu)
{
    return {EntryOf(menu, "openFile")->isEnabled(), EntryOf(menu, "openFolder")->isEnabled(),
            EntryOf(menu, "print")->isEnabled(), EntryOf(menu, "savePdf")->isEnabled(),
            EntryOf(menu, "chart")->isEnabled()};
}

class ScheduleMenu : public ShownForm {
protected:
    // Builds a new menu at every call, and the caller owns it. A test therefore asks again after
    // each step instead of keeping an earlier menu.
    std::unique_ptr<QMenu> Menu()
    {
        return std::unique_ptr<QMenu>(Control<ScheduleView>(hensaihyo)->CreateContextMenu());
    }
    static QAction* Entry(const QMenu& menu, const char* name) { return EntryOf(menu, name); }
    // The temporary menu lives until the end of the full expression, so the flags are copied out
    // before it is destroyed.
    Entries Enabled() { return EnabledIn(*Menu()); }
    // Makes the next save fail, even for root: a read-only hensai.csv stays.
    void MakeTheFileReadOnly()
    {
        const QString path = directory.filePath(u"hensai.csv"_s);
        // Permissions can only be set on a file that exists. Before a first save an empty one is
        // created, and the inner scope closes it before its permissions change.
        if (!QFile::exists(path)) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    }
    // The recorder has to exist before the entry is triggered, and its list is read as soon as
    // trigger() returns. Entries that open no URL, such as savePdf, are triggered through here
    // too, with the result ignored.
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
                           u"保存先のフォルダーを開く"_s, u"印刷…"_s, u"PDF に保存…"_s, u"グラフ…"_s, u"繰上返済…"_s}));
}

TEST_F(ScheduleMenu, OffersWhatTheLastStepsAllow)
{
    // The steps build on one another, so their order matters: each expectation depends on the
    // clicks and the file permissions before it.
    EXPECT_EQ(Enabled(), (Entries{false, false, false, false, false})) << "at start";
    Click(u"Command1"_s);
    EXPECT_EQ(Enabled(), (Entries{false, false, false, false, false})) << "after 計算";
    Click(u"Command2"_s);
    EXPECT_EQ(Enabled(), (Entries{true, true, true, true, true})) << "after a saved schedule";
    MakeTheFileReadOnly();
    Click(u"Command2"_s);
    // Makes sure the save did fail; otherwise the expectation below would only repeat the one for
    // a saved schedule.
    ASSERT_TRUE(form.text(hensaihyo).startsWith(u"('Д`)エラー"_s));
    // The schedule was made although its file was not written, so print, pdf and chart stay
    // enabled, while open and folder still lead to the earlier save.
    EXPECT_EQ(Enabled(), (Entries{true, true, true, true, true})) << "after a failed save";
    EXPECT_EQ(Trigger("openFile"), QList<QUrl>{QUrl::fromLocalFile(directory.filePath(u"hensai.csv"_s))});
    Click(u"Command1"_s);
    // 計算 takes the schedule's entries away, but the file saved before is still there to open.
    EXPECT_EQ(Enabled(), (Entries{true, true, false, false, false})) << "after 計算 once more";
    Type(Text5_0, u"abc"_s);
    Click(u"Command2"_s);
    ASSERT_TRUE(form.text(hensaihyo).startsWith(u"('Д`)エラー"_s));
    // The text begins with the same error as after the failed save. The entries tell the two
    // apart: there the schedule existed and could be printed, here none was made.
    EXPECT_EQ(Enabled(), (Entries{true, true, false, false, false})) << "after a schedule that could not be made";
}

TEST_F(ScheduleMenu, AFailedSaveWithNoneBeforeHasNothingToOpen)
{
    MakeTheFileReadOnly();
    Click(u"Command2"_s);
    // An empty hensai.csv does lie in the folder, but the form did not write it, so open and
    // folder stay disabled.
    EXPECT_EQ(Enabled(), (Entries{false, false, true, true, true}));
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
    // Only this folder is made beforehand. The other two do not exist when the form gets their
    // paths, so saving there includes creating them.
    ASSERT_TRUE(QDir().mkpath(unwritable));
    {
        QFile readOnly(QDir(unwritable).filePath(u"hensai.csv"_s));
        ASSERT_TRUE(readOnly.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::setPermissions(QDir(unwritable).filePath(u"hensai.csv"_s),
                                      QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // Each case pairs the folders given to the form, in order of preference, with the one where
    // the file should land. In the second, the read-only hensai.csv blocks the first folder and
    // the save moves on to documents.
    const std::pair<QStringList, QString> cases[] = {
        {{program, documents}, program},
        {{unwritable, documents}, documents},
    };
    for (const auto& [folders, savedIn] : cases) {
        Form1 form(folders);
        QTest::mouseClick(form.findChild<QWidget*>(u"Command2"_s), Qt::LeftButton);
        const QString file = QDir(savedIn).filePath(u"hensai.csv"_s);
        ASSERT_TRUE(QFile::exists(file)) << file.toStdString();
        // A new recorder for each case starts with an empty list, so the count of 2 below covers
        // just this case's two entries.
        UrlRecorder recorder({u"file"_s});
        const std::unique_ptr<QMenu> menu(form.findChild<ScheduleView*>(hensaihyo)->CreateContextMenu());
        EntryOf(*menu, "openFile")->trigger();
        EntryOf(*menu, "openFolder")->trigger();
        // Has to be an ASSERT, because the lines below index into the list.
        ASSERT_EQ(recorder.opened.size(), 2);
        EXPECT_EQ(recorder.opened[0], QUrl::fromLocalFile(file));
        // Turning the URL back into a path shows that blanks and Japanese letters survive the
        // encoding.
        EXPECT_EQ(recorder.opened[0].toLocalFile(), file);
        EXPECT_EQ(recorder.opened[1].toLocalFile(), savedIn);
    }
}

} // namespace

namespace {

// Where no printer exists, 印刷… says so in a message that points to PDF に
// 保存…, and nothing waits on a printer that is not there.
TEST_F(ScheduleMenu, PrintWithoutAPrinterSaysSo)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    Click(u"Command2"_s);
    const std::unique_ptr<QMenu> menu = Menu();
    const QStringList shown = ModalsDuring([&] { Entry(*menu, "print")->trigger(); });
    EXPECT_EQ(shown, QStringList{ScheduleActions::NoPrinterText()});
    EXPECT_TRUE(ScheduleActions::NoPrinterText().contains(u"「PDF に保存…」"_s));
}

// A right-click in the view opens its menu, with the schedule's entries.
TEST_F(ScheduleMenu, ARightClickOpensIt)
{
    auto* view = Control<ScheduleView>(hensaihyo);
    QStringList opened;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&opened] {
        // An open menu is a popup and not a modal window, hence activePopupWidget here.
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            // The names are collected before the menu is closed, since it may not outlive its
            // closing.
            for (const QAction* action : menu->actions())
                opened.append(action->objectName());
            menu->close();
        }
    });
    closer.start(50);
    // Through the window, as the display server delivers a click: Qt makes
    // the context menu event of the press.
    QWidget* viewport = view->viewport();
    // The click goes to the native window, so the middle of the viewport has to be given in that
    // window's coordinates.
    QTest::mouseClick(viewport->window()->windowHandle(), Qt::RightButton, {},
                      viewport->mapTo(viewport->window(), viewport->rect().center()));
    EXPECT_TRUE(QTest::qWaitFor([&opened] { return !opened.isEmpty(); }, 5000)) << "no menu opened";
    closer.stop();
    EXPECT_TRUE(opened.contains(u"savePdf"_s)) << opened.join(u' ').toStdString();
    EXPECT_TRUE(opened.contains(u"print"_s));
}

// PDF に保存… suggests 返済予定表.pdf beside hensai.csv, and writes the
// printed document where the user answers: a new file, over an earlier one
// (replaced whole), or, in a folder it cannot write, nothing, with one line
// saying so and the earlier file as it was.
TEST_F(ScheduleMenu, SavePdfWritesWhereTheUserAnswers)
{
    Click(u"Command2"_s);
    ScheduleActions& actions = Control<ScheduleView>(hensaihyo)->actions();
    EXPECT_EQ(actions.SuggestedPdfPath(), directory.filePath(u"返済予定表.pdf"_s));

    const QString readOnly = directory.filePath(u"読み取り専用"_s);
    ASSERT_TRUE(QDir().mkpath(readOnly));
    const QString earlierInReadOnly = QDir(readOnly).filePath(u"返済予定表.pdf"_s);
    {
        QFile earlier(earlierInReadOnly);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
    }
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner));
    const QString existing = directory.filePath(u"既存.pdf"_s);
    {
        QFile earlier(existing);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
    }
    struct Case {
        const char* name;
        QString answer;
        bool written;
    };
    const bool rootWritesAnywhere = QFileInfo(readOnly).isWritable();
    const Case cases[] = {
        {"a writable folder", directory.filePath(u"新しい 予定表.pdf"_s), true},
        {"over an existing file", existing, true},
        {"a read-only folder", earlierInReadOnly, rootWritesAnywhere},
    };
    for (const Case& target : cases) {
        SCOPED_TRACE(target.name);
        QString suggested;
        actions.setPdfPathAsker([&](QWidget*, const QString& offered) {
            suggested = offered;
            return target.answer;
        });
        const QStringList told = ModalsDuring([&] { Trigger("savePdf"); });
        EXPECT_EQ(suggested, directory.filePath(u"返済予定表.pdf"_s));
        QFile file(target.answer);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        if (target.written) {
            EXPECT_TRUE(bytes.startsWith("%PDF-")) << bytes.left(20).toStdString();
            EXPECT_TRUE(told.isEmpty()) << told.join(u' ').toStdString();
        } else {
            EXPECT_EQ(bytes, "earlier");
            EXPECT_EQ(told, QStringList{ScheduleActions::PdfSaveFailedText()});
        }
    }
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(QDir(readOnly).entryList(QDir::Files), QStringList{u"返済予定表.pdf"_s}) << "a temporary file left";
}

// The real save dialog, Qt's own: it opens on 返済予定表.pdf beside
// hensai.csv, and a name typed without ".pdf" gets it.
TEST_F(ScheduleMenu, SavePdfAsksInTheSaveDialog)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows' own dialog is no widget to answer";
#endif
    if (qEnvironmentVariable("QT_QPA_PLATFORMTHEME") == u"gtk3"_s)
        GTEST_SKIP() << "GTK's own dialog is no widget to answer";
    Click(u"Command2"_s);
    QString offered;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            // Read before the name is replaced, so this is the dialog's own suggestion. value(0)
            // gives an empty string if nothing is selected.
            offered = dialog->selectedFiles().value(0);
            // fileNameEdit is the object name Qt's own dialog gives its name field.
            if (auto* name = dialog->findChild<QLineEdit*>(u"fileNameEdit"_s))
                name->setText(u"予定"_s); // as the user types it
            // accept() is protected in QFileDialog, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(dialog, "accept");
        }
    });
    answerer.start(50);
    Trigger("savePdf");
    answerer.stop();
    EXPECT_EQ(offered, directory.filePath(u"返済予定表.pdf"_s));
    QFile file(directory.filePath(u"予定.pdf"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << QDir(directory.path()).entryList().join(u' ').toStdString();
    EXPECT_TRUE(file.readAll().startsWith("%PDF-"));
}

// What is printed is the schedule as 返済票表示→ made it, whatever the
// fields hold after.
TEST_F(ScheduleMenu, PaperShowsTheTermsOfTheShownScheduleNotTheEditedFields)
{
    Click(u"Command2"_s);
    const QString shown = form.text(hensaihyo);
    // The fields change but 返済票表示→ is not clicked again, so the view still holds the schedule made
    // from the earlier values.
    Type(Text5_0, u"5000000"_s);
    Type(Text1_1, u"3"_s);
    const QString pdf = directory.filePath(u"edited.pdf"_s);
    ScheduleActions& actions = Control<ScheduleView>(hensaihyo)->actions();
    actions.setPdfPathAsker([&](QWidget*, const QString&) { return pdf; });
    Trigger("savePdf");
    const QList<QList<QStringList>> pages = ReadPages(pdf);
    ASSERT_FALSE(pages.isEmpty());
    // Each page is a list of rows and each row a list of cells, so the whole row has to match. The
    // amount is 13,700,000円 and not the 5,000,000 typed above.
    EXPECT_TRUE(pages[0].contains(QStringList({u"借入金額"_s, u"13,700,000円"_s, u"毎月の返済額"_s, u"43,007円"_s})));
    EXPECT_TRUE(pages[0].contains(QStringList({u"年利"_s, u"1.75％"_s, u"ボーナス返済月"_s, u"6月・12月"_s})));
    const QString today = QLocale(QLocale::Japanese).toString(QDate::currentDate(), u"yyyy年M月d日"_s);
    EXPECT_TRUE(pages[0].contains(QStringList({u"作成日"_s, today})));
    // Neither the typing nor the saving may alter the schedule on screen.
    EXPECT_EQ(form.text(hensaihyo), shown);
}

} // namespace
