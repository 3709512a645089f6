#pragma once

#include "fieldstore.h"
#include "schedulerows.h"
#include "scheduleterms.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// A schedule the "返済票表示→" command completed, as it stood then: its
// terms and its rows. What is printed, saved as PDF and drawn comes from
// here, not from whatever the fields hold later.
struct CompletedSchedule {
    ScheduleTerms terms;
    QList<ScheduleRow> rows;
    ScheduleTotals totals;
    QHash<QString, QString> fieldTexts; // every field as the command left it
    QString note;                       // what the schedule shows beyond the terms, for the printout
};

// The schedule from the fields the command ran on and the schedule text it
// made; nothing without terms, or for a text that holds no schedule.
std::optional<CompletedSchedule> CompleteSchedule(const FieldStore& fields, const QString& scheduleText);
