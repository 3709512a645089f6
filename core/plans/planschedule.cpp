#include "planschedule.h"

#include "instalment.h"
#include "paymentnumber.h"
#include "plandeduction.h"
#include "planrates.h"

#include "wideinteger.h"

#include <QCalendar>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// How a repayment is taken where it falls.
enum class Use { Shorten, Lower };

// One repayment where it falls: after payment `after`, the `listed`-th
// line of the plan. A recurring line falls several times.
struct Occurrence {
    int after = 0;
    qsizetype listed = 0;
};

// Every repayment in schedule order: by the payment it follows and, after
// one payment, in the order listed (プランの繰上返済).
std::vector<Occurrence> Occurrences(const Plan& plan)
{
    const int payments = plan.Payments();
    std::vector<Occurrence> all;
    for (qsizetype i = 0; i < plan.repayments.size(); ++i) {
        const PlannedRepayment& r = plan.repayments[i];
        switch (r.timing) {
        case RepaymentTiming::AfterPayment: all.push_back({r.afterPayment, i}); break;
        case RepaymentTiming::InMonth: all.push_back({PaymentInMonth(plan.firstPayment, r.year, r.month), i}); break;
        case RepaymentTiming::Recurring:
            for (int k = 12 * r.fromYear; k <= 12 * r.toYear && k < payments; k += 12 * r.everyYears)
                all.push_back({k, i});
            break;
        }
    }
    std::stable_sort(all.begin(), all.end(),
                     [](const Occurrence& a, const Occurrence& b) { return a.after < b.after; });
    return all;
}

// The payments' dates, rates and which of them are bonus payments, the
// same for every run of a plan (返済日と回数, 利息).
struct Calendar {
    explicit Calendar(const Plan& plan)
    {
        // A loan under way may have its bonus part end after its last
        // payment, where a 期間短縮型 repayment shortened the parts apart.
        const int payments = std::max(plan.Payments(), plan.underWay ? plan.underWay->bonusLast : 0);
        dates.resize(payments + 1);
        rates.resize(payments + 1);
        isBonus.assign(payments + 1, false);
        bonusBefore.assign(payments + 2, 0);
        // Month by month from the first payment, on its day or the month's
        // last (QDate::addMonths's rule, without its round trip).
        const QCalendar gregorian;
        const int day = plan.ContractDay();
        int year = plan.firstPayment.year();
        int month = plan.firstPayment.month();
        for (int n = 1; n <= payments; ++n) {
            dates[n] = QDate(year, month, std::min(day, gregorian.daysInMonth(month, year)));
            rates[n] = RateAt(plan.rates, n);
            isBonus[n] = plan.bonusPart > 0 && plan.InBonusMonth(month);
            bonusBefore[n + 1] = bonusBefore[n] + (isBonus[n] ? 1 : 0);
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }

    std::vector<QDate> dates;
    std::vector<int> rates;
    std::vector<char> isBonus;
    std::vector<int> bonusBefore; // bonus payments before payment n
};

// One part of the loan: the monthly part, paid every month, or the bonus
// part, paid in the bonus months.
struct Part {
    bool bonus = false;
    qint64 balance = 0;
    qint64 unpaid = 0;
    // 元利均等: the instalment; 元金均等: the principal a payment repays.
    qint64 instalment = 0;
    // The last payment planned for this part; Shorten brings it forward, and PayPart clears the
    // part there. It stays 0 when there is no bonus part.
    int end = 0;
    // The rate behind the present instalment, which can differ from the rate now charged while the
    // five-year rule holds the instalment.
    int workedRate = 0;
    // Set when the last review was held back by the 125% limit, so that the next one works the
    // instalment out again even if the rate has not moved.
    bool capped = false;
    // The payment at which this part was last paid, 0 before the first; the bonus part's interest
    // months are counted from it.
    int lastPaid = 0;

    // Unpaid interest can remain when the balance is gone, so both must be zero.
    bool Done() const { return balance == 0 && unpaid == 0; }
};

struct Paid {
    qint64 payment = 0;
    qint64 principal = 0;
    qint64 interest = 0;
    qint64 regular = 0; // what the instalments in force ask of this payment
    bool last = false;
};

// What the run that is shown keeps: its lines, and the figures read off
// them as they are paid. The runs that only try a decision keep none.
struct Record {
    std::vector<PlanRow> rows;
    qint64 firstMonthly = 0;
    qint64 firstBonus = 0;
    qint64 largestMonthly = 0;
    int largestFirstPaid = 0;
    // The monthly part's last payment, for a plan that has no other.
    qint64 monthlyLast = 0;
    int monthlyLastPaid = 0;
    qint64 monthlyRegular = 0;
    qint64 lastRegular = 0;
    std::optional<qsizetype> lastPaidRow;
};

// The loan paid payment by payment, with repayments put in between. A copy
// of it goes on on its own, so that a decision can be tried on the plan as
// it stands.
class PlanLoop {
public:
    PlanLoop(const Plan& plan, const Calendar& calendar, Record* record)
        : plan_(plan), calendar_(calendar), record_(record), payments_(plan.Payments()),
          equalInstalments_(plan.method == RepaymentMethod::EqualInstalments), fiveYearRule_(FollowsFiveYearRule(plan)),
          unpaidToTheLast_(plan.unpaidInterest == UnpaidInterest::AtLastPayment)
    {
        monthly_.balance = plan.loan - plan.bonusPart;
        monthly_.end = payments_;
        bonus_.bonus = true;
        bonus_.balance = plan.bonusPart;
        for (int n = payments_; n >= 1 && bonus_.balance > 0; --n)
            if (calendar_.isBonus[n]) {
                bonus_.end = n;
                break;
            }
        if (plan.underWay)
            TakeOver(*plan.underWay);
        else
            StartInstalments();
    }

    bool Done() const { return monthly_.Done() && bonus_.Done(); }

    // Pays each payment up to payment `n`, or until the loan is repaid.
    void PayThrough(int n)
    {
        for (const int to = std::min(n, payments_); paid_ < to && !Done();)
            Pay(++paid_);
    }

    // The listed repayment, after the last payment paid: 未払利息 first, the
    // principal shared by the two balances (プランの繰上返済).
    void Repay(qsizetype listed, Use use)
    {
        const int n = paid_;
        const qint64 owed = monthly_.balance + monthly_.unpaid + bonus_.balance + bonus_.unpaid;
        qint64 left = std::min(plan_.repayments[listed].amount, owed);
        PlanRow row{n, calendar_.dates[n], calendar_.rates[n]};
        row.repayment = true;
        row.payment = left;
        // 未払利息 first, whichever way the payments pay it.
        for (Part* part : {&monthly_, &bonus_}) {
            const qint64 toUnpaid = std::min(part->unpaid, left);
            part->unpaid -= toUnpaid;
            left -= toUnpaid;
            row.interest += toUnpaid;
        }
        row.principal = left;
        const qint64 balances = monthly_.balance + bonus_.balance;
        const qint64 bonusShare = left == 0 ? 0 : qint64(WideInteger(left) * bonus_.balance / balances);
        bonus_.balance -= bonusShare;
        monthly_.balance -= left - bonusShare;
        row.unpaid = monthly_.unpaid + bonus_.unpaid;
        row.balance = monthly_.balance + bonus_.balance;
        Keep(row);
        for (Part* part : {&monthly_, &bonus_})
            if (!part->Done())
                use == Use::Lower ? Lower(*part, n) : Shorten(*part, n);
    }

    // The loan as its bank's paper would show it after the last payment
    // paid, with `rates` from the next payment on; none once it is repaid.
    std::optional<Plan> UnderWay(const PlanRates& rates) const
    {
        const int k = paid_;
        if (monthly_.Done() || k < 1)
            return std::nullopt;
        Plan under = plan_;
        under.repayments.clear();
        under.costs = {};
        under.rates = rates;
        under.loan = monthly_.balance + bonus_.balance;
        under.bonusPart = bonus_.balance;
        under.years = (monthly_.end - k) / 12;
        under.months = (monthly_.end - k) % 12;
        under.firstPayment = calendar_.dates[k + 1];
        LoanUnderWay now;
        now.paymentDay = plan_.ContractDay();
        now.bonusLast = bonus_.Done() ? 0 : bonus_.end - k;
        now.monthlyUnpaid = monthly_.unpaid;
        now.bonusUnpaid = bonus_.unpaid;
        now.monthlyInstalment = monthly_.instalment;
        now.bonusInstalment = bonus_.Done() ? 0 : bonus_.instalment;
        now.workedRate = monthly_.workedRate;
        now.monthlyCapped = monthly_.capped;
        now.bonusCapped = !bonus_.Done() && bonus_.capped;
        if (fiveYearRule_ && firstReview_ > 0) {
            const int next = firstReview_ + std::max(0, (k + 1 - firstReview_ + 59) / 60) * 60;
            now.nextReview = next - k;
        }
        under.underWay = now;
        return under;
    }

    // A copy that keeps no lines, to try a decision on.
    PlanLoop Trial() const
    {
        PlanLoop trial = *this;
        trial.record_ = nullptr;
        return trial;
    }

    // 総返済額 once every payment is paid, with no further repayment.
    qint64 TotalToTheEnd()
    {
        PayThrough(payments_);
        return total_;
    }

private:
    qint64 Divisor(const Part& part) const { return part.bonus ? kHalfYearRateDivisor : kMonthsRateDivisor; }

    // The part's payments from payment `from` to its planned end.
    int PaymentsLeft(const Part& part, int from) const
    {
        if (part.end < from)
            return 0;
        return part.bonus ? calendar_.bonusBefore[part.end + 1] - calendar_.bonusBefore[from] : part.end - from + 1;
    }

    // The months of interest the bonus part owes at payment `n`: since its
    // last payment, or since the loan began (a month before payment 1), at
    // most six (利息).
    int BonusMonths(int n, int lastPaid) const
    {
        return lastPaid == 0 && !plan_.underWay ? std::min(6, n) : n - lastPaid;
    }

    qint64 InterestAt(const Part& part, int n, int rate) const
    {
        const qint64 months = part.bonus ? BonusMonths(n, part.lastPaid) : 1;
        // Multiplying before the one division keeps the truncation to a single yen at most:
        // 30,000,000 at 1.475% for one month is 30,000,000 × 1475 / 1,200,000 = 36,875.
        return part.balance * rate * months / kMonthsRateDivisor;
    }

    qint64 WorkedOut(const Part& part, int from, int rate) const
    {
        return TruncatedInstalment(part.balance, rate, Divisor(part), PaymentsLeft(part, from));
    }

    // What a 元利均等 instalment must cover to be the part's last payment:
    // the balance and the interest, and 未払利息 unless it waits for the
    // last payment anyway (最終回).
    qint64 Settles(const Part& part, qint64 interest) const
    {
        return part.balance + interest + (unpaidToTheLast_ ? 0 : part.unpaid);
    }

    bool IsLast(const Part& part, qint64 interest) const
    {
        return equalInstalments_ ? part.instalment >= Settles(part, interest) : part.instalment >= part.balance;
    }

    // A 元利均等 instalment that is not the last: 未払利息 first (unless it
    // waits for the last payment), then the interest, the rest principal;
    // the interest it cannot cover is carried (元利均等). Returns the
    // interest paid.
    qint64 PayInstalment(Part& part, qint64 interest) const
    {
        const qint64 toUnpaid = unpaidToTheLast_ ? 0 : std::min(part.unpaid, part.instalment);
        const qint64 toInterest = std::min(interest, part.instalment - toUnpaid);
        part.unpaid += interest - toInterest - toUnpaid;
        part.balance -= part.instalment - toUnpaid - toInterest;
        return toUnpaid + toInterest;
    }

    void StartInstalments()
    {
        const int rate = calendar_.rates[1];
        for (Part* part : {&monthly_, &bonus_}) {
            part->workedRate = rate;
            if (equalInstalments_)
                part->instalment = WorkedOut(*part, 1, rate);
            else if (const int left = PaymentsLeft(*part, 1); left > 0)
                part->instalment = part->balance / left;
        }
    }

    // A loan under way goes on from where its bank's paper stands: the
    // instalments in force, the next review, and a bonus part whose next
    // payment owes six months, its last one as the paper says (返済中のローン).
    void TakeOver(const LoanUnderWay& now)
    {
        for (Part* part : {&monthly_, &bonus_}) {
            part->unpaid = part->bonus ? now.bonusUnpaid : now.monthlyUnpaid;
            part->instalment = part->bonus ? now.bonusInstalment : now.monthlyInstalment;
            part->capped = part->bonus ? now.bonusCapped : now.monthlyCapped;
            part->workedRate = now.workedRate;
        }
        if (now.bonusLast > 0 && bonus_.balance > 0)
            bonus_.end = now.bonusLast;
        for (int n = 1; n <= payments_; ++n)
            if (calendar_.isBonus[n]) {
                bonus_.lastPaid = n - 6;
                break;
            }
        firstReview_ = now.nextReview;
    }

    // 元利均等's instalments again where the rate asks: at once without
    // the 5年ルール; with it, at the reviews only (payments 61, 121, … of a
    // new loan), each part at most 125 % of its instalment before
    // (元利均等, 5年ルールと125%ルール).
    void Review(int n, int rate)
    {
        if (!equalInstalments_)
            return;
        const bool reviewDate = firstReview_ > 0 && n >= firstReview_ && (n - firstReview_) % 60 == 0;
        for (Part* part : {&monthly_, &bonus_}) {
            if (part->Done())
                continue;
            if (!fiveYearRule_) {
                if (rate != part->workedRate) {
                    part->instalment = WorkedOut(*part, n, rate);
                    part->workedRate = rate;
                }
            } else if (reviewDate && (rate != part->workedRate || part->capped)) {
                const qint64 worked = WorkedOut(*part, n, rate);
                const qint64 cap = part->instalment * 5 / 4;
                part->capped = worked > cap;
                part->instalment = std::min(worked, cap);
                part->workedRate = rate;
            }
        }
    }

    Paid PayPart(Part& part, int n, int rate, bool settle) const
    {
        const qint64 interest = InterestAt(part, n, rate);
        Paid paid;
        paid.regular = equalInstalments_ ? part.instalment : part.instalment + interest;
        if (settle || n >= part.end || IsLast(part, interest)) {
            paid = {part.balance + interest + part.unpaid, part.balance, interest + part.unpaid, paid.regular, true};
            part.balance = 0;
            part.unpaid = 0;
        } else if (equalInstalments_) {
            paid.payment = part.instalment;
            paid.interest = PayInstalment(part, interest);
            paid.principal = part.instalment - paid.interest;
        } else {
            paid.payment = part.instalment + interest;
            paid.principal = part.instalment;
            paid.interest = interest;
            part.balance -= part.instalment;
        }
        part.lastPaid = n;
        return paid;
    }

    void Pay(int n)
    {
        const int rate = calendar_.rates[n];
        Review(n, rate);
        if (!record_)
            return Tally(n, rate);
        PlanRow row{n, calendar_.dates[n], rate};
        auto add = [&row](const Paid& paid) {
            row.payment += paid.payment;
            row.principal += paid.principal;
            row.interest += paid.interest;
        };
        qint64 regular = 0;
        std::optional<Paid> bonusPaid;
        if (calendar_.isBonus[n] && !bonus_.Done()) {
            bonusPaid = PayPart(bonus_, n, rate, false);
            add(*bonusPaid);
            regular += bonusPaid->regular;
            row.bonus = true;
        }
        std::optional<Paid> monthlyPaid;
        if (!monthly_.Done()) {
            monthlyPaid = PayPart(monthly_, n, rate, false);
            add(*monthlyPaid);
            regular += monthlyPaid->regular;
        }
        // The monthly part's last payment, or the first after it ended,
        // settles what the bonus part still owes (最終回).
        if (monthly_.Done() && !bonus_.Done())
            add(PayPart(bonus_, n, rate, true));
        row.unpaid = monthly_.unpaid + bonus_.unpaid;
        row.balance = monthly_.balance + bonus_.balance;
        Keep(row);
        if (record_)
            Note(row, bonusPaid, monthlyPaid, regular);
    }

    // Pay's sums alone, for a run that only tries a decision.
    void Tally(int n, int rate)
    {
        if (calendar_.isBonus[n] && !bonus_.Done())
            total_ += PayPart(bonus_, n, rate, false).payment;
        if (!monthly_.Done())
            total_ += PayPart(monthly_, n, rate, false).payment;
        if (monthly_.Done() && !bonus_.Done())
            total_ += PayPart(bonus_, n, rate, true).payment;
    }

    // The figures the shown run reads off a payment as it is made.
    void Note(const PlanRow& row, const std::optional<Paid>& bonus, const std::optional<Paid>& monthly, qint64 regular)
    {
        Record& record = *record_;
        if (bonus && record.firstBonus == 0)
            record.firstBonus = bonus->payment;
        if (!monthly)
            return;
        if (row.number == 1)
            record.firstMonthly = monthly->payment;
        if (!monthly->last && monthly->payment > record.largestMonthly) {
            record.largestMonthly = monthly->payment;
            record.largestFirstPaid = row.number;
        }
        record.monthlyRegular = monthly->regular;
        if (monthly->last) {
            record.monthlyLast = monthly->payment;
            record.monthlyLastPaid = row.number;
            record.lastRegular = regular;
            record.lastPaidRow = record.rows.size() - 1;
        }
    }

    void Keep(const PlanRow& row)
    {
        total_ += row.payment;
        if (record_)
            record_->rows.push_back(row);
    }

    // 返済額軽減型: the instalment over the payments left to the part's end,
    // at the rate it was last worked out at, never above the one before
    // (プランの繰上返済).
    void Lower(Part& part, int n) const
    {
        const int left = PaymentsLeft(part, n + 1);
        if (left == 0)
            return;
        const qint64 lowered = equalInstalments_ ? WorkedOut(part, n + 1, part.workedRate) : part.balance / left;
        part.instalment = std::min(part.instalment, lowered);
    }

    // 期間短縮型: the instalment kept, the end brought to the payment that
    // repays the part at the rate of payment n + 1 (プランの繰上返済).
    void Shorten(Part& part, int n) const
    {
        const int rate = calendar_.rates[std::min(n + 1, payments_)];
        Part probe = part;
        for (int j = n + 1; j <= part.end; ++j) {
            if (probe.bonus && !calendar_.isBonus[j])
                continue;
            const qint64 interest = equalInstalments_ ? InterestAt(probe, j, rate) : 0;
            if (IsLast(probe, interest)) {
                part.end = j;
                return;
            }
            if (equalInstalments_)
                PayInstalment(probe, interest);
            else
                probe.balance -= probe.instalment;
            probe.lastPaid = j;
        }
    }

    const Plan& plan_;
    const Calendar& calendar_;
    Record* record_;
    int payments_;
    bool equalInstalments_;
    bool fiveYearRule_;
    bool unpaidToTheLast_;
    Part monthly_;
    Part bonus_;
    int firstReview_ = 61; // under the 5年ルール; then every 60 payments
    int paid_ = 0;
    qint64 total_ = 0;
};

// What each listed repayment came to: the payments after which a
// 返済額軽減型 line kept the instalments, and the first payment after which
// it fell once the loan was repaid.
struct Notes {
    explicit Notes(qsizetype listed) : kept(listed), dropped(listed, 0) {}

    QList<QList<int>> kept;
    QList<int> dropped;
};

// The totals, the costs and the figures read off the lines (合計, 最終回).
PlanOutcome OutcomeOf(const Plan& plan, const Calendar& calendar, const Record& record, const Notes& notes)
{
    PlanOutcome outcome;
    outcome.rows = QList<PlanRow>(record.rows.begin(), record.rows.end());
    outcome.firstMonthly = record.firstMonthly;
    outcome.firstBonus = record.firstBonus;
    outcome.largestMonthly = record.largestMonthly;
    outcome.largestFirstPaid = record.largestFirstPaid;
    // A plan of one payment: that payment is the largest.
    if (outcome.largestFirstPaid == 0 && record.monthlyLastPaid > 0) {
        outcome.largestMonthly = record.monthlyLast;
        outcome.largestFirstPaid = record.monthlyLastPaid;
    }
    if (outcome.largestFirstPaid > 0)
        outcome.largestFirstPaidOn = calendar.dates[outcome.largestFirstPaid];
    for (const PlanRow& row : record.rows) {
        outcome.total += row.payment;
        outcome.interest += row.interest;
    }
    const PlanCosts& costs = plan.costs;
    const qint64 fee = costs.feeAsPercent ? qint64(WideInteger(plan.loan) * costs.feePercent / 100'000) : costs.feeYen;
    outcome.costs = fee + costs.guarantee + costs.other + costs.prepaymentFee + costs.registration + costs.stamp;
    outcome.allPaid = outcome.total + outcome.costs;
    if (!record.rows.empty())
        outcome.lastPayment = record.rows.back().date;
    if (record.lastPaidRow && *record.lastPaidRow + 1 == qsizetype(record.rows.size())) {
        const qint64 lump = record.rows.back().payment - record.lastRegular;
        if (lump > record.monthlyRegular)
            outcome.finalLump = lump;
    }
    outcome.keptInstalments = notes.kept;
    outcome.droppedAfter = notes.dropped;
    return outcome;
}

// Pays the plan through payment `through`, with the repayments that
// follow payments up to it. Each repayment is decided where it falls, on
// the plan with every one before it as decided. A 返済額軽減型 one keeps the
// instalments where lowering them would make 総返済額 larger than not
// making it at all, each side run to the end with no later repayment
// (プランの繰上返済).
void RunThrough(const Plan& plan, int through, PlanLoop& loop, Notes& notes)
{
    // That total without it, where known: the last lowering tried, taken.
    std::optional<qint64> without;
    for (const Occurrence& occurrence : Occurrences(plan)) {
        if (occurrence.after > through)
            break;
        loop.PayThrough(occurrence.after);
        if (loop.Done()) {
            if (notes.dropped[occurrence.listed] == 0)
                notes.dropped[occurrence.listed] = occurrence.after;
            continue;
        }
        Use use = Use::Shorten;
        if (plan.repayments[occurrence.listed].effect == RepaymentKind::LowerInstalments) {
            if (!without)
                without = loop.Trial().TotalToTheEnd();
            PlanLoop lowered = loop.Trial();
            lowered.Repay(occurrence.listed, Use::Lower);
            const qint64 total = lowered.TotalToTheEnd();
            if (total > *without) {
                notes.kept[occurrence.listed] << occurrence.after;
            } else {
                use = Use::Lower;
                without = total;
            }
        }
        if (use == Use::Shorten)
            without.reset();
        loop.Repay(occurrence.listed, use);
    }
    loop.PayThrough(through);
}

} // namespace

PlanOutcome RunPlan(const Plan& plan)
{
    const Calendar calendar(plan);
    Record record;
    PlanLoop loop(plan, calendar, &record);
    Notes notes(plan.repayments.size());
    RunThrough(plan, plan.Payments(), loop, notes);
    PlanOutcome outcome = OutcomeOf(plan, calendar, record, notes);
    CountDeduction(plan, outcome);
    return outcome;
}

std::optional<Plan> UnderWayAfter(const Plan& plan, int k)
{
    const std::optional<PlanRates> rates = RatesAfter(plan.rates, k);
    if (!rates || k < 1 || k >= plan.Payments())
        return std::nullopt;
    const Calendar calendar(plan);
    PlanLoop loop(plan, calendar, nullptr);
    Notes notes(plan.repayments.size());
    RunThrough(plan, k, loop, notes);
    return loop.UnderWay(*rates);
}
