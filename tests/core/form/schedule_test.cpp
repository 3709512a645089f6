/*
 * Drives the schedule command against an in-memory form and a temporary folder, then checks the
 * view text, the balance and date left in the form's values, and whether hensai.csv was written.
 * The fixture tests type a loan, set a first payment date where it matters, run the command and
 * split the view into rows. Inputs that a test does not type keep the store's designed initial
 * texts. The last test stands outside the fixture and checks which fields a command reports as
 * changed.
 */
#include "calculation.h"
#include "fieldnames.h"
#include "loan.h"
#include "memoryfieldstore.h"
#include "messages.h"
#include "schedulecommand.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace {

using namespace Field;
using namespace Qt::StringLiterals;

const QString Header = u"返済年月日\t返済金額\t元金返済額\t利息額\t返済後残高\t\r\n"
                       u"----------\t--------\t----------\t------\t----------\r\n"_s;

class Schedule : public ::testing::Test {
protected:
    void Type(const QString& rate, const QString& years, const QString& months, const QString& loan,
              const QString& bonusPart)
    {
        TypeLoan(form, {rate, years, months, loan, bonusPart});
    }
    void FirstPayment(const QString& year, const QString& month, const QString& day)
    {
        form.setText(Text9, year);
        form.setText(Text10, month);
        form.setText(Text11, day);
    }
    void Run() { ShowSchedule(form, {directory.path()}); }
    QString View() const { return form.text(hensaihyo); }
    // Thirteen rows split into 16 pieces: the empty one after the last CR LF is taken off, then
    // the two header lines are skipped. The checks are EXPECTs because gtest's ASSERT macros work
    // only in functions returning void.
    QStringList Rows() const
    {
        QStringList lines = View().split(u"\r\n"_s);
        EXPECT_TRUE(View().startsWith(Header));
        EXPECT_EQ(lines.takeLast(), QString()); // every line ends with CR LF
        return lines.mid(2);
    }
    QStringList Dates() const
    {
        QStringList dates;
        for (const QString& row : Rows())
            dates.append(row.section(u'\t', 0, 0));
        return dates;
    }
    bool FileWritten() const { return QFile::exists(directory.filePath(u"hensai.csv"_s)); }

    MemoryFieldStore form;
    QTemporaryDir directory;
};

TEST_F(Schedule, WorkedExampleRowByRow)
{
    // One percent a month: 120 bears 1.2, cut to 1, so 9 of the instalment of 10 repay principal.
    // From 93 down the interest is below 1 and counts as 0. The truncated instalment leaves 3
    // after twelve rows, hence a thirteenth.
    Type(u"12"_s, u"1"_s, u"0"_s, u"120"_s, u"0"_s);
    FirstPayment(u"2007"_s, u"7"_s, u"28"_s);
    Run();
    const QStringList expected = {
        u"2007/07/28\t10\t\t9\t\t1\t111"_s, u"2007/08/28\t10\t\t9\t\t1\t102"_s, u"2007/09/28\t10\t\t9\t\t1\t93"_s,
        u"2007/10/28\t10\t\t10\t\t0\t83"_s, u"2007/11/28\t10\t\t10\t\t0\t73"_s, u"2007/12/28\t10\t\t10\t\t0\t63"_s,
        u"2008/01/28\t10\t\t10\t\t0\t53"_s, u"2008/02/28\t10\t\t10\t\t0\t43"_s, u"2008/03/28\t10\t\t10\t\t0\t33"_s,
        u"2008/04/28\t10\t\t10\t\t0\t23"_s, u"2008/05/28\t10\t\t10\t\t0\t13"_s, u"2008/06/28\t10\t\t10\t\t0\t3"_s,
        u"2008/07/28\t3\t\t3\t\t0\t0"_s,
    };
    EXPECT_EQ(Rows(), expected);
    EXPECT_EQ(form.values().balance.value(), 0);
    // The date also moves on after the last row, so it ends one month past it.
    EXPECT_EQ(form.values().paymentDate, std::chrono::year(2008) / 8 / 28);
    EXPECT_TRUE(FileWritten());
}

TEST_F(Schedule, FinalFirstRowChargesNoInterest)
{
    // The instalment is 101.25, cut to 101. The balance of 100 is already below it, so the first
    // row is the final one and has no earlier interest to take half of.
    Type(u"15"_s, u"0"_s, u"1"_s, u"100"_s, u"0"_s);
    Run();
    EXPECT_EQ(form.text(Text2), u"101"_s);
    EXPECT_EQ(Rows(), QStringList{u"2007/01/28\t100\t\t100\t\t0\t0"_s});
}

// The final row comes only when the balance left is below the instalment: a
// balance equal to it is paid as an ordinary row with its own interest.
TEST_F(Schedule, TheFinalRowComesOnlyBelowTheInstalment)
{
    struct Case {
        const char* name;
        QString months, loan;
        QStringList rows;
    };
    // At 10 percent a month, 501 over 2.1 months gives an instalment of 276 and leaves 275, so the
    // final row pays 275 plus half of 50, which is 300. With 502 exactly 276 is left: an ordinary
    // row charges 27 and leaves 27, and the final row adds 13, half of 27 cut down, to make 40.
    const Case cases[] = {
        {"one yen below: final row",
         u"2.1"_s,
         u"501"_s,
         {u"2007/01/28\t276\t\t226\t\t50\t275"_s, u"2007/02/28\t300\t\t275\t\t25\t0"_s}},
        {"equal: ordinary row",
         u"2.1"_s,
         u"502"_s,
         {u"2007/01/28\t276\t\t226\t\t50\t276"_s, u"2007/02/28\t276\t\t249\t\t27\t27"_s,
          u"2007/03/28\t40\t\t27\t\t13\t0"_s}},
        {"one yen above: ordinary row",
         u"3.1"_s,
         u"501"_s,
         {u"2007/01/28\t195\t\t145\t\t50\t356"_s, u"2007/02/28\t195\t\t160\t\t35\t196"_s,
          u"2007/03/28\t195\t\t176\t\t19\t20"_s, u"2007/04/28\t29\t\t20\t\t9\t0"_s}},
    };
    // The form is reused, so a run has to start again from the typed date and loan, not from the
    // values the previous run left.
    for (const Case& c : cases) {
        Type(u"120"_s, u"0"_s, c.months, c.loan, u"0"_s);
        Run();
        EXPECT_EQ(Rows(), c.rows) << c.name;
    }
}

TEST_F(Schedule, NoLoanGivesTheHeaderOnly)
{
    // A loan of 0 is no error: there is nothing to repay, yet the file is still saved.
    Type(u"1.75"_s, u"35"_s, u"0"_s, u"0"_s, u"0"_s);
    Run();
    EXPECT_EQ(View(), Header);
    EXPECT_TRUE(FileWritten());
}

TEST_F(Schedule, BonusInJuneAndDecemberThenBackToTheMonthlyInstalment)
{
    Run(); // the designed initial texts: monthly 43007, bonus 3833
    const QStringList rows = Rows();
    // 35 years make 420 instalments; truncating them leaves 656 yen over, which takes one more
    // row.
    ASSERT_EQ(rows.size(), 421);
    // Index 0 is January 2007, so index 5 is June and index 11 December, where 43007 plus 3833
    // makes 46840.
    EXPECT_EQ(rows[4], u"2007/05/28\t43007\t\t23163\t\t19844\t13584522"_s);
    EXPECT_EQ(rows[5], u"2007/06/28\t46840\t\t27030\t\t19810\t13557492"_s);
    EXPECT_EQ(rows[6], u"2007/07/28\t43007\t\t23236\t\t19771\t13534256"_s);
    EXPECT_EQ(rows[11], u"2007/12/28\t46840\t\t27239\t\t19601\t13413733"_s);
    EXPECT_EQ(rows[12], u"2008/01/28\t43007\t\t23446\t\t19561\t13390287"_s);
    // The final row pays the rest plus half of the previous interest.
    EXPECT_EQ(rows[419], u"2041/12/28\t46840\t\t46771\t\t69\t656"_s);
    EXPECT_EQ(rows[420], u"2042/01/28\t690\t\t656\t\t34\t0"_s);
}

// Each date is counted from the row before, not from the typed day: 31 January gives 28 February,
// and March then starts from 28.
TEST_F(Schedule, AFirstPaymentOnThe31stMovesToTheShortDayAndStays)
{
    Type(u"0"_s, u"0"_s, u"4"_s, u"40"_s, u"0"_s);
    FirstPayment(u"2007"_s, u"1"_s, u"31"_s);
    Run();
    EXPECT_EQ(Dates(), (QStringList{u"2007/01/31"_s, u"2007/02/28"_s, u"2007/03/28"_s, u"2007/04/28"_s}));
}

TEST_F(Schedule, ALoanThatNeverAmortisesStopsAfter1000Rows)
{
    // The instalment of 8341 repays only the half not covered by bonuses, while a month's interest
    // on the whole loan is 16666. Principal is therefore -8325 and the balance grows, so only the
    // row limit ends the schedule.
    Type(u"20"_s, u"35"_s, u"0"_s, u"1000000"_s, u"500000"_s);
    Run();
    const QStringList rows = Rows();
    ASSERT_EQ(rows.size(), MaxScheduleRows);
    EXPECT_TRUE(rows.first().startsWith(u"2007/01/28\t8341\t\t-8325\t\t16666\t1008325"_s))
        << rows.first().toStdString();
    EXPECT_GT(form.values().balance.value(), 1000000);
}

// The date stops at December 9999 but the rows go on until the balance is 0, here 30 in three
// payments of 10.
TEST_F(Schedule, ADateThatCannotMoveFurtherRepeats)
{
    Type(u"0"_s, u"0"_s, u"3"_s, u"30"_s, u"0"_s);
    FirstPayment(u"9999"_s, u"11"_s, u"28"_s);
    Run();
    EXPECT_EQ(Dates(), (QStringList{u"9999/11/28"_s, u"9999/12/28"_s, u"9999/12/28"_s}));
    EXPECT_TRUE(FileWritten());
}

TEST_F(Schedule, EarlyExitsShowTheirMessageAndWriteNoFile)
{
    struct Case {
        QString name, rate, year, month, day, bonusPart, view;
    };
    // Each case spoils one input. 40000 is above 32767, the largest signed 16-bit value, and
    // 6850001 is one yen more than half of the designed loan of 13700000.
    const Case cases[] = {
        {u"calculation fails"_s, u"x"_s, u"2007"_s, u"1"_s, u"28"_s, u"200000"_s, Message::ErrorLine},
        {u"empty day"_s, u"1.75"_s, u"2007"_s, u"1"_s, u""_s, u"200000"_s, Message::ErrorLine},
        {u"month 13"_s, u"1.75"_s, u"2007"_s, u"13"_s, u"28"_s, u"200000"_s, Message::ErrorLine},
        {u"day 0"_s, u"1.75"_s, u"2007"_s, u"1"_s, u"0"_s, u"200000"_s, Message::ErrorLine},
        {u"year not a number"_s, u"1.75"_s, u"二千七"_s, u"1"_s, u"28"_s, u"200000"_s, Message::ErrorLine},
        {u"year beyond 16 bits"_s, u"1.75"_s, u"40000"_s, u"1"_s, u"28"_s, u"200000"_s, Message::ErrorLine},
        {u"30 February"_s, u"1.75"_s, u"2007"_s, u"2"_s, u"30"_s, u"200000"_s, Message::ErrorLine},
        {u"bonus above half"_s, u"1.75"_s, u"2007"_s, u"1"_s, u"28"_s, u"6850001"_s, Message::BonusLimit},
    };
    for (const Case& c : cases) {
        // A new form per case, because the last view and the last good rate would otherwise carry
        // over.
        MemoryFieldStore fresh;
        form = fresh;
        form.setText(Text1_1, c.rate);
        form.setText(Text7, c.bonusPart);
        FirstPayment(c.year, c.month, c.day);
        Run();
        EXPECT_EQ(View(), c.view) << c.name.toStdString();
        EXPECT_FALSE(FileWritten()) << c.name.toStdString();
    }
}

TEST_F(Schedule, ADateErrorStillShowsTheCalculation)
{
    // The calculation runs before the date is read, so its results stay in their fields although
    // the view shows only the error.
    FirstPayment(u"2007"_s, u"1"_s, QString());
    Run();
    EXPECT_EQ(form.text(Text2), u"43007"_s);
    EXPECT_EQ(View(), Message::ErrorLine);
}

TEST_F(Schedule, AFileThatCannotBeWrittenIsReportedAboveTheSchedule)
{
    ASSERT_TRUE(QDir(directory.path()).mkdir(u"hensai.csv"_s)); // a folder where the file should go
    Type(u"15"_s, u"0"_s, u"1"_s, u"100"_s, u"0"_s);
    Run();
    EXPECT_EQ(View(), Message::SaveFailed + Header + u"2007/01/28\t100\t\t100\t\t0\t0\r\n"_s);
    EXPECT_TRUE(QFileInfo(directory.filePath(u"hensai.csv"_s)).isDir());
    EXPECT_EQ(QDir(directory.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{u"hensai.csv"_s}); // no temporary file left behind
}

} // namespace

namespace {

// A window shows what a command changed, each field once: the commands write
// their results and the view, and never an input.
TEST(CommandChanges, AreTheResultsAndTheViewOnly)
{
    QTemporaryDir directory;
    // The lists are compared in order, results before the view. Calculate writes Text2 and Text4
    // twice, before and after truncation, yet each may stand here only once.
    const QStringList results = {Text2, Text4, Text6_1, Text8, hensaihyo};
    const std::pair<const char*, std::function<void(FieldStore&)>> commands[] = {
        {"計算", [](FieldStore& form) { Calculate(form); }},
        {"返済票表示→", [&](FieldStore& form) { ShowSchedule(form, {directory.path()}); }},
    };
    for (const auto& [name, command] : commands) {
        MemoryFieldStore form;
        form.forgetChanges(); // nothing was typed
        command(form);
        EXPECT_EQ(form.changedFields(), results) << name;
        form.forgetChanges();
        EXPECT_TRUE(form.changedFields().isEmpty()) << name;
    }
}

} // namespace
