#pragma once

#include "calculatedloan.h"

#include <optional>

// 計算 on values: the instalments and totals exactly as the command writes
// them into its fields (each instalment to 15 digits, truncated to whole
// yen), with no field in between. Nothing where a step of the command would
// fail: a term of 0, an overflow.
std::optional<CalculatedLoan> CalculateLoan(const LoanInputs& inputs);

// The instalments alone; the tools ask for them many times a keystroke.
std::optional<Instalments> InstalmentsOf(const LoanInputs& inputs);
