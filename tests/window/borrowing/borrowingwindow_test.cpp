// 借入可能額's three ways driven as a user drives them: 年収から with the
// lenders' worked example, its age limit and a loan of nothing; 物件価格から
// against the other two; この条件で計算 and プラン A に入れる; the inputs
// remembered for the next run; and the keyboard through every field.
#include "borrowingwindow.h"
#include "fieldnames.h"
#include "form1.h"
#include "homeprice.h"
#include "incomelimit.h"
#include "mainwindow.h"
#include "planwindow.h"
#include "qstringprinter.h"
#include "saidbeside.h"
#include "settings.h"
#include "yen.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

using namespace Field;
using namespace Qt::StringLiterals;

// Each test starts from a fresh main window with the borrowing window opened through its own menu
// action, so the two are linked as in the program. The helpers find controls by object name and
// change them, and the tests read the result fields straight after an edit, since no button is
// needed to calculate. Only "apply" and "toPlan" carry a loan out of the window, into the form or
// the plan window. Expected values are either worked figures or come from the calculation
// functions called directly.
class Borrowing : public ::testing::Test {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so tests can use `borrowing`
    // without checking it for null.
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.findChild<QAction*>(u"borrow"_s)->trigger();
        borrowing = window.borrowingWindow();
        ASSERT_TRUE(borrowing);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(borrowing));
    }
    // The lookup matches type as well as name, so labels, combo boxes and buttons need their type
    // spelled out. It uses EXPECT because ASSERT cannot return from a function that gives back a
    // value.
    template <typename T = QLineEdit>
    T* In(const char* name) const
    {
        T* control = borrowing->findChild<T*>(QString::fromLatin1(name));
        EXPECT_TRUE(control) << name;
        return control;
    }
    QString Text(const char* name) const { return In(name)->text(); }
    // As an input method commits it: "540万" is not typed key by key.
    void Type(const char* name, const QString& text) const
    {
        QLineEdit* field = In(name);
        // Selecting everything first makes the insertion replace the old text; inserting an empty
        // string therefore clears the field.
        field->selectAll();
        field->insert(text);
    }
    void Choose(const char* name, const QString& code) const
    {
        auto* choice = In<QComboBox>(name);
        // Items are found by their data code, not by the Japanese text shown, so rewording an
        // entry leaves the tests alone.
        choice->setCurrentIndex(choice->findData(code));
    }
    // Tab 0 works from the budget, 1 from the income and 2 from the price.
    void ShowWay(int way) const { In<QTabWidget>("ways")->setCurrentIndex(way); }
    void Click(const char* name) const { QTest::mouseClick(In<QPushButton>(name), Qt::LeftButton); }
    // The lenders' worked example: 540万円 at 35 %, 4.0 % over 35 years.
    void TypeWorkedExample() const
    {
        ShowWay(1);
        Type("income", u"540万"_s);
        Type("screeningRate", u"4.0"_s);
        Type("age", u"40"_s);
    }

    // Must stay declared before `window`, which takes its path when constructed and is destroyed
    // before the directory is removed.
    QTemporaryDir directory;
    MainWindow window{QStringList{directory.path()}};
    BorrowingWindow* borrowing = nullptr;
};

TEST_F(Borrowing, FromTheIncomeIsTheLendersWorkedExample)
{
    TypeWorkedExample();
    EXPECT_EQ(Text("countedIncome"), u"5,400,000円"_s);
    EXPECT_EQ(Text("burden"), u"35%（年収400万円以上の目安）"_s);
    EXPECT_EQ(Text("annualCap"), u"1,890,000円"_s);
    EXPECT_EQ(Text("monthlyCap"), u"157,500円"_s);
    EXPECT_EQ(Text("incomeTerm"), u"35年0ヶ月"_s);
    // The loan is rounded down to whole 万円: 1,890,000 / 12 gives 157,500 a month, and 35,570,000
    // costs 157,494 at 4.0 %, while 10,000 more would pass the cap.
    EXPECT_EQ(Text("incomeLoan"), u"3,557万円（35,570,000円）"_s);
    EXPECT_EQ(Text("screenedPayment"), u"157,494円"_s);
    EXPECT_EQ(In("incomeYears")->placeholderText(), u"35"_s) << "the term the age allows, up to 35 years";
    EXPECT_EQ(In("burdenRate")->placeholderText(), u"35"_s);
    // At the form's own rate, the one paid, and the share of the income it means.
    const double paid = *PaidInstalment(u"1.75"_s, 35'570'000, 420);
    EXPECT_EQ(Text("paidPayment"), Yen(paid));
    // BurdenOf counts in tenths of a percent, so 252 would be shown as 25.2%.
    const qint64 tenths = BurdenOf(paid, 0, 5'400'000);
    EXPECT_EQ(Text("paidBurden"), u"%1.%2%"_s.arg(tenths / 10).arg(tenths % 10));
    EXPECT_FALSE(In<QLabel>("incomeNotice")->isVisibleTo(borrowing));

    // 収入合算 counts half of a second income of 200万円; 30 % below 400万円.
    Type("income", u"３００万円"_s);
    EXPECT_FALSE(In("partnerIncome")->isEnabled()) << "合算しない";
    Choose("sharing", u"half"_s);
    EXPECT_TRUE(In("partnerIncome")->isEnabled());
    Type("partnerIncome", u"1,999,999"_s);
    // Half of 1,999,999 is 999,999.5, and the half yen is dropped. With 3,000,000 that makes
    // 3,999,999, one yen short of the income at which the guideline becomes 35%.
    EXPECT_EQ(Text("countedIncome"), u"3,999,999円"_s);
    EXPECT_EQ(Text("burden"), u"30%（年収400万円未満の目安）"_s);
    // A typed rate replaces the guideline, and the note naming the income bracket goes with it.
    Type("burdenRate", u"25"_s);
    EXPECT_EQ(Text("burden"), u"25%"_s);
}

// この条件で計算 puts the loan and its term into the form and runs 計算 at
// the form's own rate; the status bar and the window say so.
TEST_F(Borrowing, FromTheIncomeFillsTheForm)
{
    TypeWorkedExample();
    Type("incomeYears", u"30"_s);
    Type("incomeMonths", u"6"_s);
    // The same texts go straight to the calculation, so the form is checked against its answer.
    // std::get throws if the inputs were refused, which fails the test.
    const IncomeLimit limit = std::get<IncomeLimit>(
        FindIncomeLimit({u"540万"_s, u"none"_s, u""_s, u"0"_s, u""_s, u"4.0"_s, u"40"_s, u"30"_s, u"6"_s}));
    Click("apply");
    Form1& form = window.form();
    EXPECT_EQ(form.text(Text5_0), QString::number(limit.loan));
    EXPECT_EQ(form.text(Text7), u"0"_s);
    EXPECT_EQ(form.text(Text3), u"30"_s);
    EXPECT_EQ(form.text(Text12), u"6"_s);
    EXPECT_EQ(form.text(Text1_1), u"1.75"_s) << "the rate paid stays the form's";
    // 30 years and 6 months are 366 instalments. The form holds plain digits, hence no separators
    // or 円.
    EXPECT_EQ(form.text(Text2), QString::number(*PaidInstalment(u"1.75"_s, limit.loan, 366), 'f', 0)) << "計算 ran";
    const QString said = u"借入可能額 %1（うちボーナス時 0円）を入れて計算しました。"_s.arg(Yen(double(limit.loan)));
    EXPECT_EQ(window.findChild<QLabel*>(u"summary"_s)->text(), said);
    EXPECT_EQ(In<QLabel>("done")->text(), said);
    EXPECT_TRUE(In<QLabel>("done")->isVisibleTo(borrowing));
}

TEST_F(Borrowing, FromTheIncomeSaysWhatIsWrongAndWhyNothingCanBeBorrowed)
{
    TypeWorkedExample();
    Type("age", u"50"_s);
    Type("incomeYears", u"35"_s);
    EXPECT_EQ(SaidBeside(*In("incomeYears")), u"返済期間は、80歳までに返し終わるよう、30年までにしてください。"_s);
    EXPECT_TRUE(In("incomeYears")->property("wrong").toBool());
    EXPECT_TRUE(In("incomeMonths")->property("wrong").toBool()) << "the term is both fields";
    EXPECT_TRUE(Text("incomeLoan").isEmpty());
    EXPECT_FALSE(In<QPushButton>("apply")->isEnabled());
    EXPECT_FALSE(In<QPushButton>("toPlan")->isEnabled());

    Type("incomeYears", u""_s);
    EXPECT_EQ(Text("incomeTerm"), u"30年0ヶ月"_s) << "the longest term that ends by 80";
    Type("otherLoans", u"189万"_s);
    EXPECT_EQ(Text("incomeLoan"), u"0万円（0円）"_s);
    EXPECT_EQ(In<QLabel>("incomeNotice")->text(),
              u"他の借入の年間返済額が、年収の返済負担率分（1,890,000円）に届くため、借入可能額は0円です。"_s);
    EXPECT_FALSE(In<QPushButton>("apply")->isEnabled()) << "nothing to put into the form";

    Type("income", u"abc"_s);
    Type("age", u"17"_s);
    EXPECT_EQ(SaidBeside(*In("income")), u"年収は、1円から999,999,999,999円までで入れてください。"_s);
    EXPECT_EQ(SaidBeside(*In("age")), u"年齢は、18歳から79歳までで入れてください。"_s);
    EXPECT_FALSE(In<QLabel>("incomeNotice")->isVisibleTo(borrowing));
}

TEST_F(Borrowing, FromThePriceStandsAgainstTheOtherWays)
{
    TypeWorkedExample();
    ShowWay(0);
    Type("monthlyBudget", u"43007"_s); // the designed loan's instalments carry 1,370万円
    Type("bonusBudget", u"3833"_s);
    ShowWay(2);
    Type("price", u"3,500万"_s);
    Type("downPayment", u"５００万"_s);
    EXPECT_EQ(In("costs")->placeholderText(), u"7%"_s);
    EXPECT_EQ(Text("costsResult"), u"2,450,000円（物件価格の7%）"_s);
    EXPECT_EQ(Text("needed"), u"3,245万円（32,450,000円）"_s);
    EXPECT_EQ(Text("loanToValue"), u"92.8%"_s);
    EXPECT_EQ(Text("againstIncome"), u"3,557万円：312万円の余裕があります"_s);
    EXPECT_EQ(Text("againstBudget"), u"1,370万円：あと1,875万円足りません"_s);

    Choose("kind", u"new"_s);
    EXPECT_EQ(Text("costsResult"), u"1,400,000円（物件価格の4%）"_s);
    Type("costs", u"300万"_s);
    EXPECT_EQ(Text("costsResult"), u"3,000,000円"_s);
    EXPECT_EQ(Text("needed"), u"3,300万円（33,000,000円）"_s);

    Type("costs", u"x"_s);
    EXPECT_EQ(SaidBeside(*In("costs")),
              u"諸費用は、999,999,999,999円までの金額か、物件価格の0%から100%までの割合で入れてください。"_s);
    EXPECT_TRUE(Text("needed").isEmpty());
    EXPECT_TRUE(Text("againstIncome").isEmpty());
    EXPECT_FALSE(In<QPushButton>("apply")->isEnabled());

    Type("costs", u""_s);
    ShowWay(1);
    Type("age", u"x"_s);
    ShowWay(2);
    EXPECT_EQ(Text("againstIncome"), u"「年収から」の入力を済ませてください"_s);
    // A monthly payment of 0 lends nothing: that way is still to be filled in.
    ShowWay(0);
    Type("monthlyBudget", u"0"_s);
    Type("bonusBudget", u"0"_s);
    ShowWay(2);
    EXPECT_EQ(Text("againstBudget"), u"「毎月の返済額から」の入力を済ませてください"_s);
    Click("apply");
    EXPECT_EQ(window.form().text(Text5_0), u"31400000"_s) << "3,500万 + 4 % − 500万";
    EXPECT_EQ(window.form().text(Text3), u"35"_s) << "the form keeps its term";
}

// The budgets take yen as buyers write them.
TEST_F(Borrowing, FromTheBudgetTakesManYen)
{
    Type("monthlyBudget", u"6万"_s);
    Type("bonusBudget", u"０"_s);
    const QString inMan = Text("loan");
    Type("monthlyBudget", u"60000"_s);
    EXPECT_EQ(Text("loan"), inMan);
    // Without this, two empty results would also count as equal.
    EXPECT_FALSE(inMan.isEmpty());
    EXPECT_FALSE(In<QLabel>("notice")->isVisibleTo(borrowing));
}

TEST_F(Borrowing, TheLoanBecomesPlanA)
{
    TypeWorkedExample();
    Click("toPlan");
    PlanWindow* plans = window.planWindow();
    ASSERT_TRUE(plans);
    EXPECT_TRUE(plans->isVisible());
    const PlanTexts a = *plans->Plans()[0];
    EXPECT_EQ(a.loan, u"35,570,000"_s);
    EXPECT_EQ(a.bonusPart, u"0"_s);
    EXPECT_EQ(a.rate, u"1.75"_s);
    EXPECT_EQ(a.years, u"35"_s);
    EXPECT_EQ(a.months, u"0"_s);
    EXPECT_EQ(
        In<QLabel>("done")->text(),
        u"借入可能額 35,570,000円 を、返済プラン比較のプラン A に入れました。うちボーナス返済分 0円、金利 1.75％、"
        u"返済期間 35年 も、この値にしました。"_s);
    EXPECT_TRUE(plans->outcome(0).has_value()) << plans->ErrorText(0).toStdString();
}

// What was typed, and the tab shown, come back in the next run; the form's
// figures do not overwrite them.
TEST_F(Borrowing, RemembersItsInputsForTheNextRun)
{
    TypeWorkedExample();
    Choose("sharing", u"whole"_s);
    Type("partnerIncome", u"100万"_s);
    Type("monthlyBudget", u"8万"_s);
    borrowing->close();

    BorrowingWindow restored; // from the program's settings, as the next run finds them
    // The figures offered differ from the remembered ones, so a rate of 9 would show that they had
    // been taken over.
    restored.StartFrom({u"9"_s, u"9"_s, u"0"_s, u"1"_s, u"1"_s});
    // `In` searches the first window, so the restored one needs its own lookup.
    const auto text = [&](const char* name) {
        return restored.findChild<QLineEdit*>(QString::fromLatin1(name))->text();
    };
    EXPECT_EQ(text("income"), u"540万"_s);
    EXPECT_EQ(text("partnerIncome"), u"100万"_s);
    EXPECT_EQ(text("screeningRate"), u"4.0"_s);
    EXPECT_EQ(text("monthlyBudget"), u"8万"_s);
    EXPECT_EQ(text("rate"), u"1.75"_s) << "not the form's figures of this run";
    EXPECT_EQ(restored.findChild<QComboBox*>(u"sharing"_s)->currentData(), u"whole"_s);
    EXPECT_EQ(restored.findChild<QTabWidget*>(u"ways"_s)->currentIndex(), 1);
    // The loan is a result, not an input: equal inputs must lead to the same figure.
    EXPECT_EQ(text("incomeLoan"), In<QLineEdit>("incomeLoan")->text());
}

// What the first version kept in the settings, each field's text under
// the field's name, comes back, and is kept again with its version.
TEST(BorrowingMemory, WhatTheFirstVersionKeptComesBack)
{
    {
        const std::unique_ptr<QSettings> settings = ProgramSettings();
        settings->remove(u"borrowing"_s);
        settings->beginGroup(u"borrowing"_s);
        const std::pair<QString, QVariant> first[] = {{u"rate"_s, u"2.5"_s},
                                                      {u"years"_s, u"30"_s},
                                                      {u"months"_s, u"0"_s},
                                                      {u"monthlyBudget"_s, u"9万"_s},
                                                      {u"bonusBudget"_s, u"0"_s},
                                                      {u"income"_s, u"620万"_s},
                                                      {u"sharing"_s, u"half"_s},
                                                      {u"partnerIncome"_s, u"200万"_s},
                                                      {u"otherLoans"_s, u"0"_s},
                                                      {u"burdenRate"_s, u""_s},
                                                      {u"screeningRate"_s, u"3.5"_s},
                                                      {u"age"_s, u"38"_s},
                                                      {u"incomeYears"_s, u""_s},
                                                      {u"incomeMonths"_s, u"0"_s},
                                                      {u"kind"_s, u"new"_s},
                                                      {u"price"_s, u"5,000万"_s},
                                                      {u"downPayment"_s, u"300万"_s},
                                                      {u"costs"_s, u""_s},
                                                      {u"tab"_s, 2}};
        for (const auto& [key, value] : first)
            settings->setValue(key, value);
    }
    {
        BorrowingWindow restored;
        restored.StartFrom({u"9"_s, u"9"_s, u"0"_s, u"1"_s, u"1"_s});
        const auto text = [&](const char* name) {
            return restored.findChild<QLineEdit*>(QString::fromLatin1(name))->text();
        };
        EXPECT_EQ(text("rate"), u"2.5"_s);
        EXPECT_EQ(text("monthlyBudget"), u"9万"_s);
        EXPECT_EQ(text("income"), u"620万"_s);
        EXPECT_EQ(text("partnerIncome"), u"200万"_s);
        EXPECT_EQ(text("screeningRate"), u"3.5"_s);
        EXPECT_EQ(text("age"), u"38"_s);
        EXPECT_EQ(text("price"), u"5,000万"_s);
        EXPECT_EQ(text("downPayment"), u"300万"_s);
        EXPECT_EQ(restored.findChild<QComboBox*>(u"sharing"_s)->currentData(), u"half"_s);
        EXPECT_EQ(restored.findChild<QComboBox*>(u"kind"_s)->currentData(), u"new"_s);
        EXPECT_EQ(restored.findChild<QTabWidget*>(u"ways"_s)->currentIndex(), 2);
        // Worked out at once from what came back: 5,000万 + 4 % − 300万.
        EXPECT_EQ(text("needed"), u"4,900万円（49,000,000円）"_s);
        restored.show();
        restored.close();
    }
    const std::unique_ptr<QSettings> settings = ProgramSettings();
    EXPECT_EQ(settings->value(u"borrowing/version"_s).toInt(), 1);
    EXPECT_EQ(settings->value(u"borrowing/income"_s).toString(), u"620万"_s);
}

// Tab goes through each way's fields in reading order, then the buttons;
// Alt+1, 2, 3 choose the way.
TEST_F(Borrowing, TheKeyboardReachesEveryField)
{
    const auto order = [&](const QStringList& names) {
        QWidget* at = In<QWidget>(names.first().toLatin1().constData());
        at->setFocus();
        for (qsizetype i = 1; i < names.size(); ++i) {
            at = at->nextInFocusChain();
            while (at->focusPolicy() == Qt::NoFocus || !at->isVisibleTo(borrowing) || !at->isEnabled())
                at = at->nextInFocusChain();
            EXPECT_EQ(at->objectName(), names[i]) << "after " << names[i - 1].toStdString();
        }
    };
    // Alt and a tab's digit reach the window the user is in: this one,
    // once the display has made it so, however busy the machine.
    borrowing->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(borrowing, 30000));
    QTest::keyClick(borrowing, Qt::Key_2, Qt::AltModifier);
    EXPECT_EQ(In<QTabWidget>("ways")->currentIndex(), 1);
    order({u"income"_s, u"sharing"_s, u"otherLoans"_s, u"burdenRate"_s, u"screeningRate"_s, u"age"_s, u"incomeYears"_s,
           u"incomeMonths"_s});
    QTest::keyClick(borrowing, Qt::Key_3, Qt::AltModifier);
    EXPECT_EQ(In<QTabWidget>("ways")->currentIndex(), 2);
    order({u"kind"_s, u"price"_s, u"downPayment"_s, u"costs"_s});
    QTest::keyClick(borrowing, Qt::Key_1, Qt::AltModifier);
    order({u"rate"_s, u"years"_s, u"months"_s, u"monthlyBudget"_s, u"bonusBudget"_s});
}

} // namespace
