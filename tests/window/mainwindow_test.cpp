// The program's window: the form exactly as designed under a menu bar whose
// entries are the schedule view's, enabled alike; the About box; the chart
// window it owns.
#include "chartwindow.h"
#include "fieldnames.h"
#include "form1.h"
#include "mainwindow.h"
#include "modals.h"
#include "publisherurl.h"
#include "qstringprinter.h"
#include "scheduleactions.h"
#include "scheduleview.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSet>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

using namespace Field;
using namespace Qt::StringLiterals;

class MenuBar : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QMenu* Menu(const char* name) { return window.findChild<QMenu*>(QString::fromLatin1(name)); }
    // Each entry of the menu bar that stands for one of the view's, by name,
    // with whether it is enabled; and the same for the view's own menu.
    QList<std::pair<QString, bool>> BarEntries()
    {
        QList<std::pair<QString, bool>> entries;
        for (const char* menu : {"fileMenu", "viewMenu", "toolsMenu"}) {
            for (const QAction* action : Menu(menu)->actions()) {
                // The tools of the bar alone aside.
                const QString name = action->objectName();
                if (!action->isSeparator() && name != u"quit"_s && name != u"borrow"_s && name != u"plans"_s)
                    entries.append({action->objectName(), action->isEnabled()});
            }
        }
        return entries;
    }
    QList<std::pair<QString, bool>> ViewEntries()
    {
        const std::unique_ptr<QMenu> menu(window.form().findChild<ScheduleView*>(hensaihyo)->CreateContextMenu());
        QList<std::pair<QString, bool>> entries;
        for (const QAction* action : menu->actions()) {
            if (qobject_cast<ScheduleActions*>(action->parent()))
                entries.append({action->objectName(), action->isEnabled()});
        }
        return entries;
    }
    void Click(const QString& button) { QTest::mouseClick(window.form().findChild<QWidget*>(button), Qt::LeftButton); }

    QTemporaryDir directory;
    MainWindow window{QStringList{directory.path()}};
};

// The form keeps its designed size, and every control its place, whether it
// stands alone or under the menu bar, which only adds its own height.
TEST_F(MenuBar, TheFormIsAsDesignedUnderTheBar)
{
    Form1 alone{QStringList{directory.path()}};
    const Form1& inside = window.form();
    EXPECT_EQ(inside.size(), alone.size());
    EXPECT_EQ(inside.pos(), QPoint(0, window.menuBar()->height()));
    EXPECT_EQ(window.size(),
              QSize(alone.width(), alone.height() + window.menuBar()->height() + window.statusBar()->height()));
    // Where the smoke test looks for the buttons: halfway down the bars.
    EXPECT_EQ(window.statusBar()->height(), window.menuBar()->height());
    const QList<QWidget*> controls = alone.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_GT(controls.size(), 20);
    for (const QWidget* control : controls) {
        if (control->objectName().isEmpty())
            continue;
        const auto* twin = inside.findChild<QWidget*>(control->objectName(), Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(twin) << control->objectName().toStdString();
        EXPECT_EQ(twin->geometry(), control->geometry()) << control->objectName().toStdString();
    }
    EXPECT_EQ(window.windowTitle(), u"ヌモリカ"_s);
}

// Every menu opens from the keyboard by its own letter; the entries with a
// platform's standard key have it, and no key does two things.
TEST_F(MenuBar, MenusAndEntriesAreReachedFromTheKeyboard)
{
    const auto mnemonic = [](const QString& text) {
        const qsizetype at = text.indexOf(u'&');
        return at >= 0 && at + 1 < text.size() ? text[at + 1].toUpper() : QChar();
    };
    QSet<QChar> letters;
    for (const QAction* action : window.menuBar()->actions()) {
        const QChar letter = mnemonic(action->text());
        EXPECT_FALSE(letter.isNull()) << action->text().toStdString();
        EXPECT_FALSE(letters.contains(letter)) << action->text().toStdString();
        letters.insert(letter);
    }
    EXPECT_EQ(letters.size(), window.menuBar()->actions().size());
    EXPECT_EQ(window.findChild<QAction*>(u"print"_s)->shortcut(), QKeySequence(QKeySequence::Print));
    EXPECT_EQ(window.findChild<QAction*>(u"quit"_s)->shortcut(), QKeySequence(QKeySequence::Quit));
    QSet<QKeySequence> keys;
    for (const QAction* action : window.findChildren<QAction*>()) {
        if (action->shortcut().isEmpty())
            continue;
        EXPECT_FALSE(keys.contains(action->shortcut())) << action->text().toStdString();
        keys.insert(action->shortcut());
    }
}

// The bar's entries are the view's, enabled exactly as they are, after each
// step the user takes.
TEST_F(MenuBar, TheBarOffersWhatTheViewsMenuOffers)
{
    const auto expect = [this](const char* after, bool saved, bool held) {
        const QList<std::pair<QString, bool>> expected = {{u"openFile"_s, saved}, {u"openFolder"_s, saved},
                                                          {u"print"_s, held},     {u"savePdf"_s, held},
                                                          {u"chart"_s, held},     {u"prepay"_s, held}};
        EXPECT_EQ(BarEntries(), expected) << after;
        EXPECT_EQ(ViewEntries(), expected) << after;
        // A disabled entry says in the status bar what it needs first.
        for (const char* name : {"chart", "prepay"}) {
            const QString tip = window.findChild<QAction*>(QString::fromLatin1(name))->statusTip();
            EXPECT_EQ(tip == u"「返済票表示→」で返済予定表を出すと使えます。"_s, !held) << after << " " << name;
            EXPECT_FALSE(tip.isEmpty());
        }
    };
    expect("at start", false, false);
    Click(u"Command1"_s);
    expect("after 計算", false, false);
    Click(u"Command2"_s);
    expect("after 返済票表示→", true, true);
    Click(u"Command1"_s);
    expect("after 計算 once more", true, false);
}

TEST_F(MenuBar, CtrlQAndTheQuitEntryCloseIt)
{
#ifndef Q_OS_WIN
    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window.isVisible()) << "Ctrl+Q";
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
#endif
    window.findChild<QAction*>(u"quit"_s)->trigger();
    EXPECT_FALSE(window.isVisible());
}

// The About box names this build's version and Qt's, and links the
// publisher the form names to the address its name and banner open.
TEST(About, GivesTheVersionLicencePublisherAndQt)
{
    const QString text = MainWindow::AboutText();
    Form1 form{QStringList{}};
    const QString publisher = form.findChild<QWidget*>(u"Label7"_s)->property("text").toString();
    EXPECT_TRUE(text.contains(ProgramVersion)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"MIT"_s)) << "the licence LICENSE gives";
    EXPECT_TRUE(text.contains(u"%1<br><a href=\"%2\">%2</a>"_s.arg(publisher, PublisherUrl))) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Qt "_s + QString::fromLatin1(qVersion())));
}

TEST_F(MenuBar, TheAboutEntryShowsTheAboutBox)
{
    const QStringList shown = ModalsDuring([this] { window.findChild<QAction*>(u"about"_s)->trigger(); });
    EXPECT_EQ(shown, QStringList{MainWindow::AboutText()});
}

// グラフ… opens a window of the main window's, for the schedule shown.
TEST_F(MenuBar, TheChartWindowBelongsToTheMainWindow)
{
    Click(u"Command2"_s);
    window.findChild<QAction*>(u"chart"_s)->trigger();
    auto* chart = window.chartWindow();
    ASSERT_TRUE(chart);
    EXPECT_TRUE(chart->isVisible());
    EXPECT_TRUE(chart->isWindow());
    EXPECT_EQ(chart->parentWidget(), &window);
    EXPECT_EQ(chart->data().years.size(), 36); // 421 payments: 35 years and one more
    chart->close();
}

} // namespace
