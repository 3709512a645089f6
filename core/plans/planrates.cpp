#include "planrates.h"

#include <algorithm>

int FirstPaymentOfYear(int year)
{
    return 12 * (year - 1) + 1;
}

namespace {

int SteppedRate(const PlanRates& rates, int n)
{
    const int from = FirstPaymentOfYear(rates.stepFromYear);
    if (n < from || rates.stepEveryYears < 1)
        return rates.first;
    // With a first rate of 475, a rise of 250 and steps every 5 years from year 6, payments 61 to
    // 120 have one rise (725) and payment 121 has two (975).
    const qint64 rises = 1 + (n - from) / (12 * rates.stepEveryYears);
    // A cap below the first rate holds the rate where it is.
    const qint64 cap = std::max(rates.stepCap, rates.first);
    return int(std::min<qint64>(rates.first + rises * rates.stepRise, cap));
}

int TabledRate(const PlanRates& rates, int n)
{
    int rate = rates.first;
    int from = 0;
    for (const RateFrom& change : rates.table) {
        const int starts = FirstPaymentOfYear(change.fromYear);
        // The latest start not after n wins, so the table need not be sorted; of two lines for the
        // same year, the later one listed counts.
        if (starts <= n && starts >= from) {
            rate = change.rate;
            from = starts;
        }
    }
    return rate;
}

} // namespace

int RateAt(const PlanRates& rates, int n)
{
    switch (rates.type) {
    case RateType::Fixed: return rates.first;
    case RateType::FixedPeriod:
        return n <= (rates.fixedPayments > 0 ? rates.fixedPayments : 12 * rates.fixedYears) ? rates.first : rates.after;
    case RateType::Variable:
        switch (rates.scenario) {
        case RateScenario::Unchanged: return rates.first;
        case RateScenario::Steps: return SteppedRate(rates, n);
        case RateScenario::Table: return TabledRate(rates, n);
        }
    }
    return rates.first;
}

bool FollowsFiveYearRule(const Plan& plan)
{
    return FollowsFiveYearRule(plan.rates.type, plan.rates.fiveYearRule, plan.method);
}

bool FollowsFiveYearRule(RateType type, bool fiveYearRule, RepaymentMethod method)
{
    return type == RateType::Variable && fiveYearRule && method == RepaymentMethod::EqualInstalments;
}

namespace {

// 変動's scenario seen from payment k + 1, k a whole number of years in.
PlanRates VariableAfter(const PlanRates& rates, int k)
{
    PlanRates from = rates;
    const int years = k / 12;
    from.first = RateAt(rates, k + 1);
    if (rates.scenario == RateScenario::Steps) {
        if (rates.stepFromYear - years >= 1) {
            from.first = rates.first;
            from.stepFromYear = rates.stepFromYear - years;
            return from;
        }
        // Under way: the next rise after payment k + 1 starts its year.
        const int every = 12 * std::max(1, rates.stepEveryYears);
        const int start = FirstPaymentOfYear(rates.stepFromYear);
        const int next = start + ((k + 1 - start) / every + 1) * every;
        from.stepFromYear = (next - k - 1) / 12 + 1;
        return from;
    }
    from.table.clear();
    for (const RateFrom& change : rates.table)
        if (change.fromYear - years > 1)
            from.table.push_back({change.fromYear - years, change.rate});
    return from;
}

} // namespace

std::optional<PlanRates> RatesAfter(const PlanRates& rates, int k)
{
    PlanRates from = rates;
    if (rates.type == RateType::FixedPeriod) {
        const int fixed = (rates.fixedPayments > 0 ? rates.fixedPayments : 12 * rates.fixedYears) - k;
        if (fixed > 0) {
            from.fixedPayments = fixed;
        } else {
            from.type = RateType::Fixed;
            from.first = rates.after;
        }
        return from;
    }
    if (rates.type == RateType::Fixed || rates.scenario == RateScenario::Unchanged)
        return from;
    // A scenario counts its years from payment 1: from a payment within a
    // year its changes would fall within the years it counts.
    if (k % 12 != 0)
        return std::nullopt;
    return VariableAfter(rates, k);
}
