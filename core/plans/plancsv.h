#pragma once

#include "plan.h"
#include "planoutcome.h"

#include <QByteArray>
#include <QStringList>
#include <optional>

// A plan's schedule as CSV in code page 932, for a spreadsheet: 回数,
// 返済日, 金利, 返済額, うち元金, うち利息, 未払利息, 残高 and a 区分 column
// that marks the bonus payments and the repayment lines; plain numbers,
// lines ended by CR LF. Where the plan can carry 未払利息, its heading says
// how the plan pays it. Nothing where the system cannot write the code page.
std::optional<QByteArray> PlanCsvBytes(const Plan& plan, const PlanOutcome& outcome);

// A rate as the plan window writes it: "1.475%", "0.5%", "3%".
QString PlanRateText(int rate);

// The columns of a plan's schedule, wherever it is shown: 回数 … 残高, 区分.
QStringList PlanScheduleHeadings();

// What a line is, for the 区分 column: "ボーナス", "繰上返済", or nothing.
QString PlanRowKind(const PlanRow& row);
