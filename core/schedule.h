#pragma once

#include "fieldstore.h"

#include <QString>

// Bonus instalments fall in the summer and winter bonus months.
bool IsBonusMonth(int month);

// The schedule can never be longer than this, even when the loan never
// amortises.
constexpr int MaxScheduleRows = 1000;

// The "返済票表示→" command: runs the calculation, then lists the payments
// month by month from the first payment date until the loan is repaid, shows
// the list in the schedule view and writes it as hensai.csv into `directory`.
void ShowSchedule(FieldStore& form, const QString& directory);
