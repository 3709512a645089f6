#pragma once

#include "plantexts.h"

#include <QDate>

// Where a plan starts from: the form's loan as typed, a loan that
// 借入可能額 found, or a new loan that refinances plan A. Texts out, so that
// the plan shows what it was made from, and says so where that does not read.

// The form's fields, as typed.
struct FormLoanTexts {
    QString rate;
    QString years;
    QString months;
    QString loan;
    QString bonusPart;
    // The first payment; a two-digit year as the form reads it.
    QString year;
    QString month;
    QString day;
};

PlanTexts PlanOfForm(const FormLoanTexts& form);

// A loan that 借入可能額 found: whole yen, and the rate and term it was
// found at, where it names them.
struct FoundLoan {
    qint64 loan = 0;
    qint64 bonusPart = 0;
    QString rate;
    QString years;
    QString months;
};

// `plan` with the found loan's amounts, and its rate and term where it
// names them, else the form's.
PlanTexts WithFoundLoan(PlanTexts plan, const FoundLoan& found, const FormLoanTexts& form);

// What putting a found loan into plan A did, every field it changed: its
// amounts, and the rate and term it now has (`a`, as WithFoundLoan gave it).
QString FoundLoanSentence(const QString& what, const PlanTexts& a);

// A new loan of `a`'s balances, a loan under way, from its next payment over
// the payments it has left, with its bonus months and method: what
// 「A を借り換える」 puts in a plan, for the user to type its rates and what
// refinancing costs. A new loan repays at most half by bonus instalments,
// so a bonus balance above half of both is lent as half.
PlanTexts RefinancingOf(const Plan& a);

// Whether `b`'s loan fields are as RefinancingOf(a) made them: while they
// are, the plan follows A as A is corrected.
bool LendsAsRefinancingOf(const PlanTexts& b, const Plan& a);

// `b` lending as RefinancingOf(a), its rates, repayments and costs kept.
PlanTexts WithRefinancingOf(PlanTexts b, const Plan& a);

// What 「A を借り換える」 did for plan `name` ("B"), and what it changed
// of A's loan.
QString RefinanceANotice(const QString& name, const Plan& a);

// A loan typed as new turned into a loan under way: its next payment is on
// or after `today`, on the day of the month typed (a shorter month's last).
// A date already that late, or one that does not read, stays as typed.
QString NextPaymentOnOrAfter(const QString& typed, const QDate& today);
