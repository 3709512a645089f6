#pragma once

#include "fieldstore.h"

#include <QString>
#include <QStringList>

#include <optional>

// Bonus instalments fall in the summer and winter bonus months.
bool IsBonusMonth(int month);

// The schedule can never be longer than this, even when the loan never
// amortises.
constexpr int MaxScheduleRows = 1000;

// Runs the calculation, then lists the payments month by month from the first
// payment date until the loan is repaid. Gives the schedule's text, or nothing
// when the command ends early with a message in the schedule view.
std::optional<QString> MakeSchedule(FieldStore& form);

// The "返済票表示→" command: makes the schedule, shows it in the schedule view
// and saves it as hensai.csv into the first of `folders` that can take it.
void ShowSchedule(FieldStore& form, const QStringList& folders);
