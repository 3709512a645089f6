// 繰上返済 against a second, plain computation: the schedule's loop written
// out with doubles, the repayment's line after its row, then the loop going
// on from the reduced balance with the old instalments (期間短縮型) or with
// those 計算 gives for what is left (返済額軽減型).
#include "calculation.h"
#include "completedschedule.h"
#include "dates.h"
#include "fieldnames.h"
#include "loan.h"
#include "memoryfieldstore.h"
#include "prepayment.h"
#include "qstringprinter.h"
#include "schedulecommand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <vector>

namespace {

using namespace Field;
using namespace Qt::StringLiterals;

// One line of a schedule as bare numbers, so the program's result and the plain loop's can be
// compared whole. Equality is exact, with no tolerance, so the plain loop must round at the same
// steps as the schedule does.
struct PlainRow {
    double payment, principal, interest, balance;
    bool extra;
    bool operator==(const PlainRow&) const = default;
};

// Lets a failed comparison print its rows as readable numbers. It has to stand in the same
// namespace as PlainRow for the test library to find it.
std::ostream& operator<<(std::ostream& out, const PlainRow& row)
{
    return out << (row.extra ? "extra " : "") << row.payment << " " << row.principal << " " << row.interest << " "
               << row.balance;
}

// What the plain loop needs of a loan. The instalments are given, not worked out here, so the loop
// checks the schedule and not the calculation of the instalments.
struct PlainLoan {
    double loan, monthly, bonus, rate; // rate as a fraction
    int firstMonth;                    // 1-12
};

// A repayment for PlainSchedule. The row count is 1-based and counts instalment rows; without
// instalments the old ones go on, which is how 期間短縮型 and a full repayment are put.
struct PlainExtra {
    int afterRow;
    double amount;
    std::optional<std::pair<double, double>> instalments; // monthly, bonus from then on
};

// The schedule's rules, one month a pass, as plainly as they can be put.
std::vector<PlainRow> PlainSchedule(const PlainLoan& loan, const std::optional<PlainExtra>& extra)
{
    std::vector<PlainRow> rows;
    // `interest` lives outside the loop because the final row is worked out from the interest of
    // the row before it. If the very first instalment exceeds the loan, that interest is still 0
    // and the single row repays the loan alone.
    double balance = std::trunc(loan.loan), previous = balance, interest = 0;
    double monthly = loan.monthly, bonus = loan.bonus;
    int month = loan.firstMonth, loopRows = 0;
    // The row limit is what ends a loan whose instalments don't cover the interest: its principal
    // is negative, the balance grows and would not reach 0.
    while (balance > 0 && loopRows < 1000) {
        // The bonus is added in June and December, on top of the month's ordinary instalment.
        double payment = monthly + (month == 6 || month == 12 ? bonus : 0), principal;
        // The comparison is strict, so a balance equal to the instalment still gets an ordinary
        // row. With 1000 left, an instalment of 1000 and interest of 2, the principal is 998 and 2
        // remain; the next pass is the final row, with interest 1 and payment 3.
        if (std::floor(previous) < std::floor(payment)) {
            interest = std::trunc(interest / 2);
            principal = previous;
            payment = previous + interest;
            balance = 0;
        } else {
            // Interest is cut to whole yen in each row: 1,000,000 at 0.031 gives 2583.33, so 2583.
            // Rounding later, or only in the total, would let the balances drift from the
            // schedule's.
            interest = std::trunc(balance * loan.rate / 12);
            principal = payment - interest;
            balance -= principal;
        }
        rows.push_back({payment, principal, interest, balance, false});
        ++loopRows;
        // December wraps to January: 12 % 12 + 1 is 1.
        month = month % 12 + 1;
        previous = std::floor(balance);
        // loopRows is already raised for the row just written, so afterRow 6 acts after the sixth
        // row. Since the repayment's line doesn't raise it, this holds for one pass only.
        if (extra && loopRows == extra->afterRow) {
            // A repayment can't exceed what is owed. When it takes the whole balance, the loop
            // ends and the repayment's line is the last row.
            const double paid = std::min(extra->amount, balance);
            balance -= paid;
            rows.push_back({paid, paid, 0, balance, true});
            // Taken again from the reduced balance, or the next pass would test for the final row
            // against the balance before the repayment. `interest` is left alone, so that a final
            // row coming next halves the interest of the last instalment row.
            previous = std::floor(balance);
            if (extra->instalments)
                std::tie(monthly, bonus) = *extra->instalments;
        }
    }
    return rows;
}

// Brings the program's schedule into the plain form. Dates and row numbers are dropped here, so
// tests that care about them must look at the schedule itself.
std::vector<PlainRow> RowsOf(const CompletedSchedule& schedule)
{
    std::vector<PlainRow> rows;
    for (const ScheduleRow& row : schedule.rows)
        rows.push_back(
            {row.payment.value(), row.principal.value(), row.interest.value(), row.balance.value(), row.extra});
    return rows;
}

// `from` is a 0-based index, so passing a row's 1-based number starts the sum at the row after it.
double InterestAfter(const std::vector<PlainRow>& rows, size_t from)
{
    double interest = 0;
    for (size_t i = from; i < rows.size(); ++i)
        interest += rows[i].interest;
    return interest;
}

// Both views of one loan, made from one form, so a difference between them comes from the two
// loops and not from their input.
struct Original {
    CompletedSchedule schedule;
    PlainLoan plain;
};

// The loan's schedule from its first payment date (the designed one unless
// given), and the same loan for the plain loop.
Original Make(const Loan& loan, int year = 2007, int month = 1, int day = 28)
{
    MemoryFieldStore form = FormWith(loan);
    form.setText(Text9, QString::number(year));
    form.setText(Text10, QString::number(month));
    form.setText(Text11, QString::number(day));
    // The whole path from the form's fields to the finished schedule runs here, so Prepay is
    // tested on a schedule made as the program makes it.
    const CompletedSchedule schedule = MakeSchedule(form).value().completed;
    // The instalments are read back from the form's fields, and the rate turns from percent to a
    // fraction: "3.1" becomes 0.031. The month of the first payment decides where the bonus months
    // fall.
    const PlainLoan plain{loan.amount.toDouble(), form.text(Text2).toDouble(), form.text(Text4).toDouble(),
                          loan.rate.toDouble() / 100, month};
    return {schedule, plain};
}

// The instalments for what is left, as 計算 gives them in the form: the
// reduced balance over `months`, as 0 years and months, with the bonus part
// in the loan's proportion.
std::pair<double, double> LowerInstalmentsByHand(const Loan& loan, double reduced, double months)
{
    // Amounts are written with 'f' and no decimals because the default format keeps six digits and
    // would turn 1234567 into 1.23457e+06. The bonus part is cut to whole yen: a loan of 8,000,000
    // with 1,000,000 of it in the bonus part, reduced to 6,000,000, gives 750,000.
    MemoryFieldStore form =
        FormWith({loan.rate, u"0"_s, QString::number(months), QString::number(reduced, 'f', 0),
                  QString::number(std::trunc(loan.bonusPart.toDouble() * reduced / loan.amount.toDouble()), 'f', 0)});
    Calculate(form);
    return {form.text(Text2).toDouble(), form.text(Text4).toDouble()};
}

// Counts instalments only: the repayment's line is no month of its own, and counting it would make
// a revised schedule seem one month longer.
size_t LoopRows(const std::vector<PlainRow>& rows)
{
    return size_t(std::count_if(rows.begin(), rows.end(), [](const PlainRow& row) { return !row.extra; }));
}

// Includes the repayment's line, unlike LoopRows, because the money repaid early is part of what
// the loan costs.
double TotalPaid(const std::vector<PlainRow>& rows)
{
    double total = 0;
    for (const PlainRow& row : rows)
        total += row.payment;
    return total;
}

// 返済額軽減型 by its promise, plainly: from the planned months left down,
// the first instalments whose schedule ends no later and costs no more than
// the original; the old ones where an instalment would rise first.
PlainExtra LowerInstalmentExtra(const Loan& loan, const Original& original, int afterRow, double paid, double planned)
{
    // The balance is taken from the plain loop and not from the program's schedule, which keeps
    // the expected result independent of the code under test.
    const std::vector<PlainRow> before = PlainSchedule(original.plain, std::nullopt);
    const double balance = before[size_t(afterRow - 1)].balance;
    // The longest term comes first because it has the lowest instalments. With 420 months planned
    // and a repayment after row 419, only one month is tried; at or past the planned end none is,
    // and the old instalments stay.
    for (double months = planned - afterRow; months > 0; --months) {
        const auto instalments = LowerInstalmentsByHand(loan, balance - paid, months);
        // A shorter term only raises the instalments, so once either one passes its old value
        // there is no use in going on.
        if (instalments.first > original.plain.monthly || instalments.second > original.plain.bonus)
            break;
        const PlainExtra extra{afterRow, paid, instalments};
        // Each candidate is run through to its end, since rounding and the final row can add a
        // month or some yen that the instalments alone don't show.
        const std::vector<PlainRow> after = PlainSchedule(original.plain, extra);
        if (LoopRows(after) <= LoopRows(before) && TotalPaid(after) <= TotalPaid(before))
            return extra;
    }
    return {afterRow, paid, std::nullopt};
}

TEST(Prepayment, RevisesTheScheduleAsThePlainLoopDoes)
{
    const Loan shorter{u"3.1"_s, u"20"_s, u"6"_s, u"8000000"_s, u"1000000"_s}; // 246 months planned
    for (const auto& [loan, planned] : {std::pair{DesignedLoan, 420}, std::pair{shorter, 246}}) {
        SCOPED_TRACE(loan.rate.toStdString() + "%");
        const Original original = Make(loan);
        const int last = int(original.schedule.rows.size());
        struct Case {
            int afterRow;
            QString amount;
            RepaymentKind kind;
        };
        const Case cases[] = {
            {1, u"100000"_s, RepaymentKind::ShortenTerm},
            {6, u"1000000"_s, RepaymentKind::ShortenTerm}, // a bonus month: June 2007
            {60, u"1000000"_s, RepaymentKind::ShortenTerm},
            {last - 1, u"100000"_s, RepaymentKind::ShortenTerm}, // more than is left
            {60, u"99999999"_s, RepaymentKind::ShortenTerm},     // repays all
            {1, u"100000"_s, RepaymentKind::LowerInstalments},
            {6, u"1000000"_s, RepaymentKind::LowerInstalments},
            {60, u"1000000"_s, RepaymentKind::LowerInstalments},
            {last - 2, u"500"_s, RepaymentKind::LowerInstalments},
            {60, u"99999999"_s, RepaymentKind::LowerInstalments},
        };
        const std::vector<PlainRow> before = PlainSchedule(original.plain, std::nullopt);
        ASSERT_EQ(RowsOf(original.schedule), before);
        for (const Case& test : cases) {
            SCOPED_TRACE(testing::Message()
                         << "after row " << test.afterRow << ", " << test.amount.toStdString()
                         << (test.kind == RepaymentKind::ShortenTerm ? ", 期間短縮型" : ", 返済額軽減型"));
            const auto result = Prepay(original.schedule, {test.afterRow, test.amount, test.kind});
            ASSERT_TRUE(std::holds_alternative<Prepayment>(result)) << std::get<QString>(result).toStdString();
            const Prepayment& prepayment = std::get<Prepayment>(result);

            const double balance = before[size_t(test.afterRow - 1)].balance;
            const double paid = std::min(test.amount.toDouble(), balance);
            PlainExtra extra{test.afterRow, paid, std::nullopt};
            if (test.kind == RepaymentKind::LowerInstalments && paid < balance)
                extra = LowerInstalmentExtra(loan, original, test.afterRow, paid, planned);
            const std::vector<PlainRow> after = PlainSchedule(original.plain, extra);

            EXPECT_EQ(RowsOf(prepayment.revised), after);
            EXPECT_EQ(prepayment.paid.value(), paid);
            EXPECT_EQ(prepayment.interestSaved,
                      InterestAfter(before, test.afterRow) - InterestAfter(after, test.afterRow + 1));
            EXPECT_EQ(prepayment.totalAfter, TotalPaid(after));
            EXPECT_EQ(prepayment.revised.totals.payment, TotalPaid(after));
            EXPECT_EQ(prepayment.monthsCut, int(before.size()) - int(after.size() - 1));
            ASSERT_EQ(prepayment.newInstalments.has_value(), extra.instalments.has_value());
            if (extra.instalments) {
                EXPECT_EQ(prepayment.newInstalments->monthly.value(), extra.instalments->first);
                EXPECT_EQ(prepayment.newInstalments->bonus.value(), extra.instalments->second);
                EXPECT_EQ(prepayment.revised.changed->fromRow, test.afterRow + 1);
            } else {
                EXPECT_FALSE(prepayment.revised.changed);
            }
            // The line is dated as its row, and the rows after it go on month by month.
            const QList<ScheduleRow>& rows = prepayment.revised.rows;
            EXPECT_TRUE(rows[test.afterRow].extra);
            EXPECT_EQ(rows[test.afterRow].date, rows[test.afterRow - 1].date);
            EXPECT_EQ(rows[test.afterRow].number, test.afterRow);
            if (rows.size() > test.afterRow + 1) {
                EXPECT_EQ(rows[test.afterRow + 1].date, original.schedule.rows[test.afterRow].date);
                EXPECT_EQ(rows[test.afterRow + 1].number, test.afterRow + 1);
            }
            EXPECT_EQ(prepayment.lastPayment, rows.last().date);
            EXPECT_TRUE(prepayment.text.text().contains(DateText(rows[test.afterRow].date) + u"\t"_s
                                                        + QString::number(paid, 'f', 0) + u"\t\t"_s));
        }
    }
}

// Where the planned months left would break 返済額軽減型's promise, as they
// did before: a later end, a dearer loan, a higher instalment.
TEST(Prepayment, LowerInstalmentKeepsItsPromise)
{
    const Loan bigger{u"5"_s, u"41"_s, u"9"_s, u"40000000"_s, u"10000000"_s};
    const Original designed = Make(DesignedLoan);
    const Original autumn = Make(bigger, 2025, 10, 1);
    const double allBut5000 = designed.schedule.rows[0].balance.value() - 5000;
    const std::tuple<const char*, const Original*, Loan, double, int, double> cases[] = {
        {"500円 after the 419th", &designed, DesignedLoan, 420, 419, 500},
        {"all but 5,000円 after the 1st", &designed, DesignedLoan, 420, 1, allBut5000},
        {"100,000円 after the 100th", &autumn, bigger, 501, 100, 100000},
    };
    for (const auto& [name, original, loan, planned, afterRow, amount] : cases) {
        SCOPED_TRACE(name);
        const Prepayment prepayment = std::get<Prepayment>(
            Prepay(original->schedule, {afterRow, QString::number(amount, 'f', 0), RepaymentKind::LowerInstalments}));
        const PlainExtra extra = LowerInstalmentExtra(loan, *original, afterRow, amount, planned);
        EXPECT_EQ(RowsOf(prepayment.revised), PlainSchedule(original->plain, extra));
        EXPECT_LE(PaymentCount(prepayment.revised.rows), PaymentCount(original->schedule.rows)) << "ends no later";
        EXPECT_LE(prepayment.totalAfter, prepayment.totalBefore) << "costs no more";
        if (prepayment.newInstalments) {
            EXPECT_LE(prepayment.newInstalments->monthly, original->schedule.loan.instalments.monthly);
            EXPECT_LE(prepayment.newInstalments->bonus, original->schedule.loan.instalments.bonus);
            EXPECT_TRUE(prepayment.notice.isEmpty());
        } else {
            EXPECT_EQ(prepayment.notice,
                      u"この繰上返済では返済額を下げられないため、返済額はそのままで、返済期間が短くなります。"_s);
        }
    }
}

// The promise over many generated loans and repayments.
TEST(Prepayment, LowerInstalmentNeverEndsLaterCostsMoreOrRaisesAnInstalment)
{
    std::mt19937 random(31);
    const auto uniform = [&random](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    const auto whole = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    int lowered = 0;
    for (int i = 0; i < 300; ++i) {
        const double amount = std::trunc(uniform(1e5, 1e8));
        const Loan loan{QString::number(uniform(0, 9), 'f', whole(0, 3)), QString::number(whole(0, 40)),
                        QString::number(whole(1, 11)), QString::number(amount, 'f', 0),
                        QString::number(std::trunc(amount * uniform(0, 0.5) * whole(0, 1)), 'f', 0)};
        const Original original = Make(loan, 2020, whole(1, 12), whole(1, 31) % 28 + 1);
        const qsizetype rows = original.schedule.rows.size();
        if (rows < 3)
            continue;
        const int afterRow = whole(1, int(rows) - 2);
        const double balance = original.schedule.rows[afterRow - 1].balance.value();
        const double paid = std::max(1.0, std::trunc(balance * std::pow(uniform(0, 1), 3)));
        SCOPED_TRACE(testing::Message() << loan.rate.toStdString() << "% " << loan.years.toStdString() << "年"
                                        << loan.months.toStdString() << "ヶ月 " << loan.amount.toStdString() << " / "
                                        << loan.bonusPart.toStdString() << ", " << paid << " after " << afterRow);
        const auto result =
            Prepay(original.schedule, {afterRow, QString::number(paid, 'f', 0), RepaymentKind::LowerInstalments});
        if (!std::holds_alternative<Prepayment>(result))
            continue; // past the planned term
        const Prepayment& prepayment = std::get<Prepayment>(result);
        EXPECT_LE(PaymentCount(prepayment.revised.rows), PaymentCount(original.schedule.rows));
        EXPECT_LE(prepayment.totalAfter, prepayment.totalBefore);
        if (prepayment.newInstalments) {
            ++lowered;
            EXPECT_LE(prepayment.newInstalments->monthly, original.schedule.loan.instalments.monthly);
            EXPECT_LE(prepayment.newInstalments->bonus, original.schedule.loan.instalments.bonus);
        }
    }
    EXPECT_GT(lowered, 100) << "most repayments lower the instalments";
}

// The 1000 rows count the loop's rows only, and the final row halves the
// interest of the loop's row before it, not the repayment's 0.
TEST(Prepayment, TheLoopsRowsAloneCountAndEndTheSchedule)
{
    const Original thousand = Make(ThousandRowLoan);
    const auto result = Prepay(thousand.schedule, {10, u"1000"_s, RepaymentKind::ShortenTerm});
    ASSERT_TRUE(std::holds_alternative<Prepayment>(result));
    const Prepayment& prepayment = std::get<Prepayment>(result);
    EXPECT_EQ(prepayment.revised.rows.size(), 1001);
    EXPECT_EQ(RowsOf(prepayment.revised), PlainSchedule(thousand.plain, PlainExtra{10, 1000, std::nullopt}));

    // A repayment that leaves less than the next instalment: the final row
    // follows at once.
    const Original designed = Make(DesignedLoan);
    const double balance = designed.schedule.rows[99].balance.value();
    const QString leaveLittle = QString::number(balance - 1000, 'f', 0);
    const auto nearlyAll = Prepay(designed.schedule, {100, leaveLittle, RepaymentKind::ShortenTerm});
    ASSERT_TRUE(std::holds_alternative<Prepayment>(nearlyAll));
    const std::vector<PlainRow> rows = RowsOf(std::get<Prepayment>(nearlyAll).revised);
    ASSERT_EQ(rows.size(), 102);
    EXPECT_EQ(rows.back(),
              (PlainRow{1000 + std::trunc(designed.schedule.rows[99].interest.value() / 2), 1000,
                        std::trunc(designed.schedule.rows[99].interest.value() / 2), 0, false}));
    EXPECT_EQ(std::get<Prepayment>(nearlyAll).monthsCut, 421 - 101);
}

// Amounts as every tool window takes them: the same repayment however the
// user writes it.
TEST(Prepayment, TakesAmountsAsUsersWriteThem)
{
    const Original designed = Make(DesignedLoan);
    const auto expected = Prepay(designed.schedule, {60, u"1000000"_s, RepaymentKind::LowerInstalments});
    ASSERT_TRUE(std::holds_alternative<Prepayment>(expected));
    for (const QString& written :
         {u"100万"_s, u"1,000,000"_s, u"１００万円"_s, u"１，０００，０００"_s, u" 100万 円"_s}) {
        const auto result = Prepay(designed.schedule, {60, written, RepaymentKind::LowerInstalments});
        ASSERT_TRUE(std::holds_alternative<Prepayment>(result)) << written.toStdString();
        EXPECT_EQ(std::get<Prepayment>(result).paid.value(), std::get<Prepayment>(expected).paid.value())
            << written.toStdString();
        EXPECT_EQ(RowsOf(std::get<Prepayment>(result).revised), RowsOf(std::get<Prepayment>(expected).revised))
            << written.toStdString();
    }
}

TEST(Prepayment, SaysWhyItCannot)
{
    const QString NotYen = u"繰上返済額は、「100万」や「1,000,000」のように円で入れてください。"_s;
    const Original designed = Make(DesignedLoan);
    const Original thousand = Make(ThousandRowLoan);
    const std::tuple<const Original*, PrepaymentRequest, QString> cases[] = {
        {&designed, {60, u"0"_s, RepaymentKind::ShortenTerm}, u"繰上返済額は、1円以上で入れてください。"_s},
        {&designed, {60, u"0万"_s, RepaymentKind::ShortenTerm}, u"繰上返済額は、1円以上で入れてください。"_s},
        {&designed, {60, u"0.5"_s, RepaymentKind::ShortenTerm}, NotYen},
        {&designed, {60, u"-100"_s, RepaymentKind::LowerInstalments}, NotYen},
        {&designed, {60, u"十万"_s, RepaymentKind::ShortenTerm}, NotYen},
        {&designed, {60, u"1e6"_s, RepaymentKind::ShortenTerm}, NotYen},
        {&designed, {60, u""_s, RepaymentKind::ShortenTerm}, NotYen},
        {&designed,
         {421, u"100000"_s, RepaymentKind::ShortenTerm},
         u"繰上返済は、1回目から最後の回の一つ前までの、いずれかの回のあとにできます。"_s},
        {&designed,
         {0, u"100000"_s, RepaymentKind::ShortenTerm},
         u"繰上返済は、1回目から最後の回の一つ前までの、いずれかの回のあとにできます。"_s},
        {&thousand,
         {420, u"100000"_s, RepaymentKind::LowerInstalments},
         u"返済額軽減型の繰上返済は、返済期間の終わりより前の回のあとにできます。"_s},
    };
    for (const auto& [original, request, message] : cases) {
        const auto result = Prepay(original->schedule, request);
        ASSERT_TRUE(std::holds_alternative<QString>(result))
            << request.afterRow << " " << request.amountText.toStdString();
        EXPECT_EQ(std::get<QString>(result), message);
    }
    // One row before the planned term's end is still inside it.
    EXPECT_TRUE(std::holds_alternative<Prepayment>(
        Prepay(thousand.schedule, {419, u"100000"_s, RepaymentKind::LowerInstalments})));
}

TEST(Prepayment, NamesItselfForThePrintout)
{
    const Original designed = Make(DesignedLoan);
    const auto result = Prepay(designed.schedule, {60, u"1000000"_s, RepaymentKind::LowerInstalments});
    ASSERT_TRUE(std::holds_alternative<Prepayment>(result));
    EXPECT_EQ(
        std::get<Prepayment>(result).revised.note,
        u"繰上返済：第60回（%1）のあとに 1,000,000円、返済額軽減型"_s.arg(DateText(designed.schedule.rows[59].date)));
    EXPECT_EQ(
        PrepaymentNote(designed.schedule, {1, u"99999999"_s, RepaymentKind::ShortenTerm},
                       designed.schedule.rows[0].balance),
        u"繰上返済：第1回（%1）のあとに 13,676,972円、期間短縮型"_s.arg(DateText(designed.schedule.rows[0].date)));
}

// 31 months are 2 × 12 + 7. A part that is zero is still written out.
TEST(Prepayment, YearsAndMonths)
{
    EXPECT_EQ(YearsAndMonths(0), u"0年0ヶ月"_s);
    EXPECT_EQ(YearsAndMonths(31), u"2年7ヶ月"_s);
    EXPECT_EQ(YearsAndMonths(420), u"35年0ヶ月"_s);
}

} // namespace
