#pragma once

#include "completedschedule.h"
#include "repaymentkind.h"
#include "scheduletext.h"
#include "term.h" // the months cut, as YearsAndMonths writes them

#include <QString>

#include <optional>
#include <variant>

// 繰上返済: a repayment beyond the instalments after one row of a completed
// schedule, and the schedule it leaves.

struct PrepaymentRequest {
    int afterRow = 0;   // the instalment it follows, from 1
    QString amountText; // as typed, in yen
    RepaymentKind kind = RepaymentKind::ShortenTerm;
};

struct Prepayment {
    ScheduleText text;         // the revised schedule, as the view and hensai.csv write it
    CompletedSchedule revised; // its loan and rows, for printing
    Number paid;               // the repayment's amount, at most the balance then
    double interestSaved = 0;  // interest before less after
    double totalBefore = 0;    // all that is paid, without and with it
    double totalAfter = 0;
    int monthsCut = 0;               // the instalments no longer paid
    std::optional<Date> lastPayment; // of the revised schedule
    // 返済額軽減型: the new instalments, none where the repayment repaid all
    // or could not lower them.
    std::optional<Instalments> newInstalments;
    QString notice; // one line on what the kind could not do, else empty
};

// The revised schedule, or the message that says why there is none.
//
// 返済額軽減型 keeps its promise: it never ends after the original's last
// payment, never costs more in all (the repayment included) and never raises
// an instalment. Its instalments are those 計算 gives for the reduced
// balance (the bonus part in the loan's proportion) over the months left,
// from the planned months left down, one at a time, until the schedule
// keeps the first two; where an instalment would rise first, the old ones
// stay and the notice says so.
std::variant<Prepayment, QString> Prepay(const CompletedSchedule& original, const PrepaymentRequest& request);

// What the printout says of the repayment.
QString PrepaymentNote(const CompletedSchedule& original, const PrepaymentRequest& request, Number paid);
