// A completed schedule as the printout and the chart take it: the loop's
// rows exactly as the view shows them, their dates and bonus instalments,
// the sums, what 計算 computed, each year of the loan, and the amounts as a
// Japanese reader reads them.
#include "completedschedule.h"
#include "conversions.h"
#include "dates.h"
#include "fieldnames.h"
#include "loan.h"
#include "loanyears.h"
#include "memoryfieldstore.h"
#include "messages.h"
#include "qstringprinter.h"
#include "schedulecommand.h"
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
    QList<QStringList> rows;
    for (const QString& line : scheduleText.split(Message::CrLf, Qt::SkipEmptyParts).mid(2))
        rows.append(line.split(u'\t', Qt::SkipEmptyParts));
    return rows;
}

// The second payment's year and month is 2007 * 12 + 1: 2007-02.
int MonthOfRow(qsizetype index)
{
    return int((2007 * 12 + index) % 12 + 1);
}

const Loan NoBonusLoan{u"1.75"_s, u"35"_s, u"0"_s, u"13700000"_s, u"0"_s};

TEST(CompletedSchedule, HoldsTheViewsRowsNumberedDatedAndSummed)
{
    for (const Loan& loan : {DesignedLoan, ThousandRowLoan, NoBonusLoan}) {
        SCOPED_TRACE(loan.amount.toStdString() + " " + loan.bonusPart.toStdString());
        const MadeSchedule made = ScheduleFor(loan);
        const CompletedSchedule& schedule = made.completed;
        const QList<QStringList> view = ViewRows(made.text.text());
        ASSERT_EQ(schedule.rows.size(), view.size());
        double payment = 0, principal = 0, interest = 0;
        for (qsizetype i = 0; i < view.size(); ++i) {
            const ScheduleRow& row = schedule.rows[i];
            SCOPED_TRACE(i + 1);
            EXPECT_EQ(row.number, i + 1);
            EXPECT_FALSE(row.extra);
            EXPECT_EQ(DateText(row.date), view[i][0]);
            EXPECT_EQ(QString::number(row.payment.value(), 'f', 0), view[i][1]);
            EXPECT_EQ(QString::number(row.principal.value(), 'f', 0), view[i][2]);
            EXPECT_EQ(QString::number(row.interest.value(), 'f', 0), view[i][3]);
            EXPECT_EQ(QString::number(row.balance.value(), 'f', 0), view[i][4]);
            // The first payment, 2007-01-28, and a month more for each row.
            const int months = 2007 * 12 + int(i);
            EXPECT_EQ(int(row.date.year()), months / 12);
            EXPECT_EQ(unsigned(row.date.month()), unsigned(MonthOfRow(i)));
            EXPECT_EQ(unsigned(row.date.day()), 28u);
            // A bonus row holds a bonus instalment: none without a bonus part.
            EXPECT_EQ(row.bonus, loan.bonusPart != u"0"_s && (MonthOfRow(i) == 6 || MonthOfRow(i) == 12));
            payment += view[i][1].toDouble();
            principal += view[i][2].toDouble();
            interest += view[i][3].toDouble();
        }
        EXPECT_EQ(schedule.totals.payment, payment);
        EXPECT_EQ(schedule.totals.principal, principal);
        EXPECT_EQ(schedule.totals.interest, interest);
        EXPECT_EQ(schedule.cutShort, loan.rate == ThousandRowLoan.rate) << "a balance left after the last row";
    }
    // A loan of 0 has a schedule of its headings alone: printed, with totals of 0.
    const MadeSchedule nothingLent = ScheduleFor({u"1.75"_s, u"35"_s, u"0"_s, u"0"_s, u"0"_s});
    EXPECT_TRUE(nothingLent.completed.rows.isEmpty());
    EXPECT_EQ(nothingLent.completed.totals.payment, 0);
    EXPECT_FALSE(nothingLent.completed.cutShort);
    EXPECT_FALSE(LastPaymentDate(nothingLent.completed));
}

// A schedule cut short says how far it went and what is still owed.
TEST(CompletedSchedule, ACutShortScheduleSaysWhatIsOwed)
{
    const CompletedSchedule schedule = ScheduleFor(ThousandRowLoan).completed;
    ASSERT_EQ(schedule.rows.size(), 1000);
    EXPECT_EQ(CutShortText(schedule),
              u"返済予定表は上限の1,000回で終わり、%1 が返済されずに残ります。"_s.arg(
                  Yen(schedule.rows.last().balance.value())));
    EXPECT_GT(schedule.rows.last().balance.value(), 1000000);
}

// What 計算 computed, as the fields show it, and the first payment date.
TEST(CompletedSchedule, TheLoanIsWhatTheCalculationComputed)
{
    MemoryFieldStore form = FormWith({u"1.75"_s, u"35.9"_s, u"6"_s, u"１３７０００００.8"_s, u"200000"_s});
    const CompletedSchedule schedule = MakeSchedule(form).value().completed;
    const CalculatedLoan& loan = schedule.loan;
    EXPECT_EQ(loan.inputs.loanAmount.value(), 13700000);
    EXPECT_EQ(loan.inputs.bonusPortion.value(), 200000);
    EXPECT_EQ(loan.inputs.ratePercent.value(), 1.75);
    EXPECT_EQ(loan.inputs.years.value(), 35);
    EXPECT_EQ(loan.inputs.months.value(), 6);
    EXPECT_EQ(loan.termYears.value(), 35.5);
    EXPECT_EQ(loan.annualRate.value(), 1.75 / 100);
    EXPECT_EQ(schedule.firstPayment, Date(std::chrono::year(2007), std::chrono::month(1), std::chrono::day(28)));
    EXPECT_EQ(ToText(loan.instalments.monthly), form.text(Text2));
    EXPECT_EQ(ToText(loan.instalments.bonus), form.text(Text4));
    EXPECT_EQ(ToText(loan.annualTotal), form.text(Text6_1));
    EXPECT_EQ(ToText(loan.cumulativeTotal), form.text(Text8));
}

// Each year of the loan is twelve payments from the first, summed as a
// second, plain loop sums them; the last year may be shorter. An extra
// repayment's line counts in the year of the payment it follows, and is no
// payment: a 35-year loan repaid early has no more than 35 years.
TEST(LoanYears, SumTwelvePaymentsAYear)
{
    const MadeSchedule designed = ScheduleFor(DesignedLoan);
    const MadeSchedule thousand = ScheduleFor(ThousandRowLoan);
    const MadeSchedule prepaid = ScheduleOf(designed.completed.loan, designed.completed.firstPayment,
                                            {{12, 10000, std::nullopt}, {300, 10000, std::nullopt}});
    for (const MadeSchedule* made : {&designed, &thousand, &prepaid}) {
        const QList<ScheduleRow>& rows = made->completed.rows;
        QList<qsizetype> payments; // indices of the loop's rows
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (!rows[i].extra)
                payments.append(i);
        }
        const QList<LoanYear> years = YearsOf(rows);
        ASSERT_EQ(years.size(), (payments.size() + 11) / 12);
        for (qsizetype year = 0; year < years.size(); ++year) {
            SCOPED_TRACE(year + 1);
            double principal = 0, interest = 0;
            const qsizetype first = payments[year * 12];
            const qsizetype end = year * 12 + 12 < payments.size() ? payments[year * 12 + 12] : rows.size();
            for (qsizetype i = first; i < end; ++i) {
                principal += rows[i].principal.value();
                interest += rows[i].interest.value();
            }
            EXPECT_EQ(years[year].year, year + 1);
            EXPECT_EQ(years[year].principal, principal);
            EXPECT_EQ(years[year].interest, interest);
            EXPECT_EQ(years[year].endBalance, rows[end - 1].balance.value());
        }
        EXPECT_EQ(StartingBalance(rows), made->completed.loan.inputs.loanAmount.value());
    }
    EXPECT_EQ(YearsOf(prepaid.completed.rows).size(), 35) << "421 lines and 2 repayments";
    EXPECT_TRUE(YearsOf({}).isEmpty());
    EXPECT_EQ(StartingBalance({}), 0);
}

TEST(Yen, GroupsWholeYenAndLeavesTheRestAsTheProgramWritesIt)
{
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
    EXPECT_EQ(ManYen(13700000), u"1,370万円"_s);
    EXPECT_EQ(ManYen(99990000), u"9,999万円"_s);
    EXPECT_EQ(ManYen(5000, 1), u"0.5万円"_s);
}

} // namespace
