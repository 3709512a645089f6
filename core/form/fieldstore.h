#pragma once

#include "date.h"
#include "number.h"

#include <QString>

// Values the logic keeps on the window between commands. They start
// unassigned (0, and no date) and keep whatever the last successful step
// stored.
struct WindowValues {
    Number annualRate;
    Number balance;
    Date paymentDate{}; // unassigned: no valid date
};

// What the form's two commands see of the form: field texts by field name
// (see fieldnames.h) and the values they keep there. Form1 implements it
// over its widgets; a command runs on a MemoryFieldStore copy of it, and so
// do the tests. All else takes and gives values: what 計算 computed
// (CalculatedLoan) and the schedule it leads to (CompletedSchedule).
class FieldStore {
public:
    virtual ~FieldStore() = default;

    virtual QString text(const QString& field) const = 0;
    virtual void setText(const QString& field, const QString& text) = 0;
    virtual WindowValues& values() = 0;
};
