#include "refinancing.h"

#include "plandeduction.h"
#include "planschedule.h"

#include <algorithm>
#include <cmath>

bool Refinances(const Plan& plan, const Plan& a)
{
    return a.underWay && !plan.underWay;
}

qint64 OwedAtSwitch(const Plan& a)
{
    return a.loan + (a.underWay ? a.underWay->monthlyUnpaid + a.underWay->bonusUnpaid : 0);
}

qint64 SwitchDifference(const Plan& plan, const Plan& a)
{
    return Refinances(plan, a) ? plan.loan - OwedAtSwitch(a) : 0;
}

PlanOutcome CountAgainst(PlanOutcome outcome, const Plan& plan, const Plan& a)
{
    outcome.switchDifference = SwitchDifference(plan, a);
    outcome.allPaid -= outcome.switchDifference;
    if (Refinances(plan, a))
        CountRefinancedDeduction(plan, a, outcome);
    return outcome;
}

namespace {

// What the rows dated up to `date` pay, from `at` on; moves `at` past them.
qint64 PaidThrough(const QList<PlanRow>& rows, qsizetype& at, const QDate& date)
{
    qint64 paid = 0;
    for (; at < rows.size() && rows[at].date <= date; ++at)
        paid += rows[at].payment;
    return paid;
}

} // namespace

// 返済中のローン: the first of either plan's payment dates, from the plan's
// first on, by which the plan has paid no more than A. The rows of each are
// in date order, so the dates are walked as the two schedules merge.
std::optional<PaidBack> CostsPaidBack(const PlanOutcome& plan, const PlanOutcome& a)
{
    if (plan.rows.isEmpty())
        return std::nullopt;
    qint64 planPaid = plan.costs - plan.switchDifference;
    qint64 aPaid = a.costs - a.switchDifference;
    qsizetype atPlan = 0;
    qsizetype atA = 0;
    const QDate first = plan.rows.front().date;
    while (atPlan < plan.rows.size() || atA < a.rows.size()) {
        const QDate date = atA == a.rows.size()                                       ? plan.rows[atPlan].date
            : atPlan == plan.rows.size() || a.rows[atA].date < plan.rows[atPlan].date ? a.rows[atA].date
                                                                                      : plan.rows[atPlan].date;
        planPaid += PaidThrough(plan.rows, atPlan, date);
        aPaid += PaidThrough(a.rows, atA, date);
        if (date >= first && planPaid <= aPaid)
            return PaidBack{date, (date.year() - first.year()) * 12 + date.month() - first.month() + 1};
    }
    return std::nullopt;
}

// 総支払額 rises with the rate, smoothly: the rate is found by false
// position between one at which the plan is no dearer and one at which it
// is, the Illinois way, so that neither end stays put; each run is kept.
std::optional<int> BreakEvenRate(const Plan& plan, const Plan& a, qint64 aAllPaid, PaidAtRates& paidAt)
{
    constexpr int highest = 100'000;
    const qint64 difference = SwitchDifference(plan, a);
    // Above 0 where the plan at `rate` costs more than A.
    const auto over = [&](int rate) {
        auto [at, added] = paidAt.try_emplace(rate, 0);
        if (added) {
            Plan tried = plan;
            tried.rates.first = rate;
            const PlanOutcome ran = RunPlan(tried);
            at->second = ran.total + ran.costs;
        }
        return double(at->second - difference - aAllPaid);
    };
    int cheaper = 0;
    int dearer = highest;
    double low = over(cheaper);
    double high = over(dearer);
    if (low > 0)
        return std::nullopt;
    if (high <= 0)
        return highest;
    // The tightest pair of rates tried before: A changed a little, the
    // answer is near the last.
    for (const auto& [rate, paid] : paidAt) {
        const double at = double(paid - difference - aAllPaid);
        if (at <= 0 && rate > cheaper)
            cheaper = rate, low = at;
        else if (at > 0 && rate < dearer)
            dearer = rate, high = at;
    }
    int kept = 0; // which end stayed last time: -1 the cheaper, 1 the dearer
    while (dearer - cheaper > 1) {
        const double share = low / (low - high);
        const int guess = std::clamp(cheaper + int(std::floor(share * (dearer - cheaper))), cheaper + 1, dearer - 1);
        const double at = over(guess);
        if (at <= 0) {
            cheaper = guess, low = at;
            high /= kept == 1 ? 2 : 1;
            kept = 1;
        } else {
            dearer = guess, high = at;
            low /= kept == -1 ? 2 : 1;
            kept = -1;
        }
    }
    return cheaper;
}

std::optional<int> BreakEvenRate(const Plan& plan, const Plan& a, qint64 aAllPaid)
{
    PaidAtRates paidAt;
    return BreakEvenRate(plan, a, aAllPaid, paidAt);
}
