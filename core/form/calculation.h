#pragma once

#include "calculatedloan.h"
#include "fieldstore.h"

#include <optional>

// The "計算" command: from the rate, term, loan amount and bonus part in the
// fields it writes the monthly and bonus instalments and the annual and
// cumulative totals (or "エラー" in all four after a failed step), keeps the
// annual rate for the schedule, and writes "返済票" or the bonus-limit message
// into the schedule view. Gives what it computed, nothing after a failed
// step.
std::optional<CalculatedLoan> Calculate(FieldStore& form);
