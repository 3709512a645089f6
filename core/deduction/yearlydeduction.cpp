#include "yearlydeduction.h"

#include "incometax.h"
#include "wideinteger.h"

#include <algorithm>

namespace {

// The balance at the end of `year`: after the last payment dated in it or
// before, the loan itself before the first.
qint64 YearEndBalance(int year, qint64 loan, const QList<BalanceAfter>& balances)
{
    qint64 balance = loan;
    for (const BalanceAfter& after : balances) {
        if (after.date.year() > year)
            break;
        balance = after.balance;
    }
    return balance;
}

qint64 CutTo100(qint64 yen)
{
    return yen / 100 * 100;
}

// The year's deduction before the taxes' cap: `index` from 0 for the year
// one moved in.
qint64 Deducted(const DeductionTerms& terms, const DeductionRule& rule, int index, qint64 base)
{
    const qint64 byBalance = base * rule.rate / 100'000;
    if (!rule.buildingPriceYears || index < 10 || !terms.buildingPrice)
        return CutTo100(byBalance);
    // 2 % of the building's price, at most the limit, over three years.
    const qint64 byBuilding = std::min(std::max<qint64>(*terms.buildingPrice, 0), rule.limit) * 2 / 300;
    return CutTo100(std::min(byBalance, byBuilding));
}

} // namespace

std::optional<Deduction> DeductionOf(const DeductionTerms& terms, qint64 loan, const QList<BalanceAfter>& balances)
{
    const std::optional<DeductionRule> rule = RuleFor(terms.home);
    if (!rule)
        return std::nullopt;
    Deduction deduction{*rule, {}, 0, terms.taxableIncome.has_value()};
    const qint64 incomeTax = terms.taxableIncome ? IncomeTax(*terms.taxableIncome) : 0;
    const qint64 residentRoom =
        terms.taxableIncome ? ResidentTaxRoom(*terms.taxableIncome, rule->residentPercent, rule->residentCap) : 0;
    for (int index = 0; index < rule->years; ++index) {
        DeductionYear year;
        year.year = terms.home.movedInYear + index;
        year.yearEndBalance = YearEndBalance(year.year, loan, balances);
        qint64 counted = std::max<qint64>(year.yearEndBalance, 0);
        if (terms.share && terms.share->second > 0)
            counted = qint64(WideInteger(counted) * terms.share->first / terms.share->second);
        year.base = std::min(counted, rule->limit);
        if (terms.price)
            year.base = std::min(year.base, std::max<qint64>(*terms.price, 0));
        const qint64 deducted = Deducted(terms, *rule, index, year.base);
        if (terms.taxableIncome) {
            year.fromIncomeTax = std::min(deducted, incomeTax);
            year.fromResidentTax = std::min(deducted - year.fromIncomeTax, residentRoom);
        } else {
            year.fromIncomeTax = deducted;
        }
        deduction.total += year.Total();
        deduction.years << year;
    }
    return deduction;
}
