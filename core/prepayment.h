#pragma once

#include "completedschedule.h"
#include "scheduletext.h"

#include <QString>

#include <variant>

// 繰上返済: a repayment beyond the instalments after one row of a completed
// schedule, and the schedule it leaves.
enum class PrepaymentKind {
    ShorterTerm,     // 期間短縮型: the instalments stay, the loan ends earlier
    LowerInstalment, // 返済額軽減型: the term stays, the instalments fall
};

struct PrepaymentRequest {
    int afterRow = 0;   // the instalment it follows, from 1
    QString amountText; // as typed, in yen
    PrepaymentKind kind = PrepaymentKind::ShorterTerm;
};

struct Prepayment {
    ScheduleText text;         // the revised schedule, as the view and hensai.csv write it
    CompletedSchedule revised; // its terms and rows, for printing
    Number paid;               // the repayment's amount, at most the balance then
    double interestSaved = 0;  // interest after that row, before less after
    double totalBefore = 0;    // all that is paid, without and with it
    double totalAfter = 0;
    int monthsCut = 0;        // 期間短縮型: the instalments no longer paid
    QString lastPaymentDate;  // of the revised schedule
    Number newMonthlyPayment; // 返済額軽減型: the new instalments
    Number newBonusPayment;
};

// The revised schedule, or the message that says why there is none.
std::variant<Prepayment, QString> Prepay(const CompletedSchedule& original, const PrepaymentRequest& request);

// Months as years and months: "2年7ヶ月".
QString YearsAndMonths(int months);

// What the printout says of the repayment.
QString PrepaymentNote(const CompletedSchedule& original, const PrepaymentRequest& request, Number paid);
