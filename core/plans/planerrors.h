#pragma once

#include "fieldmessage.h"
#include "plan.h"

#include <QStringList>

// What is wrong with a plan, a sentence for each wrong field, naming it,
// with the field it is about; empty for a plan RunPlan can run.
FieldMessages PlanFieldErrors(const Plan& plan);

// The same sentences alone.
QStringList PlanErrors(const Plan& plan);
