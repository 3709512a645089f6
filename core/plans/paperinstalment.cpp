#include "paperinstalment.h"

#include "instalment.h"
#include "planrates.h"

#include <algorithm>
#include <cmath>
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

qint64 Instalment(const Plan& plan, bool bonus, qint64 balance, int payments)
{
    if (plan.method == RepaymentMethod::EqualPrincipal)
        return balance / payments;
    return TruncatedInstalment(balance, plan.underWay->workedRate, bonus ? kHalfYearRateDivisor : kMonthsRateDivisor,
                               payments);
}

qint64 Balance(const Plan& plan, bool bonus)
{
    return bonus ? plan.bonusPart : plan.loan - plan.bonusPart;
}

// A first bonus payment that owes m < 6 months of interest saves at most
// 5/6 of a half-year's interest i on the part's first balance B0 = I·a(N).
// Grown over the k payments since, and spread over the n left, that leaves
// the rules' figure below the paper's by at most
// (5/6)·I·i/(1+i)·(1 + s(k)/a(n)), k + n ≤ 100 (50 years).
bool WithinShortFirstBonus(qint64 typed, qint64 workedOut, int rate, int left)
{
    const double i = rate / double(kHalfYearRateDivisor);
    if (i <= 0 || left >= 100)
        return false;
    const int k = 100 - left;
    const double an = (1 - std::pow(1 + i, -left)) / i;
    const double sk = (std::pow(1 + i, k) - 1) / i;
    const double most = 5.0 / 6 * double(typed) * i / (1 + i) * (1 + sk / an);
    return double(typed - workedOut) <= most + 1;
}

} // namespace

std::optional<qint64> WorkedOutInstalment(const Plan& plan, bool bonus)
{
    if (!plan.underWay || !plan.firstPayment.isValid())
        return std::nullopt;
    const qint64 balance = Balance(plan, bonus);
    const int left = PaymentsLeft(plan, bonus);
    if (left < 1 || balance < 1)
        return std::nullopt;
    return Instalment(plan, bonus, balance, left);
}

std::optional<PaperCheck> CheckPaperInstalment(const Plan& plan, bool bonus)
{
    const std::optional<qint64> worked = WorkedOutInstalment(plan, bonus);
    const LoanUnderWay* now = plan.underWay ? &*plan.underWay : nullptr;
    // An instalment the cap holds is below what the rules give, as it should be.
    if (!worked || (bonus ? now->bonusCapped : now->monthlyCapped))
        return std::nullopt;
    const qint64 typed = bonus ? now->bonusInstalment : now->monthlyInstalment;
    const auto verdict = [&](PaperVerdict v) { return PaperCheck{*worked, v}; };
    if (typed == *worked)
        return verdict(PaperVerdict::Agrees);
    // A few yen apart is how banks round; more, and the figure may be mistyped.
    // 元金均等 repays what truncating left over with the last payment: near
    // it, the rules' figure is the paper's and a part of that rest.
    const int left = PaymentsLeft(plan, bonus);
    const qint64 rest = Balance(plan, bonus) - typed * left;
    if (std::llabs(typed - *worked) <= std::max<qint64>(10, *worked / 1000)
        || (plan.method == RepaymentMethod::EqualPrincipal && rest >= 0 && rest < kLargestPlanPayments))
        return verdict(PaperVerdict::Rounding);
    if (FollowsFiveYearRule(plan) || now->monthlyUnpaid + now->bonusUnpaid > 0)
        return verdict(PaperVerdict::FiveYearRule);
    // 期間短縮型 keeps the instalment and ends when it has repaid the
    // balance: at most that of one payment fewer.
    if (typed > *worked && (left == 1 || typed <= Instalment(plan, bonus, Balance(plan, bonus), left - 1)))
        return verdict(PaperVerdict::ShortenedTerm);
    if (bonus && plan.method == RepaymentMethod::EqualInstalments && typed > *worked
        && WithinShortFirstBonus(typed, *worked, now->workedRate, left))
        return verdict(PaperVerdict::ShortFirstBonus);
    return verdict(PaperVerdict::FarOff);
}
