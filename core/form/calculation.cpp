/*
 * Computes a loan's instalments and totals from the form's texts and writes them back into the
 * form. It runs as a chain of steps in which the result fields themselves carry values from one
 * step to the next, so their order matters. A failing step is noted in pendingError, which is
 * cleared at the start and looked at once after the last step.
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

std::optional<CalculatedLoan> Calculate(FieldStore& form)
{
    // A reference into the form's kept values, so the rate outlives this call.
    Number& annualRate = form.values().annualRate;
    Number termYears, loanAmount, bonusPortion, monthlyPayment, bonusPayment, annualTotal, cumulativeTotal;
    Number ratePercent, years, months; // as step 1 and 2 read them, for what the command gives

    pendingError = 0;
    Step(annualRate, [&] { return (ratePercent = ToNumber(form.text(Text1_1))) / 100; });
    // The months keep their fraction while the years are truncated: 35 years and 6 months give 6 /
    // 12 + 35 = 35.5.
    Step(termYears, [&] {
        months = ToNumber(form.text(Text12));
        years = Truncate(ToNumber(form.text(Text3)));
        return months / 12 + years;
    });
    Step(loanAmount, [&] { return Truncate(ToNumber(form.text(Text5_0))); });
    Step(bonusPortion, [&] { return Truncate(ToNumber(form.text(Text7))); });
    // The principal is passed negated so that the instalment comes out positive. Only the part not
    // repaid by bonuses counts here.
    Step([&] { form.setText(Text2, ToText(Pmt(annualRate / 12, termYears * 12, -(loanAmount - bonusPortion)))); });
    // Bonus instalments fall twice a year: 1.75 % over 35 years means 70 payments at 0.00875 each.
    Step([&] { form.setText(Text4, ToText(Pmt(annualRate / 2, termYears * 2, -bonusPortion))); });
    // Each instalment goes through its field's text: written to 15 digits,
    // read back and truncated to whole yen.
    Step([&] { form.setText(Text2, ToText(Truncate(ToNumber(form.text(Text2))))); });
    Step([&] { form.setText(Text4, ToText(Truncate(ToNumber(form.text(Text4))))); });
    Step(monthlyPayment, [&] { return Truncate(ToNumber(form.text(Text2))); });
    Step(bonusPayment, [&] { return Truncate(ToNumber(form.text(Text4))); });
    Step([&] { form.setText(Text6_1, ToText(monthlyPayment * 12 + bonusPayment * 2)); });
    Step(annualTotal, [&] { return Truncate(ToNumber(form.text(Text6_1))); });
    Step([&] {
        cumulativeTotal = annualTotal * termYears;
        form.setText(Text8, ToText(cumulativeTotal));
    });

    // Taken before the error texts are written; those replace all four results, so no partial
    // figures stay beside an error.
    const bool failed = pendingError != 0;
    if (failed)
        ShowCalculationError(form);

    // Written after a failed calculation too, from whatever the two amounts then hold.
    form.setText(hensaihyo, ExceedsBonusLimit(bonusPortion, loanAmount) ? Message::BonusLimit : Message::ScheduleTitle);
    if (failed)
        return std::nullopt;
    return CalculatedLoan{{ratePercent, years, months, loanAmount, bonusPortion},
                          annualRate,
                          termYears,
                          {monthlyPayment, bonusPayment},
                          annualTotal,
                          cumulativeTotal};
}
