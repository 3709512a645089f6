#pragma once

#include "calculatedloan.h"
#include "units.h"

#include <QtGlobal>

#include <functional>
#include <optional>

// The search every way of 借入可能額 shares: the largest whole number of
// 万円 that a budget carries, by 計算's own instalments.

constexpr double TenThousandYen = kManYen; // 1万円

// Beyond this many 万円 (1E+15 yen) the form's fields write amounts in
// exponent form.
constexpr qint64 MostManYen = 100'000'000'000;

// The instalments 計算 gives for a loan of `loanManYen` 万円 with a bonus
// part of `bonusManYen` 万円, at the terms' rate and term.
std::optional<Instalments> InstalmentsFor(LoanInputs terms, qint64 loanManYen, qint64 bonusManYen);

// The amount in 万円 that an instalment of `payment` a period repays, by the
// instalment formula turned round: where the search for the exact one starts.
double EstimateManYen(double payment, double periodicRate, double periods);

// The largest whole k from 0 to MostManYen for which `fits` holds, `fits`
// holding up to some k and not after; -1 where it holds for none or for all.
qint64 LargestFitting(qint64 estimate, const std::function<bool(qint64)>& fits);

// The largest loan in 万円, repaid monthly with no bonus part, whose monthly
// instalment at the terms' rate and term is at most `budget` yen; -1 where
// there is none or the fields could not write it.
qint64 LargestMonthlyLoan(const LoanInputs& terms, double budget);
