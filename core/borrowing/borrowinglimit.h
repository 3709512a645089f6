#pragma once

#include "calculatedloan.h"
#include "largestloan.h"

#include <QString>

#include <variant>

// 借入可能額: the largest loan a budget carries, by the calculation's own
// rules.
struct BorrowingInputs {
    QString rate;          // annual, in percent, as 年利 takes it
    QString years;         // the term: whole years
    QString months;        // and whole months
    QString monthlyBudget; // the most the user can pay a month, in yen as buyers write it ("6万")
    QString bonusBudget;   // and at each bonus, 0 for none
    bool operator==(const BorrowingInputs&) const = default;
};

struct BorrowingLimit {
    Number loan;         // whole 万円
    Number bonusPortion; // whole 万円, at most half of the loan
    Instalments instalments;
    // The bonus part is held to half of the loan, below what the bonus
    // budget would carry.
    bool bonusHeldByLimit = false;
};

// The largest loan and bonus part, each a whole number of 万円, whose
// instalments as 計算 gives them stay within the budgets: 1万円 more of the
// loan less its bonus part breaks the monthly budget, 1万円 more of the
// bonus part the bonus budget or the bonus limit. Else one sentence that
// names the field which is wrong and what it takes.
std::variant<BorrowingLimit, QString> FindBorrowingLimit(const BorrowingInputs& inputs);

// The loan's inputs for 計算 at the inputs' rate and term, or the sentence
// that says which is wrong.
std::variant<LoanInputs, QString> TermsOf(const BorrowingInputs& inputs);
