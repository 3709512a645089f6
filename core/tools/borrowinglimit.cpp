#include "borrowinglimit.h"

#include "conversions.h"
#include "loancalculation.h"
#include "steps.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Beyond this many 万円 (1E+15 yen) the fields write amounts in exponent form.
constexpr qint64 MostManYen = 100'000'000'000;

constexpr double MostYears = 50;

std::optional<double> NumberOf(const QString& text)
{
    try {
        return ToNumber(text).value();
    } catch (const StepFailure&) {
        return std::nullopt;
    }
}

bool IsWholeAtLeastZero(const std::optional<double>& number)
{
    return number && *number >= 0 && std::trunc(*number) == *number;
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

std::optional<Instalments> InstalmentsFor(LoanInputs terms, qint64 loanManYen, qint64 bonusManYen)
{
    terms.loanAmount = double(loanManYen) * TenThousandYen;
    terms.bonusPortion = double(bonusManYen) * TenThousandYen;
    return InstalmentsOf(terms);
}

} // namespace

std::variant<LoanInputs, QString> TermsOf(const BorrowingInputs& inputs)
{
    const std::optional<double> rate = NumberOf(inputs.rate);
    const std::optional<double> years = NumberOf(inputs.years);
    const std::optional<double> months = NumberOf(inputs.months);
    if (!rate || *rate < 0)
        return QStringLiteral("年利（％）は、0 以上の数で入力してください。");
    if (!IsWholeAtLeastZero(years))
        return QStringLiteral("返済期間の年は、0 以上の整数で入力してください。");
    if (!IsWholeAtLeastZero(months))
        return QStringLiteral("返済期間の月は、0 以上の整数で入力してください。");
    if (*years * 12 + *months < 1 || *years * 12 + *months > MostYears * 12)
        return QStringLiteral("返済期間は、1ヶ月から50年までで入力してください。");
    return LoanInputs{*rate, *years, *months, 0, 0};
}

std::variant<BorrowingLimit, QString> FindBorrowingLimit(const BorrowingInputs& inputs)
{
    const std::variant<LoanInputs, QString> read = TermsOf(inputs);
    if (const QString* wrong = std::get_if<QString>(&read))
        return *wrong;
    const LoanInputs& terms = std::get<LoanInputs>(read);
    const std::optional<double> monthlyBudget = NumberOf(inputs.monthlyBudget);
    const std::optional<double> bonusBudget = NumberOf(inputs.bonusBudget);
    if (!monthlyBudget || *monthlyBudget < 0)
        return QStringLiteral("毎月の返済額は、0 以上の金額（円）で入力してください。");
    if (!bonusBudget || *bonusBudget < 0)
        return QStringLiteral("ボーナス時の返済額は、0 以上の金額（円）で入力してください。");

    const double annual = terms.ratePercent.value() / 100;
    const double periods = terms.years.value() * 12 + terms.months.value();
    const auto monthlyFits = [&](qint64 k) {
        const std::optional<Instalments> instalments = InstalmentsFor(terms, k, 0);
        return instalments && instalments->monthly.value() <= *monthlyBudget;
    };
    const auto bonusFits = [&](qint64 k) {
        const std::optional<Instalments> instalments = InstalmentsFor(terms, 2 * k, k);
        return instalments && instalments->bonus.value() <= *bonusBudget;
    };
    const qint64 monthlyPart =
        LargestFitting(qint64(EstimateManYen(*monthlyBudget, annual / 12, periods)), monthlyFits);
    const qint64 bonusPart = LargestFitting(qint64(EstimateManYen(*bonusBudget, annual / 2, periods / 6)), bonusFits);
    if (monthlyPart < 0 || bonusPart < 0)
        return QStringLiteral("この条件では、借入可能額を計算できません。");

    // The bonus part may be at most half of the loan: at most the rest.
    const qint64 bonus = std::min(bonusPart, monthlyPart);
    const std::optional<Instalments> instalments = InstalmentsFor(terms, monthlyPart + bonus, bonus);
    if (!instalments)
        return QStringLiteral("この条件では、借入可能額を計算できません。");
    return BorrowingLimit{double(monthlyPart + bonus) * TenThousandYen, double(bonus) * TenThousandYen, *instalments,
                          bonusPart > monthlyPart};
}
