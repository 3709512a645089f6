// The schedule view as the user reads it: the text on screen, the font it is
// drawn in, where the columns land, and that typing changes nothing.
#include "fieldnames.h"
#include "memoryfieldstore.h"
#include "messages.h"
#include "schedulecommand.h"
#include "shownform.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <cmath>

namespace {

using namespace Field;
using namespace Qt::StringLiterals;

class ScheduleViewShown : public ShownForm {
protected:
    QPlainTextEdit* View() { return Control<QPlainTextEdit>(hensaihyo); }
    QString Shown() { return View()->toPlainText(); }

    // The laid-out line of a paragraph of the view.
    QTextLine LineOf(const QTextBlock& block)
    {
        View()->document()->documentLayout()->blockBoundingRect(block); // lays the block out
        return block.layout()->lineAt(0);
    }

    // Where each column's first character lands, in pixels from the line's
    // start (inside the view's margin); a run of tabs separates two columns.
    QList<qreal> ColumnStarts(const QTextBlock& block)
    {
        const QTextLine line = LineOf(block);
        const QString text = block.text();
        QList<qreal> starts;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] != u'\t' && (i == 0 || text[i - 1] == u'\t'))
                starts.append(line.cursorToX(int(i)) - line.x());
        }
        return starts;
    }
};

TEST_F(ScheduleViewShown, ShowsTheScheduleAndMessagesAsTheyAreMade)
{
    Click(u"Command2"_s);
    MemoryFieldStore designed;
    QString expected = MakeSchedule(designed).value().text.text();
    EXPECT_EQ(Shown(), expected.replace(u"\r\n"_s, u"\n"_s));

    Type(Text11, QString());
    Click(u"Command2"_s);
    EXPECT_EQ(Shown(), u"('Д`)エラー\n"_s);
    Type(Text11, u"28"_s);
    Type(Text7, u"6850001"_s);
    Click(u"Command1"_s);
    EXPECT_EQ(Shown(), u"('Д`)エラー\nボーナス払いは借入額の５０％以内です。"_s);
}

TEST_F(ScheduleViewShown, TypingPastingAndCuttingChangeNothing)
{
    Click(u"Command2"_s);
    const QString before = Shown();
    View()->setFocus();
    QTest::keyClicks(View(), u"abc"_s);
    for (const Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return})
        QTest::keyClick(View(), key);
    QApplication::clipboard()->setText(u"pasted"_s);
    QTest::keyClick(View(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(View(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(View(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Shown(), before);
    // Nor can an input method write into it: it is not asked to start there.
    EXPECT_TRUE(View()->isReadOnly());
    EXPECT_FALSE(View()->testAttribute(Qt::WA_InputMethodEnabled));
}

TEST_F(ScheduleViewShown, DrawsInAJapaneseGothicAtNinePoints)
{
    const QFontInfo font(View()->document()->defaultFont());
    // The designed one, or the IPA P gothic with its metrics: Windows names
    // it in the system's language, as Wine does the one fontconfig finds.
    const QStringList gothics = {u"ＭＳ Ｐゴシック"_s, u"MS PGothic"_s, u"IPAPGothic"_s, u"IPA Pゴシック"_s};
    EXPECT_TRUE(gothics.contains(font.family())) << font.family().toStdString();
    EXPECT_EQ(font.pointSize(), 9);
    // The first family named is the one drawn: only installed ones are named.
    EXPECT_EQ(font.family(), View()->document()->defaultFont().families().value(0));
}

// Every column starts on a tab stop, a stop every half inch, and every row's
// columns start where the headings do.
TEST_F(ScheduleViewShown, ColumnsLandOnHalfInchStopsUnderTheirHeadings)
{
    Click(u"Command2"_s);
    const qreal stop = View()->logicalDpiX() / 2.0;
    const QTextBlock heading = View()->document()->firstBlock();
    const QList<qreal> headings = ColumnStarts(heading);
    ASSERT_EQ(headings.size(), 5);
    for (const qreal x : headings)
        EXPECT_NEAR(std::remainder(x, stop), 0.0, 0.5) << x;
    EXPECT_GT(headings[1], 0);

    int rows = 0;
    for (QTextBlock row = heading.next().next(); row.isValid() && !row.text().isEmpty(); row = row.next(), ++rows)
        ASSERT_EQ(ColumnStarts(row), headings) << row.text().toStdString();
    EXPECT_EQ(rows, 421);
}

TEST_F(ScheduleViewShown, ALongLineScrollsInsteadOfWrapping)
{
    form.setText(hensaihyo, QString(60, u'\t') + u"end\r\n"_s);
    const QTextLine line = LineOf(View()->document()->firstBlock());
    EXPECT_EQ(View()->document()->firstBlock().layout()->lineCount(), 1);
    EXPECT_GT(line.naturalTextWidth(), View()->viewport()->width());
    QApplication::processEvents();
    EXPECT_GT(View()->horizontalScrollBar()->maximum(), 0);
}

} // namespace
