#include "borrowinglimit.h"

#include "calculation.h"
#include "conversions.h"
#include "fieldnames.h"
#include "memoryfieldstore.h"
#include "steps.h"

#include <algorithm>
#include <cmath>
#include <functional>

using namespace Field;

namespace {

// Beyond this many 万円 (1E+15 yen) the fields write amounts in exponent form.
constexpr qint64 MostManYen = 100'000'000'000;

std::optional<Number> NumberOf(const QString& text)
{
    try {
        return ToNumber(text);
    } catch (const StepFailure&) {
        return std::nullopt;
    }
}

// The amount in 万円 that an instalment of `payment` a period repays, by the
// instalment formula turned round: where the search for the exact one starts.
double EstimateManYen(double payment, double periodicRate, double periods)
{
    const double amount = periodicRate == 0
        ? payment * periods
        : payment * (std::pow(1 + periodicRate, periods) - 1) / (std::pow(1 + periodicRate, periods) * periodicRate);
    return std::isfinite(amount) ? std::clamp(std::floor(amount / TenThousandYen), 0.0, double(MostManYen)) : 0;
}

// The largest whole k from 0 to MostManYen for which `fits` holds, `fits`
// holding up to some k and not after; -1 where it holds for none or for all.
qint64 LargestFitting(qint64 estimate, const std::function<bool(qint64)>& fits)
{
    if (!fits(0) || fits(MostManYen))
        return -1;
    qint64 low = 0;           // fits
    qint64 high = MostManYen; // does not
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

} // namespace

std::optional<std::pair<Number, Number>> InstalmentsFor(const BorrowingInputs& inputs, Number loan, Number bonusPortion)
{
    MemoryFieldStore form;
    form.setText(Text1_1, inputs.rate);
    form.setText(Text3, inputs.years);
    form.setText(Text12, inputs.months);
    form.setText(Text5_0, ToText(loan));
    form.setText(Text7, ToText(bonusPortion));
    Calculate(form);
    if (pendingError != 0)
        return std::nullopt;
    return std::pair{Truncate(ToNumber(form.text(Text2))), Truncate(ToNumber(form.text(Text4)))};
}

std::optional<BorrowingLimit> FindBorrowingLimit(const BorrowingInputs& inputs)
{
    const std::optional<Number> monthlyBudget = NumberOf(inputs.monthlyBudget);
    const std::optional<Number> bonusBudget = NumberOf(inputs.bonusBudget);
    const std::optional<Number> rate = NumberOf(inputs.rate);
    const std::optional<Number> years = NumberOf(inputs.years);
    const std::optional<Number> months = NumberOf(inputs.months);
    if (!monthlyBudget || !bonusBudget || !rate || !years || !months || *monthlyBudget < 0 || *bonusBudget < 0)
        return std::nullopt;

    const double annual = rate->value() / 100;
    const double periods = std::trunc(years->value()) * 12 + months->value();
    const auto monthlyFits = [&](qint64 k) {
        const auto instalments = InstalmentsFor(inputs, double(k) * TenThousandYen, 0);
        return instalments && instalments->first <= *monthlyBudget;
    };
    const auto bonusFits = [&](qint64 k) {
        const auto instalments = InstalmentsFor(inputs, 2 * double(k) * TenThousandYen, double(k) * TenThousandYen);
        return instalments && instalments->second <= *bonusBudget;
    };
    const qint64 monthlyPart =
        LargestFitting(qint64(EstimateManYen(monthlyBudget->value(), annual / 12, periods)), monthlyFits);
    const qint64 bonusPart =
        LargestFitting(qint64(EstimateManYen(bonusBudget->value(), annual / 2, periods / 6)), bonusFits);
    if (monthlyPart < 0 || bonusPart < 0)
        return std::nullopt;

    // The bonus part may be at most half of the loan: at most the rest.
    const qint64 bonus = std::min(bonusPart, monthlyPart);
    BorrowingLimit limit{double(monthlyPart + bonus) * TenThousandYen, double(bonus) * TenThousandYen, {}, {}};
    const auto instalments = InstalmentsFor(inputs, limit.loan, limit.bonusPortion);
    if (!instalments)
        return std::nullopt;
    std::tie(limit.monthlyPayment, limit.bonusPayment) = *instalments;
    return limit;
}
