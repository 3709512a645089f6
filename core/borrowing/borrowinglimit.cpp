#include "borrowinglimit.h"

#include "conversions.h"
#include "fielderrors.h"
#include "largestloan.h"
#include "steps.h"
#include "typedvalues.h"
#include "units.h"
#include "yen.h"

#include <cmath>

namespace {

constexpr double MostYears = kLongestTermYears;

// Turns a failed conversion into an empty result, so that callers can answer with a message for
// the field concerned.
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

} // namespace

std::variant<LoanInputs, QString> TermsOf(const BorrowingInputs& inputs)
{
    const std::optional<double> rate = NumberOf(inputs.rate);
    const std::optional<double> years = NumberOf(inputs.years);
    const std::optional<double> months = NumberOf(inputs.months);
    if (!rate || *rate < 0)
        return QStringLiteral("年利（％）は、0 以上の数で入れてください。");
    if (!IsWholeAtLeastZero(years))
        return QStringLiteral("返済期間の年は、0 以上の整数で入れてください。");
    if (!IsWholeAtLeastZero(months))
        return QStringLiteral("返済期間の月は、0 以上の整数で入れてください。");
    if (*years * 12 + *months < 1 || *years * 12 + *months > MostYears * 12)
        return QStringLiteral("返済期間は、1ヶ月から50年までで入れてください。");
    return LoanInputs{*rate, *years, *months, 0, 0};
}

std::variant<BorrowingLimit, QString> FindBorrowingLimit(const BorrowingInputs& inputs)
{
    const std::variant<LoanInputs, QString> read = TermsOf(inputs);
    if (const QString* wrong = std::get_if<QString>(&read))
        return *wrong;
    const LoanInputs& terms = std::get<LoanInputs>(read);
    const std::optional<qint64> monthlyBudget = ParseYen(inputs.monthlyBudget);
    const std::optional<qint64> bonusBudget = ParseYen(inputs.bonusBudget);
    if (!monthlyBudget)
        return AmountError(QStringLiteral("毎月の返済額"), 0);
    if (!bonusBudget)
        return AmountError(QStringLiteral("ボーナス時の返済額"), 0);

    const double annual = terms.ratePercent.value() / 100;
    const double periods = terms.years.value() * 12 + terms.months.value();
    // A bonus part of k is tried within a loan of 2k, the smallest loan that may hold it.
    const auto bonusFits = [&](qint64 k) {
        const std::optional<Instalments> instalments = InstalmentsFor(terms, 2 * k, k);
        return instalments && instalments->bonus.value() <= double(*bonusBudget);
    };
    const qint64 monthlyPart = LargestMonthlyLoan(terms, double(*monthlyBudget));
    // The estimate counts half-years at half the annual rate: 35 years are 420 months, so 70 bonus
    // payments.
    const qint64 bonusPart =
        LargestFitting(qint64(EstimateManYen(double(*bonusBudget), annual / 2, periods / 6)), bonusFits);
    if (monthlyPart < 0 || bonusPart < 0)
        return QStringLiteral("この条件では、借入可能額を計算できません。");

    // The bonus part may be at most half of the loan: at most the rest.
    const qint64 bonus = std::min(bonusPart, monthlyPart);
    const std::optional<Instalments> instalments = InstalmentsFor(terms, monthlyPart + bonus, bonus);
    if (!instalments)
        return QStringLiteral("この条件では、借入可能額を計算できません。");
    // With a bonus part of 3000 and a monthly part of 2000, the bonus is cut to 2000, the loan is
    // 40,000,000 yen and the last value is true.
    return BorrowingLimit{double(monthlyPart + bonus) * TenThousandYen, double(bonus) * TenThousandYen, *instalments,
                          bonusPart > monthlyPart};
}
