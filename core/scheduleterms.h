#pragma once

#include "date.h"
#include "fieldstore.h"
#include "number.h"

#include <optional>

// The terms of a schedule as the commands read them from the fields: the
// inputs as the calculation takes them and the results it wrote.
struct ScheduleTerms {
    Number loanAmount;
    Number bonusPortion;
    Number ratePercent;
    Number termYears;
    Number termMonths;
    Date firstPayment{};
    Number monthlyPayment;
    Number bonusPayment;
    Number annualTotal;
    Number cumulativeTotal;
};

// The terms the fields hold; nothing where a field cannot be read as the
// commands read it (after a completed schedule, every one can).
std::optional<ScheduleTerms> TermsOf(const FieldStore& fields);
