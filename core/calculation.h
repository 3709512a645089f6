#pragma once

#include "fieldstore.h"

// The "計算" command: from the rate, term, loan amount and bonus part in the
// fields it writes the monthly and bonus instalments and the annual and
// cumulative totals (or "エラー" in all four after a failed step), keeps the
// annual rate for the schedule, and writes "返済票" or the bonus-limit message
// into the schedule view.
void Calculate(FieldStore& form);

// The bonus part may be at most half of the loan.
bool ExceedsBonusLimit(Number bonusPortion, Number loanAmount);
