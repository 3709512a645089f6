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

// What the repayment logic sees of the window: field texts by field name
// (see fieldnames.h) and the values it keeps there. The window implements it
// over its widgets; tests use MemoryFieldStore.
class FieldStore {
public:
    virtual ~FieldStore() = default;

    virtual QString text(const QString& field) const = 0;
    virtual void setText(const QString& field, const QString& text) = 0;
    virtual WindowValues& values() = 0;
};
