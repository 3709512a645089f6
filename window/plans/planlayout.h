#pragma once

#include "fieldmessage.h"

#include <QList>
#include <QString>

// Where each field of a plan stands in the plan window: its row of the
// comparison's grid, and its line in the row. The fields themselves, their
// words and when they are used are the table of fields' (planfields.h).

// What stands on a line of a plan's column besides its fields.
enum class Beside { Nothing, SwitchNote, PaperMonthly, PaperBonus, Repayments };

// One line of a row: its fields side by side, each with its words, or one
// of the column's own pieces.
struct ColumnLine {
    QList<PlanField> fields;
    Beside beside = Beside::Nothing;
};

// A row of a plan's column: its label in the grid's first column, and its
// lines one under the other.
struct ColumnRow {
    QString label;
    QList<ColumnLine> lines;
};

// The rows of a plan's column, in reading order, which is Tab's.
const QList<ColumnRow>& ColumnRows();

// A 繰上返済 line's own lines: when, then how much and of which kind.
const QList<ColumnLine>& RepaymentLines();
