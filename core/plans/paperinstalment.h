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
// yen off as banks round, far enough off to have been mistyped; or off in
// a way the paper can be right, which the rules cannot tell from what it
// shows: under the 5年ルール (the rate may have moved since the last
// review, 未払利息 carried), kept after a 期間短縮型 repayment (above the
// rules' figure, below that of one payment fewer), or a bonus part whose
// first payment owed fewer than six months (above, by no more than that
// can leave over a term of 50 years).
enum class PaperVerdict { Agrees, Rounding, FarOff, FiveYearRule, ShortenedTerm, ShortFirstBonus };

struct PaperCheck {
    qint64 workedOut = 0;
    PaperVerdict verdict = PaperVerdict::Agrees;
};

// None where there is nothing to compare: a new loan, a part with no
// payment left, or an instalment the 125 % cap holds below the rules'.
std::optional<PaperCheck> CheckPaperInstalment(const Plan& plan, bool bonus);
