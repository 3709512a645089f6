#pragma once

#include "plantexts.h"

// Where plan A starts from: the form's loan as typed, or a loan that
// 借入可能額 found. Texts in and texts out, so that plan A shows what the
// form holds, and says so where that does not read.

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
