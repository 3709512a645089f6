#include "paperinstalment.h"

#include "instalment.h"

#include <cstdlib>

namespace {

// The part's payments from the next one to its last.
int PaymentsLeft(const Plan& plan, bool bonus)
{
    const LoanUnderWay& now = *plan.underWay;
    if (!bonus)
        return plan.Payments();
    return plan.BonusPaymentsThrough(now.bonusLast > 0 ? now.bonusLast : plan.Payments());
}

} // namespace

std::optional<qint64> WorkedOutInstalment(const Plan& plan, bool bonus)
{
    if (!plan.underWay || !plan.firstPayment.isValid())
        return std::nullopt;
    const qint64 balance = bonus ? plan.bonusPart : plan.loan - plan.bonusPart;
    const int left = PaymentsLeft(plan, bonus);
    if (left < 1 || balance < 1)
        return std::nullopt;
    if (plan.method == RepaymentMethod::EqualPrincipal)
        return balance / left;
    return TruncatedInstalment(balance, plan.underWay->workedRate, bonus ? kHalfYearRateDivisor : kMonthsRateDivisor,
                               left);
}

std::optional<PaperCheck> CheckPaperInstalment(const Plan& plan, bool bonus)
{
    const std::optional<qint64> worked = WorkedOutInstalment(plan, bonus);
    // An instalment the cap holds is below what the rules give, as it should be.
    if (!worked || (bonus ? plan.underWay->bonusCapped : plan.underWay->monthlyCapped))
        return std::nullopt;
    const qint64 typed = bonus ? plan.underWay->bonusInstalment : plan.underWay->monthlyInstalment;
    if (typed == *worked)
        return PaperCheck{*worked, PaperVerdict::Agrees};
    // A few yen apart is how banks round; more, and the figure may be mistyped.
    const bool rounding = std::llabs(typed - *worked) <= std::max<qint64>(10, *worked / 1000);
    return PaperCheck{*worked, rounding ? PaperVerdict::Rounding : PaperVerdict::FarOff};
}
