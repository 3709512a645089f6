#pragma once

#include "fieldstore.h"
#include "schedule.h"

#include <QString>
#include <QStringList>

#include <optional>

// The "返済票表示→" command's schedule: it runs the calculation, then lists
// the payments month by month from the first payment date until the loan is
// repaid. Nothing when the command ends early with a message in the
// schedule view.
std::optional<MadeSchedule> MakeSchedule(FieldStore& form);

// What the command left: whether the view shows a schedule, and the
// hensai.csv it saved, by its full path (empty when it saved none).
struct ScheduleOutcome {
    bool shown = false;
    QString savedFile;
};

// The command comes in two halves, so that a window can draw the schedule
// between them: the user reads it while the disk works.
//
// The first half makes the schedule and puts its text in the schedule view;
// nothing when the command ended early with a message there.
std::optional<MadeSchedule> PutScheduleInView(FieldStore& form);

// The second half saves the schedule that the first half put in the view as
// hensai.csv, into the first of `folders` that can take it. Saved into any
// folder but the first (the program's own), the view says where above the
// schedule; not saved at all, it says that instead.
ScheduleOutcome SaveShownSchedule(FieldStore& form, const ScheduleText& schedule, const QStringList& folders);

// The whole command, for a caller with nothing to draw between the halves.
ScheduleOutcome ShowSchedule(FieldStore& form, const QStringList& folders);
