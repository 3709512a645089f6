#pragma once

#include "plan.h"
#include "planoutcome.h"

// Runs a plan that PlanErrors passes: each payment of the monthly part and
// of the bonus part, the repayments in their places, and the totals.
PlanOutcome RunPlan(const Plan& plan);

// The loan as its bank's 返済予定表 shows it after payment k of `plan`, with
// the repayments up to it made: a loan under way whose payment 1 is
// payment k + 1, and which has no repayments or costs of its own. None
// once the loan is repaid, or where the rates from payment k + 1 cannot be
// written as its own (RatesAfter).
std::optional<Plan> UnderWayAfter(const Plan& plan, int k);
