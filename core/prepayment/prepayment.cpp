#include "prepayment.h"

#include "conversions.h"
#include "dates.h"
#include "loancalculation.h"
#include "schedule.h"
#include "steps.h"
#include "typedvalues.h"
#include "yen.h"

namespace {

const QString NotANumber = QStringLiteral("繰上返済額は、「100万」や「1,000,000」のように円で入れてください。");
const QString NoAmount = QStringLiteral("繰上返済額は、1円以上で入れてください。");
const QString NoSuchRow = QStringLiteral("繰上返済は、1回目から最後の回の一つ前までの、いずれかの回のあとにできます。");
const QString PastTheTerm = QStringLiteral("返済額軽減型の繰上返済は、返済期間の終わりより前の回のあとにできます。");
const QString CannotLower =
    QStringLiteral("この繰上返済では返済額を下げられないため、返済額はそのままで、返済期間が短くなります。");

// The amount in whole yen as every tool window takes it ("100万",
// "1,000,000", full-width too), or nothing.
std::optional<Number> AmountOf(const QString& text)
{
    const std::optional<qint64> yen = ParseYen(text);
    if (!yen)
        return std::nullopt;
    return Number(double(*yen));
}

// The months the schedule was planned for: the term's years and months.
Number PlannedMonths(const LoanInputs& inputs)
{
    return inputs.years.value() * 12 + inputs.months.value();
}

// The instalments 計算 gives for the reduced balance over `months`, the
// bonus part in the loan's proportion, as the form's fields would take
// them: the months to 15 digits, every amount in whole yen.
std::optional<Instalments> LowerInstalments(const LoanInputs& loan, Number reduced, Number months)
{
    try {
        const Number bonusPortion = Truncate(loan.bonusPortion * reduced / loan.loanAmount);
        // The years are 0 and the whole span is given in months.
        return InstalmentsOf({loan.ratePercent, 0, ReadBack(months), reduced, bonusPortion});
    } catch (const StepFailure&) {
        return std::nullopt;
    }
}

// A rise in either instalment counts, even if the other falls; equal amounts do not.
bool Rises(const Instalments& next, const Instalments& old)
{
    return next.monthly > old.monthly || next.bonus > old.bonus;
}

// Keeps the first two promises against the original schedule.
bool KeepsItsPromise(const MadeSchedule& revised, const CompletedSchedule& original)
{
    const CompletedSchedule& made = revised.completed;
    // Equal counts and equal totals pass; only a later end or a higher cost fails.
    return PaymentCount(made.rows) <= PaymentCount(original.rows) && made.totals.payment <= original.totals.payment;
}

// 返済額軽減型's schedule: lower instalments over the fewest months cut, or
// the old instalments where none keep the promise.
MadeSchedule LowerInstalmentSchedule(const CompletedSchedule& original, ExtraRepayment extra, Number balance,
                                     Number monthsLeft, QString& notice)
{
    const CalculatedLoan& loan = original.loan;
    // Starts from the longest term, so the first schedule that passes cuts the fewest months.
    // After payment 120 of a planned 420, it tries 300, then 299, then 298.
    for (Number months = monthsLeft; months > 0; months = months.value() - 1) {
        const std::optional<Instalments> lower =
            LowerInstalments(loan.inputs, balance.value() - extra.amount.value(), months);
        // Spreading the same balance over fewer months raises the instalments, so once one rises
        // there is no use in trying shorter terms.
        if (!lower || Rises(*lower, loan.instalments))
            break;
        extra.newInstalments = lower;
        MadeSchedule revised = ScheduleOf(loan, original.firstPayment, {extra});
        if (KeepsItsPromise(revised, original))
            return revised;
    }
    notice = CannotLower;
    // An earlier try may have left its instalments in `extra`; without the reset the fallback
    // would use them instead of the old ones.
    extra.newInstalments.reset();
    return ScheduleOf(loan, original.firstPayment, {extra});
}

} // namespace

QString PrepaymentNote(const CompletedSchedule& original, const PrepaymentRequest& request, Number paid)
{
    const QString kind =
        request.kind == RepaymentKind::ShortenTerm ? QStringLiteral("期間短縮型") : QStringLiteral("返済額軽減型");
    const ScheduleRow& row = original.rows.at(request.afterRow - 1);
    return QStringLiteral("繰上返済：第%1回（%2）のあとに %3、%4")
        .arg(row.number)
        .arg(DateText(row.date), Yen(paid.value()), kind);
}

std::variant<Prepayment, QString> Prepay(const CompletedSchedule& original, const PrepaymentRequest& request)
{
    const std::optional<Number> amount = AmountOf(request.amountText);
    if (!amount)
        return NotANumber;
    if (!(*amount > 0))
        return NoAmount;
    const QList<ScheduleRow>& rows = original.rows;
    if (request.afterRow < 1 || request.afterRow >= rows.size())
        return NoSuchRow;
    const Number balance = rows[request.afterRow - 1].balance;
    const Number paid = std::min(*amount, balance);
    const ExtraRepayment extra{request.afterRow, paid, std::nullopt};

    QString notice;
    std::optional<MadeSchedule> made;
    if (request.kind == RepaymentKind::LowerInstalments) {
        const Number monthsLeft = PlannedMonths(original.loan.inputs).value() - request.afterRow;
        if (!(monthsLeft > 0))
            return PastTheTerm;
        if (paid < balance)
            made = LowerInstalmentSchedule(original, extra, balance, monthsLeft, notice);
    }
    if (!made)
        made = ScheduleOf(original.loan, original.firstPayment, {extra});

    Prepayment result{made->text, made->completed, paid, 0, 0, 0, 0, {}, {}, notice};
    CompletedSchedule& revised = result.revised;
    revised.note = PrepaymentNote(original, request, paid);
    result.interestSaved = original.totals.interest - revised.totals.interest;
    result.totalBefore = original.totals.payment;
    result.totalAfter = revised.totals.payment;
    result.monthsCut = int(PaymentCount(rows) - PaymentCount(revised.rows));
    result.lastPayment = LastPaymentDate(revised);
    if (revised.changed)
        result.newInstalments = revised.changed->instalments;
    return result;
}
