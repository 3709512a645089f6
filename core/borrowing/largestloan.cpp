/*
 * Finds the largest loan in whole 万円 that a budget carries. A closed formula only guesses where to
 * start; the calculation's own truncated instalments decide each step, so the result agrees with
 * what the form would show.
 */
#include "largestloan.h"

#include "loancalculation.h"

#include <algorithm>
#include <cmath>

std::optional<Instalments> InstalmentsFor(LoanInputs terms, qint64 loanManYen, qint64 bonusManYen)
{
    terms.loanAmount = double(loanManYen) * TenThousandYen;
    terms.bonusPortion = double(bonusManYen) * TenThousandYen;
    return InstalmentsOf(terms);
}

double EstimateManYen(double payment, double periodicRate, double periods)
{
    // A rate of 0 would divide by zero in the formula, so the payments are simply added up.
    const double amount = periodicRate == 0
        ? payment * periods
        : payment * (std::pow(1 + periodicRate, periods) - 1) / (std::pow(1 + periodicRate, periods) * periodicRate);
    // An infinite or undefined amount starts the search at 0, which costs steps but does not
    // change its result.
    return std::isfinite(amount) ? std::clamp(std::floor(amount / TenThousandYen), 0.0, double(MostManYen)) : 0;
}

qint64 LargestFitting(qint64 estimate, const std::function<bool(qint64)>& fits)
{
    // Testing both ends first sets up what the loops keep: low fits and high does not.
    if (!fits(0) || fits(MostManYen))
        return -1;
    qint64 low = 0;           // fits
    qint64 high = MostManYen; // does not
    // With an estimate of 3000 and an answer of 3002, the probes are 3000, 3001 and 3003; halving
    // then tries 3002.
    const qint64 start = std::clamp<qint64>(estimate, 0, MostManYen - 1);
    // From the estimate outwards, in growing steps, then halving the gap.
    for (qint64 step = 1, k = start; k > low && k < high; step *= 2) {
        if (fits(k)) {
            low = k;
            k = std::min(high, k + step);
        } else {
            high = k;
            k = std::max(low, k - step);
        }
    }
    while (high - low > 1) {
        const qint64 middle = low + (high - low) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

qint64 LargestMonthlyLoan(const LoanInputs& terms, double budget)
{
    const double periods = terms.years.value() * 12 + terms.months.value();
    const double monthlyRate = terms.ratePercent.value() / 100 / 12;
    return LargestFitting(qint64(EstimateManYen(budget, monthlyRate, periods)), [&](qint64 k) {
        const std::optional<Instalments> instalments = InstalmentsFor(terms, k, 0);
        return instalments && instalments->monthly.value() <= budget;
    });
}
