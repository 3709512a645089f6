#pragma once

#include "plan.h"
#include "planoutcome.h"

#include <QByteArray>
#include <optional>

// A plan's schedule as CSV in code page 932, for a spreadsheet: the
// schedule's columns (PlanScheduleHeadings), plain numbers, lines ended by
// CR LF. Where the plan can carry 未払利息, its heading says how the plan
// pays it. A plan that refinances plan A begins with a line of the switch's
// difference, as it adds to what the plan costs: 「借り換え時の差額,200000,
// 手元から払う」. Nothing where the system cannot write the code page.
std::optional<QByteArray> PlanCsvBytes(const Plan& plan, const PlanOutcome& outcome, bool refinancing = false);

// A plan year by year as CSV in code page 932: the 年ごと tab's columns,
// plain numbers, the deduction's cells empty outside its years.
std::optional<QByteArray> PlanYearsCsvBytes(const PlanOutcome& outcome);
