// 使い方: opened from the menu and with F1 from every window at that
// window's heading; every link of the guide leads to a heading of it; the
// chapters inside the program are the files in docs/ja/; and the guide
// names every message the program's code holds.
#include "borrowingwindow.h"
#include "form1.h"
#include "guide.h"
#include "helpwindow.h"
#include "mainwindow.h"
#include "messages.h"
#include "planwindow.h"
#include "qstringprinter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

using namespace Qt::StringLiterals;

// The heading's line stands in the text browser's view.
bool IsShown(const QTextBrowser& browser, const QString& heading)
{
    QTextDocument* document = browser.document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0 || block.text() != heading)
            continue;
        const QRectF rect = document->documentLayout()->blockBoundingRect(block);
        const int top = int(rect.top()) - browser.verticalScrollBar()->value();
        return top >= 0 && top + int(rect.height()) <= browser.viewport()->height();
    }
    return false;
}

class Help : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QAction* Action(const char* name) { return window.findChild<QAction*>(QString::fromLatin1(name)); }
    // F1 where the user is: in the window that is active. Under Wine on a
    // display without a window manager, a window shown after another may not
    // become active; F1 then reaches the window's own F1 entry directly.
    void PressF1In(QWidget* active)
    {
        active->activateWindow();
        if (QTest::qWaitForWindowActive(active) && QApplication::activeWindow() == active) {
            QTest::keyClick(active, Qt::Key_F1);
            return;
        }
        const QList<QAction*> actions = active->actions();
        const auto f1 = std::find_if(actions.begin(), actions.end(), [](const QAction* action) {
            return action->shortcut() == QKeySequence(QKeySequence::HelpContents);
        });
        ASSERT_NE(f1, actions.end()) << active->objectName().toStdString() << " has no F1";
        (*f1)->trigger();
    }
    void ExpectShownAt(const QString& heading)
    {
        HelpWindow* help = window.helpWindow();
        ASSERT_TRUE(help) << heading.toStdString();
        EXPECT_TRUE(help->isVisible());
        QTextBrowser* guide = help->findChild<QTextBrowser*>(u"guide"_s);
        const QTreeWidgetItem* marked = help->findChild<QTreeWidget*>(u"contents"_s)->currentItem();
        EXPECT_TRUE(IsShown(*guide, heading))
            << heading.toStdString() << ", marked " << (marked ? marked->text(0).toStdString() : "nothing");
    }
    // The text's lines through all its headings, hidden again.
    void ScrollAway() { window.helpWindow()->findChild<QTextBrowser*>(u"guide"_s)->verticalScrollBar()->setValue(0); }

    QTemporaryDir directory;
    MainWindow window{QStringList{directory.path()}};
};

TEST_F(Help, OpensFromTheMenuAndWithF1)
{
    QStringList texts;
    for (const QAction* action : window.findChild<QMenu*>(u"helpMenu"_s)->actions())
        texts << action->text();
    EXPECT_EQ(texts, (QStringList{u"使い方(&H)…"_s, QString(), u"ヌモリカについて(&A)…"_s}));
    EXPECT_EQ(Action("guide")->shortcut(), QKeySequence(QKeySequence::HelpContents));
    Action("guide")->trigger();
    ExpectShownAt(u"メインウィンドウ"_s);
    // The contents list marks that section, and taking the focus keeps it.
    auto* contents = window.helpWindow()->findChild<QTreeWidget*>(u"contents"_s);
    EXPECT_EQ(contents->currentItem()->text(0), u"メインウィンドウ"_s);
    contents->setFocus();
    QApplication::processEvents();
    ExpectShownAt(u"メインウィンドウ"_s);
    window.helpWindow()->close();
    ScrollAway();
    PressF1In(&window);
    ExpectShownAt(u"メインウィンドウ"_s);
}

// F1 in each tool window opens the guide where it tells of that window; in
// 借入可能額, of the way shown. Each window is opened alone, as the one the
// user works in: without a window manager only the window shown last takes
// the keyboard.
TEST_F(Help, F1InEachToolWindowOpensItsHeading)
{
    QTest::mouseClick(window.form().findChild<QWidget*>(u"Command2"_s), Qt::LeftButton);
    const auto tool = [this](const char* action, const char* name) {
        return [this, action, name] {
            Action(action)->trigger();
            return window.findChild<QWidget*>(QString::fromLatin1(name));
        };
    };
    const auto inPlans = [this](const char* button, const char* name) {
        return [this, button, name] {
            Action("plans")->trigger();
            QTest::mouseClick(window.planWindow()->findChild<QPushButton*>(QString::fromLatin1(button)),
                              Qt::LeftButton);
            return window.planWindow()->findChild<QWidget*>(QString::fromLatin1(name));
        };
    };
    const auto way = [this](int index) {
        return [this, index] {
            Action("borrow")->trigger();
            window.borrowingWindow()->findChild<QTabWidget*>(u"ways"_s)->setCurrentIndex(index);
            return static_cast<QWidget*>(window.borrowingWindow());
        };
    };
    const std::pair<std::function<QWidget*()>, QString> windows[] = {
        {way(0), u"毎月の返済額から"_s},
        {way(1), u"年収から"_s},
        {way(2), u"物件価格から"_s},
        {tool("chart", "chart"), u"グラフ"_s},
        {tool("prepay", "prepayment"), u"繰上返済"_s},
        {tool("plans", "plans"), u"返済プラン比較"_s},
        {inPlans("method", "planMethod"), u"返済プラン比較の計算方法"_s},
        {inPlans("scheduleA", "planSchedule"), u"返済プラン比較"_s},
    };
    for (const auto& [open, heading] : windows) {
        QWidget* shown = open();
        ASSERT_TRUE(shown) << heading.toStdString();
        PressF1In(shown);
        ExpectShownAt(heading);
        for (QWidget* opened : QApplication::topLevelWidgets())
            if (opened != &window)
                opened->close();
        ScrollAway();
    }
}

// The contents list and the guide's own links jump to the heading.
TEST_F(Help, ContentsAndLinksJumpToTheirHeading)
{
    Action("guide")->trigger();
    HelpWindow* help = window.helpWindow();
    auto* guide = help->findChild<QTextBrowser*>(u"guide"_s);
    auto* contents = help->findChild<QTreeWidget*>(u"contents"_s);
    QStringList listed;
    for (QTreeWidgetItemIterator it(contents); *it; ++it)
        listed << (*it)->text(0);
    EXPECT_TRUE(listed.contains(u"借入可能額の計算方法"_s));
    EXPECT_TRUE(listed.contains(u"メッセージと、そのときにすること"_s));
    contents->setCurrentItem(contents->findItems(u"年収から"_s, Qt::MatchExactly | Qt::MatchRecursive).value(0));
    EXPECT_TRUE(IsShown(*guide, u"年収から"_s));

    ScrollAway();
    emit guide->anchorClicked(QUrl(u"messages.md"_s));
    EXPECT_TRUE(IsShown(*guide, u"メッセージと、そのときにすること"_s));
    emit guide->anchorClicked(QUrl(u"plan-method.md"_s));
    EXPECT_TRUE(IsShown(*guide, u"返済プラン比較の計算方法"_s));
}

// Made wider, the window gives the room to the text, where the lines are
// long; the list of contents keeps its width.
TEST_F(Help, WideningGivesTheRoomToTheText)
{
    Action("guide")->trigger();
    HelpWindow* help = window.helpWindow();
    auto* guide = help->findChild<QTextBrowser*>(u"guide"_s);
    auto* contents = help->findChild<QTreeWidget*>(u"contents"_s);
    auto* panes = help->findChild<QSplitter*>();
    ASSERT_TRUE(guide && contents && panes);
    const int listWidth = contents->width();
    const int textWidth = guide->width();
    panes->resize(panes->width() + 300, panes->height());
    EXPECT_EQ(contents->width(), listWidth);
    EXPECT_EQ(guide->width(), textWidth + 300);
}

// Every link of the guide leads to one of its headings, each heading's
// anchor its own, as on GitHub.
TEST(Guide, EveryLinkLeadsToAHeading)
{
    QTextDocument document;
    document.setMarkdown(GuideMarkdown(), QTextDocument::MarkdownDialectGitHub);
    QStringList anchors;
    for (const GuideHeading& heading : AnchorHeadings(document))
        anchors << heading.anchor;
    EXPECT_EQ(anchors.removeDuplicates(), 0) << "two headings with one anchor";
    EXPECT_TRUE(anchors.contains(HeadingAnchor(u"メインウィンドウ"_s)));

    static const QRegularExpression link(u"\\]\\(([^)\\s]+)\\)"_s);
    int links = 0;
    for (const QString& chapter : GuideChapters()) {
        for (const QRegularExpressionMatch& match : link.globalMatch(ChapterMarkdown(chapter))) {
            const QString target = match.captured(1);
            ++links;
            const std::optional<QString> anchor = LinkAnchor(QUrl(target));
            ASSERT_TRUE(anchor) << chapter.toStdString() << ": " << target.toStdString();
            EXPECT_TRUE(anchors.contains(*anchor)) << chapter.toStdString() << ": " << target.toStdString();
        }
    }
    EXPECT_GT(links, 0);
    EXPECT_EQ(HeadingAnchor(u"返済票と hensai.csv"_s), u"返済票と-hensaicsv"_s);
    EXPECT_EQ(HeadingAnchor(u"Excel と LibreOffice で開く"_s), u"excel-と-libreoffice-で開く"_s);
    EXPECT_FALSE(LinkAnchor(QUrl(u"https://www.example.com/"_s)));
    EXPECT_FALSE(LinkAnchor(QUrl(u"other.md"_s)));
}

// What the program carries is what docs/ja/ holds: one source.
TEST(Guide, TheProgramCarriesTheFilesOfDocsJa)
{
    for (const QString& chapter : GuideChapters()) {
        QFile file(QStringLiteral(NUMORIKA_SOURCE_DIR "/docs/ja/") + chapter);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << chapter.toStdString();
        EXPECT_EQ(ChapterMarkdown(chapter), QString::fromUtf8(file.readAll())) << chapter.toStdString();
    }
}

// Every sentence the program's code holds (a text with "。", markup aside),
// and the two error marks, stand in the guide, each part around its
// placeholders (%1) in order.
TEST(Guide, NamesEveryMessageTheProgramHolds)
{
    const QString guide = GuideMarkdown();
    static const QRegularExpression literals(uR"re((?:"(?:[^"\\\n]|\\.)*"\s*)+)re"_s);
    static const QRegularExpression literal(uR"re("((?:[^"\\\n]|\\.)*)")re"_s);
    static const QRegularExpression comment(u"//[^\n]*"_s);
    static const QRegularExpression placeholder(u"%\\d"_s);
    QStringList sentences{Message::Error, Message::ErrorMark};
    for (const char* folder : {"core", "window"}) {
        QDirIterator files(QStringLiteral(NUMORIKA_SOURCE_DIR "/") + QLatin1String(folder), {u"*.cpp"_s, u"*.h"_s},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QString code = QString::fromUtf8(file.readAll()).remove(comment);
            for (const QRegularExpressionMatch& run : literals.globalMatch(code)) {
                QString text;
                for (const QRegularExpressionMatch& part : literal.globalMatch(run.captured(0)))
                    text += part.captured(1);
                if (text.contains(u'。') && !text.contains(u'<'))
                    sentences << text.replace(u"\\\""_s, u"\""_s);
            }
        }
    }
    sentences.removeDuplicates();
    EXPECT_GT(sentences.size(), 60);
    for (const QString& sentence : sentences) {
        QStringList parts;
        for (const QString& part : sentence.split(placeholder))
            parts << QRegularExpression::escape(part);
        const QRegularExpression named(parts.join(u"[^\n]+?"_s));
        EXPECT_TRUE(named.match(guide).hasMatch()) << sentence.toStdString();
    }
}

} // namespace
