#pragma once

#include "fieldmessage.h"
#include "plan.h"

#include <QStringList>

// What is wrong with a plan, a sentence for each wrong field, naming it,
// with the field it is about; empty for a plan RunPlan can run. Each
// field's range is its row's in the table of fields; the rules of several
// fields are here (このプログラムの決めごと).
FieldMessages PlanFieldErrors(const Plan& plan);

// The same sentences alone.
QStringList PlanErrors(const Plan& plan);
