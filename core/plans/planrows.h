#pragma once

#include "planoutcome.h"

#include <QString>
#include <QStringList>

// A plan's schedule in words, the same wherever it is shown: the table,
// the printout and the CSV file.

// The columns: 回数, 返済日, 金利, 返済額, うち元金, うち利息, 未払利息,
// 残高, 区分.
QStringList PlanScheduleHeadings();

// What a line is, for the 区分 column: "ボーナス", "繰上返済", or nothing.
QString PlanRowKind(const PlanRow& row);

// A line under those columns: on the screen and on paper with its amounts
// grouped ("1,234,567"), in a file as plain numbers.
QStringList PlanRowTexts(const PlanRow& row);
QStringList PlanRowFields(const PlanRow& row);

// The foot of the schedule under the same columns: 合計, and the sums of
// 返済額, うち元金 and うち利息, grouped.
QStringList PlanTotalsTexts(const PlanOutcome& outcome);
