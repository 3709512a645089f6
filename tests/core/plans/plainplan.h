#pragma once

// The plan rules once more, written plainly for the tests: each rule as it
// reads, no shortcuts, long double for the instalment formula.

#include "plan.h"
#include "planoutcome.h"

#include "wideinteger.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace plain {

inline int Rate(const Plan& plan, int n)
{
    const PlanRates& r = plan.rates;
    if (r.type == RateType::Fixed)
        return r.first;
    if (r.type == RateType::FixedPeriod)
        return n <= (r.fixedPayments > 0 ? r.fixedPayments : 12 * r.fixedYears) ? r.first : r.after;
    if (r.scenario == RateScenario::Unchanged)
        return r.first;
    int rate = r.first;
    if (r.scenario == RateScenario::Steps) {
        // Year by year: a rise at the start of every Z-th year from S.
        for (int year = r.stepFromYear; 12 * (year - 1) + 1 <= n; year += r.stepEveryYears)
            rate = std::min(rate + r.stepRise, std::max(r.stepCap, r.first));
        return rate;
    }
    int latest = 0;
    for (const RateFrom& change : r.table)
        if (12 * (change.fromYear - 1) + 1 <= n && change.fromYear >= latest) {
            latest = change.fromYear;
            rate = change.rate;
        }
    return rate;
}

// Payment n's date: n − 1 months after the first, on the contract day or
// the month's last.
inline QDate Date(const Plan& plan, int n)
{
    const int day = plan.underWay && plan.underWay->paymentDay ? plan.underWay->paymentDay : plan.firstPayment.day();
    const QDate month = QDate(plan.firstPayment.year(), plan.firstPayment.month(), 1).addMonths(n - 1);
    return QDate(month.year(), month.month(), std::min(day, month.daysInMonth()));
}

inline bool IsBonus(const Plan& plan, int n)
{
    const int month = Date(plan, n).month();
    return plan.bonusPart > 0 && (month == plan.bonusMonth || month == plan.bonusMonth + 6);
}

// trunc(PMT) with the rate a payment as a long double.
inline long long Pmt(long long balance, long double i, int payments)
{
    // With no payments left the balance is due at once. A zero rate would make the formula divide
    // nothing by nothing.
    if (payments <= 0)
        return balance;
    if (i == 0)
        return balance / payments;
    return (long long)std::floor(balance * i / (1 - std::pow(1 + i, (long double)-payments)));
}

// unpaid is interest that instalments did not cover; it bears no interest itself, as Interest
// looks at balance alone. end is the last planned payment, last the latest one made (0 for none),
// worked the rate the instalment was last set at.
struct Side {
    bool bonus;
    long long balance, unpaid = 0, instalment = 0;
    int end = 0, worked = 0, last = 0;
    bool capped = false;
};

struct Run {
    Run(const Plan& p, std::vector<int> u) : plan(p), uses(std::move(u)) {}

    const Plan& plan;
    std::vector<int> uses; // per repayment in Times()'s order: 0 skip, 1 shorten, 2 lower
    int N = plan.Payments();
    bool level = plan.method == RepaymentMethod::EqualInstalments;
    // 最終回にまとめて払う: no payment but the last pays 未払利息.
    bool carry = plan.unpaidInterest == UnpaidInterest::AtLastPayment;
    bool rule = level && plan.rates.type == RateType::Variable && plan.rates.fiveYearRule;
    Side m{false, plan.loan - plan.bonusPart};
    Side b{true, plan.bonusPart};
    std::vector<PlanRow> rows;
    QList<int> dropped; // the first payment after which each repayment fell, 0 for none

    bool Pays(const Side& s, int n) const { return !s.bonus || IsBonus(plan, n); }
    int Left(const Side& s, int from) const
    {
        int count = 0;
        for (int n = from; n <= s.end; ++n)
            count += Pays(s, n);
        return count;
    }
    long double PerPayment(const Side& s, int rate) const
    {
        return (long double)rate / 100000 / 12 * (s.bonus ? 6 : 1);
    }
    long long Interest(const Side& s, int n, int rate) const
    {
        // A loan under way: its bonus part was last paid six months before
        // its next bonus payment.
        long long months = s.bonus ? (s.last == 0 && !plan.underWay ? std::min(6, n) : n - s.last) : 1;
        return s.balance * rate * months / 1200000;
    }
    bool Done(const Side& s) const { return s.balance == 0 && s.unpaid == 0; }
    // Whether the instalment ends the side: it covers what is owed, 未払利息
    // aside where that waits for the last payment.
    bool Covers(const Side& s, long long interest) const
    {
        return level ? s.instalment >= s.balance + interest + (carry ? 0 : s.unpaid) : s.instalment >= s.balance;
    }
    // Pays an instalment that does not end the side; returns the interest paid.
    long long PayLevel(Side& s, long long interest) const
    {
        long long pay = s.instalment;
        long long toUnpaid = carry ? 0 : std::min(s.unpaid, pay);
        s.unpaid -= toUnpaid;
        pay -= toUnpaid;
        long long toInterest = std::min(interest, pay);
        s.unpaid += interest - toInterest;
        pay -= toInterest;
        s.balance -= pay;
        return toUnpaid + toInterest;
    }

    // Pays one side at payment n: returns {payment, principal, interest}.
    std::vector<long long> Pay(Side& s, int n, int rate, bool all, long long& regular, bool& ended)
    {
        long long interest = Interest(s, n, rate);
        long long owed = s.balance + interest + s.unpaid;
        regular = level ? s.instalment : s.instalment + interest;
        ended = all || n >= s.end || Covers(s, interest);
        std::vector<long long> paid;
        if (ended) {
            paid = {owed, s.balance, interest + s.unpaid};
            s.balance = 0;
            s.unpaid = 0;
        } else if (level) {
            long long interestPaid = PayLevel(s, interest);
            paid = {s.instalment, s.instalment - interestPaid, interestPaid};
        } else {
            s.balance -= s.instalment;
            paid = {s.instalment + interest, s.instalment, interest};
        }
        s.last = n;
        return paid;
    }

    void Start()
    {
        for (int n = 1; n <= N; ++n)
            if (IsBonus(plan, n))
                b.end = n;
        m.end = N;
        if (plan.underWay) {
            const LoanUnderWay& w = *plan.underWay;
            m = {false,          plan.loan - plan.bonusPart, w.monthlyUnpaid, w.monthlyInstalment, N, w.workedRate, 0,
                 w.monthlyCapped};
            b = {
                true, plan.bonusPart, w.bonusUnpaid, w.bonusInstalment, w.bonusLast ? w.bonusLast : b.end, w.workedRate,
                0,    w.bonusCapped};
            int first = 1;
            while (!IsBonus(plan, first) && first < 700)
                ++first;
            b.last = first - 6;
            return;
        }
        int rate = Rate(plan, 1);
        for (Side* s : {&m, &b}) {
            s->worked = rate;
            s->instalment = level ? Pmt(s->balance, PerPayment(*s, rate), Left(*s, 1))
                                  : (Left(*s, 1) ? s->balance / Left(*s, 1) : 0);
        }
    }

    void Rework(int n, int rate)
    {
        for (Side* s : {&m, &b}) {
            if (Done(*s) || !level || (n == 1 && !plan.underWay))
                continue;
            if (!rule && rate != s->worked) {
                s->instalment = Pmt(s->balance, PerPayment(*s, rate), Left(*s, n));
                s->worked = rate;
            }
            const int review = plan.underWay ? plan.underWay->nextReview : 61;
            if (rule && review > 0 && n >= review && (n - review) % 60 == 0 && (rate != s->worked || s->capped)) {
                long long fresh = Pmt(s->balance, PerPayment(*s, rate), Left(*s, n));
                long long cap = s->instalment * 125 / 100;
                s->capped = fresh > cap;
                s->instalment = s->capped ? cap : fresh;
                s->worked = rate;
            }
        }
    }

    // The kept instalment's end, at the rate of the next payment.
    int EndOf(Side s, int k)
    {
        int rate = Rate(plan, std::min(k + 1, N));
        for (int n = k + 1; n <= s.end; ++n) {
            if (!Pays(s, n))
                continue;
            long long interest = level ? Interest(s, n, rate) : 0;
            if (Covers(s, interest))
                return n;
            if (level)
                PayLevel(s, interest); // at this rate, without ending
            else
                s.balance -= s.instalment;
            s.last = n;
        }
        return s.end;
    }

    void Repay(int listed, int use, int k)
    {
        const PlannedRepayment& r = plan.repayments[listed];
        long long owed = m.balance + m.unpaid + b.balance + b.unpaid;
        long long amount = std::min(r.amount, owed);
        PlanRow row{k, Date(plan, k), Rate(plan, k), false, true, amount};
        long long toUnpaid = std::min(amount, m.unpaid);
        m.unpaid -= toUnpaid;
        long long toBonusUnpaid = std::min(amount - toUnpaid, b.unpaid);
        b.unpaid -= toBonusUnpaid;
        long long principal = amount - toUnpaid - toBonusUnpaid;
        long long bonusShare =
            principal ? (long long)((WideInteger)principal * b.balance / (m.balance + b.balance)) : 0;
        b.balance -= bonusShare;
        m.balance -= principal - bonusShare;
        row.principal = principal;
        row.interest = toUnpaid + toBonusUnpaid;
        row.unpaid = m.unpaid + b.unpaid;
        row.balance = m.balance + b.balance;
        rows.push_back(row);
        for (Side* s : {&m, &b}) {
            if (Done(*s))
                continue;
            if (use == 1) {
                s->end = EndOf(*s, k);
            } else if (int left = Left(*s, k + 1); left > 0) {
                long long lower = level ? Pmt(s->balance, PerPayment(*s, s->worked), left) : s->balance / left;
                s->instalment = std::min(s->instalment, lower);
            }
        }
    }

    std::vector<std::pair<int, int>> Times() const // (k, listed)
    {
        std::vector<std::pair<int, int>> times;
        for (int i = 0; i < (int)plan.repayments.size(); ++i) {
            const PlannedRepayment& r = plan.repayments[i];
            if (r.timing == RepaymentTiming::AfterPayment)
                times.push_back({r.afterPayment, i});
            else if (r.timing == RepaymentTiming::InMonth) {
                for (int n = 1; n <= N; ++n) {
                    QDate date = Date(plan, n);
                    if (date.year() == r.year && date.month() == r.month)
                        times.push_back({n, i});
                }
            } else {
                for (int year = r.fromYear; year <= r.toYear; year += r.everyYears)
                    if (12 * year < N)
                        times.push_back({12 * year, i});
            }
        }
        std::stable_sort(times.begin(), times.end(), [](auto x, auto y) { return x.first < y.first; });
        return times;
    }

    PlanOutcome Go()
    {
        dropped = QList<int>(plan.repayments.size(), 0);
        Start();
        auto times = Times();
        uses.resize(times.size(), 0);
        PlanOutcome out;
        long long lastRegular = 0, monthlyRegular = 0, monthlyLast = 0;
        int monthlyEndRow = -1, monthlyLastAt = 0;
        for (int n = 1; n <= N; ++n) {
            if (Done(m) && Done(b))
                break;
            int rate = Rate(plan, n);
            Rework(n, rate);
            PlanRow row{n, Date(plan, n), rate};
            long long regular = 0, partRegular;
            bool ended;
            if (IsBonus(plan, n) && !Done(b)) {
                auto paid = Pay(b, n, rate, false, partRegular, ended);
                row.bonus = true;
                row.payment += paid[0], row.principal += paid[1], row.interest += paid[2];
                regular += partRegular;
                if (out.firstBonus == 0)
                    out.firstBonus = paid[0];
            }
            bool monthlyEnded = false;
            if (!Done(m)) {
                auto paid = Pay(m, n, rate, false, partRegular, monthlyEnded);
                row.payment += paid[0], row.principal += paid[1], row.interest += paid[2];
                regular += partRegular;
                monthlyRegular = partRegular;
                if (n == 1)
                    out.firstMonthly = paid[0];
                if (!monthlyEnded && paid[0] > out.largestMonthly) {
                    out.largestMonthly = paid[0];
                    out.largestFirstPaid = n;
                    out.largestFirstPaidOn = row.date;
                }
                if (monthlyEnded) {
                    monthlyLast = paid[0];
                    monthlyLastAt = n;
                }
            }
            if (Done(m) && !Done(b)) {
                auto paid = Pay(b, n, rate, true, partRegular, ended);
                row.payment += paid[0], row.principal += paid[1], row.interest += paid[2];
            }
            row.unpaid = m.unpaid + b.unpaid;
            row.balance = m.balance + b.balance;
            rows.push_back(row);
            if (monthlyEnded) {
                lastRegular = regular;
                monthlyEndRow = (int)rows.size() - 1;
            }
            for (size_t t = 0; t < times.size(); ++t)
                if (times[t].first == n && uses[t] != 0) {
                    if (Done(m) && Done(b)) {
                        if (dropped[times[t].second] == 0)
                            dropped[times[t].second] = n;
                    } else {
                        Repay(times[t].second, uses[t], n);
                    }
                }
        }
        for (size_t t = 0; t < times.size(); ++t)
            if (times[t].first > rows.back().number && uses[t] != 0 && dropped[times[t].second] == 0)
                dropped[times[t].second] = times[t].first;
        if (out.largestFirstPaid == 0 && monthlyLastAt > 0) {
            out.largestMonthly = monthlyLast;
            out.largestFirstPaid = monthlyLastAt;
            out.largestFirstPaidOn = Date(plan, monthlyLastAt);
        }
        out.rows = QList<PlanRow>(rows.begin(), rows.end());
        for (const PlanRow& row : rows) {
            out.total += row.payment;
            out.interest += row.interest;
        }
        const PlanCosts& c = plan.costs;
        out.costs = (c.feeAsPercent ? plan.loan * c.feePercent / 100000 : c.feeYen) + c.guarantee + c.other
            + c.prepaymentFee + c.registration + c.stamp;
        out.allPaid = out.total + out.costs;
        out.lastPayment = rows.back().date;
        if (monthlyEndRow == (int)rows.size() - 1 && rows.back().payment - lastRegular > monthlyRegular)
            out.finalLump = rows.back().payment - lastRegular;
        out.droppedAfter = dropped;
        return out;
    }
};

// The whole plan: each repayment in schedule order, decided there with
// every one before it as decided. A 返済額軽減型 one is taken as 期間短縮型
// where lowering costs more than not making it, both run to the end with
// no later repayment.
inline PlanOutcome Outcome(const Plan& plan)
{
    const auto times = Run(plan, {}).Times();
    std::vector<int> uses(times.size(), 0);
    QList<QList<int>> kept(plan.repayments.size());
    for (size_t t = 0; t < times.size(); ++t) {
        if (plan.repayments[times[t].second].effect == RepaymentKind::ShortenTerm) {
            uses[t] = 1;
            continue;
        }
        long long without = Run(plan, uses).Go().total;
        uses[t] = 2;
        long long lowered = Run(plan, uses).Go().total;
        // A repayment after the loan has ended is dropped either way.
        if (lowered > without) {
            uses[t] = 1;
            kept[times[t].second] << times[t].first;
        }
    }
    PlanOutcome out = Run(plan, uses).Go();
    out.keptInstalments = kept;
    return out;
}

} // namespace plain
