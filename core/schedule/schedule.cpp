/*
 * Builds a repayment schedule month by month, keeping each row twice: as text and file bytes, and
 * as values. RunSchedule drives a Loop: AppendMonth makes a row and moves the balance and date on,
 * RepayExtra may add a line after it, and Finish adds the totals and moves the result out, so it
 * comes last and only once. The Loop works on the caller's LoopState by reference, so that state
 * must outlive it and afterwards holds the closing balance and the date following the last row.
 */
#include "schedule.h"

#include "conversions.h"
#include "dates.h"
#include "steps.h"

#include <algorithm>

namespace {

// What one run of the loop keeps; a fresh run starts unassigned.
class Loop {
public:
    Loop(const CalculatedLoan& loan, const Date& firstPayment, LoopState& state)
        : annualRate_(loan.annualRate), state_(state)
    {
        made_.completed.loan = loan;
        made_.completed.firstPayment = firstPayment;
        payment_ = monthlyPayment_ = loan.instalments.monthly;
        bonusPayment_ = loan.instalments.bonus;
        previousBalance_ = state.balance;
        made_.text.reserve(MaxScheduleRows);
        made_.completed.rows.reserve(MaxScheduleRows + 1);
        made_.text.AppendHeader();
    }

    // One month; false once the schedule is complete.
    bool AppendMonth();
    // The extra repayment's line after the row just made; false when it
    // repaid the loan.
    bool RepayExtra(const ExtraRepayment& extra);
    int rowCount() const { return rowCount_; }
    MadeSchedule Finish();

private:
    void ComputeFinalRow();
    void ComputeOrdinaryRow();
    void Append(const ScheduleRow& row);

    Number annualRate_;
    LoopState& state_;
    Number payment_;
    Number monthlyPayment_; // the instalment of an ordinary month
    Number bonusPayment_;
    Number principalPart_;
    Number interest_; // carried over to the next row
    Number previousBalance_;
    Date rowDate_{}; // the date of the row last appended
    int rowCount_ = 0;
    MadeSchedule made_;
};

void Loop::ComputeFinalRow()
{
    // interest_ must still hold the previous row's figure here: 250 there gives 125 now, and the
    // payment becomes the balance plus 125.
    Step(interest_, [&] { return Truncate(interest_ / 2); });
    principalPart_ = previousBalance_;
    Step(payment_, [&] { return previousBalance_ + interest_; });
    state_.balance = 0;
}

void Loop::ComputeOrdinaryRow()
{
    Step(interest_, [&] { return Truncate(state_.balance * annualRate_ / 12); });
    // Negative when the interest exceeds the instalment; the balance then grows, and only the row
    // limit ends the loop.
    Step(principalPart_, [&] { return payment_ - interest_; });
    Step(state_.balance, [&] { return state_.balance - principalPart_; });
}

void Loop::Append(const ScheduleRow& row)
{
    made_.text.AppendRow(row.date, row.payment, row.principal, row.interest, row.balance);
    made_.completed.rows.append(row);
}

bool Loop::AppendMonth()
{
    if (!(state_.balance > 0))
        return false;
    const bool bonusMonth = IsBonusMonth(MonthOf(state_.paymentDate));
    if (bonusMonth)
        Step(payment_, [&] { return payment_ + bonusPayment_; });
    // An equal balance is not yet final. With 100,000 owed, an instalment of 100,000 and a rate of
    // 0.03, this row takes 250 as interest and leaves 250; the next is final and pays 375.
    if (Floor(previousBalance_) < Floor(payment_))
        ComputeFinalRow();
    else
        ComputeOrdinaryRow();
    Append({rowCount_ + 1, state_.paymentDate, bonusMonth && bonusPayment_ != 0, false, payment_, principalPart_,
            interest_, state_.balance});
    // Kept because the state's date moves on below, while an extra repayment's line still needs
    // this one.
    rowDate_ = state_.paymentDate;
    if (bonusMonth) // back to the instalment of an ordinary month
        payment_ = monthlyPayment_;
    Step(state_.paymentDate, [&] { return AddMonth(state_.paymentDate); });
    Step(previousBalance_, [&] { return Floor(state_.balance); });
    // Still true after a final row before the limit: the next call finds no balance and stops.
    // After row 1000 it is false, so no extra repayment follows that row.
    return ++rowCount_ < MaxScheduleRows;
}

bool Loop::RepayExtra(const ExtraRepayment& extra)
{
    // An extra of 500,000 against a balance of 300,000 pays 300,000 and ends the schedule.
    const Number paid = std::min(extra.amount, state_.balance);
    Step(state_.balance, [&] { return state_.balance - paid; });
    Append({rowCount_, rowDate_, false, true, paid, paid, 0, state_.balance});
    Step(previousBalance_, [&] { return Floor(state_.balance); });
    if (extra.newInstalments) {
        // payment_ has to change as well: AppendMonth reloads it from monthlyPayment_ only after a
        // bonus month.
        monthlyPayment_ = payment_ = extra.newInstalments->monthly;
        bonusPayment_ = extra.newInstalments->bonus;
        made_.completed.changed = ChangedInstalments{rowCount_ + 1, *extra.newInstalments};
    }
    return state_.balance > 0;
}

MadeSchedule Loop::Finish()
{
    CompletedSchedule& completed = made_.completed;
    completed.totals = TotalsOf(completed.rows);
    // Both tests count: a loan repaid exactly in row 1000 is not cut short.
    completed.cutShort = rowCount_ == MaxScheduleRows && state_.balance > 0;
    return std::move(made_);
}

} // namespace

bool IsBonusMonth(int month)
{
    return month == 6 || month == 12;
}

MadeSchedule RunSchedule(const CalculatedLoan& loan, const Date& firstPayment, LoopState& state,
                         const QList<ExtraRepayment>& extras)
{
    Loop loop(loan, firstPayment, state);
    auto next = extras.begin();
    while (loop.AppendMonth()) {
        // Relies on extras sorted by row; an unsorted one whose row has gone by is dropped here.
        while (next != extras.end() && next->afterRow < loop.rowCount())
            ++next; // a row the loop has passed
        if (next != extras.end() && next->afterRow == loop.rowCount() && !loop.RepayExtra(*next++))
            break;
    }
    return loop.Finish();
}

MadeSchedule ScheduleOf(const CalculatedLoan& loan, const Date& firstPayment, const QList<ExtraRepayment>& extras)
{
    LoopState state{loan.inputs.loanAmount, firstPayment};
    return RunSchedule(loan, firstPayment, state, extras);
}
