#pragma once

#include "calculatedloan.h"
#include "completedschedule.h"
#include "scheduletext.h"

#include <QList>

#include <optional>

// Bonus instalments fall in the summer and winter bonus months.
bool IsBonusMonth(int month);

// The schedule can never be longer than this, even when the loan never
// amortises.
constexpr int MaxScheduleRows = 1000;

// A repayment beyond the instalments (繰上返済) after one row of the loop:
// `amount`, or the balance where that is less. With new instalments the
// loop goes on with them (a lower instalment over the same term); without,
// with the old ones (the same instalment over a shorter term).
struct ExtraRepayment {
    int afterRow = 0; // the loop's row, from 1
    Number amount;
    std::optional<Instalments> newInstalments;
};

// What the loop moves on, month by month: the outstanding balance and the
// date of the row being made. The form keeps both after the command.
struct LoopState {
    Number balance;
    Date paymentDate{};
};

// A schedule as the loop wrote it: the view's text and hensai.csv's bytes,
// and its rows as values.
struct MadeSchedule {
    ScheduleText text;
    CompletedSchedule completed;
};

// Lists the payments month by month, from `state` (the loan's amount and the
// first payment date) until the loan is repaid, at most MaxScheduleRows
// rows, under the two heading lines. Extra repayments, in the order of their
// rows, each add a line after their row; they count as no row of the loop
// (the row limit, the final row's rule). Failed steps inside the loop are
// skipped, as in any step.
MadeSchedule RunSchedule(const CalculatedLoan& loan, const Date& firstPayment, LoopState& state,
                         const QList<ExtraRepayment>& extras = {});

// The same from the loan's amount and first payment date, for a schedule
// that no window keeps.
MadeSchedule ScheduleOf(const CalculatedLoan& loan, const Date& firstPayment, const QList<ExtraRepayment>& extras = {});
