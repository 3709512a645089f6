#pragma once

#include "fieldmessage.h"
#include "plan.h"
#include "plantexts.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

// A plan's texts read into the plan they describe, field by field through
// the table of fields (planfields.h), or a sentence for each wrong field,
// naming it, with the field it is about (PlanFieldErrors' sentences
// among them). A field the plan does not use is not read: what refinancing
// costs only where it refinances plan A (`refinancing`).
std::variant<Plan, FieldMessages> ReadPlanFields(const PlanTexts& texts, bool refinancing = false);

// The same, with the sentences alone.
std::variant<Plan, QStringList> ReadPlan(const PlanTexts& texts);

// A date as the plan's fields take it: 「2025/1/27」 or 「2025-1-27」,
// full-width too; none for a day that is not.
std::optional<QDate> ReadDate(const QString& text);

// The first day of a month written 「2030/6」 or 「2030-6」.
std::optional<QDate> ReadMonth(const QString& text);
