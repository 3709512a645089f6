#pragma once

#include "plan.h"

#include <optional>

// A loan under way's instalments as its bank's paper gives them, against
// what the rules of 計算方法について work out from the balance, the rate
// they were worked out at and the payments left (返済中のローン, 元利均等,
// 元金均等).

// The instalment of the monthly part, or of the bonus part, that the rules
// give (元金均等: the principal a payment repays); none where the part has
// no payment left or the plan is a new loan.
std::optional<qint64> WorkedOutInstalment(const Plan& plan, bool bonus);

// How the paper's instalment stands against the rules': the same, a few
// yen off as banks round, or far enough off to have been mistyped.
enum class PaperVerdict { Agrees, Rounding, FarOff };

struct PaperCheck {
    qint64 workedOut = 0;
    PaperVerdict verdict = PaperVerdict::Agrees;
};

// None where there is nothing to compare: a new loan, a part with no
// payment left, or an instalment the 125 % cap holds below the rules'.
std::optional<PaperCheck> CheckPaperInstalment(const Plan& plan, bool bonus);
