#pragma once

#include "calculatedloan.h"
#include "date.h"
#include "schedulerow.h"

#include <QList>
#include <QString>

#include <optional>

// Instalments that an extra repayment lowered, from the payment `fromRow` on.
struct ChangedInstalments {
    int fromRow = 0;
    Instalments instalments;
};

// A schedule as the loop completed it: the loan it was made for and its
// rows. What is printed, saved as PDF, drawn and prepaid comes from here, not
// from whatever the fields hold later.
struct CompletedSchedule {
    CalculatedLoan loan;
    Date firstPayment{};
    QList<ScheduleRow> rows;
    ScheduleTotals totals;
    bool cutShort = false; // it stopped at its last possible row with a balance left
    std::optional<ChangedInstalments> changed;
    QString note; // what the schedule holds beyond the loan, for the printout
};

// The date of the last payment; none for a schedule without rows.
std::optional<Date> LastPaymentDate(const CompletedSchedule& schedule);

// One line for a schedule cut short: where it stops and what is still owed.
QString CutShortText(const CompletedSchedule& schedule);
