// 返済プラン比較 through its controls: opened from the menu with the form's
// loan as plan A, figures that follow the typing, a wrong field's sentence
// and no figure, plans copied and emptied, the plans remembered, saved,
// opened and refused when damaged, a schedule as CSV and on paper.
#include "fieldnames.h"
#include "form1.h"
#include "loan.h"
#include "mainwindow.h"
#include "modals.h"
#include "pdftext.h"
#include "planchart.h"
#include "plancsv.h"
#include "planfields.h"
#include "planfile.h"
#include "plangrid.h"
#include "planinputs.h"
#include "planreader.h"
#include "planrows.h"
#include "planschedule.h"
#include "planschedulewindow.h"
#include "plansfixture.h"
#include "plantexts.h"
#include "planwindow.h"
#include "planwords.h"
#include "planyears.h"
#include "qstringprinter.h"
#include "readfile.h"
#include "refinancing.h"
#include "risingloan.h"
#include "typedvalues.h"
#include "wholefile.h"
#include "yen.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

namespace {

using namespace Qt::StringLiterals;
using namespace plantest;

TEST(PlanMenu, OpensWithTheFormsLoanAsPlanA)
{
    QTemporaryDir directory;
    MainWindow window{QStringList{directory.path()}};
    window.show();
    Form1& form = window.form();
    TypeLoan(form, DesignedLoan);
    // The form takes the first payment's date in three parts, with a two-digit year: 25, 1 and 27
    // become plan A's 2025/1/27.
    form.setText(Field::Text9, u"25"_s);
    form.setText(Field::Text10, u"1"_s);
    form.setText(Field::Text11, u"27"_s);
    QAction* plans = window.findChild<QAction*>(u"plans"_s);
    ASSERT_TRUE(plans);
    EXPECT_EQ(plans->text(), u"返済プラン比較…"_s);
    plans->trigger();
    PlanWindow* planWindow = window.planWindow();
    ASSERT_TRUE(planWindow);
    EXPECT_EQ(planWindow->parentWidget(), &window);
    EXPECT_EQ(planWindow->windowTitle(), u"返済プラン比較 - ヌモリカ"_s);
    const PlanTexts a = *planWindow->Plans()[0];
    EXPECT_EQ(a.loan, u"13700000"_s);
    EXPECT_EQ(a.firstPayment, u"2025/1/27"_s);
    // The form's designed loan in two parts: the form's own instalments.
    EXPECT_EQ(planWindow->ResultText(0, FirstMonthly), u"43,007円"_s);
    EXPECT_EQ(planWindow->ResultText(0, FirstBonus), u"3,833円"_s);
    // January 2025 is payment 1, so payment 420 falls 419 months later, in December 2059.
    EXPECT_EQ(planWindow->ResultText(0, Ends), u"2059年12月"_s);
    // At 96 dpi on a 1280×720 screen, with a panel and a title bar.
    EXPECT_LE(planWindow->width(), 1280);
    // 32 is the title bar and 48 the panel, which leaves the window's own height at most 640.
    EXPECT_LE(planWindow->height() + 32, 720 - 48);
    QTest::keyClick(planWindow->findChild<QLineEdit*>(u"loan"_s), Qt::Key_Escape);
    EXPECT_FALSE(planWindow->isVisible());
}

TEST_F(Plans, FiguresFollowTheTypingAndAWrongFieldGreysTheLastOnes)
{
    PlanWindow& window = Open();
    window.StartFrom(Designed());
    Type(Field(0, "loan"), u"３，５００万円"_s);
    Type(Field(0, "bonusPart"), u"0"_s);
    Type(Field(0, "rate"), u"1.5"_s);
    Type(Field(0, "years"), u"35"_s);
    Plan expected;
    expected.loan = 35'000'000;
    expected.firstPayment = QDate(2025, 1, 27);
    expected.rates.first = 1500;
    const PlanOutcome outcome = RunPlan(expected);
    EXPECT_EQ(window.ResultText(0, FirstMonthly), u"107,164円"_s);
    EXPECT_EQ(window.outcome(0)->rows, outcome.rows);
    EXPECT_EQ(window.ResultText(0, FirstBonus), u"なし"_s);

    // The figures of 1.555 % stay, greyed, while a fourth decimal does not read.
    Type(Field(0, "rate"), u"1.555"_s);
    QStringList before;
    for (int row = FirstMonthly; row <= EndsAgainstA; ++row)
        before << window.ResultText(0, row);
    QTest::keyClick(Field(0, "rate"), Qt::Key_5);
    EXPECT_EQ(window.ErrorText(0), u"金利は、「1.475」のように％で、小数第3位までで入れてください。"_s);
    EXPECT_FALSE(window.outcome(0));
    for (int row = FirstMonthly; row <= EndsAgainstA; ++row) {
        EXPECT_EQ(window.ResultText(0, row), before[row]) << row;
        const auto* figure = window.findChild<QLabel*>(u"resultA%1"_s.arg(row));
        EXPECT_FALSE(figure->isEnabled()) << "greyed: " << row;
        EXPECT_TRUE(figure->accessibleName().contains(u"入力中のため前の結果"_s)) << row;
    }
    EXPECT_FALSE(window.findChild<QPushButton*>(u"scheduleA"_s)->isEnabled());
    Type(Field(0, "rate"), u"1.5"_s);
    EXPECT_EQ(window.ErrorText(0), QString());
    EXPECT_TRUE(window.outcome(0));
    EXPECT_TRUE(window.findChild<QLabel*>(u"resultA0"_s)->isEnabled());

    // A 繰上返済 line just added is left out until it has an amount, and
    // says so; the figures stay as they were.
    QTest::mouseClick(window.findChildren<QPushButton*>(u"addRepayment"_s)[0], Qt::LeftButton);
    EXPECT_TRUE(window.outcome(0));
    EXPECT_EQ(window.outcome(0)->rows, outcome.rows);
    EXPECT_EQ(window.comparison().plans[0].repaymentNotes, QStringList{RepaymentToComeNote()});
}

TEST_F(Plans, CopyingAComparesAndEmptyingForgets)
{
    PlanWindow& window = Open();
    window.StartFrom(Designed());
    EXPECT_FALSE(window.outcome(1));
    // Plan B's fields exist while it is empty but are hidden, which is why Field can still find
    // them.
    EXPECT_FALSE(Field(1, "loan")->isVisible());
    QTest::mouseClick(window.findChild<QPushButton*>(u"copyAB"_s), Qt::LeftButton);
    ASSERT_TRUE(window.outcome(1));
    // The plans stand side by side, right of the rows' labels, A to C.
    QTest::mouseClick(window.findChild<QPushButton*>(u"copyAC"_s), Qt::LeftButton);
    // Positions are taken in the window's coordinates, so fields with different parents can be
    // compared.
    const auto left = [&](int plan) { return Field(plan, "loan")->mapTo(&window, QPoint(0, 0)); };
    const QLabel* label = nullptr;
    for (const QLabel* candidate : window.findChildren<QLabel*>())
        if (candidate->text() == u"借入額"_s)
            label = candidate;
    ASSERT_TRUE(label);
    EXPECT_LE(label->mapTo(&window, QPoint(label->width(), 0)).x(), left(0).x());
    EXPECT_LT(left(0).x() + Field(0, "loan")->width(), left(1).x());
    EXPECT_LT(left(1).x() + Field(1, "loan")->width(), left(2).x());
    EXPECT_EQ(left(0).y(), left(1).y());
    QTest::mouseClick(window.findChild<QPushButton*>(u"emptyC"_s), Qt::LeftButton);
    // B is still an exact copy of A here, so both comparisons must say there is no difference
    // before the term is changed.
    EXPECT_EQ(window.ResultText(1, AllPaidAgainstA), u"差なし"_s);
    EXPECT_EQ(window.ResultText(1, EndsAgainstA), u"同じ"_s);
    Type(Field(1, "years"), u"30"_s);
    // 30 years end 60 payments before 35 years do. The sign is the full-width "－", not an ASCII
    // hyphen.
    EXPECT_EQ(window.ResultText(1, EndsAgainstA), u"－5年早い"_s);
    EXPECT_TRUE(window.ResultText(1, AllPaidAgainstA).startsWith(u"－"_s));
    QTest::mouseClick(window.findChild<QPushButton*>(u"emptyB"_s), Qt::LeftButton);
    EXPECT_FALSE(window.outcome(1));
    EXPECT_FALSE(window.Plans()[1]);
    EXPECT_EQ(window.ResultText(1, FirstMonthly), QString());
}

// 空にする can be undone: the same button brings the plan back as it was,
// until another plan comes in its place.
TEST_F(Plans, EmptyingCanBeUndone)
{
    PlanWindow& window = Open();
    window.StartFrom(Designed());
    window.CopyA(1);
    Type(Field(1, "rate"), u"2.5"_s);
    const PlanTexts typed = *window.Plans()[1];
    auto* empty = window.findChild<QPushButton*>(u"emptyB"_s);
    QTest::mouseClick(empty, Qt::LeftButton);
    EXPECT_FALSE(window.Plans()[1]);
    EXPECT_EQ(Notice(), u"プランBを空にしました。「元に戻す」で戻せます。"_s);
    EXPECT_EQ(empty->text(), u"元に戻す"_s);
    EXPECT_EQ(empty->accessibleName(), u"プランBを元に戻す"_s);
    EXPECT_TRUE(empty->isEnabled());
    QTest::mouseClick(empty, Qt::LeftButton);
    ASSERT_TRUE(window.Plans()[1]);
    EXPECT_EQ(*window.Plans()[1], typed);
    ASSERT_TRUE(window.outcome(1));
    EXPECT_EQ(empty->text(), u"空にする"_s);
    // Emptied, then another plan copied in: nothing to go back to.
    QTest::mouseClick(empty, Qt::LeftButton);
    window.CopyA(1);
    window.Empty(1);
    QTest::mouseClick(empty, Qt::LeftButton);
    EXPECT_EQ(*window.Plans()[1], *window.Plans()[0]);
    window.Empty(1);
    window.SetPlans(window.Plans());
    EXPECT_EQ(empty->text(), u"空にする"_s);
    EXPECT_FALSE(empty->isEnabled());
}

TEST_F(Plans, TheFiveYearRuleCanBeTurnedOff)
{
    PlanWindow& window = Open();
    PlanTexts variable = Designed();
    variable.rateType = u"variable"_s;
    variable.rate = u"0.5"_s;
    variable.scenario = u"table"_s;
    variable.table = u"6年目 6.5"_s;
    window.StartFrom(variable);
    // std::get throws if the texts were refused, so the test stops here instead of comparing
    // against a plan that was not read.
    Plan plan = std::get<Plan>(ReadPlan(variable));
    EXPECT_EQ(window.outcome(0)->rows, RunPlan(plan).rows);
    QCheckBox* rule = window.findChild<QCheckBox*>(u"fiveYearRule"_s);
    ASSERT_TRUE(rule->isVisible());
    // Clicks near the left edge, on the box itself. The default is the widget's centre, which can
    // lie beyond the label's text, where a check box ignores the mouse.
    QTest::mouseClick(rule, Qt::LeftButton, {}, QPoint(4, rule->height() / 2));
    EXPECT_FALSE(rule->isChecked());
    plan.rates.fiveYearRule = false;
    EXPECT_EQ(window.outcome(0)->rows, RunPlan(plan).rows);
    // Index 60 is payment 61, the first of year 6, when 6.5％ begins. The two plans must differ
    // there, or the comparisons above would pass even if the rule had no effect.
    EXPECT_NE(window.outcome(0)->rows[60].payment, RunPlan(std::get<Plan>(ReadPlan(variable))).rows[60].payment);
}

TEST_F(Plans, RepaymentsAreAddedTypedAndSaidOnTheirLine)
{
    PlanWindow& window = Open();
    window.StartFrom(Designed());
    QTest::mouseClick(window.findChild<QPushButton*>(u"addRepayment"_s), Qt::LeftButton);
    Type(Field(0, "afterPayment"), u"500"_s);
    Type(Field(0, "amount"), u"100万"_s);
    // With 420 payments the last place for a repayment is after payment 419, since nothing is owed
    // after the 420th; 500 is out of range.
    EXPECT_EQ(window.ErrorText(0), u"繰上返済1は、第1回から第419回までの返済の後にしてください。"_s);
    Type(Field(0, "afterPayment"), u"419"_s);
    ASSERT_TRUE(window.outcome(0));
    // 1,000,000 yen is more than is still owed after payment 419, so the repayment ends the loan:
    // its row comes last, carries number 419, and payment 420 is gone.
    EXPECT_EQ(window.outcome(0)->rows.back().number, 419);
    EXPECT_TRUE(window.outcome(0)->rows.back().repayment);
    QTest::mouseClick(window.findChild<QPushButton*>(u"remove"_s), Qt::LeftButton);
    // Lets whatever the removal queued run before the plan is read again.
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.Plans()[0]->repayments.isEmpty());
    EXPECT_EQ(window.outcome(0)->rows.size(), 420);
}

// An added repayment's fields follow the rate in Tab order, before the
// button that added them, and the costs after it.
TEST_F(Plans, AnAddedRepaymentIsReachedWithTabWhereItStands)
{
    PlanWindow& window = Open();
    window.StartFrom(Designed());
    QPushButton* add = window.findChild<QPushButton*>(u"addRepayment"_s);
    QTest::mouseClick(add, Qt::LeftButton);
    QCoreApplication::processEvents(); // the new line is shown
    // Where Tab goes from a widget: the next one in the chain that takes it.
    const auto next = [&window](QWidget* from) {
        // Steps through the focus chain, passing over widgets that Tab would skip: those without
        // the TabFocus bit, hidden, disabled or in another window. The chain is a ring, so the
        // walk ends at the starting widget if nothing else qualifies.
        QWidget* widget = from->nextInFocusChain();
        while (widget != from
               && !((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(&window) && widget->isEnabled()
                    && widget->window() == &window))
            widget = widget->nextInFocusChain();
        return widget;
    };
    QWidget* at = Field(0, "rate");
    const QStringList expected = {u"プランA 繰上返済1の時期"_s,   u"プランA 繰上返済1の回"_s,
                                  u"プランA 繰上返済1の金額"_s,   u"プランA 繰上返済1の型"_s,
                                  u"プランA 繰上返済1を削除"_s,   u"プランA 繰上返済を追加"_s,
                                  u"プランA 事務手数料の決め方"_s};
    // Each step starts from the widget just reached, so one stop too many or too few also fails
    // the names after it.
    for (const QString& name : expected) {
        at = next(at);
        EXPECT_EQ(at->accessibleName(), name);
    }
}

TEST_F(Plans, ThePlansComeBackSavedAndOpenedAndADamagedFileChangesNothing)
{
    PlanWindow& window = Open();
    window.StartFrom(Designed());
    QTest::mouseClick(window.findChild<QPushButton*>(u"copyAC"_s), Qt::LeftButton);
    Type(Field(2, "rate"), u"2"_s);
    const PlanSet typed = window.Plans();

    // Another run: the same plans, however plan A would start.
    window_.reset();
    PlanWindow& again = Open();
    again.StartFrom(PlanTexts{});
    EXPECT_EQ(again.Plans(), typed);

    answered = folder.filePath(u"比較.numorika-plans"_s);
    QTest::mouseClick(again.findChild<QPushButton*>(u"save"_s), Qt::LeftButton);
    EXPECT_EQ(Notice(), u"返済プランを %1 に保存しました。"_s.arg(QDir::toNativeSeparators(answered)));
    EXPECT_EQ(again.windowTitle(), u"比較.numorika-plans[*] - 返済プラン比較 - ヌモリカ"_s);
    EXPECT_FALSE(again.isWindowModified());
    QTest::mouseClick(again.findChild<QPushButton*>(u"emptyC"_s), Qt::LeftButton);
    EXPECT_TRUE(again.isWindowModified()) << "a change to the file's plans is marked";
    QTest::mouseClick(again.findChild<QPushButton*>(u"open"_s), Qt::LeftButton);
    EXPECT_EQ(askedToKeep, 1);
    EXPECT_EQ(again.Plans(), typed);
    EXPECT_FALSE(again.isWindowModified());

    QFile damaged(folder.filePath(u"damaged.numorika-plans"_s));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(ReadFile(answered).left(100));
    damaged.close();
    QTest::mouseClick(again.findChild<QPushButton*>(u"emptyC"_s), Qt::LeftButton);
    const PlanSet before = again.Plans();
    answered = damaged.fileName();
    QTest::mouseClick(again.findChild<QPushButton*>(u"open"_s), Qt::LeftButton);
    EXPECT_EQ(Notice(), u"このファイルは壊れているため、読めませんでした。"_s);
    EXPECT_EQ(again.Plans(), before);
    // Once the plans change, what was said of them goes.
    Type(Field(0, "rate"), u"1.5"_s);
    EXPECT_TRUE(Notice().isEmpty());
    EXPECT_FALSE(again.findChild<QLabel*>(u"notice"_s)->isVisibleTo(&again));
}

// The session is written when typing pauses, or when the window goes, not
// at every key.
TEST_F(Plans, TheSessionIsWrittenWhenTypingPauses)
{
    PlanWindow& window = Open();
    window.StartFrom(Designed());
    QCoreApplication::processEvents();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !memory.isEmpty(); }));
    memory.clear();
    Type(Field(0, "rate"), u"2.125"_s);
    EXPECT_TRUE(memory.isEmpty()) << "written at a key";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !memory.isEmpty(); }));
    const auto paused = ReadPlanFile(memory);
    ASSERT_TRUE(std::holds_alternative<PlanSet>(paused));
    EXPECT_EQ(std::get<PlanSet>(paused)[0]->rate, u"2.125"_s);
    // Closed before the pause: written all the same.
    memory.clear();
    Type(Field(0, "rate"), u"2.5"_s);
    window.close();
    const auto closed = ReadPlanFile(memory);
    ASSERT_TRUE(std::holds_alternative<PlanSet>(closed));
    EXPECT_EQ(std::get<PlanSet>(closed)[0]->rate, u"2.5"_s);
}

TEST_F(Plans, TheRulesAreShownAsTheProgramCarriesThem)
{
    PlanWindow& window = Open();
    // No plan has been started: the rules can be read without one.
    QTest::mouseClick(window.findChild<QPushButton*>(u"method"_s), Qt::LeftButton);
    ToolWindow* method = window.methodWindow();
    ASSERT_TRUE(method);
    EXPECT_EQ(method->windowTitle(), u"計算方法について - ヌモリカ"_s);
    const QString text = method->findChild<QTextBrowser*>(u"text"_s)->toPlainText();
    EXPECT_TRUE(text.startsWith(u"返済プラン比較の計算方法"_s)) << text.left(40).toStdString();
    EXPECT_TRUE(text.contains(u"5年ルール"_s));
    EXPECT_TRUE(text.contains(u"フォームの返済票とは"_s));
}

TEST_F(Plans, AScheduleIsShownSavedAsCsvAndPrintedWithItsRows)
{
    PlanWindow& window = Open();
    window.StartFrom(Designed());
    QTest::mouseClick(window.findChild<QPushButton*>(u"scheduleA"_s), Qt::LeftButton);
    PlanScheduleWindow* schedule = window.scheduleWindow();
    ASSERT_TRUE(schedule);
    EXPECT_EQ(schedule->windowTitle(), u"プランAの返済予定表 - ヌモリカ"_s);
    const PlanOutcome& outcome = *window.outcome(0);
    // More than 16 rows in view at once.
    EXPECT_GT(schedule->table().viewport()->height() / schedule->table().rowHeight(0), 16);
    // Every row, then the totals at the foot.
    ASSERT_EQ(schedule->table().rowCount(), outcome.rows.size() + 1);
    EXPECT_EQ(schedule->table().item(5, 8)->text(), u"ボーナス"_s);
    EXPECT_EQ(schedule->table().item(0, 3)->text(), u"43,007"_s);
    qint64 paid = 0, principal = 0, interest = 0;
    for (const PlanRow& row : outcome.rows) {
        paid += row.payment;
        principal += row.principal;
        interest += row.interest;
    }
    const QLocale grouped(QLocale::Japanese);
    const QStringList totals{u"合計"_s,
                             QString(),
                             QString(),
                             grouped.toString(paid),
                             grouped.toString(principal),
                             grouped.toString(interest)};
    for (int c = 0; c < totals.size(); ++c)
        EXPECT_EQ(schedule->table().item(int(outcome.rows.size()), c)->text(), totals[c]) << c;
    EXPECT_EQ(principal, 13'700'000);
    EXPECT_EQ(paid, outcome.total);

    answered = folder.filePath(u"a.csv"_s);
    QTest::mouseClick(window.findChild<QPushButton*>(u"csvA"_s), Qt::LeftButton);
    EXPECT_EQ(ReadFile(answered), *PlanCsvBytes(std::get<Plan>(ReadPlan(Designed())), outcome));

    QTest::mouseClick(window.findChild<QPushButton*>(u"copyAB"_s), Qt::LeftButton);
    answered = folder.filePath(u"plans.pdf"_s);
    QTest::mouseClick(window.findChild<QPushButton*>(u"pdf"_s), Qt::LeftButton);
    EXPECT_EQ(Notice(), u"%1 に保存しました。"_s.arg(QDir::toNativeSeparators(answered)));
    const QList<QList<QStringList>> pages = ReadPages(answered);
    ASSERT_GE(pages.size(), 3);
    const QString count = QString::number(pages.size());
    for (qsizetype p = 0; p < pages.size(); ++p)
        EXPECT_EQ(pages[p].back().mid(pages[p].back().size() - 3),
                  (QStringList{QString::number(p + 1), u"/"_s, count}));
    // Page 1's figures are the window's, plan by plan. The gothic draws
    // "―" with the glyph pdftotext reads back as "—".
    // A row that does not apply is on neither.
    const QStringList labels = ResultLabels();
    for (int r = 0; r < labels.size(); ++r) {
        QStringList expected{labels[r].trimmed(), window.ResultText(0, r), window.ResultText(1, r)};
        expected.replaceInStrings(u"―"_s, u"—"_s);
        const bool shown = window.comparison().ShowsRow(r);
        EXPECT_EQ(pages[0].contains(expected), shown) << expected.join(u' ').toStdString();
        EXPECT_EQ(window.findChild<QLabel*>(u"resultA%1"_s.arg(r))->isVisibleTo(&window), shown) << r;
    }
    EXPECT_FALSE(window.comparison().ShowsRow(Switch)) << "new loans refinance nothing";
    // Every row of plan A on its pages, as the table shows it; then plan B's.
    QList<QStringList> printed;
    for (qsizetype p = 1; p < pages.size(); ++p)
        for (const QStringList& line : pages[p])
            if (!line.isEmpty() && line[0].toInt() > 0 && line.size() >= 8)
                printed << line.mid(0, 8);
    ASSERT_EQ(printed.size(), 2 * outcome.rows.size());
    for (int r = 0; r < outcome.rows.size(); ++r) {
        QStringList cells;
        for (int c = 0; c < 8; ++c)
            cells << schedule->table().item(r, c)->text();
        ASSERT_EQ(printed[r], cells) << r;
    }
    EXPECT_EQ(pages[1][0], QStringList{u"プランAの返済予定表"_s});
    // Each plan's pages end with its totals.
    int feet = 0;
    for (qsizetype p = 1; p < pages.size(); ++p)
        for (const QStringList& line : pages[p])
            feet += line.mid(0, 4) == totals.mid(0, 1) + totals.mid(3, 3);
    EXPECT_EQ(feet, 2);
}

// The designed loan under a 変動 rate of 0.5 % rising by 0.25 a year from
// 3年目 up to 3 %, with the rules, as its bank's paper shows it after
// payment 120; typed from the paper and refinanced to 全期間固定 1.9 % with
// 「A を借り換える」, as a user would, the costs each in its field.
TEST_F(Plans, ALoanUnderWayIsTypedFromItsPaperAndRefinanced)
{
    const Plan designed = DesignedUnderRisingRate();
    ASSERT_EQ(designed, [] {
        Plan typed = std::get<Plan>(ReadPlan(Designed()));
        typed.rates = DesignedUnderRisingRate().rates;
        return typed;
    }()) << "the designed loan of the window";
    const Plan under = *UnderWayAfter(designed, 120);
    ASSERT_EQ(under.rates.first, 2750);
    ASSERT_EQ(under.rates.stepFromYear, 2);

    PlanWindow& window = Open();
    window.StartFrom(Designed());
    const auto choose = [&](const char* name, const QString& code) {
        for (QComboBox* choice : window.findChildren<QComboBox*>(QString::fromLatin1(name)))
            if (choice->accessibleName().startsWith(u"プランA"_s))
                choice->setCurrentIndex(choice->findData(code));
    };
    choose("status", u"underway"_s);
    const LoanUnderWay& paper = *under.underWay;
    const std::pair<const char*, QString> typed[] = {
        {"monthlyBalance", Grouped(double(under.loan - under.bonusPart))},
        {"bonusBalance", Grouped(double(under.bonusPart))},
        {"nextPayment", u"2035/1/27"_s},
        {"paymentsLeft", u"300"_s},
        {"monthlyInstalment", Grouped(double(paper.monthlyInstalment))},
        {"bonusInstalment", Grouped(double(paper.bonusInstalment))},
        {"workedRate", PercentText(paper.workedRate).chopped(1)},
        {"nextReview", u"2035/1"_s},
        {"rate", u"2.75"_s},
        {"stepFrom", u"2"_s},
        {"stepRise", u"0.25"_s},
        {"stepCap", u"3"_s},
    };
    choose("rateType", u"variable"_s);
    choose("scenario", u"steps"_s);
    for (const auto& [name, text] : typed)
        Type(Field(0, name), text);
    ASSERT_TRUE(window.outcome(0)) << window.ErrorText(0).toStdString();
    // Left empty, the contract day and the rate the instalment was worked
    // out at are the next payment's and the rate now, as the fields show.
    EXPECT_EQ(Field(0, "paymentDay")->placeholderText(), u"27"_s);
    EXPECT_EQ(Field(0, "workedRate")->placeholderText(), u"2.75"_s);
    // What the paper said goes on as the loan itself would.
    QList<PlanRow> after;
    for (PlanRow row : RunPlan(designed).rows)
        if (row.number > 120)
            after << (row.number -= 120, row);
    EXPECT_EQ(window.outcome(0)->rows, after);
    EXPECT_EQ(window.ResultLabel(FirstMonthly), u"次回の毎月返済額"_s);

    // A copy of A under way is another view of the same loan: no sentence
    // of refinancing, and its month counted from its first payment.
    window.CopyA(2);
    EXPECT_FALSE(window.findChild<QLabel*>(u"cheapest"_s)->text().contains(u"借り換え"_s));
    EXPECT_FALSE(window.ResultText(2, PaidBackMonth).contains(u"借り換え"_s))
        << window.ResultText(2, PaidBackMonth).toStdString();
    window.Empty(2);

    auto* refinance = window.findChild<QPushButton*>(u"refinanceAB"_s);
    ASSERT_TRUE(refinance->isVisibleTo(&window));
    QTest::mouseClick(refinance, Qt::LeftButton);
    EXPECT_EQ(Field(1, "loan")->text(), Grouped(double(under.loan)));
    EXPECT_EQ(Field(1, "years")->text(), u"25"_s);
    EXPECT_EQ(Field(1, "firstPayment")->text(), u"2035/1/27"_s);
    Type(Field(1, "rate"), u"1.9"_s);
    Type(Field(1, "fee"), u"2.2"_s);
    Type(Field(1, "prepaymentFee"), u"33,000"_s);
    Type(Field(1, "registration"), u"150000"_s);
    Type(Field(1, "stamp"), u"20000"_s);
    ASSERT_TRUE(window.outcome(1)) << window.ErrorText(1).toStdString();

    // Plainly: the new loan's payments and its costs, from A's next payment.
    Plan b;
    b.loan = under.loan;
    b.bonusPart = under.bonusPart;
    b.years = 25;
    b.firstPayment = QDate(2035, 1, 27);
    b.rates.first = 1900;
    const PlanOutcome refinanced = RunPlan(b);
    const qint64 costs = 33'000 + under.loan * 2200 / 100'000 + 150'000 + 20'000;
    const qint64 bAll = refinanced.total + costs;
    qint64 aAll = 0;
    for (const PlanRow& row : after)
        aAll += row.payment;
    EXPECT_EQ(window.outcome(1)->rows, refinanced.rows);
    EXPECT_EQ(window.ResultText(0, AllPaid), Yen(double(aAll)));
    EXPECT_EQ(window.ResultText(1, AllPaid), Yen(double(bAll)));
    EXPECT_EQ(window.ResultText(1, AllPaidAgainstA),
              (bAll < aAll ? u"－"_s : u"＋"_s) + Yen(double(std::llabs(bAll - aAll))));
    EXPECT_EQ(window.findChild<QLabel*>(u"cheapest"_s)->text(),
              u"プランBに借り換えると、これからの総支払額は%1%2なります。"_s.arg(
                  OkuManYen(std::llabs(bAll - aAll)), bAll < aAll ? u"少なく"_s : u"多く"_s));
    // The month the costs come back: the first payment after which B's
    // payments so far and its costs are no more than A's so far.
    qint64 bSoFar = costs, aSoFar = 0;
    QString back = u"取り戻せません"_s;
    for (qsizetype i = 0; i < after.size(); ++i) {
        bSoFar += refinanced.rows[i].payment;
        aSoFar += after[i].payment;
        if (bSoFar <= aSoFar) {
            back = u"%1年%2月（借り換えから%3か月）"_s.arg(after[i].date.year()).arg(after[i].date.month()).arg(i + 1);
            break;
        }
    }
    EXPECT_EQ(window.ResultText(1, PaidBackMonth), back);
    EXPECT_EQ(window.chart().Second(), SecondPanel::PaidSoFar);

    // On paper: A under way, B refinancing it with its costs.
    answered = folder.filePath(u"refinance.pdf"_s);
    QTest::mouseClick(window.findChild<QPushButton*>(u"pdf"_s), Qt::LeftButton);
    const QList<QList<QStringList>> pages = ReadPages(answered);
    ASSERT_FALSE(pages.isEmpty());
    QStringList page1;
    for (const QStringList& line : pages[0])
        page1 << line.join(u' ');
    const QString text = page1.join(u'\n');
    EXPECT_TRUE(text.contains(u"返済中：残高"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"プランAの借り換え"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"一括返済手数料 33,000円"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"これからの総支払額"_s)) << text.toStdString();
    // A's schedule as CSV starts at its next payment.
    answered = folder.filePath(u"a.csv"_s);
    QTest::mouseClick(window.findChild<QPushButton*>(u"csvA"_s), Qt::LeftButton);
    EXPECT_TRUE(ReadFile(answered).split('\n')[1].startsWith("1,2035/1/27,"));
}

// Plans that between them give every field a text of its own and every
// choice each of its values, the hidden fields too.
std::vector<PlanTexts> EveryChoice()
{
    PlanTexts steps;
    steps.loan = u"3,500万円"_s;
    steps.bonusPart = u"500万"_s;
    steps.bonusMonth = u"2"_s;
    steps.years = u"30"_s;
    steps.months = u"6"_s;
    steps.firstPayment = u"2026/3/31"_s;
    steps.method = u"instalments"_s;
    steps.rateType = u"variable"_s;
    steps.rate = u"0.625"_s;
    steps.fixedYears = u"7"_s;
    steps.afterRate = u"2.1"_s;
    steps.scenario = u"steps"_s;
    steps.stepFrom = u"4"_s;
    steps.stepEvery = u"2"_s;
    steps.stepRise = u"0.25"_s;
    steps.stepCap = u"3.5"_s;
    steps.table = u"6年目 1.5、11年目 2"_s;
    steps.fiveYearRule = u"on"_s;
    steps.unpaidInterest = u"last"_s;
    steps.feeKind = u"yen"_s;
    steps.fee = u"33万"_s;
    steps.guarantee = u"60万"_s;
    steps.other = u"15万"_s;
    steps.repayments = {{u"after"_s, u"36"_s, u"2031/1"_s, u"3"_s, u"4"_s, u"5"_s, u"100万"_s, u"lower"_s},
                        {u"month"_s, u"7"_s, u"2030/6"_s, u"1"_s, u"2"_s, u"9"_s, u"50万"_s, u"shorten"_s},
                        {u"every"_s, u"8"_s, u"2029/2"_s, u"2"_s, u"3"_s, u"21"_s, u"30万"_s, u"lower"_s}};
    PlanTexts table = steps;
    table.bonusMonth = u"5"_s;
    table.method = u"principal"_s;
    table.scenario = u"table"_s;
    table.fiveYearRule = u"off"_s;
    table.unpaidInterest = u"next"_s;
    table.feeKind = u"percent"_s;
    table.fee = u"2.2"_s;
    for (RepaymentTexts& r : table.repayments)
        r.effect = r.effect == u"lower"_s ? u"shorten"_s : u"lower"_s;
    PlanTexts period = steps;
    period.rateType = u"period"_s;
    period.scenario = u"unchanged"_s;
    period.bonusMonth = u"1"_s;
    PlanTexts fixed = table;
    fixed.rateType = u"fixed"_s;
    fixed.bonusMonth = u"3"_s;
    PlanTexts last = steps;
    last.bonusMonth = u"4"_s;
    last.repayments.clear();
    PlanTexts june = fixed;
    june.bonusMonth = u"6"_s;
    june.prepaymentFee = u"33,000"_s;
    june.registration = u"15万"_s;
    june.stamp = u"20000"_s;
    // Under way: its fields and both of its checks, over a fixed period
    // and a 変動 loan under the rules.
    PlanTexts underWay = period;
    underWay.status = u"underway"_s;
    underWay.underWay = {u"8,797,371"_s, u"128,424"_s, u"12"_s,     u"3"_s,      u"300"_s,
                         u"2059/12"_s,   u"31"_s,      u"2059/6"_s, u"40,123"_s, u"5,432"_s,
                         u"1.2"_s,       u"yes"_s,     u"no"_s,     u"2030/3"_s, u"2036/1"_s};
    PlanTexts underRules = steps;
    underRules.status = u"underway"_s;
    underRules.underWay = underWay.underWay;
    underRules.underWay.monthlyCapped = u"no"_s;
    underRules.underWay.bonusCapped = u"yes"_s;
    return {steps, table, period, fixed, last, june, underWay, underRules};
}

TEST_F(Plans, EveryFieldAndChoiceComesBackOpenedSavedReopenedAndCopied)
{
    Open();
    const QString file = folder.filePath(u"every.numorika-plans"_s);
    for (const PlanTexts& texts : EveryChoice()) {
        const std::string name = (texts.rateType + u' ' + texts.scenario + u' ' + texts.bonusMonth).toStdString();
        // Opened from a file: every field takes its text.
        PlanSet given;
        given[0] = texts;
        ASSERT_TRUE(WriteWholeFile(PlanFileBytes(given), file));
        answered = file;
        QTest::mouseClick(window_->findChild<QPushButton*>(u"open"_s), Qt::LeftButton);
        ASSERT_EQ(window_->Plans()[0], texts) << name;
        // Saved: the file holds what the fields hold.
        const QString saved = folder.filePath(u"saved.numorika-plans"_s);
        answered = saved;
        QTest::mouseClick(window_->findChild<QPushButton*>(u"save"_s), Qt::LeftButton);
        const auto read = ReadPlanFile(ReadFile(saved));
        ASSERT_TRUE(std::holds_alternative<PlanSet>(read)) << name;
        EXPECT_EQ(std::get<PlanSet>(read)[0], texts) << name;
        // Copied into B, and B into the next run with A.
        QTest::mouseClick(window_->findChild<QPushButton*>(u"copyAB"_s), Qt::LeftButton);
        EXPECT_EQ(window_->Plans()[1], texts) << name;
        window_.reset();
        Open();
        EXPECT_EQ(window_->Plans()[0], texts) << name;
        EXPECT_EQ(window_->Plans()[1], texts) << name;
        QTest::mouseClick(window_->findChild<QPushButton*>(u"emptyB"_s), Qt::LeftButton);
    }
}

TEST_F(Plans, UnpaidInterestIsChosenWhereTheFiveYearRuleApplies)
{
    PlanWindow& window = Open();
    PlanTexts variable = Designed();
    variable.loan = u"1000万"_s;
    variable.bonusPart = u"0"_s;
    variable.years = u"30"_s;
    variable.rateType = u"variable"_s;
    variable.rate = u"2.375"_s;
    variable.scenario = u"table"_s;
    variable.table = u"2年目 5.375"_s;
    window.SetPlanA(variable);
    QComboBox* way = window.findChild<QComboBox*>(u"unpaidInterest"_s);
    ASSERT_TRUE(way);
    EXPECT_TRUE(way->isVisible());
    EXPECT_EQ(way->accessibleName(), u"プランA 未払利息の返し方"_s);
    EXPECT_EQ(way->currentText(), u"次の返済から先に払う"_s);
    EXPECT_EQ(window.ResultText(0, Total), u"21,334,005円"_s);
    way->setCurrentIndex(way->findData(u"last"_s));
    EXPECT_EQ(window.ResultText(0, Total), u"21,043,742円"_s);
    EXPECT_EQ(window.Plans()[0]->unpaidInterest, u"last"_s);
    // On paper, with the rates.
    EXPECT_TRUE(
        TermsTexts(std::get<Plan>(ReadPlan(*window.Plans()[0])))
            .contains(u"変動 当初 2.375%、2年目から 5.375%（5年・125%ルールあり、未払利息は最終回にまとめて払う）"_s));
    // Without the 5年ルール, or with 元金均等, nothing is carried.
    QTest::mouseClick(window.findChild<QCheckBox*>(u"fiveYearRule"_s), Qt::LeftButton, {}, QPoint(4, 8));
    EXPECT_FALSE(way->isVisible());
    QTest::mouseClick(window.findChild<QCheckBox*>(u"fiveYearRule"_s), Qt::LeftButton, {}, QPoint(4, 8));
    EXPECT_TRUE(way->isVisible());
    QComboBox* method = window.findChild<QComboBox*>(u"method"_s);
    method->setCurrentIndex(method->findData(u"principal"_s));
    EXPECT_FALSE(way->isVisible());
    variable.rateType = u"fixed"_s;
    window.SetPlanA(variable);
    EXPECT_FALSE(way->isVisible());
}

TEST_F(Plans, EmptyingAPlanLeavesNoFigureNoSentenceAndNoLine)
{
    PlanWindow& window = Open();
    window.StartFrom(Designed());
    QTest::mouseClick(window.findChild<QPushButton*>(u"copyAB"_s), Qt::LeftButton);
    QTest::mouseClick(window.findChild<QPushButton*>(u"copyAC"_s), Qt::LeftButton);
    Type(Field(2, "rate"), u"1.5555"_s);
    ASSERT_FALSE(window.ErrorText(2).isEmpty());
    ASSERT_EQ(window.chart().Plans().size(), 2);
    for (const int plan : {1, 2}) {
        QTest::mouseClick(window.findChild<QPushButton*>(u"empty%1"_s.arg(QChar(u'A' + plan))), Qt::LeftButton);
        EXPECT_FALSE(window.outcome(plan));
        EXPECT_EQ(window.ErrorText(plan), QString()) << plan;
        for (int row = FirstMonthly; row <= EndsAgainstA; ++row)
            EXPECT_EQ(window.ResultText(plan, row), QString()) << plan << " " << row;
    }
    ASSERT_EQ(window.chart().Plans().size(), 1);
    EXPECT_EQ(window.chart().Plans()[0].name, u"プランA"_s);
    // Over the figures, an empty plan's name is not shown either: only its
    // heading over the fields, where A can be copied in.
    for (const QString& name : {u"プランB"_s, u"プランC"_s}) {
        int shown = 0;
        for (const QLabel* label : window.findChildren<QLabel*>())
            shown += label->text() == name && label->isVisibleTo(&window);
        EXPECT_EQ(shown, 1) << name.toStdString();
    }
    // A's figures change; the emptied plans stay empty.
    Type(Field(0, "rate"), u"2"_s);
    EXPECT_EQ(window.ResultText(1, Total), QString());
    EXPECT_EQ(window.ResultText(2, AllPaidAgainstA), QString());
}

TEST_F(Plans, ADifferenceOfOneYenAgainstAHasItsSign)
{
    PlanWindow& window = Open();
    window.StartFrom(Designed());
    QTest::mouseClick(window.findChild<QPushButton*>(u"copyAB"_s), Qt::LeftButton);
    Type(Field(1, "other"), u"1"_s);
    EXPECT_EQ(window.ResultText(1, AllPaidAgainstA), u"＋1円"_s);
    Type(Field(0, "other"), u"2"_s);
    EXPECT_EQ(window.ResultText(1, AllPaidAgainstA), u"－1円"_s);
    Type(Field(0, "other"), u"1"_s);
    EXPECT_EQ(window.ResultText(1, AllPaidAgainstA), u"差なし"_s);
}

// Where no printer exists, 印刷… says so and points to PDF に保存….
TEST_F(Plans, PrintWithoutAPrinterSaysSo)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    PlanWindow& window = Open();
    window.StartFrom(Designed());
    const QStringList shown =
        ModalsDuring([&window] { QTest::mouseClick(window.findChild<QPushButton*>(u"print"_s), Qt::LeftButton); });
    // This window has no ファイル menu, and it prints a comparison.
    EXPECT_EQ(shown,
              QStringList{u"プリンターが見つかりません。「PDF に保存…」で、同じ返済プラン比較を PDF "
                          u"ファイルに保存できます。"_s});
}

// A started plan that does not read holds back the printout and the PDF,
// and the notice names it: no document leaves a plan out without a word.
TEST_F(Plans, APlanWithAWrongFieldHoldsBackThePrintoutAndThePdf)
{
    PlanWindow& window = Open();
    window.StartFrom(Designed());
    window.CopyA(2);
    PlanSet plans = window.Plans();
    plans[2]->rate = u"x"_s;
    window.SetPlans(plans);
    const QStringList shown =
        ModalsDuring([&] { QTest::mouseClick(window.findChild<QPushButton*>(u"print"_s), Qt::LeftButton); });
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(Notice(), u"プランC の入力に誤りがあるため、印刷できません。欄の下の誤りを直してください。"_s);
    plans[0]->loan = QString();
    window.SetPlans(plans);
    answered = folder.filePath(u"比較.pdf"_s);
    QTest::mouseClick(window.findChild<QPushButton*>(u"pdf"_s), Qt::LeftButton);
    EXPECT_EQ(Notice(),
              u"プランA・プランC の入力に誤りがあるため、PDF に保存できません。欄の下の誤りを直してください。"_s);
    EXPECT_FALSE(QFile::exists(answered));
    // Once every started plan reads (C emptied), the PDF is saved.
    plans[0] = Designed();
    plans[2].reset();
    window.SetPlans(plans);
    QTest::mouseClick(window.findChild<QPushButton*>(u"pdf"_s), Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(answered));
}

// What page 1 says of each plan's terms, for each kind of rate.
TEST(PlanPrintout, TheTermsSayTheLoanTheRatesAndTheRepayments)
{
    PlanTexts texts = Designed();
    texts.bonusMonth = u"2"_s;
    texts.repayments = {{u"every"_s, {}, {}, u"2"_s, u"3"_s, u"21"_s, u"30万"_s, u"lower"_s}};
    struct Row {
        QString rateType, scenario, method, fiveYearRule;
        QString rates;
    };
    const std::vector<Row> rows = {
        {u"fixed"_s, u"unchanged"_s, u"instalments"_s, u"on"_s, u"全期間固定 1.75%"_s},
        {u"period"_s, u"unchanged"_s, u"instalments"_s, u"on"_s, u"固定期間選択 10年 1.75%、その後 2.5%"_s},
        {u"variable"_s, u"steps"_s, u"instalments"_s, u"on"_s,
         u"変動 当初 1.75%、6年目から1年ごとに＋0.25%（上限 3%）（5年・125%ルールあり、未払利息は次の返済から先に払う）"_s},
        {u"variable"_s, u"table"_s, u"instalments"_s, u"on"_s,
         u"変動 当初 1.75%、6年目から 1.5%（5年・125%ルールあり、未払利息は次の返済から先に払う）"_s},
        {u"variable"_s, u"unchanged"_s, u"instalments"_s, u"off"_s, u"変動 当初 1.75%（5年・125%ルールなし）"_s},
        {u"variable"_s, u"unchanged"_s, u"principal"_s, u"on"_s, u"変動 当初 1.75%"_s},
    };
    for (const Row& row : rows) {
        texts.rateType = row.rateType;
        texts.scenario = row.scenario;
        texts.method = row.method;
        texts.fiveYearRule = row.fiveYearRule;
        texts.afterRate = u"2.5"_s;
        texts.stepRise = u"0.25"_s;
        texts.stepCap = u"3"_s;
        texts.table = u"6年目 1.5"_s;
        const auto read = ReadPlan(texts);
        ASSERT_TRUE(std::holds_alternative<Plan>(read)) << std::get<QStringList>(read).join(u' ').toStdString();
        const QStringList terms = TermsTexts(std::get<Plan>(read));
        ASSERT_EQ(terms.size(), 4);
        EXPECT_EQ(terms[0], u"借入額 13,700,000円（うちボーナス返済分 200,000円、2月・8月）"_s);
        EXPECT_EQ(terms[1],
                  u"返済期間 35年0ヶ月（420回）、初回 2025/1/27、"_s
                      + (row.method == u"principal"_s ? u"元金均等"_s : u"元利均等"_s));
        EXPECT_EQ(terms[2], row.rates) << row.rateType.toStdString();
        EXPECT_EQ(terms[3], u"繰上返済 3年目から21年目まで2年ごと 300,000円 返済額軽減型"_s);
    }
}

// The grid's rows follow from the inputs' rows: every cell holds one thing,
// and each plan's sentences stand below its last field, however many input
// rows there are.
TEST_F(Plans, EachCellOfTheGridHoldsOneThingAndTheSentencesStandUnderThePlansName)
{
    PlanWindow& window = Open();
    window.StartFrom(Designed());
    QGridLayout* grid = nullptr;
    for (QGridLayout* candidate : window.findChildren<QGridLayout*>())
        if (candidate->indexOf(Field(0, "loan")->parentWidget()->parentWidget()) >= 0)
            grid = candidate;
    ASSERT_TRUE(grid);
    QSet<std::pair<int, int>> taken;
    for (int i = 0; i < grid->count(); ++i) {
        int row, column, rows, columns;
        grid->getItemPosition(i, &row, &column, &rows, &columns);
        for (int r = row; r < row + rows; ++r)
            for (int c = column; c < column + columns; ++c)
                EXPECT_FALSE(taken.contains({r, c})) << r << " " << c;
        for (int r = row; r < row + rows; ++r)
            for (int c = column; c < column + columns; ++c)
                taken.insert({r, c});
    }
    // What names no field stands under the plan's name, above its fields.
    Type(Field(0, "rate"), QString());
    const auto* sentences = window.findChild<QLabel*>(u"errorsA"_s);
    ASSERT_TRUE(sentences->isVisibleTo(&window));
    EXPECT_EQ(sentences->text(), u"金利を入れると計算します。"_s);
    EXPECT_LT(sentences->mapTo(&window, QPoint()).y(), Field(0, "loan")->mapTo(&window, QPoint()).y());
}

// A sentence stands under the row of the field it names, whole, in that
// plan's column; the field is marked and a screen reader hears the
// sentence with it. Both go when the field reads again.
TEST_F(Plans, ASentenceStandsUnderTheFieldItNamesWhichIsMarked)
{
    PlanWindow& window = Open();
    window.StartFrom(Designed());
    window.CopyA(1);
    QTest::mouseClick(window.findChildren<QPushButton*>(u"addRepayment"_s)[1], Qt::LeftButton);
    Type(Field(1, "afterPayment"), u"60"_s);
    Type(Field(1, "amount"), u"100万"_s);
    ASSERT_TRUE(window.outcome(1));
    const struct {
        const char* field;
        QString wrong;
        QString sentence;
    } cases[] = {
        {"loan", u"abc"_s, u"借入額は、「3500万」や「35,000,000」のように円で入れてください。"_s},
        {"bonusPart", u"9000000"_s, u"うちボーナス返済分は、0円から借入額の半分までで入れてください。"_s},
        {"months", u"12"_s, u"返済期間の月は、0から11までの整数で入れてください。"_s},
        {"firstPayment", u"2025/2/30"_s,
         u"初回返済日は、2025年2月30日という日がありません。あり得る日付で入れてください。"_s},
        {"firstPayment", u"2025/2"_s, u"初回返済日は、「2025/1/27」のように年/月/日で入れてください。"_s},
        {"rate", u"1.7.5"_s, u"金利は、「1.475」のように％で、小数第3位までで入れてください。"_s},
        {"other", u"-5"_s, u"その他の費用は、0円から999,999,999,999円までで入れてください。"_s},
        {"other", u"5円くらい"_s, u"その他の費用は、「3500万」や「35,000,000」のように円で入れてください。"_s},
        {"afterPayment", u"420"_s, u"繰上返済1は、第1回から第419回までの返済の後にしてください。"_s},
        {"amount", u"0"_s, u"繰上返済1の金額は、1円から999,999,999,999円までで入れてください。"_s},
    };
    // A line added to a shown window is shown by a posted call.
    const auto layOut = [] {
        QCoreApplication::processEvents();
        for (int round = 0; round < 10; ++round)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    };
    for (const auto& c : cases) {
        QLineEdit* field = Field(1, c.field);
        const QString right = field->text();
        Type(field, c.wrong);
        layOut();
        EXPECT_EQ(window.ErrorText(1), c.sentence) << c.field;
        EXPECT_TRUE(window.findChild<QLabel*>(u"errorsB"_s)->isHidden()) << c.field;
        QLabel* shown = nullptr;
        for (QLabel* label : window.findChildren<QLabel*>())
            if ((label->objectName() == u"message"_s || label->objectName() == u"note"_s) && label->isVisible())
                shown = label;
        ASSERT_TRUE(shown) << c.field;
        EXPECT_EQ(shown->text(), c.sentence) << c.field;
        EXPECT_TRUE(shown->parentWidget()->isAncestorOf(field)) << c.field;
        EXPECT_GE(shown->mapTo(&window, QPoint()).y(), field->mapTo(&window, QPoint(0, field->height())).y())
            << c.field;
        EXPECT_GE(shown->height(), shown->heightForWidth(shown->width())) << c.field;
        EXPECT_TRUE(field->property("wrong").toBool()) << c.field;
        EXPECT_TRUE(field->accessibleDescription().startsWith(c.sentence)) << c.field;
        const QColor plain = field->parentWidget()->palette().color(QPalette::Base);
        EXPECT_NE(field->palette().color(QPalette::Base), plain) << c.field;
        Type(field, right);
        layOut();
        EXPECT_TRUE(window.outcome(1)) << c.field;
        EXPECT_FALSE(shown->isVisible() && shown->text() == c.sentence) << c.field;
        EXPECT_FALSE(field->property("wrong").toBool()) << c.field;
        EXPECT_FALSE(field->accessibleDescription().contains(c.sentence)) << c.field;
        EXPECT_EQ(field->palette().color(QPalette::Base), plain) << c.field;
    }
    // What is still to be typed names no field and marks none.
    Type(Field(1, "rate"), QString());
    EXPECT_EQ(window.findChild<QLabel*>(u"errorsB"_s)->text(), u"金利を入れると計算します。"_s);
    EXPECT_FALSE(Field(1, "rate")->property("wrong").toBool());
}

// Closed scrolled down, the window reopens at the top of the plans.
TEST_F(Plans, ReopensAtTheTop)
{
    PlanWindow& window = Open();
    window.SetPlans({EveryChoice().front(), EveryChoice().back(), EveryChoice().front()});
    window.resize(1260, 500);
    QCoreApplication::processEvents();
    QScrollBar* bar = window.findChild<QScrollArea*>(u"scroll"_s)->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum());
    window.hide();
    window.show();
    EXPECT_EQ(bar->value(), 0);
}

// A screen reader hears a field's value, then its description: an example
// date there would sound like a second value. The example is the empty
// field's placeholder only.
TEST_F(Plans, NoDescriptionReadsAsAValue)
{
    PlanWindow& window = Open();
    PlanSet plans{EveryChoice().front(), EveryChoice().back(), std::nullopt};
    plans[1]->status = u"underway"_s;
    window.SetPlans(plans);
    static const QRegularExpression example(u"\\d{4}/\\d"_s);
    int dated = 0;
    for (const QLineEdit* field : window.findChildren<QLineEdit*>()) {
        EXPECT_FALSE(field->accessibleDescription().contains(example))
            << field->accessibleName().toStdString() << ": " << field->accessibleDescription().toStdString();
        dated += field->placeholderText().contains(example);
    }
    EXPECT_GE(dated, 4) << "the examples stand in the fields";
}

// At 96 dpi on a 1280×720 screen with a panel, three plans with rising
// rates and yearly repayments: every field within reach of the vertical
// scroll bar alone, and every figure and the chart in view without scrolling.
// The same with A a loan under way that B and C refinance.
TEST_F(Plans, ThreeRichPlansFitA1280By720Screen)
{
    PlanWindow& window = Open();
    window.StartFrom(Designed());
    const auto expectFits = [&](const char* what) {
        for (int round = 0; round < 10; ++round)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        SCOPED_TRACE(what);
        EXPECT_LE(window.width(), 1280);
        EXPECT_LE(window.height() + 32, 720 - 48);
        const auto* scroll = window.findChild<QScrollArea*>(u"scroll"_s);
        EXPECT_LE(scroll->widget()->minimumSizeHint().width(), scroll->viewport()->width());
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
        const QRect inView = window.rect();
        for (int plan = 0; plan < 3; ++plan)
            for (int row = FirstMonthly; row <= PaidBackMonth; ++row) {
                const auto* figure = window.findChild<QLabel*>(u"result%1%2"_s.arg(QChar(u'A' + plan)).arg(row));
                ASSERT_TRUE(figure);
                EXPECT_EQ(figure->isVisibleTo(&window), window.comparison().ShowsRow(row));
                if (!figure->isVisibleTo(&window))
                    continue;
                EXPECT_TRUE(inView.contains(QRect(figure->mapTo(&window, QPoint()), figure->size())))
                    << plan << " " << row;
            }
        const QWidget& chart = window.chart();
        EXPECT_TRUE(inView.contains(QRect(chart.mapTo(&window, QPoint()), chart.size())));
        EXPECT_GE(chart.width(), 400);
    };
    PlanSet plans = window.Plans();
    plans[0]->rateType = u"variable"_s;
    plans[0]->scenario = u"steps"_s;
    plans[0]->stepRise = u"0.25"_s;
    plans[0]->stepCap = u"4.125"_s;
    RepaymentTexts yearly;
    yearly.timing = u"every"_s;
    yearly.everyYears = u"1"_s;
    yearly.fromYear = u"1"_s;
    yearly.toYear = u"35"_s;
    yearly.amount = u"100000"_s;
    yearly.effect = u"lower"_s;
    plans[0]->repayments = {yearly, yearly};
    plans[1] = plans[2] = plans[0];
    window.SetPlans(plans);
    expectFits("three new loans");

    PlanSet refinancing = plans;
    refinancing[0]->status = u"underway"_s;
    refinancing[0]->underWay = {u"8,797,371"_s, u"128,424"_s, u"0"_s,    u"0"_s,      u"300"_s,
                                QString(),      QString(),    QString(), u"38,000"_s, u"3,300"_s,
                                QString(),      u"no"_s,      u"no"_s,   QString(),   u"2035/1"_s};
    refinancing[0]->firstPayment = u"2035/1/27"_s;
    window.SetPlans(refinancing);
    for (int plan = 1; plan < 3; ++plan) {
        window.RefinanceA(plan);
        PlanSet typed = window.Plans();
        typed[plan]->rate = u"1.9"_s;
        typed[plan]->fee = u"2.2"_s;
        typed[plan]->prepaymentFee = u"33,000"_s;
        typed[plan]->registration = u"150,000"_s;
        typed[plan]->repayments = {yearly};
        window.SetPlans(typed);
    }
    ASSERT_TRUE(window.outcome(1) && window.outcome(2));
    ASSERT_TRUE(window.findChild<QPushButton*>(u"refinanceAB"_s)->isVisibleTo(&window));
    expectFits("a loan under way, refinanced twice");
}

// Above the figures, which plan costs least and by how much, in words; with
// one plan left there is nothing to compare.
TEST_F(Plans, TheCheapestPlanIsSaidInWords)
{
    PlanWindow& window = Open();
    window.StartFrom(Designed());
    const auto* cheapest = window.findChild<QLabel*>(u"cheapest"_s);
    ASSERT_TRUE(cheapest);
    EXPECT_FALSE(cheapest->isVisibleTo(&window));
    window.CopyA(1);
    PlanSet plans = window.Plans();
    plans[1]->rate = u"2.75"_s;
    window.SetPlans(plans);
    ASSERT_TRUE(window.outcome(0) && window.outcome(1));
    const qint64 more = window.outcome(1)->allPaid - window.outcome(0)->allPaid;
    ASSERT_GT(more, 10'000);
    // 1.75 % against 2.75 % on 13,700,000円 over 35 years: some 270万円.
    EXPECT_EQ(cheapest->text(),
              u"総支払額がいちばん少ないのはプランAで、プランBより%1万%2円少なくなります。"_s.arg(more / 10'000)
                  .arg(QLocale(QLocale::Japanese).toString(more % 10'000)));
    EXPECT_TRUE(cheapest->isVisibleTo(&window));
    window.Empty(1);
    EXPECT_FALSE(cheapest->isVisibleTo(&window));
}

// A large last payment stands out, in bold; a plan without one shows なし
// in plain type.
TEST_F(Plans, ALargeLastPaymentStandsOut)
{
    PlanWindow& window = Open();
    PlanTexts spike = Designed();
    spike.rateType = u"variable"_s;
    spike.scenario = u"table"_s;
    spike.table = u"2年目 9"_s;
    spike.unpaidInterest = u"last"_s;
    window.SetPlans({Designed(), spike, std::nullopt});
    ASSERT_TRUE(window.outcome(0) && window.outcome(1));
    const auto* plain = window.findChild<QLabel*>(u"resultA%1"_s.arg(Lump));
    const auto* large = window.findChild<QLabel*>(u"resultB%1"_s.arg(Lump));
    EXPECT_EQ(plain->text(), u"なし"_s);
    EXPECT_FALSE(plain->font().bold());
    ASSERT_GT(window.outcome(1)->finalLump, window.outcome(1)->largestMonthly);
    EXPECT_EQ(large->text(), QLocale(QLocale::Japanese).toString(window.outcome(1)->finalLump) + u"円"_s);
    EXPECT_TRUE(large->font().bold());
    EXPECT_NE(large->palette().color(QPalette::WindowText), plain->palette().color(QPalette::WindowText));
    // Back to a plan without one: plain again.
    window.SetPlans({Designed(), Designed(), std::nullopt});
    EXPECT_FALSE(large->font().bold());
}

// 「N年目」 means the start of the year for a rate and its end for a
// repayment: each field says which, to the eye and to a screen reader.
TEST_F(Plans, EachYearFieldSaysWhichEndOfTheYearItMeans)
{
    PlanWindow& window = Open();
    window.StartFrom(Designed());
    QTest::mouseClick(window.findChild<QPushButton*>(u"addRepayment"_s), Qt::LeftButton);
    for (const char* name : {"stepFrom", "table"}) {
        EXPECT_TRUE(Field(0, name)->toolTip().contains(u"3年目なら第25回から"_s)) << name;
        EXPECT_EQ(Field(0, name)->accessibleDescription(), Field(0, name)->toolTip());
    }
    for (const char* name : {"fromYear", "toYear"}) {
        EXPECT_TRUE(Field(0, name)->toolTip().contains(u"5年目なら第60回の後"_s)) << name;
        EXPECT_EQ(Field(0, name)->accessibleDescription(), Field(0, name)->toolTip());
    }
}

// The columns stand still while sentences come and go: plan C's fields do
// not move as plan B's messages change.
TEST_F(Plans, TheColumnsStandStillAsMessagesComeAndGo)
{
    PlanWindow& window = Open();
    window.StartFrom(Designed());
    window.CopyA(1);
    window.CopyA(2);
    const auto where = [&] {
        for (int round = 0; round < 10; ++round)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return Field(2, "loan")->mapTo(&window, QPoint()).x();
    };
    const int still = where();
    const char* typed[][2] = {{"loan", "x"},  {"loan", "13700000"}, {"rate", ""},
                              {"years", "0"}, {"rate", "1.75"},     {"years", "35"}};
    for (const auto& [name, text] : typed) {
        Type(Field(1, name), QString::fromUtf8(text));
        EXPECT_EQ(where(), still) << name << " " << text;
    }
    EXPECT_TRUE(window.outcome(1));
}

// A field shows where the plan reads it and nowhere else, under every way
// of setting its choices: the window and the reader ask the one table.
TEST_F(Plans, AFieldShowsWhereThePlanReadsItAndOnlyThere)
{
    PlanWindow& window = Open();
    const auto widget = [&](const char* name) {
        for (QWidget* candidate : window.findChildren<QWidget*>(QString::fromLatin1(name)))
            if (candidate->accessibleName().startsWith(u"プランA "_s))
                return candidate;
        return static_cast<QWidget*>(nullptr);
    };
    int shown = 0, hidden = 0;
    for (const QString& status : {u"new"_s, u"underway"_s})
        for (const QString& method : {u"instalments"_s, u"principal"_s})
            for (const QString& type : {u"fixed"_s, u"period"_s, u"variable"_s})
                for (const QString& scenario : {u"unchanged"_s, u"steps"_s, u"table"_s})
                    for (const QString& rule : {u"on"_s, u"off"_s})
                        for (const QString& fee : {u"percent"_s, u"yen"_s}) {
                            PlanTexts texts = Designed();
                            texts.status = status;
                            texts.method = method;
                            texts.rateType = type;
                            texts.scenario = scenario;
                            texts.fiveYearRule = rule;
                            texts.feeKind = fee;
                            window.SetPlanA(texts);
                            const PlanChoices choices = ChoicesOf(texts);
                            for (const PlanFieldRow& row : PlanFields()) {
                                QWidget* field = widget(row.info.key);
                                ASSERT_TRUE(field) << row.info.key;
                                EXPECT_EQ(field->isVisibleTo(&window), IsUsed(row.info, choices))
                                    << row.info.key << " " << status.toStdString() << " " << type.toStdString() << " "
                                    << scenario.toStdString() << " " << method.toStdString() << " "
                                    << rule.toStdString();
                                (IsUsed(row.info, choices) ? shown : hidden)++;
                            }
                        }
    EXPECT_GT(shown, 1000);
    EXPECT_GT(hidden, 1000);
}

// A row that no plan uses shows no label either, and takes no room; it
// comes back with the first plan that uses it.
TEST_F(Plans, ARowNoPlanUsesTakesNoRoom)
{
    PlanWindow& window = Open();
    window.StartFrom(Designed());
    const auto label = [&](const QString& text) {
        for (QLabel* candidate : window.findChildren<QLabel*>())
            if (candidate->text() == text)
                return candidate;
        return static_cast<QLabel*>(nullptr);
    };
    ASSERT_TRUE(label(u"固定期間"_s));
    for (const QString& row : {u"固定期間"_s, u"変動の見通し"_s, u"金利の変わり方"_s, u"未払利息の返し方"_s})
        EXPECT_FALSE(label(row)->isVisibleTo(&window)) << row.toStdString();
    EXPECT_TRUE(label(u"金利"_s)->isVisibleTo(&window));
    window.CopyA(2);
    PlanSet plans = window.Plans();
    plans[2]->rateType = u"period"_s;
    window.SetPlans(plans);
    EXPECT_TRUE(label(u"固定期間"_s)->isVisibleTo(&window));
    EXPECT_FALSE(label(u"変動の見通し"_s)->isVisibleTo(&window));
    window.Empty(2);
    EXPECT_FALSE(label(u"固定期間"_s)->isVisibleTo(&window));
}

// A row added to the plans' fields takes the next grid row, labelled from
// the first plan, and what follows the fields moves below it.
TEST(PlanGrid, ANewInputRowMovesWhatFollowsBelowIt)
{
    QWidget host;
    auto* grid = new QGridLayout(&host);
    QList<QList<InputRow>> columns;
    // Plan C without the new row: its label still comes from A.
    for (const QString& name : {u"A"_s, u"B"_s, u"C"_s}) {
        columns << (new PlanInputs(name, &host))->Rows();
        if (name != u"C"_s)
            columns.back() << InputRow{u"新しい行"_s, new QLineEdit};
    }
    const qsizetype added = columns[0].size();
    const int below = AddInputColumns(*grid, columns);
    EXPECT_EQ(below, added + 1);
    const auto at = [&](int row, int column) {
        QLayoutItem* item = grid->itemAtPosition(row, column);
        return item ? item->widget() : nullptr;
    };
    EXPECT_EQ(qobject_cast<QLabel*>(at(int(added), 0))->text(), u"新しい行"_s);
    EXPECT_EQ(qobject_cast<QLabel*>(at(1, 0))->text(), u"プランの種類"_s);
    for (int plan = 0; plan < 2; ++plan)
        EXPECT_EQ(at(int(added), plan + 1), columns[plan].back().fields) << plan;
    EXPECT_EQ(at(int(added), 3), nullptr);
    EXPECT_EQ(at(below, 0), nullptr);
}

// A save that fails is said in a dialog, as in every window, and changes
// nothing; the notice line keeps to what was done.
TEST_F(Plans, AFailedSaveIsSaidInADialogAndLeavesNothingBehind)
{
    PlanWindow& window = Open();
    window.StartFrom(Designed());
    const QString missing = folder.filePath(u"missing/x"_s);
    for (const char* button : {"save", "pdf", "csvA"}) {
        SCOPED_TRACE(button);
        answered = missing;
        const QStringList shown = ModalsDuring(
            [&] { QTest::mouseClick(window.findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton); });
        EXPECT_EQ(shown,
                  QStringList{u"%1 に保存できませんでした。保存先のフォルダーがありません。"_s.arg(
                      QDir::toNativeSeparators(missing))});
        EXPECT_FALSE(QFile::exists(missing));
        EXPECT_FALSE(Notice().contains(u"保存しました"_s)) << Notice().toStdString();
    }
}

} // namespace

namespace {

// The words on a field's line next to it, before it and after it, as its
// line lays them out.
std::pair<QString, QString> WordsBeside(const QWidget& window, const QLineEdit& field)
{
    const QLayout* line = field.parentWidget()->layout();
    const int at = line ? line->indexOf(&field) : -1;
    // The next widget shown that way, past the gaps between them.
    const auto words = [&](int index, int step) {
        while (index >= 0 && index < line->count()
               && !(line->itemAt(index)->widget() && line->itemAt(index)->widget()->isVisibleTo(&window)))
            index += step;
        const QLayoutItem* item = index >= 0 ? line->itemAt(index) : nullptr;
        const auto* label = item ? qobject_cast<const QLabel*>(item->widget()) : nullptr;
        return label ? label->text() : QString();
    };
    EXPECT_GE(at, 0) << field.objectName().toStdString();
    return at < 0 ? std::pair<QString, QString>{} : std::pair{words(at - 1, -1), words(at + 1, 1)};
}

// What stands in and beside each field as a user reads it: the example in
// it while it is empty, the words before it and its unit after it; the
// words follow the choices, 元金均等 asking for the principal and 元利均等
// for the instalment again.
TEST_F(Plans, EachFieldShowsItsExampleAndItsWords)
{
    struct Seen {
        const char* key;
        QString example;
        QString before;
        QString after;
    };
    struct State {
        const char* name;
        std::function<void(PlanTexts&)> make;
        QList<Seen> fields;
    };
    const auto underWay = [](PlanTexts& t, const QString& method, const QString& rateType) {
        t.status = u"underway"_s;
        t.method = method;
        t.rateType = rateType;
    };
    const State states[] = {
        {"新規・元利均等・固定期間選択",
         [](PlanTexts& t) { t.rateType = u"period"_s; },
         {{"loan", {}, {}, u"円"_s},
          {"bonusPart", {}, {}, u"円"_s},
          {"years", {}, {}, u"年"_s},
          {"months", {}, u"年"_s, u"ヶ月"_s},
          {"rate", {}, {}, u"％"_s},
          {"fixedYears", {}, {}, u"年、その後"_s},
          {"afterRate", {}, u"年、その後"_s, u"％"_s},
          {"fee", {}, {}, u"％"_s},
          {"guarantee", {}, {}, u"円"_s},
          {"other", {}, {}, u"円"_s},
          {"registration", {}, {}, u"円"_s},
          {"stamp", {}, {}, u"円"_s}}},
        {"新規・事務手数料を円で", [](PlanTexts& t) { t.feeKind = u"yen"_s; }, {{"fee", {}, {}, u"円"_s}}},
        {"新規・初回返済日なし",
         [](PlanTexts& t) { t.firstPayment.clear(); },
         {{"firstPayment", u"2025/1/27"_s, {}, {}}}},
        {"返済中・元金均等",
         [&](PlanTexts& t) { underWay(t, u"principal"_s, u"fixed"_s); },
         {{"monthlyBalance", {}, u"毎月返済分"_s, u"円"_s},
          {"bonusBalance", {}, u"ボーナス返済分"_s, u"円"_s},
          {"paymentDay", u"27"_s, u"毎月"_s, u"日"_s},
          {"paymentsLeft", {}, {}, u"回、または最終"_s},
          {"lastMonth", u"2059/12"_s, u"回、または最終"_s, {}},
          {"monthlyInstalment", {}, u"毎月の元金"_s, u"円"_s},
          {"bonusInstalment", {}, u"ボーナス時の元金"_s, u"円"_s}}},
        {"返済中・元利均等・変動・5年ルール",
         [&](PlanTexts& t) {
             underWay(t, u"instalments"_s, u"variable"_s);
             t.scenario = u"table"_s;
         },
         {{"monthlyInstalment", {}, u"毎月"_s, u"円"_s},
          {"bonusInstalment", {}, u"ボーナス時"_s, u"円"_s},
          {"table", u"6年目 1.5、11年目 2"_s, {}, {}},
          {"nextReview", u"2025/1"_s, {}, {}}}},
        {"返済中・次回返済日なし・固定期間選択",
         [&](PlanTexts& t) {
             underWay(t, u"instalments"_s, u"period"_s);
             t.firstPayment.clear();
         },
         {{"nextPayment", u"2035/1/27"_s, {}, u"毎月"_s},
          {"fixedEnd", u"2030/3"_s, {}, u"まで、その後"_s},
          {"afterRate", {}, u"まで、その後"_s, u"％"_s},
          {"workedRate", u"1.75"_s, {}, u"％"_s}}},
    };
    PlanWindow& window = Open();
    for (const State& state : states) {
        SCOPED_TRACE(state.name);
        PlanTexts texts = Designed();
        state.make(texts);
        window.SetPlanA(texts);
        for (const Seen& seen : state.fields) {
            QLineEdit* field = Field(0, seen.key);
            ASSERT_TRUE(field);
            ASSERT_TRUE(field->isVisibleTo(&window)) << seen.key;
            EXPECT_EQ(field->placeholderText(), seen.example) << seen.key;
            const auto [before, after] = WordsBeside(window, *field);
            EXPECT_EQ(before, seen.before) << seen.key;
            EXPECT_EQ(after, seen.after) << seen.key;
        }
    }
    // A 繰上返済 line in a month: its month and its amount by example.
    window.SetPlanA(Designed());
    for (QPushButton* add : window.findChildren<QPushButton*>(u"addRepayment"_s))
        if (add->isVisibleTo(&window))
            QTest::mouseClick(add, Qt::LeftButton);
    QCoreApplication::processEvents(); // a layout shows what it was given on the next turn
    QComboBox* timing = nullptr;
    for (QComboBox* choice : window.findChildren<QComboBox*>(u"timing"_s))
        if (choice->accessibleName().startsWith(u"プランA "_s))
            timing = choice;
    ASSERT_TRUE(timing);
    timing->setCurrentIndex(timing->findData(u"month"_s));
    EXPECT_EQ(Field(0, "month")->placeholderText(), u"2030/6"_s);
    EXPECT_EQ(Field(0, "amount")->placeholderText(), u"100万"_s);
    EXPECT_EQ(WordsBeside(window, *Field(0, "amount")).second, u"円"_s);
}

} // namespace

namespace {

// 返済予定表… shows the plan by year too, in a tab Alt+2 reaches: each
// year's payments, interest and end balance, and with 住宅ローン控除 its
// columns; the figures and the sentence say the deduction's sum and row.
TEST_F(Plans, TheScheduleShowsEachYearAndItsDeduction)
{
    PlanWindow& window = Open();
    PlanTexts a = Designed();
    a.deduction.use = u"on"_s;
    a.deduction.kind = u"zeh"_s;
    a.deduction.taxableIncome = u"300万"_s;
    window.StartFrom(a);
    const PlanOutcome& outcome = *window.outcome(0);
    ASSERT_TRUE(outcome.deduction);
    EXPECT_EQ(window.ResultText(0, Deducted), YenText(outcome.deducted));
    EXPECT_EQ(window.ResultText(0, AfterDeduction), YenText(outcome.allPaid - outcome.deducted));
    EXPECT_TRUE(window.findChild<QLabel*>(u"resultA%1"_s.arg(int(Deducted)))->isVisibleTo(&window));
    QTest::mouseClick(window.findChild<QPushButton*>(u"scheduleA"_s), Qt::LeftButton);
    PlanScheduleWindow* schedule = window.scheduleWindow();
    ASSERT_TRUE(schedule);
    QTableWidget& years = schedule->years();
    const QList<PlanYear> expected = PlanYears(outcome);
    ASSERT_EQ(years.rowCount(), expected.size());
    ASSERT_EQ(years.columnCount(), 8);
    EXPECT_EQ(years.horizontalHeaderItem(5)->text(), u"控除額"_s);
    for (int r = 0; r < years.rowCount(); ++r) {
        const QStringList texts = PlanYearTexts(outcome, expected[r]);
        for (int c = 0; c < years.columnCount(); ++c)
            EXPECT_EQ(years.item(r, c)->text(), texts[c]) << r << " " << c;
    }
    // Shown in a window as narrow as it goes, each column holds its widest
    // text whole, as the table measures it.
    schedule->tabs().setCurrentWidget(&years);
    schedule->resize(schedule->minimumSizeHint().width(), schedule->height());
    schedule->layout()->activate();
    QStyleOptionViewItem cell;
    cell.initFrom(years.viewport());
    cell.font = years.font();
    cell.fontMetrics = years.fontMetrics();
    for (int c = 0; c < years.columnCount(); ++c) {
        int widest = 0;
        for (int r = 0; r < years.rowCount(); ++r)
            widest = std::max(widest, years.itemDelegate()->sizeHint(cell, years.model()->index(r, c)).width());
        EXPECT_GE(years.columnWidth(c), widest) << years.horizontalHeaderItem(c)->text().toStdString();
    }
    // On paper, after the plan's schedule: its years, as the tab shows them.
    answered = folder.filePath(u"years.pdf"_s);
    QTest::mouseClick(window.findChild<QPushButton*>(u"pdf"_s), Qt::LeftButton);
    const QList<QList<QStringList>> pages = ReadPages(answered);
    QList<QStringList> printed;
    bool heading = false;
    for (const QList<QStringList>& page : pages)
        if (page.front() == QStringList{u"プランAの年ごとの返済"_s}) {
            heading = true;
            for (const QStringList& line : page)
                if (line.front().endsWith(u'年') && line.front().front().isDigit())
                    printed << line;
        }
    EXPECT_TRUE(heading);
    ASSERT_EQ(printed.size(), expected.size());
    for (qsizetype r = 0; r < expected.size(); ++r)
        EXPECT_EQ(printed[r], PlanYearTexts(outcome, expected[r]).replaceInStrings(u"―"_s, u"—"_s)) << r;
    // Saved as a file from the schedule's window, as the tab shows it.
    answered = folder.filePath(u"years.csv"_s);
    QTest::mouseClick(schedule->findChild<QPushButton*>(u"saveYears"_s), Qt::LeftButton);
    EXPECT_EQ(ReadFile(answered), *PlanYearsCsvBytes(outcome));
    EXPECT_EQ(Notice(), u"プランAの年ごとの返済を %1 に保存しました。"_s.arg(QDir::toNativeSeparators(answered)));
    // Without the deduction, the year's own four columns.
    window.SetPlanA(Designed());
    QTest::mouseClick(window.findChild<QPushButton*>(u"scheduleA"_s), Qt::LeftButton);
    EXPECT_EQ(schedule->years().columnCount(), 4);
    EXPECT_FALSE(window.findChild<QLabel*>(u"resultA%1"_s.arg(int(Deducted)))->isVisibleTo(&window));
}

} // namespace
