#pragma once

#include "fieldstore.h"
#include "scheduletext.h"

#include <QString>
#include <QStringList>

#include <optional>

// Bonus instalments fall in the summer and winter bonus months.
bool IsBonusMonth(int month);

// The schedule can never be longer than this, even when the loan never
// amortises.
constexpr int MaxScheduleRows = 1000;

// A repayment beyond the instalments (繰上返済) after one row of the loop:
// `amount`, or the balance where that is less. With new instalments the
// loop goes on with them (a lower instalment over the same term); without,
// with the old ones (the same instalment over a shorter term).
struct ExtraRepayment {
    struct Instalments {
        Number monthly;
        Number bonus;
    };
    int afterRow = 0; // the loop's row, from 1
    Number amount;
    std::optional<Instalments> newInstalments;
};

// Runs the calculation, then lists the payments month by month from the first
// payment date until the loan is repaid. Gives the schedule's text and file
// bytes, or nothing when the command ends early with a message in the
// schedule view. An extra repayment adds its line after its row; it counts
// as no row of the loop (the 1000 rows, the final row's rule).
std::optional<ScheduleText> MakeSchedule(FieldStore& form, const ExtraRepayment* extra = nullptr);

// What the "返済票表示→" command left: whether the view shows a schedule, and
// the hensai.csv it saved, by its full path (empty when it saved none).
struct ScheduleOutcome {
    bool shown = false;
    QString savedFile;
};

// The "返済票表示→" command comes in two halves, so that a window can draw
// the schedule between them: the user reads it while the disk works.
//
// The first half makes the schedule and puts its text in the schedule view;
// nothing when the command ended early with a message there.
std::optional<ScheduleText> PutScheduleInView(FieldStore& form);

// The second half saves the schedule that the first half put in the view as
// hensai.csv, into the first of `folders` that can take it. Saved into any
// folder but the first (the program's own), the view says where above the
// schedule; not saved at all, it says that instead.
ScheduleOutcome SaveShownSchedule(FieldStore& form, const ScheduleText& schedule, const QStringList& folders);

// The whole command, for a caller with nothing to draw between the halves.
ScheduleOutcome ShowSchedule(FieldStore& form, const QStringList& folders);
