// The ツール windows through their controls: 借入可能額 prefilled from the
// form, its answer, and この条件で計算 filling the form; 繰上返済 from the
// shown schedule, its summary and revised schedule, saved as CSV and PDF,
// and its messages.
#include "borrowinglimit.h"
#include "borrowingwindow.h"
#include "fieldnames.h"
#include "form1.h"
#include "mainwindow.h"
#include "messages.h"
#include "pdftext.h"
#include "prepayment.h"
#include "prepaymentwindow.h"
#include "qstringprinter.h"
#include "scheduleactions.h"
#include "scheduleview.h"
#include "yen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>

#include <memory>

namespace {

using namespace Field;
using namespace Qt::StringLiterals;

// Drives one real main window per test. Its helpers reach controls by object name, so renaming a
// control breaks these tests rather than the build.
class Tools : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.show();
        // A fatal failure here keeps the test body from running, since clicks and keys need a
        // window that is really on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    Form1& form() { return window.form(); }
    void Click(const char* button)
    {
        QTest::mouseClick(form().findChild<QWidget*>(QString::fromLatin1(button)), Qt::LeftButton);
    }
    QAction* Action(const char* name) { return window.findChild<QAction*>(QString::fromLatin1(name)); }
    // T defaults to QWidget, which is enough for a click or an enabled check; name the real class
    // to read a text or value. A missing control is recorded as a failure by name, yet null is
    // still returned.
    template <typename T = QWidget>
    static T* In(QWidget* window, const char* name)
    {
        T* control = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_TRUE(control) << name;
        return control;
    }
    // Replaces the text by key presses, not setText, so the field reacts as it does to a user. It
    // passes through an empty text and through each partial text on the way, and the window's
    // answer must be right after the last key.
    static void Type(QLineEdit* field, const QString& text)
    {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
    // Command2 has to come first: it makes the schedule, and until there is one the prepay action
    // is disabled, so triggering it would open nothing.
    PrepaymentWindow* OpenPrepayment()
    {
        Click("Command2");
        Action("prepay")->trigger();
        return form().scheduleActions().prepaymentWindow();
    }

    // Declared before the window, so it exists when its path is passed in, and is removed only
    // after the window is destroyed.
    QTemporaryDir directory;
    MainWindow window{QStringList{directory.path()}};
};

TEST_F(Tools, TheMenuOffersBothAndPrepaymentOnceThereIsASchedule)
{
    QStringList texts;
    for (const QAction* action : window.findChild<QMenu*>(u"toolsMenu"_s)->actions())
        texts.append(action->text());
    EXPECT_EQ(texts, (QStringList{u"借入可能額…"_s, u"繰上返済…"_s}));
    EXPECT_TRUE(Action("borrow")->isEnabled());
    EXPECT_FALSE(Action("prepay")->isEnabled()) << "before a schedule";
    Click("Command2");
    EXPECT_TRUE(Action("prepay")->isEnabled());
    // Calculating again drops the schedule shown, so the action has to go back to disabled and not
    // keep offering the old one.
    Click("Command1");
    EXPECT_FALSE(Action("prepay")->isEnabled()) << "after 計算";
}

TEST_F(Tools, BorrowingIsPrefilledAndFillsTheFormBack)
{
    // The budgets are prefilled from the calculated payments, so 計算 has to run before the window
    // opens; until then the form's payment reads 0.
    Click("Command1");
    Action("borrow")->trigger();
    BorrowingWindow* borrowing = window.borrowingWindow();
    ASSERT_TRUE(borrowing);
    EXPECT_TRUE(borrowing->isVisible());
    EXPECT_EQ(borrowing->parentWidget(), &window);
    EXPECT_EQ(In<QLineEdit>(borrowing, "rate")->text(), u"1.75"_s);
    EXPECT_EQ(In<QLineEdit>(borrowing, "monthlyBudget")->text(), u"43007"_s);
    EXPECT_EQ(In<QLineEdit>(borrowing, "bonusBudget")->text(), u"3833"_s);
    // A round trip: the form's own payments, 43007 and 3833, lead back to its own loan. 1,370
    // times 10,000 yen is the 13,700,000 in brackets.
    EXPECT_EQ(In<QLineEdit>(borrowing, "loan")->text(), u"1,370万円（13,700,000円）"_s);
    EXPECT_EQ(In<QLineEdit>(borrowing, "bonusPortion")->text(), u"20万円（200,000円）"_s);

    Type(In<QLineEdit>(borrowing, "monthlyBudget"), u"100000"_s);
    Type(In<QLineEdit>(borrowing, "bonusBudget"), u"50000"_s);
    Type(In<QLineEdit>(borrowing, "years"), u"30"_s);
    // The same inputs as typed above, in the order rate, years, months, monthly budget, bonus
    // budget. Rate and months were not typed, so they must still hold their prefilled 1.75 and 0.
    const BorrowingLimit limit = FindBorrowingLimit({u"1.75"_s, u"30"_s, u"0"_s, u"100000"_s, u"50000"_s}).value();
    EXPECT_EQ(In<QLineEdit>(borrowing, "monthlyPayment")->text(), Yen(limit.monthlyPayment.value()));
    QTest::mouseClick(In(borrowing, "apply"), Qt::LeftButton);
    // Format 'f' with no decimals writes plain digits; the default format would turn a loan of
    // this size into an exponent such as 1.37e+07.
    EXPECT_EQ(form().text(Text5_0), QString::number(limit.loan.value(), 'f', 0));
    EXPECT_EQ(form().text(Text7), QString::number(limit.bonusPortion.value(), 'f', 0));
    EXPECT_EQ(form().text(Text3), u"30"_s);
    EXPECT_EQ(form().text(Text2), QString::number(limit.monthlyPayment.value(), 'f', 0)) << "計算 ran";
    EXPECT_EQ(form().text(Text4), QString::number(limit.bonusPayment.value(), 'f', 0));
}

TEST_F(Tools, BorrowingErrorsPutNothingIntoTheForm)
{
    Action("borrow")->trigger();
    BorrowingWindow* borrowing = window.borrowingWindow();
    for (const auto& [field, text] :
         {std::pair{"rate", u"abc"_s}, std::pair{"years", u"0"_s}, std::pair{"monthlyBudget", u"-1"_s}}) {
        // Puts the valid inputs back, so that each round has exactly one bad field and the error
        // can't come from the round before.
        borrowing->Prefill();
        Type(In<QLineEdit>(borrowing, field), text);
        SCOPED_TRACE(field);
        for (const char* result : {"loan", "bonusPortion", "monthlyPayment", "bonusPayment"})
            EXPECT_EQ(In<QLineEdit>(borrowing, result)->text(), Message::Error) << result;
        EXPECT_FALSE(In(borrowing, "apply")->isEnabled());
        // Clicks the disabled button all the same: the form must keep its loan of 13700000 and its
        // uncalculated payment of 0.
        QTest::mouseClick(In(borrowing, "apply"), Qt::LeftButton);
        EXPECT_EQ(form().text(Text5_0), u"13700000"_s);
        EXPECT_EQ(form().text(Text2), u"0"_s) << "計算 did not run";
    }
}

TEST_F(Tools, PrepaymentShowsTheRevisedScheduleAndWhatItSaves)
{
    PrepaymentWindow* prepayment = OpenPrepayment();
    ASSERT_TRUE(prepayment);
    EXPECT_EQ(prepayment->parentWidget(), &window);
    In<QSpinBox>(prepayment, "afterRow")->setValue(60);
    Type(In<QLineEdit>(prepayment, "amount"), u"1000000"_s);
    const CompletedSchedule& original = *form().scheduleActions().schedule();
    // Switches the kind in the same open window, shorter term first, so the second round also
    // shows that no label keeps the first round's answer.
    for (const bool lower : {false, true}) {
        SCOPED_TRACE(lower ? "返済額軽減型" : "期間短縮型");
        In<QRadioButton>(prepayment, lower ? "lowerInstalment" : "shorterTerm")->click();
        // The expected values come from Prepay itself, so this checks what the window shows, not
        // the arithmetic. If Prepay answered with a message instead, std::get would throw and fail
        // the test.
        const Prepayment expected = std::get<Prepayment>(Prepay(
            original, {60, u"1000000"_s, lower ? PrepaymentKind::LowerInstalment : PrepaymentKind::ShorterTerm}));
        EXPECT_EQ(prepayment->revisedView().text(), expected.text.text());
        EXPECT_EQ(In<QLabel>(prepayment, "interestSaved")->text(), Yen(expected.interestSaved));
        EXPECT_EQ(In<QLabel>(prepayment, "totals")->text(),
                  Yen(expected.totalBefore) + u" → "_s + Yen(expected.totalAfter));
        // The label depends on the kind: the new monthly and bonus payments when the instalment is
        // lowered, the time cut when the term is shortened.
        EXPECT_EQ(In<QLabel>(prepayment, "change")->text(),
                  lower ? u"月 %1、ボーナス時 %2"_s.arg(Yen(expected.newMonthlyPayment.value()),
                                                        Yen(expected.newBonusPayment.value()))
                        : YearsAndMonths(expected.monthsCut));
        EXPECT_EQ(In<QLabel>(prepayment, "lastPayment")->text(), expected.lastPaymentDate);
        EXPECT_TRUE(In<QLabel>(prepayment, "message")->text().startsWith(u"繰上返済：第60回"_s));
    }
    // Payments count from 1 and rows from 0, so the 60th payment is rows[59].
    EXPECT_EQ(In<QLabel>(prepayment, "afterRowDate")->text(), u"（%1）"_s.arg(original.rows[59].dateText));
}

TEST_F(Tools, PrepaymentSaysWhyAndOffersNothingToSave)
{
    PrepaymentWindow* prepayment = OpenPrepayment();
    Type(In<QLineEdit>(prepayment, "amount"), u"0"_s);
    EXPECT_EQ(In<QLabel>(prepayment, "message")->text(), u"繰上返済額は、1円以上で入力してください。"_s);
    EXPECT_TRUE(prepayment->revisedView().text().isEmpty());
    for (const char* button : {"saveCsv", "printRevised", "savePdfRevised"})
        EXPECT_FALSE(In(prepayment, button)->isEnabled()) << button;
    // The schedule has 421 payments, and a repayment after the last would have nothing left to
    // repay, so the choice ends at 420.
    EXPECT_EQ(In<QSpinBox>(prepayment, "afterRow")->maximum(), 420) << "the last but one";
}

// The CSV holds exactly the bytes hensai.csv would hold for the revised
// schedule, where the user answers; 繰上返済.csv beside hensai.csv is
// offered, and hensai.csv itself is left alone.
TEST_F(Tools, PrepaymentSavesCsvAndPdf)
{
    PrepaymentWindow* prepayment = OpenPrepayment();
    // Only the row is set here. The amount of 1,000,000 and the shorter term expected below are
    // what the window starts with, so a change to those defaults shows up here.
    In<QSpinBox>(prepayment, "afterRow")->setValue(60);
    EXPECT_EQ(prepayment->SuggestedCsvPath(), directory.filePath(u"繰上返済.csv"_s));
    QFile hensai(directory.filePath(u"hensai.csv"_s));
    ASSERT_TRUE(hensai.open(QIODevice::ReadOnly));
    // Read before anything is saved, to compare with the file's bytes afterwards.
    const QByteArray hensaiBytes = hensai.readAll();
    hensai.close();

    // Differs from the suggested name by a space, so finding the file here proves that the answer
    // was used and not the suggestion.
    const QString csv = directory.filePath(u"繰上 返済.csv"_s);
    QString offered;
    // Answers in place of a file dialog, which would wait for a user. The lambda refers to locals
    // of this test, so it must not be called after the test body ends.
    prepayment->setCsvPathAsker([&](QWidget*, const QString& suggested) {
        offered = suggested;
        return csv;
    });
    QTest::mouseClick(In(prepayment, "saveCsv"), Qt::LeftButton);
    EXPECT_EQ(offered, directory.filePath(u"繰上返済.csv"_s));
    const Prepayment expected = std::get<Prepayment>(
        Prepay(*form().scheduleActions().schedule(), {60, u"1000000"_s, PrepaymentKind::ShorterTerm}));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), expected.text.csvBytes().value());
    ASSERT_TRUE(hensai.open(QIODevice::ReadOnly));
    EXPECT_EQ(hensai.readAll(), hensaiBytes);

    const QString pdf = directory.filePath(u"繰上.pdf"_s);
    ScheduleActions& actions = prepayment->revisedView().actions();
    EXPECT_EQ(actions.SuggestedPdfPath(), directory.filePath(u"繰上返済予定表.pdf"_s));
    actions.setPdfPathAsker([&](QWidget*, const QString&) { return pdf; });
    QTest::mouseClick(In(prepayment, "savePdfRevised"), Qt::LeftButton);
    const QList<QList<QStringList>> pages = ReadPages(pdf);
    ASSERT_FALSE(pages.isEmpty());
    // ReadPages gives pages of lines of words, so the note is split into words too before it is
    // looked for as a line.
    EXPECT_TRUE(pages[0].contains(Words(expected.revised.note))) << "the note";
    // Returns the word that follows a label on the first page, or an empty string if the label is
    // absent or ends its line; a missing value then fails the comparison instead of reading past
    // the line.
    const auto valueOf = [&pages](const QString& label) {
        for (const QStringList& line : pages[0]) {
            if (const qsizetype at = line.indexOf(label); at >= 0 && at + 1 < line.size())
                return line[at + 1];
        }
        return QString();
    };
    EXPECT_EQ(valueOf(u"返済回数"_s), u"383回"_s) << "the loop's payments, without the repayment";
    EXPECT_EQ(valueOf(u"借入金額"_s), u"13,700,000円"_s);
    // The repayment comes right after the 60 payments in rows[0] to rows[59], so it is rows[60] of
    // the revised schedule. Which page it lands on depends on the layout, so every page is
    // searched.
    bool lineFound = false;
    for (const QList<QStringList>& page : pages)
        lineFound = lineFound
            || page.contains(QStringList({u"繰上"_s, expected.revised.rows[60].dateText, u"1,000,000"_s, u"1,000,000"_s,
                                          u"0"_s, u"11,217,268"_s}));
    EXPECT_TRUE(lineFound) << "the repayment's line";
}

// A right-click on a payment's line offers a repayment after that line.
TEST_F(Tools, TheViewOffersARepaymentAfterTheLineClicked)
{
    Click("Command2");
    auto* view = form().findChild<ScheduleView*>(hensaihyo);
    // Payment n is on text block n + 1, as blocks 0 and 1 are the headings; the 30th is on block
    // 31. The cursor rectangle read next depends on this call having moved there.
    view->ShowLine(1 + 30); // the 30th payment, under the two heading lines
    const QRect line = view->cursorRect();
    EXPECT_EQ(view->RowAt(line.center()), 30);
    // RowAt answers 0 for a line that is no payment, which can't be mistaken for one because
    // payments start at 1.
    EXPECT_EQ(view->RowAt(view->cursorRect(QTextCursor(view->document()->findBlockByNumber(0))).center()), 0)
        << "the headings";
    // The caller owns the menu, which is inspected without being shown, so nothing waits for a
    // user.
    const std::unique_ptr<QMenu> menu(view->CreateContextMenu(30));
    QAction* here = menu->findChild<QAction*>(u"prepayHere"_s);
    ASSERT_TRUE(here);
    EXPECT_EQ(here->text(), u"この回で繰上返済…"_s);
    here->trigger();
    PrepaymentWindow* prepayment = form().scheduleActions().prepaymentWindow();
    ASSERT_TRUE(prepayment);
    // The row clicked must reach the window as its starting choice, without an offset for the
    // heading lines.
    EXPECT_EQ(In<QSpinBox>(prepayment, "afterRow")->value(), 30);
    const std::unique_ptr<QMenu> onTheLast(view->CreateContextMenu(421));
    EXPECT_FALSE(onTheLast->findChild<QAction*>(u"prepayHere"_s)) << "after the last payment";
    // The revised view's own menu prints and draws, but offers no repayment on a repayment.
    const std::unique_ptr<QMenu> revised(prepayment->revisedView().CreateContextMenu(30));
    EXPECT_FALSE(revised->findChild<QAction*>(u"prepayHere"_s));
}

} // namespace
