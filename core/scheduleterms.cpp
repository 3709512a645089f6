/*
 * Turns the form's text fields into loan terms, all or nothing: a StepFailure from any conversion
 * discards the terms read so far, so a caller never gets a half-filled set.
 */
#include "scheduleterms.h"

#include "conversions.h"
#include "dates.h"
#include "fieldnames.h"

using namespace Field;

std::optional<ScheduleTerms> TermsOf(const FieldStore& fields)
{
    const auto number = [&fields](const QString& field) { return ToNumber(fields.text(field)); };
    // Drops a fraction, so 1234.9 counts as 1234. The rate, the months of the term and the
    // cumulative total go through number instead and are not truncated here.
    const auto whole = [&number](const QString& field) { return Truncate(number(field)); };
    try {
        ScheduleTerms terms;
        terms.loanAmount = whole(Text5_0);
        terms.bonusPortion = whole(Text7);
        terms.ratePercent = number(Text1_1);
        terms.termYears = whole(Text3);
        terms.termMonths = number(Text12);
        terms.firstPayment =
            MakeDate(ToSmallInt(fields.text(Text9)), ToSmallInt(fields.text(Text10)), ToSmallInt(fields.text(Text11)));
        terms.monthlyPayment = whole(Text2);
        terms.bonusPayment = whole(Text4);
        terms.annualTotal = whole(Text6_1);
        terms.cumulativeTotal = number(Text8);
        return terms;
    } catch (const StepFailure&) {
        return std::nullopt;
    }
}
