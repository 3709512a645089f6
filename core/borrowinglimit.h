#pragma once

#include "number.h"

#include <QString>

#include <optional>

// 借入可能額: the largest loan a budget carries, by the calculation's own
// rules.
struct BorrowingInputs {
    QString rate;  // annual, in percent, as 年利 takes it
    QString years; // the term, as 返済期間 takes it
    QString months;
    QString monthlyBudget; // the most the user can pay a month, in yen
    QString bonusBudget;   // and at each bonus, 0 for none
};

struct BorrowingLimit {
    Number loan;         // whole 万円
    Number bonusPortion; // whole 万円, at most half of the loan
    Number monthlyPayment;
    Number bonusPayment;
};

// The largest loan and bonus part, each a whole number of 万円, whose
// instalments as 計算 gives them stay within the budgets: 1万円 more of the
// loan less its bonus part breaks the monthly budget, 1万円 more of the
// bonus part the bonus budget or the bonus limit. Nothing where 計算 cannot
// run on the inputs, or a budget is negative or not a number.
std::optional<BorrowingLimit> FindBorrowingLimit(const BorrowingInputs& inputs);

// What 計算 gives for the loan and bonus part on those inputs' rate and
// term: the monthly and bonus instalments, nothing after a failed step.
std::optional<std::pair<Number, Number>> InstalmentsFor(const BorrowingInputs& inputs, Number loan,
                                                        Number bonusPortion);

constexpr double TenThousandYen = 10000; // 1万円
