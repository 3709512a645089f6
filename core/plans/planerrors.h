#pragma once

#include "plan.h"

#include <QStringList>

// What is wrong with a plan, a sentence for each wrong field, naming it;
// empty for a plan RunPlan can run.
QStringList PlanErrors(const Plan& plan);
