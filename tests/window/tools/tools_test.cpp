// The tool windows through their controls: 借入可能額 prefilled from the
// form, its answer, its messages, and この条件で計算 filling the form; 繰上返済
// from the shown schedule, its summary and revised schedule, saved as CSV
// and PDF, and its messages; グラフ and 繰上返済 following the form's
// schedule; what they share: the main window owns them, Escape and 閉じる
// close them, a screen reader hears a window and each field's own label, and
// they fit a small screen.
#include "borrowinglimit.h"
#include "borrowingwindow.h"
#include "chartwindow.h"
#include "dates.h"
#include "fieldnames.h"
#include "fonts.h"
#include "form1.h"
#include "helpwindow.h"
#include "loan.h"
#include "loanyears.h"
#include "mainwindow.h"
#include "messages.h"
#include "modals.h"
#include "pdftext.h"
#include "planwindow.h"
#include "prepayment.h"
#include "prepaymentwindow.h"
#include "qstringprinter.h"
#include "saidbeside.h"
#include "scheduleactions.h"
#include "scheduleview.h"
#include "yen.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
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

// Each test gets a fresh main window that saves into a temporary folder. The tests drive it by
// mouse and keys, find controls by object name, and mostly compare what a window shows with a
// direct call to the calculation behind it.
class Tools : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    Form1& form() { return window.form(); }
    void Click(const char* button)
    {
        // The search starts at the form, so this reaches the form's own buttons: Command1 runs 計算,
        // Command2 makes the schedule. Buttons of the tool windows are clicked through In().
        QTest::mouseClick(form().findChild<QWidget*>(QString::fromLatin1(button)), Qt::LeftButton);
    }
    QAction* Action(const char* name) { return window.findChild<QAction*>(QString::fromLatin1(name)); }
    QString Summary() { return In<QLabel>(&window, "summary")->text(); }
    template <typename T = QWidget>
    static T* In(QWidget* window, const char* name)
    {
        // A name that is not found is recorded as a failure and null is returned, because
        // ASSERT_TRUE cannot be used in a function that returns a value.
        T* control = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_TRUE(control) << name;
        return control;
    }
    static void Type(QLineEdit* field, const QString& text)
    {
        // Keys are sent one by one, so a validator and whatever listens to the field act as they
        // do for a user; setText would go past the validator. An empty text leaves the field
        // cleared.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
    PrepaymentWindow* OpenPrepayment()
    {
        // The schedule has to come first: the prepay action is disabled without one, and
        // triggering a disabled action does nothing.
        Click("Command2");
        Action("prepay")->trigger();
        return window.prepaymentWindow();
    }

    // Declared before the window, which takes its path: members are built in this order and
    // destroyed in reverse, so the folder outlives the window that writes into it.
    QTemporaryDir directory;
    MainWindow window{QStringList{directory.path()}};
};

TEST_F(Tools, TheMenuOffersBothAndPrepaymentOnceThereIsASchedule)
{
    QStringList texts;
    for (const QAction* action : window.findChild<QMenu*>(u"toolsMenu"_s)->actions())
        texts.append(action->text());
    // Comparing the whole list fixes the order as well, and an entry added to the menu has to be
    // added here.
    EXPECT_EQ(texts, (QStringList{u"借入可能額…"_s, u"繰上返済…"_s, u"返済プラン比較…"_s}));
    EXPECT_TRUE(Action("borrow")->isEnabled());
    EXPECT_FALSE(Action("prepay")->isEnabled()) << "before a schedule";
    Click("Command2");
    EXPECT_TRUE(Action("prepay")->isEnabled());
    // 計算 takes the shown schedule away, and with it the thing a repayment could be made on.
    Click("Command1");
    EXPECT_FALSE(Action("prepay")->isEnabled()) << "after 計算";
}

// The status bar, beside the form, sums up the schedule shown: what the
// form has no field for.
TEST_F(Tools, TheStatusBarSumsUpTheSchedule)
{
    EXPECT_TRUE(Summary().isEmpty()) << "before a schedule";
    Click("Command2");
    // The counts and the interest are written out for the form's starting values, 35 years giving
    // 35 × 12 + 1 = 421 payments. The last date is read from the schedule, so it may vary.
    const CompletedSchedule& schedule = *form().scheduleActions().schedule();
    EXPECT_EQ(Summary(),
              u"返済回数 421回　利息の合計 4,631,940円　最終返済日 %1"_s.arg(DateText(schedule.rows.last().date)));
    Click("Command1");
    EXPECT_TRUE(Summary().isEmpty()) << "after 計算";
    // This loan's instalment does not cover its interest, so the schedule stops at 1000 rows with
    // a debt left, and the summary ends with that instead of a last payment date.
    TypeLoan(form(), ThousandRowLoan);
    Click("Command2");
    EXPECT_TRUE(Summary().startsWith(u"返済回数 1,000回"_s));
    EXPECT_TRUE(Summary().endsWith(u"が返済されずに残ります。"_s)) << Summary().toStdString();
}

TEST_F(Tools, BorrowingIsPrefilledAndFillsTheFormBack)
{
    // 計算 runs first because the two budgets are prefilled from the instalments it puts into the
    // form; before it the monthly one reads 0. Worked backwards from 43,007 and 3,833, the limit
    // comes out at the form's own loan of 13,700,000 again.
    Click("Command1");
    Action("borrow")->trigger();
    BorrowingWindow* borrowing = window.borrowingWindow();
    ASSERT_TRUE(borrowing);
    EXPECT_TRUE(borrowing->isVisible());
    EXPECT_EQ(In<QLineEdit>(borrowing, "rate")->text(), u"1.75"_s);
    EXPECT_EQ(In<QLineEdit>(borrowing, "monthlyBudget")->text(), u"43007"_s);
    EXPECT_EQ(In<QLineEdit>(borrowing, "bonusBudget")->text(), u"3833"_s);
    EXPECT_EQ(In<QLineEdit>(borrowing, "loan")->text(), u"1,370万円（13,700,000円）"_s);
    EXPECT_EQ(In<QLineEdit>(borrowing, "bonusPortion")->text(), u"20万円（200,000円）"_s);
    // isVisibleTo asks whether the label itself is hidden, whatever the state of the windows
    // around it.
    EXPECT_FALSE(In<QLabel>(borrowing, "notice")->isVisibleTo(borrowing));

    Type(In<QLineEdit>(borrowing, "monthlyBudget"), u"100000"_s);
    Type(In<QLineEdit>(borrowing, "bonusBudget"), u"50000"_s);
    Type(In<QLineEdit>(borrowing, "years"), u"30"_s);
    // The five texts are rate, years, months, monthly budget and bonus budget. Rate and months
    // were not typed above, so they must match what the window was prefilled with. Were the answer
    // an error message, std::get would throw and fail the test.
    const BorrowingLimit limit =
        std::get<BorrowingLimit>(FindBorrowingLimit({u"1.75"_s, u"30"_s, u"0"_s, u"100000"_s, u"50000"_s}));
    EXPECT_EQ(In<QLineEdit>(borrowing, "monthlyPayment")->text(), Yen(limit.instalments.monthly.value()));
    QTest::mouseClick(In(borrowing, "apply"), Qt::LeftButton);
    // The form takes plain digits, while the window shows the same amounts through Yen with
    // separators and the unit, hence the two ways of writing them in this test.
    EXPECT_EQ(form().text(Text5_0), QString::number(limit.loan.value(), 'f', 0));
    EXPECT_EQ(form().text(Text7), QString::number(limit.bonusPortion.value(), 'f', 0));
    EXPECT_EQ(form().text(Text3), u"30"_s);
    EXPECT_EQ(form().text(Text2), QString::number(limit.instalments.monthly.value(), 'f', 0)) << "計算 ran";
    EXPECT_EQ(form().text(Text4), QString::number(limit.instalments.bonus.value(), 'f', 0));
    EXPECT_EQ(form().text(hensaihyo), u"返済票"_s) << "as 計算 leaves the view";
    EXPECT_EQ(Summary(),
              u"借入可能額 %1（うちボーナス時 %2）を入れて計算しました。"_s.arg(Yen(limit.loan.value()),
                                                                                Yen(limit.bonusPortion.value())))
        << "the form says what was done";
}

// Wrong input: one line naming the field, under it, no results, nothing for the form.
TEST_F(Tools, BorrowingSaysWhichFieldIsWrongAndPutsNothingIntoTheForm)
{
    Action("borrow")->trigger();
    BorrowingWindow* borrowing = window.borrowingWindow();
    const std::tuple<const char*, QString, QString> cases[] = {
        {"rate", u"-1"_s, u"年利（％）は、0 以上の数で入れてください。"_s},
        {"years", u"0"_s, u"返済期間は、1ヶ月から50年までで入れてください。"_s},
        {"years", u"51"_s, u"返済期間は、1ヶ月から50年までで入れてください。"_s},
        {"months", u"1.5"_s, u"返済期間の月は、0 以上の整数で入れてください。"_s},
        {"monthlyBudget", u"-1"_s, u"毎月の返済額は、0円から999,999,999,999円までで入れてください。"_s},
        {"monthlyBudget", u"1E+300"_s, u"毎月の返済額は、0円から999,999,999,999円までで入れてください。"_s},
        {"bonusBudget", u""_s, u"ボーナス時の返済額は、0円から999,999,999,999円までで入れてください。"_s},
    };
    for (const auto& [field, text, message] : cases) {
        SCOPED_TRACE(field);
        QLineEdit* input = In<QLineEdit>(borrowing, field);
        const QString typed = input->text();
        Type(input, text);
        EXPECT_EQ(SaidBeside(*input), message);
        EXPECT_TRUE(input->property("wrong").toBool());
        EXPECT_FALSE(In<QLabel>(borrowing, "notice")->isVisibleTo(borrowing)) << "said beside the field alone";
        for (const char* result : {"loan", "bonusPortion", "monthlyPayment", "bonusPayment"})
            EXPECT_TRUE(In<QLineEdit>(borrowing, result)->text().isEmpty()) << result;
        EXPECT_FALSE(In(borrowing, "apply")->isEnabled());
        QTest::mouseClick(In(borrowing, "apply"), Qt::LeftButton);
        EXPECT_EQ(form().text(Text5_0), u"13700000"_s);
        EXPECT_EQ(form().text(Text2), u"0"_s) << "計算 did not run";
        input->setText(typed);
        EXPECT_TRUE(In(borrowing, "apply")->isEnabled());
        EXPECT_EQ(SaidBeside(*input), QString());
        EXPECT_FALSE(input->property("wrong").toBool());
    }
}

TEST_F(Tools, BorrowingSaysWhenTheBonusLimitHoldsTheBonusPart)
{
    Action("borrow")->trigger();
    BorrowingWindow* borrowing = window.borrowingWindow();
    Type(In<QLineEdit>(borrowing, "monthlyBudget"), u"100000"_s);
    Type(In<QLineEdit>(borrowing, "bonusBudget"), u"1000000"_s);
    // A bonus budget ten times the monthly one brings in the rule that the bonus part is at most
    // half the loan. The notice and the result must then show the smaller instalment that rule
    // allows, not the 1,000,000 typed. Rate and term are the prefilled 1.75 and 35 years.
    const BorrowingLimit limit =
        std::get<BorrowingLimit>(FindBorrowingLimit({u"1.75"_s, u"35"_s, u"0"_s, u"100000"_s, u"1000000"_s}));
    EXPECT_EQ(In<QLabel>(borrowing, "notice")->text(),
              u"ボーナス返済分は借入額の半分までのため、ボーナス時の返済額は %1 です。"_s.arg(
                  Yen(limit.instalments.bonus.value())));
    EXPECT_EQ(In<QLineEdit>(borrowing, "bonusPayment")->text(), Yen(limit.instalments.bonus.value()));
}

TEST_F(Tools, PrepaymentShowsTheRevisedScheduleAndWhatItSaves)
{
    PrepaymentWindow* prepayment = OpenPrepayment();
    ASSERT_TRUE(prepayment);
    EXPECT_EQ(prepayment->parentWidget(), &window);
    Type(In<QLineEdit>(prepayment, "afterRow"), u"60"_s);
    Type(In<QLineEdit>(prepayment, "amount"), u"1000000"_s);
    const CompletedSchedule& original = *form().scheduleActions().schedule();
    for (const bool lower : {false, true}) {
        SCOPED_TRACE(lower ? "返済額軽減型" : "期間短縮型");
        In<QRadioButton>(prepayment, lower ? "lowerInstalment" : "shorterTerm")->click();
        const Prepayment expected = std::get<Prepayment>(
            Prepay(original, {60, u"1000000"_s, lower ? RepaymentKind::LowerInstalments : RepaymentKind::ShortenTerm}));
        EXPECT_EQ(prepayment->revisedView().text(), expected.text.text());
        EXPECT_EQ(In<QLabel>(prepayment, "interestSaved")->text(), Yen(expected.interestSaved));
        EXPECT_EQ(In<QLabel>(prepayment, "totals")->text(),
                  Yen(expected.totalBefore) + u" → "_s + Yen(expected.totalAfter));
        ASSERT_EQ(expected.newInstalments.has_value(), lower);
        const QString change = In<QLabel>(prepayment, "change")->text();
        if (lower) {
            const qsizetype monthly = change.indexOf(Yen(expected.newInstalments->monthly.value()));
            EXPECT_GE(monthly, 0) << change.toStdString();
            EXPECT_GT(change.indexOf(Yen(expected.newInstalments->bonus.value()), monthly + 1), monthly);
        } else {
            EXPECT_EQ(change, YearsAndMonths(expected.monthsCut));
        }
        EXPECT_EQ(In<QLabel>(prepayment, "lastPayment")->text(), DateText(expected.revised.rows.last().date));
        EXPECT_TRUE(In<QLabel>(prepayment, "message")->text().startsWith(u"繰上返済：第60回"_s));
    }
    EXPECT_EQ(In<QLabel>(prepayment, "afterRowDate")->text(), u"（%1）"_s.arg(DateText(original.rows[59].date)));
}

// As it opens: every column of the revised schedule within the view, no
// scrolling sideways; its buttons at the row's right end, each as wide as
// its label needs, none spread over the row.
TEST_F(Tools, PrepaymentOpensWithEveryColumnShownAndItsButtonsAtTheirWidths)
{
    PrepaymentWindow* prepayment = OpenPrepayment();
    ASSERT_TRUE(prepayment);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(prepayment));
    Type(In<QLineEdit>(prepayment, "afterRow"), u"60"_s);
    ScheduleView& view = prepayment->revisedView();
    ASSERT_FALSE(view.text().isEmpty());
    prepayment->layout()->activate();
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0)
        << "the view " << view.viewport()->width() << " wide in a window " << prepayment->width() << " wide";
    QList<QPushButton*> buttons;
    for (const char* name : {"saveCsv", "printRevised", "savePdfRevised"})
        buttons << In<QPushButton>(prepayment, name);
    for (QPushButton* button : prepayment->findChildren<QPushButton*>())
        if (button->parentWidget() == buttons[0]->parentWidget() && !buttons.contains(button))
            buttons << button; // 閉じる
    ASSERT_EQ(buttons.size(), 4);
    for (QPushButton* button : buttons)
        EXPECT_LE(button->width(), std::max(button->sizeHint().width(), button->minimumWidth()))
            << button->text().toStdString();
    const QWidget* row = buttons[0]->parentWidget();
    EXPECT_GT(buttons[0]->x(), row->width() / 4) << "the buttons at the row's right end";
    EXPECT_GE(buttons.back()->geometry().right(), row->width() - 12);
}

// The amount as every tool window takes it: 万, commas, full-width forms.
TEST_F(Tools, PrepaymentTakesTheAmountAsUsersWriteIt)
{
    PrepaymentWindow* prepayment = OpenPrepayment();
    Type(In<QLineEdit>(prepayment, "afterRow"), u"60"_s);
    const Prepayment expected = std::get<Prepayment>(
        Prepay(*form().scheduleActions().schedule(), {60, u"1000000"_s, RepaymentKind::ShortenTerm}));
    Type(In<QLineEdit>(prepayment, "amount"), u"1000000"_s);
    const QString said = In<QLabel>(prepayment, "message")->text();
    ASSERT_TRUE(said.contains(u"1,000,000円"_s)) << said.toStdString();
    for (const QString& written : {u"100万"_s, u"1,000,000"_s, u"１００万円"_s}) {
        SCOPED_TRACE(written.toStdString());
        In<QLineEdit>(prepayment, "amount")->clear();
        In<QLineEdit>(prepayment, "amount")->insert(written);
        EXPECT_EQ(In<QLabel>(prepayment, "message")->text(), said);
        EXPECT_EQ(prepayment->revisedView().text(), expected.text.text());
    }
    Type(In<QLineEdit>(prepayment, "amount"), u"100man"_s);
    EXPECT_EQ(In<QLabel>(prepayment, "message")->text(),
              u"繰上返済額は、「100万」や「1,000,000」のように円で入れてください。"_s);
    EXPECT_TRUE(prepayment->revisedView().text().isEmpty());
}

// A repayment of all that is left has nothing to lower: no new instalments.
TEST_F(Tools, PrepaymentOfAllShowsNoNewInstalments)
{
    PrepaymentWindow* prepayment = OpenPrepayment();
    Type(In<QLineEdit>(prepayment, "afterRow"), u"60"_s);
    // The amount is far above the 13,700,000 borrowed, so nothing is left after payment 60. The
    // label then shows the time saved although the other kind is chosen: 421 - 60 = 361 payments,
    // or 30 years and 1 month.
    Type(In<QLineEdit>(prepayment, "amount"), u"99999999"_s);
    In<QRadioButton>(prepayment, "lowerInstalment")->click();
    EXPECT_FALSE(In<QLabel>(prepayment, "change")->text().startsWith(u"月"_s));
    EXPECT_EQ(In<QLabel>(prepayment, "change")->text(), YearsAndMonths(421 - 60));
}

// Where 返済額軽減型 cannot lower the instalments without ending later or
// costing more, the window says so in one line and shows the result.
TEST_F(Tools, PrepaymentSaysWhenItCannotLowerTheInstalments)
{
    PrepaymentWindow* prepayment = OpenPrepayment();
    In<QRadioButton>(prepayment, "lowerInstalment")->click();
    Type(In<QLineEdit>(prepayment, "afterRow"), u"419"_s);
    Type(In<QLineEdit>(prepayment, "amount"), u"500"_s);
    const Prepayment expected = std::get<Prepayment>(
        Prepay(*form().scheduleActions().schedule(), {419, u"500"_s, RepaymentKind::LowerInstalments}));
    ASSERT_FALSE(expected.notice.isEmpty());
    const QLabel* notice = In<QLabel>(prepayment, "notice");
    EXPECT_TRUE(notice->isVisibleTo(prepayment));
    EXPECT_EQ(notice->text(), expected.notice);
    EXPECT_EQ(prepayment->revisedView().text(), expected.text.text());
    EXPECT_TRUE(In(prepayment, "saveCsv")->isEnabled());
    Type(In<QLineEdit>(prepayment, "afterRow"), u"60"_s);
    EXPECT_FALSE(notice->isVisibleTo(prepayment)) << "gone where it can";
}

TEST_F(Tools, PrepaymentSaysWhyAndOffersNothingToSave)
{
    PrepaymentWindow* prepayment = OpenPrepayment();
    const std::pair<const char*, QString> cases[] = {
        {"amount", u"0"_s},
        {"afterRow", u"421"_s}, // typed as freely as any number: no silent 42
        {"afterRow", u"1.5"_s},
    };
    const QString noSuchRow = u"繰上返済は、1回目から最後の回の一つ前までの、いずれかの回のあとにできます。"_s;
    const QString messages[] = {u"繰上返済額は、1円以上で入れてください。"_s, noSuchRow,
                                u"繰上返済する回は、半角の整数で入れてください。"_s};
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].first);
        Type(In<QLineEdit>(prepayment, "afterRow"), u"60"_s);
        Type(In<QLineEdit>(prepayment, "amount"), u"1000000"_s);
        Type(In<QLineEdit>(prepayment, cases[i].first), cases[i].second);
        EXPECT_EQ(In<QLabel>(prepayment, "message")->text(), messages[i]);
        EXPECT_EQ(In<QLineEdit>(prepayment, "afterRow")->text(),
                  cases[i].first == std::string("afterRow") ? cases[i].second : u"60"_s);
        EXPECT_TRUE(prepayment->revisedView().text().isEmpty());
        for (const char* button : {"saveCsv", "printRevised", "savePdfRevised"})
            EXPECT_FALSE(In(prepayment, button)->isEnabled()) << button;
    }
}

// With no printer, 印刷… names this window's own button and document.
TEST_F(Tools, PrepaymentPrintWithoutAPrinterNamesItsOwnButton)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    PrepaymentWindow* prepayment = OpenPrepayment();
    Type(In<QLineEdit>(prepayment, "afterRow"), u"60"_s);
    Type(In<QLineEdit>(prepayment, "amount"), u"1000000"_s);
    const QStringList shown = ModalsDuring([&] { QTest::mouseClick(In(prepayment, "printRevised"), Qt::LeftButton); });
    EXPECT_EQ(
        shown,
        QStringList{
            u"プリンターが見つかりません。「PDF に保存…」で、繰上返済後の返済予定表を PDF ファイルに保存できます。"_s});
    EXPECT_EQ(In<QPushButton>(prepayment, "savePdfRevised")->text(), u"PDF に保存…"_s);
}

// The CSV holds exactly the bytes hensai.csv would hold for the revised
// schedule, where the user answers; 繰上返済.csv beside hensai.csv is
// offered, and hensai.csv itself is left alone.
TEST_F(Tools, PrepaymentSavesCsvAndPdf)
{
    PrepaymentWindow* prepayment = OpenPrepayment();
    Type(In<QLineEdit>(prepayment, "afterRow"), u"60"_s);
    EXPECT_EQ(prepayment->SuggestedCsvPath(), directory.filePath(u"繰上返済.csv"_s));
    QFile hensai(directory.filePath(u"hensai.csv"_s));
    ASSERT_TRUE(hensai.open(QIODevice::ReadOnly));
    const QByteArray hensaiBytes = hensai.readAll();
    hensai.close();

    const QString csv = directory.filePath(u"繰上 返済.csv"_s);
    QString offered;
    prepayment->setCsvPathAsker([&](QWidget*, const QString& suggested) {
        offered = suggested;
        return csv;
    });
    QTest::mouseClick(In(prepayment, "saveCsv"), Qt::LeftButton);
    EXPECT_EQ(offered, directory.filePath(u"繰上返済.csv"_s));
    const Prepayment expected = std::get<Prepayment>(
        Prepay(*form().scheduleActions().schedule(), {60, u"1000000"_s, RepaymentKind::ShortenTerm}));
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
    EXPECT_TRUE(pages[0].contains(Words(expected.revised.note))) << "the note";
    const auto valueOf = [&pages](const QString& label) {
        for (const QStringList& line : pages[0]) {
            if (const qsizetype at = line.indexOf(label); at >= 0 && at + 1 < line.size())
                return line[at + 1];
        }
        return QString();
    };
    EXPECT_EQ(valueOf(u"返済回数"_s), u"383回"_s) << "the loop's payments, without the repayment";
    EXPECT_EQ(valueOf(u"借入金額"_s), u"13,700,000円"_s);
    const QStringList repaymentLine = {
        u"繰上"_s, DateText(expected.revised.rows[60].date), u"1,000,000"_s, u"1,000,000"_s, u"0"_s, u"11,217,268"_s};
    bool lineFound = false;
    for (const QList<QStringList>& page : pages)
        lineFound = lineFound || page.contains(repaymentLine);
    EXPECT_TRUE(lineFound) << "the repayment's line";
}

// A right-click on a payment's line offers a repayment after that line.
TEST_F(Tools, TheViewOffersARepaymentAfterTheLineClicked)
{
    Click("Command2");
    auto* view = form().findChild<ScheduleView*>(hensaihyo);
    view->ShowLine(1 + 30); // the 30th payment, under the two heading lines
    const QRect line = view->cursorRect();
    EXPECT_EQ(view->RowAt(line.center()), 30);
    EXPECT_EQ(view->RowAt(view->cursorRect(QTextCursor(view->document()->findBlockByNumber(0))).center()), 0)
        << "the headings";
    // The menu is held in a unique_ptr because it is created for the caller, who has to delete it.
    const std::unique_ptr<QMenu> menu(view->CreateContextMenu(30));
    QAction* here = menu->findChild<QAction*>(u"prepayHere"_s);
    ASSERT_TRUE(here);
    EXPECT_EQ(here->text(), u"この回で繰上返済…"_s);
    // The prepayment window has not been opened before this point, so the menu entry has to open
    // it as well as fill in the row.
    here->trigger();
    PrepaymentWindow* prepayment = window.prepaymentWindow();
    ASSERT_TRUE(prepayment);
    EXPECT_EQ(In<QLineEdit>(prepayment, "afterRow")->text(), u"30"_s);
    // Payment 421 is the last one, with nothing behind it to repay early, so the entry is left out
    // and not merely disabled.
    const std::unique_ptr<QMenu> onTheLast(view->CreateContextMenu(421));
    EXPECT_FALSE(onTheLast->findChild<QAction*>(u"prepayHere"_s)) << "after the last payment";
    // The revised view's own menu prints, but offers no repayment on a repayment.
    const std::unique_ptr<QMenu> revised(prepayment->revisedView().CreateContextMenu(30));
    EXPECT_FALSE(revised->findChild<QAction*>(u"prepayHere"_s));
    EXPECT_TRUE(prepayment->revisedView().actions().print->isEnabled());
}

// グラフ and 繰上返済 follow a new schedule; after 計算 they say that they
// show the schedule that was, and offer nothing more for it.
TEST_F(Tools, ChartAndPrepaymentFollowTheFormsSchedule)
{
    PrepaymentWindow* prepayment = OpenPrepayment();
    Action("chart")->trigger();
    ChartWindow* chart = window.chartWindow();
    ASSERT_TRUE(chart);
    Type(In<QLineEdit>(prepayment, "afterRow"), u"300"_s);
    EXPECT_EQ(chart->data().years.size(), 36);

    form().setText(Text3, u"20"_s);
    Click("Command2"); // 20 years: 241 payments
    const CompletedSchedule shorter = *form().scheduleActions().schedule();
    EXPECT_EQ(chart->data().years.size(), YearsOf(shorter.rows).size());
    EXPECT_EQ(In<QLineEdit>(prepayment, "afterRow")->text(), u"240"_s) << "the nearest there is";
    EXPECT_EQ(prepayment->revisedView().text(),
              std::get<Prepayment>(Prepay(shorter, {240, u"1000000"_s, RepaymentKind::ShortenTerm})).text.text());
    for (QWidget* tool : std::initializer_list<QWidget*>{chart, prepayment})
        EXPECT_FALSE(In<QLabel>(tool, "notice")->isVisibleTo(tool));

    Click("Command1");
    for (QWidget* tool : std::initializer_list<QWidget*>{chart, prepayment}) {
        const QLabel* notice = In<QLabel>(tool, "notice");
        EXPECT_TRUE(notice->isVisibleTo(tool));
        EXPECT_TRUE(notice->text().startsWith(u"この結果は、前の返済票のものです。"_s));
    }
    EXPECT_EQ(chart->data().years.size(), YearsOf(shorter.rows).size()) << "the old drawing stays";
    for (const char* button : {"saveCsv", "printRevised", "savePdfRevised"})
        EXPECT_FALSE(In(prepayment, button)->isEnabled()) << button;
    EXPECT_FALSE(In(prepayment, "amount")->isEnabled());

    Type(form().findChild<QLineEdit*>(Text3), u"30"_s);
    Click("Command2");
    EXPECT_FALSE(In<QLabel>(prepayment, "notice")->isVisibleTo(prepayment));
    EXPECT_TRUE(In(prepayment, "saveCsv")->isEnabled());
    EXPECT_EQ(In<QLineEdit>(prepayment, "afterRow")->text(), u"240"_s) << "kept where the new schedule has it";
}

// Every sentence a tool window shows stands whole: its label as tall as its
// text at the width the window gives it, however the text came and went.
void ExpectWholeSentences(QWidget& tool, const char* state)
{
    SCOPED_TRACE(state);
    // The layouts settle in a few rounds: the width each gives a sentence
    // changes the height it asks for, which the layouts above then answer.
    for (int round = 0; round < 20; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    int shown = 0;
    for (const QLabel* label : tool.findChildren<QLabel*>()) {
        if (!label->wordWrap() || !label->isVisibleTo(&tool) || label->text().isEmpty())
            continue;
        ++shown;
        EXPECT_GE(label->height(), label->heightForWidth(label->width()))
            << label->objectName().toStdString() << ": " << label->text().toStdString();
    }
    EXPECT_GT(shown, 0);
}

TEST_F(Tools, EverySentenceIsShownWholeAtTheWindowsWidth)
{
    Action("plans")->trigger();
    PlanWindow& plans = *window.planWindow();
    plans.CopyA(1);
    PlanSet set = plans.Plans();
    set[1]->rateType = u"variable"_s;
    set[1]->scenario = u"steps"_s;
    plans.SetPlans(set);
    ExpectWholeSentences(plans, "上げ幅 and 上限 empty");
    set[1]->stepRise = u"0.25"_s;
    plans.SetPlans(set);
    ExpectWholeSentences(plans, "上限 empty");
    RepaymentTexts yearly;
    yearly.timing = u"every"_s;
    yearly.everyYears = u"1"_s;
    yearly.fromYear = u"1"_s;
    yearly.toYear = u"35"_s;
    yearly.amount = u"1000000"_s;
    set[0]->repayments = {yearly};
    plans.SetPlans(set);
    ExpectWholeSentences(plans, "a yearly line that outlasts the loan");
    set[2] = set[0];
    set[2]->loan = u"abc"_s;
    set[2]->rate = u"1.7.5"_s;
    plans.SetPlans(set);
    ExpectWholeSentences(plans, "sentences under wrong fields");
    // A loan under way whose paper differs from the rules.
    set[2]->status = u"underway"_s;
    set[2]->rate = u"1.5"_s;
    set[2]->underWay = {u"2000万"_s, u"100万"_s,  u"0"_s,    u"0"_s,  u"300"_s, QString(), QString(), QString(),
                        u"80,000"_s, u"30,000"_s, QString(), u"no"_s, u"no"_s,  QString(), QString()};
    plans.SetPlans(set);
    const auto notes = plans.findChildren<QLabel*>(u"paperMonthly"_s);
    ASSERT_TRUE(std::any_of(notes.begin(), notes.end(), [&](QLabel* note) { return note->isVisibleTo(&plans); }));
    ExpectWholeSentences(plans, "a paper's instalments against the rules");

    PrepaymentWindow* prepayment = OpenPrepayment();
    Type(In<QLineEdit>(prepayment, "amount"), u"0"_s);
    ExpectWholeSentences(*prepayment, "繰上返済額 0");

    Action("borrow")->trigger();
    BorrowingWindow* borrowing = window.borrowingWindow();
    auto* ways = In<QTabWidget>(borrowing, "ways");
    for (int way = 0; way < ways->count(); ++way) {
        ways->setCurrentIndex(way);
        // Each way's first field, wrong.
        for (QLineEdit* field : ways->currentWidget()->findChildren<QLineEdit*>())
            if (!field->isReadOnly()) {
                Type(field, u"-1"_s);
                break;
            }
        ExpectWholeSentences(*borrowing, ways->tabText(way).toUtf8().constData());
    }
}

// Enter and the keypad's Enter press the focused button, as Space does; on
// a field, they press nothing.
TEST_F(Tools, EnterPressesTheFocusedButtonInEveryToolWindow)
{
    Action("plans")->trigger();
    Action("borrow")->trigger();
    PlanWindow* plans = window.planWindow();
    const std::pair<QWidget*, const char*> buttons[] = {
        {plans, "scheduleA"},
        {plans, "method"},
        {plans, "addRepayment"},
        {plans, "copyAB"},
        {window.borrowingWindow(), "apply"},
    };
    for (const auto& [window, name] : buttons) {
        SCOPED_TRACE(name);
        QWidget* tool = window;
        auto* button = In<QPushButton>(tool, name);
        QSignalSpy clicks(button, &QPushButton::clicked);
        // A press may move the focus on (a new repayment's first field).
        const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
            button->setFocus();
            ASSERT_EQ(tool->focusWidget(), button);
            QTest::keyClick(button, key, modifiers);
        };
        press(Qt::Key_Return, Qt::NoModifier);
        press(Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(clicks.size(), 2);
    }
    QLineEdit* field = plans->findChildren<QLineEdit*>().front();
    field->setFocus();
    QSignalSpy copies(In<QPushButton>(plans, "copyAB"), &QPushButton::clicked);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(copies.size(), 0);
}

// Every tool window in the program's window font: on Windows the form's
// designed font, where the default dialog font may lack Latin glyphs under
// Wine; elsewhere the desktop's.
TEST_F(Tools, EachToolWindowIsInTheWindowFont)
{
    Action("plans")->trigger();
    Action("borrow")->trigger();
#ifdef Q_OS_WIN
    const QFont expected = DesignedInterfaceFont();
#else
    const QFont expected = QApplication::font();
#endif
    for (QWidget* tool : {static_cast<QWidget*>(window.planWindow()), static_cast<QWidget*>(window.borrowingWindow()),
                          static_cast<QWidget*>(OpenPrepayment())}) {
        ASSERT_TRUE(tool);
        EXPECT_EQ(tool->font().family(), expected.family()) << tool->objectName().toStdString();
        EXPECT_EQ(tool->font().pointSizeF(), expected.pointSizeF()) << tool->objectName().toStdString();
        EXPECT_EQ(tool->findChild<QLineEdit*>()->font().family(), expected.family());
    }
}

// A button's label keeps room from its frame at each end, whatever its
// length: a third of a character, besides the frame.
TEST_F(Tools, EachButtonsLabelKeepsRoomFromItsFrame)
{
    Action("plans")->trigger();
    Action("borrow")->trigger();
    const QList<QWidget*> tools = {window.planWindow(), window.borrowingWindow(), OpenPrepayment()};
    for (QWidget* tool : tools) {
        ASSERT_TRUE(tool);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tool));
        for (QPushButton* button : tool->findChildren<QPushButton*>()) {
            if (!button->isVisibleTo(tool) || button->maximumWidth() < QWIDGETSIZE_MAX)
                continue;
            const QFontMetrics metrics = button->fontMetrics();
            EXPECT_GE(button->width(),
                      metrics.horizontalAdvance(button->text()) + metrics.horizontalAdvance(u'あ') * 2 / 3)
                << tool->objectName().toStdString() << " " << button->text().toStdString();
        }
    }
}

// Each field shows the longest text it takes whole, unscrolled: 32.5 in
// 返済負担率, not 「.5」.
TEST_F(Tools, EveryFieldShowsItsLongestTextWhole)
{
    Action("borrow")->trigger();
    Action("plans")->trigger();
    PlanWindow& plans = *window.planWindow();
    // A with a fixed period, B rising by steps: between them, every field.
    PlanSet set = plans.Plans();
    set[0]->rateType = u"period"_s;
    set[1] = set[0];
    set[1]->rateType = u"variable"_s;
    set[1]->scenario = u"steps"_s;
    RepaymentTexts inMonth, every;
    inMonth.timing = u"month"_s;
    every.timing = u"every"_s;
    set[1]->repayments = {RepaymentTexts{}, inMonth, every};
    plans.SetPlans(set);
    const QString yen = u"999,999,999,999"_s, percent = u"99.999"_s, years = u"50"_s;
    const std::tuple<QWidget*, const char*, QString> fields[] = {
        {window.borrowingWindow(), "rate", percent},
        {window.borrowingWindow(), "years", years},
        {window.borrowingWindow(), "months", u"11"_s},
        {window.borrowingWindow(), "monthlyBudget", yen},
        {window.borrowingWindow(), "bonusBudget", yen},
        {window.borrowingWindow(), "income", yen},
        {window.borrowingWindow(), "partnerIncome", yen},
        {window.borrowingWindow(), "otherLoans", yen},
        {window.borrowingWindow(), "burdenRate", u"32.5"_s},
        {window.borrowingWindow(), "burdenRate", percent},
        {window.borrowingWindow(), "screeningRate", percent},
        {window.borrowingWindow(), "age", u"100"_s},
        {window.borrowingWindow(), "incomeYears", years},
        {window.borrowingWindow(), "incomeMonths", u"11"_s},
        {window.borrowingWindow(), "price", yen},
        {window.borrowingWindow(), "downPayment", yen},
        {&plans, "loan", yen},
        {&plans, "bonusPart", yen},
        {&plans, "years", years},
        {&plans, "months", u"11"_s},
        {&plans, "firstPayment", u"2025/12/31"_s},
        {&plans, "rate", percent},
        {&plans, "fixedYears", years},
        {&plans, "afterRate", percent},
        {&plans, "stepFrom", years},
        {&plans, "stepEvery", years},
        {&plans, "stepRise", percent},
        {&plans, "stepCap", percent},
        {&plans, "afterPayment", u"600"_s},
        {&plans, "month", u"2030/12"_s},
        {&plans, "everyYears", years},
        {&plans, "fromYear", years},
        {&plans, "toYear", years},
        {&plans, "amount", yen},
        {&plans, "fee", yen},
        {&plans, "guarantee", yen},
        {&plans, "other", yen},
    };
    for (const auto& [tool, name, text] : fields) {
        SCOPED_TRACE(name);
        // The first that is shown, on its tab, laid out.
        QLineEdit* field = nullptr;
        auto* ways = tool->findChild<QTabWidget*>();
        for (QLineEdit* candidate : tool->findChildren<QLineEdit*>(QString::fromLatin1(name))) {
            for (int way = 0; ways && way < ways->count(); ++way)
                if (ways->widget(way)->isAncestorOf(candidate))
                    ways->setCurrentIndex(way);
            field = candidate;
            if (candidate->isVisibleTo(tool))
                break;
        }
        ASSERT_TRUE(field && field->isVisibleTo(tool));
        for (int round = 0; round < 4; ++round)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        ASSERT_TRUE(field->isVisible());
        QStyleOptionFrame option;
        option.initFrom(field);
        option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
        const QRect inside = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
        // Qt keeps two pixels either side of the text, and one for the cursor.
        const int room = inside.width() - field->textMargins().left() - field->textMargins().right() - 2 * 2 - 1;
        EXPECT_GE(room, field->fontMetrics().horizontalAdvance(text)) << text.toStdString();
    }
}

// What a screen reader says a control is: the label it is the buddy of,
// where it has one (on Linux a choice's own name is its current value),
// else its name.
QString SpokenName(QAccessibleInterface& control)
{
    for (const auto& [label, relation] : control.relations(QAccessible::Label))
        if (!label->text(QAccessible::Name).isEmpty())
            return label->text(QAccessible::Name);
    return control.text(QAccessible::Name);
}

// Walks a window as a screen reader does, through the accessibility tree:
// every input named, a choice never by its own value, and, where `prefix`
// is given, each named by its plan; gives every static text's name.
QStringList WalkInputs(QAccessibleInterface& node, const QString& prefix)
{
    QStringList texts;
    for (int i = 0; i < node.childCount(); ++i) {
        QAccessibleInterface* child = node.child(i);
        if (!child || child->state().invisible)
            continue;
        const QAccessible::Role role = child->role();
        if (role == QAccessible::EditableText || role == QAccessible::ComboBox || role == QAccessible::CheckBox
            || role == QAccessible::RadioButton || role == QAccessible::SpinBox) {
            const QString name = SpokenName(*child);
            EXPECT_FALSE(name.isEmpty()) << child->object()->objectName().toStdString();
            if (role == QAccessible::ComboBox) {
                EXPECT_NE(name, child->text(QAccessible::Value)) << name.toStdString();
            }
            if (!prefix.isEmpty() && role != QAccessible::RadioButton) {
                EXPECT_TRUE(name.startsWith(prefix)) << name.toStdString();
            }
            continue;
        }
        if (role == QAccessible::StaticText)
            texts << child->text(QAccessible::Name);
        texts << WalkInputs(*child, prefix);
    }
    return texts;
}

TEST_F(Tools, AScreenReaderHearsEveryInputByNameAndEveryFigureWithItsValue)
{
    Action("plans")->trigger();
    PlanWindow& plans = *window.planWindow();
    PlanSet set;
    set[0].emplace();
    set[0]->loan = u"30000000"_s;
    set[0]->rate = u"1.5"_s;
    set[0]->firstPayment = u"2025/1/27"_s;
    set[1] = set[2] = set[0];
    set[1]->rateType = u"variable"_s;
    set[1]->scenario = u"steps"_s;
    set[1]->stepRise = set[1]->stepCap = u"1"_s;
    set[2]->rateType = u"period"_s;
    set[2]->afterRate = u"2"_s;
    RepaymentTexts after, every;
    after.afterPayment = u"60"_s;
    after.amount = u"100万"_s;
    every.timing = u"every"_s;
    every.everyYears = every.fromYear = u"1"_s;
    every.toYear = u"10"_s;
    every.amount = u"10万"_s;
    set[1]->repayments = {after, every};
    plans.SetPlans(set);
    // The plans' fields: each named by its plan, 「プランB 金利タイプ」, not 「全期間固定」.
    WalkInputs(*QAccessible::queryAccessibleInterface(plans.findChild<QScrollArea*>(u"scroll"_s)->widget()),
               u"プラン"_s);
    const QStringList texts = WalkInputs(*QAccessible::queryAccessibleInterface(&plans), QString());
    for (const char* result : {"resultA8", "resultB8", "resultC8", "resultB4", "resultC9"}) {
        const QLabel* figure = In<QLabel>(&plans, result);
        ASSERT_FALSE(figure->text().isEmpty()) << result;
        EXPECT_TRUE(texts.contains(figure->accessibleName())) << result;
        EXPECT_TRUE(figure->accessibleName().endsWith(figure->text())) << figure->accessibleName().toStdString();
    }
    // A loan under way's fields too: A 変動 under the rules with a bonus
    // part, C over a fixed period; B refinancing A.
    PlanSet underWay = set;
    for (const int plan : {0, 2}) {
        underWay[plan]->status = u"underway"_s;
        underWay[plan]->underWay = {u"2000万"_s, u"100万"_s, u"0"_s,    u"0"_s,      u"300"_s,
                                    QString(),   QString(),  QString(), u"80,000"_s, u"30,000"_s,
                                    QString(),   u"no"_s,    u"yes"_s,  u"2030/1"_s, u"2026/1"_s};
    }
    underWay[0]->rateType = u"variable"_s;
    plans.SetPlans(underWay);
    WalkInputs(*QAccessible::queryAccessibleInterface(plans.findChild<QScrollArea*>(u"scroll"_s)->widget()),
               u"プラン"_s);
    const QStringList heard = WalkInputs(*QAccessible::queryAccessibleInterface(&plans), QString());
    for (const char* result : {"resultA7", "resultB7", "resultC7", "resultB12"}) {
        const QLabel* figure = In<QLabel>(&plans, result);
        ASSERT_FALSE(figure->text().isEmpty()) << result;
        EXPECT_TRUE(heard.contains(figure->accessibleName())) << result;
    }
    for (const char* field : {"monthlyCapped", "nextReview", "fixedEnd", "workedRate", "bonusLast"}) {
        const auto found = plans.findChildren<QWidget*>(QString::fromLatin1(field));
        EXPECT_TRUE(std::any_of(found.begin(), found.end(), [&](QWidget* w) { return w->isVisibleTo(&plans); }))
            << field << " is shown and walked";
    }

    Action("borrow")->trigger();
    BorrowingWindow* borrowing = window.borrowingWindow();
    auto* ways = In<QTabWidget>(borrowing, "ways");
    for (int way = 0; way < ways->count(); ++way) {
        ways->setCurrentIndex(way);
        WalkInputs(*QAccessible::queryAccessibleInterface(borrowing), QString());
    }

    PrepaymentWindow* prepayment = OpenPrepayment();
    Type(In<QLineEdit>(prepayment, "afterRow"), u"60"_s);
    Type(In<QLineEdit>(prepayment, "amount"), u"1000000"_s);
    for (const char* kind : {"lowerInstalment", "shorterTerm"}) {
        In<QRadioButton>(prepayment, kind)->click();
        WalkInputs(*QAccessible::queryAccessibleInterface(prepayment), QString());
        // Each figure is labelled by its caption, the one that says what it is.
        for (const char* figure : {"interestSaved", "totals", "change", "lastPayment"}) {
            QAccessibleInterface* value = QAccessible::queryAccessibleInterface(In(prepayment, figure));
            const auto labels = value->relations(QAccessible::Label);
            // Its caption first, then its group's title.
            ASSERT_FALSE(labels.isEmpty()) << figure;
            EXPECT_EQ(labels[0].first->object()->parent(), In(prepayment, figure)->parent()) << figure;
            EXPECT_FALSE(labels[0].first->text(QAccessible::Name).isEmpty());
            EXPECT_FALSE(value->text(QAccessible::Name).isEmpty()) << figure;
        }
        const QString caption = kind == std::string("lowerInstalment") ? u"新しい返済額"_s : u"短縮される期間"_s;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(In(prepayment, "change"))
                      ->relations(QAccessible::Label)[0]
                      .first->text(QAccessible::Name),
                  caption);
    }
}

// What the tool windows share.
TEST_F(Tools, EachToolWindowIsAWindowOfTheMainWindowsThatEscapeCloses)
{
    Click("Command2");
    Action("borrow")->trigger();
    Action("chart")->trigger();
    Action("prepay")->trigger();
    Action("plans")->trigger();
    Action("guide")->trigger();
    const std::pair<ToolWindow*, QString> tools[] = {
        {window.borrowingWindow(), u"借入可能額 - ヌモリカ"_s}, {window.chartWindow(), u"グラフ - ヌモリカ"_s},
        {window.prepaymentWindow(), u"繰上返済 - ヌモリカ"_s},  {window.planWindow(), u"返済プラン比較 - ヌモリカ"_s},
        {window.helpWindow(), u"使い方 - ヌモリカ"_s},
    };
    for (const auto& [tool, title] : tools) {
        SCOPED_TRACE(title.toStdString());
        ASSERT_TRUE(tool);
        EXPECT_EQ(tool->parentWidget(), &window);
        EXPECT_TRUE(tool->isWindow());
        EXPECT_EQ(tool->windowTitle(), title);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(tool);
        ASSERT_TRUE(accessible);
        EXPECT_EQ(accessible->role(), QAccessible::Window);
        EXPECT_EQ(accessible->text(QAccessible::Name), title);
        // At 96 dpi on a 1280×720 screen, with a panel of 48 pixels and a title bar of 32.
        EXPECT_LE(tool->width(), 1280);
        EXPECT_LE(tool->height() + 32, 720 - 48);
        EXPECT_LE(tool->minimumSizeHint().height() + 32, 720 - 48);

        // Escape in the first field, or on the chart, goes up to the window.
        QWidget* first = tool->findChild<QLineEdit*>();
        QTest::keyClick(first ? first : tool, Qt::Key_Escape);
        EXPECT_FALSE(tool->isVisible()) << "Escape";
        tool->show();
        QTest::mouseClick(In(tool, "close"), Qt::LeftButton);
        EXPECT_FALSE(tool->isVisible()) << "閉じる";

        // Put beside the owner's middle, partly off the screen to the right
        // and down, or to the right alone: shown whole, moved no further.
        const QRect room = RoomOnScreen(*tool->screen());
        if (tool->screen()->availableGeometry() == tool->screen()->geometry()) {
            EXPECT_EQ(room.bottom(), tool->screen()->geometry().bottom() - 48) << "room for a taskbar";
        }
        for (const bool down : {true, false}) {
            tool->close();
            const int top = down ? room.bottom() - tool->height() / 3 : room.top() + 10;
            tool->move(room.right() - tool->width() / 3, top);
            tool->ShowInFront();
            const QRect frame = tool->frameGeometry();
            EXPECT_TRUE(room.contains(frame)) << "on the screen";
            EXPECT_EQ(frame.right(), room.right());
            EXPECT_EQ(down ? frame.bottom() : frame.top(), down ? room.bottom() : top);
        }
        tool->close();
    }
}

// Each field is announced by its own label, not by its group's.
TEST_F(Tools, EachToolFieldIsNamedByItsOwnLabel)
{
    Click("Command2");
    Action("borrow")->trigger();
    Action("prepay")->trigger();
    // The list takes in a result, loan, besides the fields one types into, as a reader has to be
    // able to tell the answer from the budgets.
    const std::tuple<QWidget*, const char*, QString> fields[] = {
        {window.prepaymentWindow(), "afterRow", u"繰上返済する回"_s},
        {window.prepaymentWindow(), "amount", u"繰上返済額"_s},
        {window.borrowingWindow(), "rate", u"年利（％）"_s},
        {window.borrowingWindow(), "monthlyBudget", u"毎月の返済額"_s},
        {window.borrowingWindow(), "loan", u"借入可能額"_s},
    };
    for (const auto& [tool, name, label] : fields) {
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(In(tool, name));
        ASSERT_TRUE(field) << name;
        EXPECT_EQ(field->text(QAccessible::Name), label) << name;
    }
}

// Tab goes through each window's inputs in reading order.
TEST_F(Tools, TabFollowsTheReadingOrder)
{
    Click("Command2");
    Action("borrow")->trigger();
    Action("prepay")->trigger();
    // Neighbours in each list are checked in pairs, so another stop slipped in between two of them
    // fails the test. What follows the last name is left open.
    const std::pair<QWidget*, std::vector<const char*>> orders[] = {
        {window.borrowingWindow(), {"rate", "years", "months", "monthlyBudget", "bonusBudget"}},
        {window.prepaymentWindow(), {"afterRow", "amount", "shorterTerm"}},
    };
    // Where Tab goes from a widget: the next one in the chain that takes it.
    const auto next = [](QWidget* tool, QWidget* from) {
        // The focus chain is a ring that also holds widgets Tab passes over, such as labels, so
        // the walk skips what takes no Tab, is hidden or disabled, or belongs to another window.
        // It ends at its starting point if nothing else qualifies.
        QWidget* widget = from->nextInFocusChain();
        while (widget != from
               && !((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(tool) && widget->isEnabled()
                    && widget->window() == tool))
            widget = widget->nextInFocusChain();
        return widget;
    };
    for (const auto& [tool, order] : orders) {
        for (size_t i = 0; i + 1 < order.size(); ++i)
            EXPECT_EQ(next(tool, In(tool, order[i])), In(tool, order[i + 1])) << order[i];
    }
}

} // namespace
