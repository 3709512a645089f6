#pragma once

#include "fieldstore.h"
#include "scheduletext.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Bonus instalments fall in the summer and winter bonus months.
bool IsBonusMonth(int month);

// The schedule can never be longer than this, even when the loan never
// amortises.
constexpr int MaxScheduleRows = 1000;

// Runs the calculation, then lists the payments month by month from the first
// payment date until the loan is repaid. Gives the schedule's text and file
// bytes, or nothing when the command ends early with a message in the
// schedule view.
std::optional<ScheduleText> MakeSchedule(FieldStore& form);

// What the "返済票表示→" command left: whether the view shows a schedule, and
// the hensai.csv it saved, by its full path (empty when it saved none).
struct ScheduleOutcome {
    bool shown = false;
    QString savedFile;
};

// The "返済票表示→" command: makes the schedule, shows it in the schedule view
// and saves it as hensai.csv into the first of `folders` that can take it.
// Saved into any folder but the first (the program's own), the view says
// where above the schedule; not saved at all, it says that instead.
// `shown` runs once the schedule is in the view and before the save, so that
// a window can draw it first: the user reads it while the disk works.
ScheduleOutcome ShowSchedule(FieldStore& form, const QStringList& folders,
                             const std::function<void()>& shown = {});
