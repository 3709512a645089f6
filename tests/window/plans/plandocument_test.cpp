// The plan window as a document: the title names the open plan file and
// marks unsaved changes; opening another file or closing asks first, and
// 保存, 保存しない and キャンセル each do what they say; the files opened or
// saved last are offered again, across runs.
#include "mainwindow.h"
#include "modals.h"
#include "planfile.h"
#include "plansfixture.h"
#include "readfile.h"
#include "wholefile.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace {

using namespace plantest;

using PlanDocument = Plans;

TEST_F(PlanDocument, ChangesToAnOpenFileAreMarkedAndKeptOrLetGoAsTheUserSays)
{
    PlanWindow& window = Open();
    window.StartFrom(Designed());
    EXPECT_EQ(window.windowTitle(), u"返済プラン比較 - ヌモリカ"_s);
    // Typing with no file open asks nothing: the session keeps it.
    Type(Field(0, "rate"), u"1.5"_s);
    EXPECT_FALSE(window.isWindowModified());
    EXPECT_TRUE(window.close());
    EXPECT_EQ(askedToKeep, 0);

    window.show();
    answered = folder.filePath(u"家.numorika-plans"_s);
    window.SavePlans();
    EXPECT_EQ(window.windowTitle(), u"家.numorika-plans[*] - 返済プラン比較 - ヌモリカ"_s);
    EXPECT_EQ(window.windowFilePath(), answered);
    Type(Field(0, "rate"), u"1.75"_s);
    EXPECT_TRUE(window.isWindowModified());
    // Typed back as saved, nothing is unsaved.
    Type(Field(0, "rate"), u"1.5"_s);
    EXPECT_FALSE(window.isWindowModified());
    Type(Field(0, "rate"), u"1.75"_s);

    // キャンセル: the window stays, the file as it was.
    keepAnswer = KeepChanges::Cancel;
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(askedToKeep, 1);
    EXPECT_EQ(std::get<PlanSet>(ReadPlanFile(ReadFile(answered)))[0]->rate, u"1.5"_s);
    window.OpenPlans();
    EXPECT_EQ(askedToKeep, 2);
    EXPECT_EQ(Field(0, "rate")->text(), u"1.75"_s) << "nothing opened";

    // 保存: written to the open file, without a dialog, and the window closes.
    keepAnswer = KeepChanges::Save;
    answered.clear();
    EXPECT_TRUE(window.close());
    EXPECT_EQ(std::get<PlanSet>(ReadPlanFile(ReadFile(folder.filePath(u"家.numorika-plans"_s))))[0]->rate, u"1.75"_s);
    EXPECT_FALSE(window.isWindowModified());

    // 保存しない: another file opens over the changes, which go.
    window.show();
    Type(Field(0, "rate"), u"2"_s);
    keepAnswer = KeepChanges::Discard;
    answered = folder.filePath(u"家.numorika-plans"_s);
    window.OpenPlans();
    EXPECT_EQ(askedToKeep, 4);
    EXPECT_EQ(Field(0, "rate")->text(), u"1.75"_s);
    EXPECT_FALSE(window.isWindowModified());
}

// A save that fails while closing keeps the window open and says why.
TEST_F(PlanDocument, ASaveThatFailsOnClosingKeepsTheWindow)
{
    PlanWindow& window = Open();
    window.StartFrom(Designed());
    answered = folder.filePath(u"gone/家.numorika-plans"_s);
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"gone"_s));
    window.SavePlans();
    ASSERT_TRUE(QDir(folder.filePath(u"gone"_s)).removeRecursively());
    Type(Field(0, "rate"), u"2"_s);
    keepAnswer = KeepChanges::Save;
    const QStringList shown = ModalsDuring([&] { EXPECT_FALSE(window.close()); });
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(u"%1 に保存できませんでした。"_s.arg(QDir::toNativeSeparators(answered))))
        << shown[0].toStdString();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.isWindowModified());
}

// Leaving the program with an open plan file changed asks in the
// program's own words; its キャンセル keeps the program open.
TEST(PlanDocumentInProgram, LeavingWithUnsavedChangesAsks)
{
    QTemporaryDir directory;
    MainWindow program{QStringList{directory.path()}};
    program.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program));
    EXPECT_TRUE(ModalsDuring([&] { program.findChild<QAction*>(u"plans"_s)->trigger(); }).isEmpty());
    PlanWindow& plans = *program.planWindow();
    const QString path = directory.filePath(u"家.numorika-plans"_s);
    ASSERT_TRUE(WriteWholeFile(PlanFileBytes(plans.Plans()), path));
    plans.OpenRecent(path);
    PlanSet changed = plans.Plans();
    changed[0]->rate = u"3"_s;
    plans.SetPlans(changed);
    ASSERT_TRUE(plans.isWindowModified());
    bool closed = true;
    EXPECT_EQ(ModalsDuring([&] { closed = program.close(); }), QStringList{u"変更を保存しますか？"_s});
    EXPECT_FALSE(closed) << "a message box accepted is no answer: キャンセル";
    EXPECT_TRUE(program.isVisible());
}

// The last five files opened or saved, the newest first, under 開く…; the
// next run offers them too, and one that no longer opens is let go.
TEST_F(PlanDocument, TheLastFilesAreOfferedAgain)
{
    PlanWindow& window = Open();
    window.StartFrom(Designed());
    auto* button = window.findChild<QToolButton*>(u"recent"_s);
    EXPECT_FALSE(button->isEnabled()) << "nothing yet";
    QStringList saved;
    for (int n = 1; n <= 6; ++n) {
        answered = folder.filePath(u"%1.numorika-plans"_s.arg(n));
        window.SavePlans();
        saved.prepend(answered);
    }
    // 1 had fallen off; opened, it comes first again, and 2 goes.
    answered = saved.last();
    window.OpenPlans();
    const QStringList expected{saved[5], saved[0], saved[1], saved[2], saved[3]};
    EXPECT_EQ(window.recentFiles(), expected);
    EXPECT_EQ(recent, expected) << "kept for the next run";
    QStringList offered;
    for (const QAction* action : button->menu()->actions())
        offered << QDir::fromNativeSeparators(action->text());
    EXPECT_EQ(offered, expected);
    EXPECT_TRUE(button->isEnabled());

    window_.reset();
    PlanWindow& again = Open();
    EXPECT_EQ(again.recentFiles(), expected);
    ASSERT_TRUE(QFile::remove(saved[1]));
    again.OpenRecent(saved[1]);
    EXPECT_EQ(Notice(), u"%1 を開けませんでした。"_s.arg(QDir::toNativeSeparators(saved[1])));
    EXPECT_FALSE(again.recentFiles().contains(saved[1]));
    again.findChild<QToolButton*>(u"recent"_s)->menu()->actions().front()->trigger();
    EXPECT_EQ(again.filePath(), saved[5]);
    EXPECT_EQ(again.windowTitle(), u"1.numorika-plans[*] - 返済プラン比較 - ヌモリカ"_s);
}

} // namespace
