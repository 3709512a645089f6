#include "planstart.h"

#include "dates.h"

namespace {

// The form's first payment as a plan writes it, "2025/1/27"; a year that
// does not read stays as typed, for the plan to say so.
QString FirstPaymentText(const FormLoanTexts& form)
{
    bool read = false;
    const int year = form.year.trimmed().toInt(&read);
    return QStringLiteral("%1/%2/%3")
        .arg(read ? QString::number(FullYear(year)) : form.year.trimmed(), form.month.trimmed(), form.day.trimmed());
}

} // namespace

PlanTexts PlanOfForm(const FormLoanTexts& form)
{
    PlanTexts plan;
    plan.rate = form.rate;
    plan.years = form.years;
    plan.months = form.months;
    plan.loan = form.loan;
    plan.bonusPart = form.bonusPart;
    plan.firstPayment = FirstPaymentText(form);
    return plan;
}

PlanTexts WithFoundLoan(PlanTexts plan, const FoundLoan& found, const FormLoanTexts& form)
{
    plan.loan = QString::number(found.loan);
    plan.bonusPart = QString::number(found.bonusPart);
    plan.rate = found.rate.isEmpty() ? form.rate : found.rate;
    // A term is found whole, years and months together.
    plan.years = found.years.isEmpty() ? form.years : found.years;
    plan.months = found.years.isEmpty() ? form.months : found.months;
    return plan;
}
