#pragma once

#include "plan.h"

#include <QString>

#include <optional>

// A loan under way's instalments as its bank's paper gives them, against
// what the rules of 計算方法について work out from the balance, the rate
// they were worked out at and the payments left.

// The instalment of the monthly part, or of the bonus part, that the rules
// give (元金均等: the principal a payment repays); none where the part has
// no payment left or the plan is a new loan.
std::optional<qint64> WorkedOutInstalment(const Plan& plan, bool bonus);

// What to say beside the typed instalment: 「計算と一致しています。」, or the
// figure the rules give and that the paper's is used; empty where there is
// nothing to compare.
QString PaperInstalmentNote(const Plan& plan, bool bonus);
