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
    case RateType::FixedPeriod: return n <= 12 * rates.fixedYears ? rates.first : rates.after;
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
