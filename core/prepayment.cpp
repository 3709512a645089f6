/*
 * Works out what one extra repayment does to a completed schedule. Prepay checks the request,
 * replays the original field texts through MakeSchedule with the repayment inserted, and has
 * CompleteSchedule turn the text back into rows. MarkExtraLine then corrects the rows from the
 * inserted line on, and the two schedules are compared. For the lower-instalment kind,
 * LowerInstalments first runs the calculation on a small form of its own.
 */
#include "prepayment.h"

#include "calculation.h"
#include "conversions.h"
#include "dates.h"
#include "fieldnames.h"
#include "memoryfieldstore.h"
#include "schedule.h"
#include "steps.h"
#include "yen.h"

using namespace Field;

namespace {

const QString NotANumber = QStringLiteral("繰上返済額は、半角の数字で入力してください。");
const QString NoAmount = QStringLiteral("繰上返済額は、1円以上で入力してください。");
const QString NoSuchRow = QStringLiteral("繰上返済は、1回目から最後の回の一つ前までの、いずれかの回のあとにできます。");
const QString PastTheTerm = QStringLiteral("返済額軽減型の繰上返済は、返済期間の終わりより前の回のあとにできます。");
// Returned for three failures: no new instalments, no schedule text, or text that could not be
// completed into rows.
const QString NoInstalments = QStringLiteral("新しい返済額を計算できませんでした。");

// The amount in whole yen, or nothing.
std::optional<Number> AmountOf(const QString& text)
{
    try {
        // Fractions of a yen are dropped, so "0.5" becomes 0 and is later refused with NoAmount.
        return Truncate(ToNumber(text));
    } catch (const StepFailure&) {
        return std::nullopt;
    }
}

// The months the schedule was planned for: the term's years and months.
Number PlannedMonths(const ScheduleTerms& terms)
{
    return terms.termYears.value() * 12 + terms.termMonths.value();
}

// The instalments 計算 gives for the reduced balance over the months left,
// with a bonus part in the loan's proportion, in whole yen.
std::optional<ExtraRepayment::Instalments> LowerInstalments(const CompletedSchedule& original, Number reduced,
                                                            Number monthsLeft)
{
    const ScheduleTerms& terms = original.terms;
    MemoryFieldStore form;
    form.setText(Text1_1, original.fieldTexts.value(Text1_1));
    // The whole remaining term is given in months, with 0 here: after row 120 of a 420-month loan,
    // 300 months go into Text12.
    form.setText(Text3, QStringLiteral("0"));
    form.setText(Text12, ToText(monthsLeft));
    form.setText(Text5_0, ToText(reduced));
    try {
        // For a bonus part of 6,000,000 in a loan of 30,000,000, a reduced balance of 20,000,000
        // keeps 4,000,000 as its bonus part.
        form.setText(Text7, ToText(Truncate(terms.bonusPortion * reduced / terms.loanAmount)));
    } catch (const StepFailure&) {
        return std::nullopt;
    }
    Calculate(form);
    if (pendingError != 0)
        return std::nullopt;
    return ExtraRepayment::Instalments{Truncate(ToNumber(form.text(Text2))), Truncate(ToNumber(form.text(Text4)))};
}

// The index counts from 0, so passing a row number that counts from 1 starts just after that row.
double InterestAfter(const QList<ScheduleRow>& rows, qsizetype index)
{
    double interest = 0;
    for (qsizetype i = index; i < rows.size(); ++i)
        interest += rows[i].interest.value();
    return interest;
}

// The revised rows as the schedule means them: the repayment's line after
// row `afterRow`, numbered and dated as that row; the loop's rows after it
// numbered and dated on as if the line were not there.
void MarkExtraLine(QList<ScheduleRow>& rows, int afterRow)
{
    if (afterRow >= rows.size())
        return;
    // The dates are copied first because the loop below overwrites them while still needing the
    // earlier row's old date.
    QList<Date> loopDates; // read back one a line, as if every line were the loop's
    for (const ScheduleRow& row : rows)
        loopDates.append(row.date);
    for (qsizetype i = afterRow; i < rows.size(); ++i) {
        ScheduleRow& row = rows[i];
        // With afterRow 12, rows[12] is the repayment's line and takes number 12 and the date of
        // rows[11]; rows[13] takes number 13 and the date rows[12] had. This needs afterRow to be
        // at least 1.
        row.number = int(i);
        row.date = loopDates[i - 1];
        // The repayment's own line is never a bonus row, even in June or December; later rows are
        // judged again by their corrected dates.
        row.bonusMonth = i > afterRow && IsBonusMonth(MonthOf(row.date));
    }
    rows[afterRow].extra = true;
}

} // namespace

QString YearsAndMonths(int months)
{
    return QStringLiteral("%1年%2ヶ月").arg(months / 12).arg(months % 12);
}

// The row must exist, which Prepay checks before calling. `paid` is the capped amount, not the
// typed one.
QString PrepaymentNote(const CompletedSchedule& original, const PrepaymentRequest& request, Number paid)
{
    const QString kind =
        request.kind == PrepaymentKind::ShorterTerm ? QStringLiteral("期間短縮型") : QStringLiteral("返済額軽減型");
    const ScheduleRow& row = original.rows.at(request.afterRow - 1);
    return QStringLiteral("繰上返済：第%1回（%2）のあとに %3、%4")
        .arg(row.number)
        .arg(row.dateText, Yen(paid.value()), kind);
}

std::variant<Prepayment, QString> Prepay(const CompletedSchedule& original, const PrepaymentRequest& request)
{
    const std::optional<Number> amount = AmountOf(request.amountText);
    if (!amount)
        return NotANumber;
    if (!(*amount > 0))
        return NoAmount;
    const QList<ScheduleRow>& rows = original.rows;
    // The last row is refused because no instalment follows it: with 420 rows, 1 to 419 are
    // accepted.
    if (request.afterRow < 1 || request.afterRow >= rows.size())
        return NoSuchRow;
    const Number balance = rows[request.afterRow - 1].balance;
    // A larger amount is cut to the balance, so it repays the loan exactly.
    const Number paid = std::min(*amount, balance);

    ExtraRepayment extra{request.afterRow, paid, std::nullopt};
    if (request.kind == PrepaymentKind::LowerInstalment) {
        // Counted from the planned term, not from the rows, so it can reach zero while rows
        // remain.
        const Number monthsLeft = PlannedMonths(original.terms).value() - request.afterRow;
        if (!(monthsLeft > 0))
            return PastTheTerm;
        // When the whole balance is repaid there is nothing left to spread, and the original
        // instalments are reported below.
        if (paid < balance) {
            extra.newInstalments = LowerInstalments(original, balance.value() - paid.value(), monthsLeft);
            if (!extra.newInstalments)
                return NoInstalments;
        }
    }

    MemoryFieldStore form(original.fieldTexts, {});
    std::optional<ScheduleText> text = MakeSchedule(form, &extra);
    if (!text)
        return NoInstalments;
    std::optional<CompletedSchedule> revised = CompleteSchedule(form, text->text());
    if (!revised)
        return NoInstalments;
    MarkExtraLine(revised->rows, request.afterRow);
    revised->note = PrepaymentNote(original, request, paid);

    // The revised schedule is copied here, so its marks and note must be set before this.
    Prepayment result{*text, *revised, paid, 0, 0, 0, 0, {}, {}, {}};
    result.interestSaved = InterestAfter(rows, request.afterRow) - InterestAfter(revised->rows, request.afterRow + 1);
    result.totalBefore = original.totals.payment;
    result.totalAfter = revised->totals.payment;
    // The repayment's line is not an instalment: 420 rows against 397 revised ones make 420 - 396
    // = 24.
    result.monthsCut = int(rows.size() - (revised->rows.size() - 1));
    result.lastPaymentDate = revised->rows.last().dateText;
    result.newMonthlyPayment = extra.newInstalments ? extra.newInstalments->monthly : original.terms.monthlyPayment;
    result.newBonusPayment = extra.newInstalments ? extra.newInstalments->bonus : original.terms.bonusPayment;
    return result;
}
