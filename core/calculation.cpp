/*
 * Runs the loan calculation as a fixed chain of steps that read the form's texts and write results
 * back into them, later steps reading what earlier ones wrote. The shared pendingError tells at
 * the end whether a step failed, so the order of the steps and the reset before them both matter.
 */
#include "calculation.h"

#include "conversions.h"
#include "fieldnames.h"
#include "messages.h"
#include "pmt.h"
#include "steps.h"

using namespace Field;

namespace {

void ShowCalculationError(FieldStore& form)
{
    for (const QString& result : {Text2, Text4, Text6_1, Text8})
        form.setText(result, Message::Error);
}

} // namespace

bool ExceedsBonusLimit(Number bonusPortion, Number loanAmount)
{
    // Plain doubles: doubling a huge part may overflow, and inf still compares.
    return bonusPortion.value() * 2 > loanAmount.value();
}

void Calculate(FieldStore& form)
{
    // A reference into the form's values, so the rate outlasts this call.
    Number& annualRate = form.values().annualRate;
    Number termYears, loanAmount, bonusPortion, monthlyPayment, bonusPayment, annualTotal;

    // An error left from an earlier run would otherwise turn this one's results into errors.
    pendingError = 0;
    Step(annualRate, [&] { return ToNumber(form.text(Text1_1)) / 100; });
    // Months become a fraction of a year and the years lose theirs: 35 years and 6 months give
    // 35.5.
    Step(termYears, [&] { return ToNumber(form.text(Text12)) / 12 + Truncate(ToNumber(form.text(Text3))); });
    Step(loanAmount, [&] { return Truncate(ToNumber(form.text(Text5_0))); });
    Step(bonusPortion, [&] { return Truncate(ToNumber(form.text(Text7))); });
    Step([&] { form.setText(Text2, ToText(Pmt(annualRate / 12, termYears * 12, -(loanAmount - bonusPortion)))); });
    Step([&] { form.setText(Text4, ToText(Pmt(annualRate / 2, termYears * 2, -bonusPortion))); });
    // Each instalment goes through its field's text: written to 15 digits,
    // read back and truncated to whole yen.
    Step([&] { form.setText(Text2, ToText(Truncate(ToNumber(form.text(Text2))))); });
    Step([&] { form.setText(Text4, ToText(Truncate(ToNumber(form.text(Text4))))); });
    Step(monthlyPayment, [&] { return Truncate(ToNumber(form.text(Text2))); });
    Step(bonusPayment, [&] { return Truncate(ToNumber(form.text(Text4))); });
    // Totals build on the truncated instalments, so they match the amounts shown.
    Step([&] { form.setText(Text6_1, ToText(monthlyPayment * 12 + bonusPayment * 2)); });
    Step(annualTotal, [&] { return Truncate(ToNumber(form.text(Text6_1))); });
    Step([&] { form.setText(Text8, ToText(annualTotal * termYears)); });

    if (pendingError != 0)
        ShowCalculationError(form);

    // Written after a failed step as well.
    form.setText(hensaihyo, ExceedsBonusLimit(bonusPortion, loanAmount) ? Message::BonusLimit : Message::ScheduleTitle);
}
