// A completed schedule as the printout and the chart take it: the rows
// exactly as the view shows them, their dates and bonus months, the sums,
// the terms the fields held, each year of the loan, and the amounts as a
// Japanese reader reads them.
#include "completedschedule.h"
#include "fieldnames.h"
#include "loan.h"
#include "loanyears.h"
#include "memoryfieldstore.h"
#include "messages.h"
#include "qstringprinter.h"
#include "schedule.h"
#include "yen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace Field;
using namespace Qt::StringLiterals;

// The view's rows, each its five texts, read plainly from the text.
QList<QStringList> ViewRows(const QString& scheduleText)
{
    // The first two non-empty lines are the headings, so mid(2) starts at the first payment.
    // Skipping empty parts makes a doubled tab count as one separator, which keeps the column
    // indexes 0 to 4 steady.
    QList<QStringList> rows;
    for (const QString& line : scheduleText.split(Message::CrLf, Qt::SkipEmptyParts).mid(2))
        rows.append(line.split(u'\t', Qt::SkipEmptyParts));
    return rows;
}

// The schedule must have been read from this same text, because the tests compare the two row by
// row.
struct Made {
    QString text;
    CompletedSchedule schedule;
};

// One form serves both calls, so the schedule is completed from the fields its text was made from.
// value() throws on an empty optional, so a loan that gives no schedule fails the test at once.
Made Make(const Loan& loan)
{
    MemoryFieldStore form = FormWith(loan);
    const QString text = MakeSchedule(form).value().text();
    return {text, CompleteSchedule(form, text).value()};
}

// The text of the view is the reference here: the sums are added up from its columns, not from the
// rows under test.
TEST(CompletedSchedule, HoldsTheViewsRowsNumberedDatedAndSummed)
{
    for (const Loan& loan : {DesignedLoan, ThousandRowLoan}) {
        const Made made = Make(loan);
        const QList<QStringList> view = ViewRows(made.text);
        // Stops the test on a mismatch, since the loop indexes both lists by the view's size.
        ASSERT_EQ(made.schedule.rows.size(), view.size());
        double payment = 0, principal = 0, interest = 0;
        for (qsizetype i = 0; i < view.size(); ++i) {
            const ScheduleRow& row = made.schedule.rows[i];
            SCOPED_TRACE(i + 1);
            EXPECT_EQ(row.number, i + 1);
            EXPECT_EQ(row.dateText, view[i][0]);
            // The numbers are written back as whole yen and compared as text, so a row holding an
            // unrounded amount that prints the same would still pass here; the exact check is on
            // the totals below.
            EXPECT_EQ(QString::number(row.payment.value(), 'f', 0), view[i][1]);
            EXPECT_EQ(QString::number(row.principal.value(), 'f', 0), view[i][2]);
            EXPECT_EQ(QString::number(row.interest.value(), 'f', 0), view[i][3]);
            EXPECT_EQ(QString::number(row.balance.value(), 'f', 0), view[i][4]);
            // The first payment, 2007-01-28, and a month more for each row.
            const int months = 2007 * 12 + i;
            // months counts from January of year 0, with January as 0. Row index 5 gives 24084 + 5
            // = 24089, so year 2007 and month 5 + 1 = 6, a bonus month; index 12 gives 24096,
            // which is January 2008.
            EXPECT_EQ(int(row.date.year()), months / 12);
            EXPECT_EQ(unsigned(row.date.month()), unsigned(months % 12 + 1));
            EXPECT_EQ(unsigned(row.date.day()), 28u);
            EXPECT_EQ(row.bonusMonth, months % 12 + 1 == 6 || months % 12 + 1 == 12);
            payment += view[i][1].toDouble();
            principal += view[i][2].toDouble();
            interest += view[i][3].toDouble();
        }
        // Exact comparison works because whole numbers add without rounding in a double up to
        // 2^53.
        EXPECT_EQ(made.schedule.totals.payment, payment);
        EXPECT_EQ(made.schedule.totals.principal, principal);
        EXPECT_EQ(made.schedule.totals.interest, interest);
    }
}

TEST(CompletedSchedule, TheViewsMessagesAreNoRows)
{
    const Made made = Make(DesignedLoan);
    MemoryFieldStore form = FormWith(DesignedLoan);
    // The returned text is not needed; the call brings this form to the same state as the one
    // inside Make.
    MakeSchedule(form);
    // Each message is put in front of the schedule text, and must change neither the number of
    // rows nor the first date.
    for (const QString& message : {Message::SavedIn(u"~/ドキュメント"_s), Message::SaveFailed}) {
        const std::optional<CompletedSchedule> withMessage = CompleteSchedule(form, message + made.text);
        ASSERT_TRUE(withMessage);
        EXPECT_EQ(withMessage->rows.size(), made.schedule.rows.size());
        EXPECT_EQ(withMessage->rows.first().dateText, made.schedule.rows.first().dateText);
    }
    EXPECT_FALSE(CompleteSchedule(form, Message::ErrorLine)) << "no headings, no schedule";
    // A loan of 0 has a schedule of its headings alone: printed, with totals of 0.
    MemoryFieldStore nothingLent = FormWith({u"1.75"_s, u"35"_s, u"0"_s, u"0"_s, u"0"_s});
    const std::optional<CompletedSchedule> empty =
        CompleteSchedule(nothingLent, MakeSchedule(nothingLent).value().text());
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->rows.isEmpty());
    EXPECT_EQ(empty->totals.payment, 0);
}

TEST(CompletedSchedule, TermsAreTheFieldsAsTheCommandsReadThem)
{
    // The fractions tell cutting from rounding: 35.9 years must come back as 35, not 36, and the
    // full-width amount ending in .8 as 13700000, not 13700001. Only the rate keeps its decimals.
    MemoryFieldStore form = FormWith({u"1.75"_s, u"35.9"_s, u"6"_s, u"１３７０００００.8"_s, u"200000"_s});
    const QString text = MakeSchedule(form).value().text();
    const ScheduleTerms terms = CompleteSchedule(form, text).value().terms;
    EXPECT_EQ(terms.loanAmount.value(), 13700000);
    EXPECT_EQ(terms.bonusPortion.value(), 200000);
    EXPECT_EQ(terms.ratePercent.value(), 1.75);
    EXPECT_EQ(terms.termYears.value(), 35);
    EXPECT_EQ(terms.termMonths.value(), 6);
    // FormWith was given no date, so this is the date it fills in itself.
    EXPECT_EQ(terms.firstPayment, Date(std::chrono::year(2007), std::chrono::month(1), std::chrono::day(28)));
    // The instalments and totals are compared with the form's own result fields, so the terms must
    // repeat what is shown there.
    EXPECT_EQ(terms.monthlyPayment.value(), form.text(Text2).toDouble());
    EXPECT_EQ(terms.bonusPayment.value(), form.text(Text4).toDouble());
    EXPECT_EQ(terms.annualTotal.value(), form.text(Text6_1).toDouble());
    EXPECT_EQ(terms.cumulativeTotal.value(), form.text(Text8).toDouble());
    form.setText(Text10, u"2"_s); // no February 30th
    form.setText(Text11, u"30"_s);
    // One impossible date is enough to leave no terms at all, though the other fields are still
    // readable.
    EXPECT_FALSE(TermsOf(form));
}

// Each year of the loan is twelve rows from the first, summed as a second,
// plain loop sums them; the last year may be shorter.
TEST(LoanYears, SumTwelveRowsAYear)
{
    for (const Loan& loan : {DesignedLoan, ThousandRowLoan}) {
        const Made made = Make(loan);
        const QList<QStringList> view = ViewRows(made.text);
        const QList<LoanYear> years = YearsOf(made.schedule.rows);
        // Adding 11 rounds the division up, so a started year counts: 24 rows give 35 / 12 = 2
        // years, 25 rows give 36 / 12 = 3.
        ASSERT_EQ(years.size(), (view.size() + 11) / 12);
        for (qsizetype year = 0; year < years.size(); ++year) {
            double principal = 0, interest = 0;
            // Ends as the index of the year's final row, whose balance is the year's end balance.
            // The size check above ensures that each year has at least one row.
            qsizetype last = 0;
            for (qsizetype i = year * 12; i < std::min<qsizetype>(view.size(), year * 12 + 12); ++i) {
                principal += view[i][2].toDouble();
                interest += view[i][3].toDouble();
                last = i;
            }
            EXPECT_EQ(years[year].year, year + 1);
            EXPECT_EQ(years[year].principal, principal) << "year " << year + 1;
            EXPECT_EQ(years[year].interest, interest) << "year " << year + 1;
            EXPECT_EQ(years[year].endBalance, view[last][4].toDouble()) << "year " << year + 1;
        }
        // StartingBalance sees only the rows, so the loan amount has to be recovered from them.
        EXPECT_EQ(StartingBalance(made.schedule.rows), loan.amount.toDouble());
    }
    // Without rows there is no first or last row to read, and both functions must still answer.
    EXPECT_TRUE(YearsOf({}).isEmpty());
    EXPECT_EQ(StartingBalance({}), 0);
}

TEST(Yen, GroupsWholeYenAndLeavesTheRestAsTheProgramWritesIt)
{
    // Grouping holds up to fifteen digits; from 1e15 the exponent form appears, a fraction stays
    // ungrouped, and infinity and NaN become a dash.
    const std::pair<double, QString> cases[] = {
        {0, u"0"_s},
        {999, u"999"_s},
        {1000, u"1,000"_s},
        {13700000, u"13,700,000"_s},
        {-1234567, u"-1,234,567"_s},
        {999999999999999, u"999,999,999,999,999"_s},
        {1e15, u"1E+15"_s},
        {12.5, u"12.5"_s},
        {std::numeric_limits<double>::infinity(), u"―"_s},
        {std::nan(""), u"―"_s},
    };
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(Grouped(amount), text) << amount;
    EXPECT_EQ(Yen(43007), u"43,007円"_s);
    // One 万 is 10000, so 13700000 / 10000 = 1370, which is then grouped. The second argument in
    // the last case asks for one decimal: 5000 / 10000 = 0.5.
    EXPECT_EQ(ManYen(13700000), u"1,370万円"_s);
    EXPECT_EQ(ManYen(99990000), u"9,999万円"_s);
    EXPECT_EQ(ManYen(5000, 1), u"0.5万円"_s);
}

} // namespace
