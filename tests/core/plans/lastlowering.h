#pragma once

// What the tests and the fuzzer need to hold a plan to its promises about
// the order of its repayments and its last 返済額軽減型 one.

#include "plan.h"
#include "planoutcome.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

// The payments after which the listed repayments fall, with the line each
// fall is of, in schedule order.
inline std::vector<std::pair<int, qsizetype>> Falls(const Plan& plan)
{
    std::vector<std::pair<int, qsizetype>> falls;
    const QDate first = plan.firstPayment;
    for (qsizetype i = 0; i < plan.repayments.size(); ++i) {
        const PlannedRepayment& r = plan.repayments[i];
        if (r.timing == RepaymentTiming::AfterPayment)
            falls.push_back({r.afterPayment, i});
        else if (r.timing == RepaymentTiming::InMonth)
            falls.push_back({(r.year - first.year()) * 12 + r.month - first.month() + 1, i});
        else
            for (int year = r.fromYear; year <= r.toYear && 12 * year < plan.Payments(); year += r.everyYears)
                falls.push_back({12 * year, i});
    }
    std::stable_sort(falls.begin(), falls.end(), [](auto a, auto b) { return a.first < b.first; });
    return falls;
}

// Whether two repayments, or two falls of one, follow the same payment:
// only then may the order listed change the schedule.
inline bool SharesAPayment(const Plan& plan)
{
    const auto falls = Falls(plan);
    for (size_t i = 1; i < falls.size(); ++i)
        if (falls[i].first == falls[i - 1].first)
            return true;
    return false;
}

// Where the last repayment in schedule order is a 返済額軽減型 one the loan
// reaches: the plan without it (a recurring line loses its last fall), the
// plan with it as 期間短縮型 where it is a line of its own, and whether it
// kept the instalments.
struct LastLowering {
    Plan without;
    std::optional<Plan> shortening;
    bool kept = false;
};

inline std::optional<LastLowering> LastLoweringOf(const Plan& plan, const PlanOutcome& outcome)
{
    const auto falls = Falls(plan);
    if (falls.empty() || falls.back().first >= outcome.rows.back().number)
        return std::nullopt;
    const auto [after, listed] = falls.back();
    const PlannedRepayment& r = plan.repayments[listed];
    if (r.effect != RepaymentKind::LowerInstalments)
        return std::nullopt;
    LastLowering last{plan, std::nullopt, outcome.keptInstalments[listed].contains(after)};
    if (r.timing == RepaymentTiming::Recurring && after / 12 - r.everyYears >= r.fromYear) {
        last.without.repayments[listed].toYear = after / 12 - r.everyYears;
    } else {
        last.without.repayments.removeAt(listed);
        if (r.timing != RepaymentTiming::Recurring) {
            last.shortening = plan;
            last.shortening->repayments[listed].effect = RepaymentKind::ShortenTerm;
        }
    }
    return last;
}
