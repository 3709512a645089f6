#include "loancalculation.h"

#include "bonuslimit.h"
#include "conversions.h"
#include "pmt.h"

namespace {

// A whole amount as 計算 reads it back from the field it wrote it to.
Number WholeAsField(Number amount)
{
    return Truncate(ReadBack(amount));
}

// An instalment as its field ends up holding it: written to 15 digits,
// read back and truncated, then written and read back again.
Number AsField(Number instalment)
{
    return WholeAsField(Truncate(ReadBack(instalment)));
}

Number AnnualRate(const LoanInputs& inputs)
{
    return inputs.ratePercent / 100;
}

Number TermYears(const LoanInputs& inputs)
{
    return inputs.months / 12 + Truncate(inputs.years);
}

Instalments InstalmentsAt(const LoanInputs& inputs, Number annualRate, Number termYears)
{
    const Number monthlyPart = inputs.loanAmount - inputs.bonusPortion;
    return {AsField(Pmt(annualRate / 12, termYears * 12, -monthlyPart)),
            AsField(Pmt(annualRate / 2, termYears * 2, -inputs.bonusPortion))};
}

} // namespace

bool ExceedsBonusLimit(Number bonusPortion, Number loanAmount)
{
    // Plain doubles: doubling a huge part may overflow, and inf still compares.
    return MoreThanHalf(bonusPortion.value(), loanAmount.value());
}

std::optional<CalculatedLoan> CalculateLoan(const LoanInputs& inputs)
{
    try {
        CalculatedLoan loan{inputs, AnnualRate(inputs), TermYears(inputs), {}, {}, {}};
        loan.instalments = InstalmentsAt(inputs, loan.annualRate, loan.termYears);
        loan.annualTotal = WholeAsField(loan.instalments.monthly * 12 + loan.instalments.bonus * 2);
        loan.cumulativeTotal = loan.annualTotal * loan.termYears;
        return loan;
    } catch (const StepFailure&) {
        return std::nullopt;
    }
}

std::optional<Instalments> InstalmentsOf(const LoanInputs& inputs)
{
    try {
        return InstalmentsAt(inputs, AnnualRate(inputs), TermYears(inputs));
    } catch (const StepFailure&) {
        return std::nullopt;
    }
}
