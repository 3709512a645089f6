#pragma once

#include "plan.h"
#include "planoutcome.h"

// Runs a plan that PlanErrors passes: each payment of the monthly part and
// of the bonus part, the repayments in their places, and the totals.
PlanOutcome RunPlan(const Plan& plan);
