/*
 * Simulates a loan payment by payment and returns its schedule and totals. RunPlan prepares the
 * repayment occurrences and the calendar once, then may run PlanLoop several times with different
 * uses to decide how each repayment is taken. Within a run, the instalments are set first; each
 * payment then reviews the instalments, pays the bonus and monthly parts, and is followed by the
 * repayments due after it. Both parts live in mutable state that every step changes, so the order
 * matters. Amounts are whole yen, truncated, and the last payment takes up the remainders.
 */
#include "planschedule.h"

#include "instalment.h"
#include "planrates.h"

#include "wideinteger.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Rates are thousandths of a percent: a month's interest on a balance is
// balance × rate / 1,200,000, truncated.
constexpr qint64 kMonthsRateDivisor = 1'200'000;
// A bonus part's instalment is worked out at half a year's rate a payment.
constexpr qint64 kHalfYearRateDivisor = 200'000;

// How each listed repayment is taken in a run.
enum class Use { Skip, Shorten, Lower };

// One falling of a repayment. The index points into the plan's repayments and equally into the
// uses and the notes, so a recurring repayment has several occurrences sharing one use and one
// note.
struct Occurrence {
    int after = 0;
    qsizetype listed = 0;
};

// The payments after which each repayment falls, in order of payment and,
// after one payment, in the order listed.
std::vector<Occurrence> Occurrences(const Plan& plan)
{
    const int payments = plan.Payments();
    std::vector<Occurrence> all;
    for (qsizetype i = 0; i < plan.repayments.size(); ++i) {
        const PlannedRepayment& r = plan.repayments[i];
        switch (r.timing) {
        case RepaymentTiming::AfterPayment: all.push_back({r.afterPayment, i}); break;
        case RepaymentTiming::InMonth: {
            const QDate first = plan.firstPayment;
            all.push_back({(r.year - first.year()) * 12 + r.month - first.month() + 1, i});
            break;
        }
        case RepaymentTiming::Recurring:
            // Year-ends as payment numbers: from year 1 to year 10 every 3 years gives 12, 48, 84
            // and 120. The last payment is left out, as nothing remains after it. The interval
            // must be at least 1 or the loop would not advance.
            for (int k = 12 * r.fromYear; k <= 12 * r.toYear && k < payments; k += 12 * r.everyYears)
                all.push_back({k, i});
            break;
        }
    }
    // The sort must be stable, or repayments after the same payment could lose their listed order.
    std::stable_sort(all.begin(), all.end(),
                     [](const Occurrence& a, const Occurrence& b) { return a.after < b.after; });
    return all;
}

// The payments' dates and which of them are bonus payments, the same for
// every run of a plan.
struct Calendar {
    explicit Calendar(const Plan& plan)
    {
        // Index 0 is unused so that n is the payment number. The running count has one place more,
        // because PaymentsLeft reads it at the end plus one, which can be the number of payments
        // plus one.
        const int payments = plan.Payments();
        dates.resize(payments + 1);
        isBonus.assign(payments + 1, false);
        bonusBefore.assign(payments + 2, 0);
        for (int n = 1; n <= payments; ++n) {
            dates[n] = plan.firstPayment.addMonths(n - 1);
            isBonus[n] = plan.bonusPart > 0 && plan.InBonusMonth(dates[n].month());
            bonusBefore[n + 1] = bonusBefore[n] + (isBonus[n] ? 1 : 0);
        }
    }

    std::vector<QDate> dates;
    std::vector<bool> isBonus;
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

// One run of a plan under fixed uses. It keeps references to the plan, calendar, occurrences and
// uses, which must outlive it, and Run may be called only once, since it consumes the balances.
class PlanLoop {
public:
    PlanLoop(const Plan& plan, const Calendar& calendar, const std::vector<Occurrence>& occurrences,
             const std::vector<Use>& uses)
        : plan_(plan), occurrences_(occurrences), uses_(uses), payments_(plan.Payments()),
          equalInstalments_(plan.method == RepaymentMethod::EqualInstalments), fiveYearRule_(FollowsFiveYearRule(plan)),
          dates_(calendar.dates), isBonus_(calendar.isBonus), bonusBefore_(calendar.bonusBefore)
    {
        rates_.resize(payments_ + 1);
        for (int n = 1; n <= payments_; ++n)
            rates_[n] = RateAt(plan.rates, n);
        monthly_.balance = plan.loan - plan.bonusPart;
        monthly_.end = payments_;
        bonus_.bonus = true;
        bonus_.balance = plan.bonusPart;
        // The bonus part is planned to end at the last bonus month within the term, which may come
        // before the monthly part's end.
        for (int n = payments_; n >= 1 && bonus_.balance > 0; --n)
            if (isBonus_[n]) {
                bonus_.end = n;
                break;
            }
        notes_.resize(plan.repayments.size());
    }

    PlanOutcome Run()
    {
        StartInstalments();
        std::size_t next = 0;
        for (int n = 1; n <= payments_ && !(monthly_.Done() && bonus_.Done()); ++n) {
            Pay(n);
            // Repayments come after the payment they follow, so they reduce the balance that the
            // next payment's interest is charged on.
            for (; next < occurrences_.size() && occurrences_[next].after <= n; ++next)
                Repay(occurrences_[next], n);
        }
        // Occurrences still waiting when the loan was cleared early get a note in place of a row.
        for (; next < occurrences_.size(); ++next)
            Drop(occurrences_[next]);
        return Outcome();
    }

private:
    qint64 Divisor(const Part& part) const { return part.bonus ? kHalfYearRateDivisor : kMonthsRateDivisor; }

    // The part's payments from payment `from` to its planned end.
    int PaymentsLeft(const Part& part, int from) const
    {
        if (part.end < from)
            return 0;
        // Both ends count: for the monthly part, payments 13 to 24 are 12. For the bonus part, the
        // running counts on either side of the range are subtracted.
        return part.bonus ? bonusBefore_[part.end + 1] - bonusBefore_[from] : part.end - from + 1;
    }

    // The months of interest the bonus part owes at payment `n`: since its
    // last payment, or since the loan began (a month before payment 1), at
    // most six.
    int BonusMonths(int n, int lastPaid) const { return lastPaid == 0 ? std::min(6, n) : n - lastPaid; }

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

    void StartInstalments()
    {
        const int rate = rates_[1];
        for (Part* part : {&monthly_, &bonus_}) {
            // Both parts start from the rate of payment 1, and recording it lets Review tell a
            // later change.
            part->workedRate = rate;
            if (equalInstalments_)
                part->instalment = WorkedOut(*part, 1, rate);
            else if (const int left = PaymentsLeft(*part, 1); left > 0)
                part->instalment = part->balance / left;
        }
    }

    // 元利均等's instalments again where the rate asks: at once without
    // the 5年ルール; with it, at payments 61, 121, … only, each part at most
    // 125 % of its instalment before.
    void Review(int n, int rate)
    {
        // Equal-principal instalments do not depend on the rate, and payment 1 was set by
        // StartInstalments.
        if (!equalInstalments_ || n == 1)
            return;
        const bool reviewDate = (n - 1) % 60 == 0;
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
                // From 80,000 the limit is 100,000. If 110,000 was worked out, 100,000 is charged
                // and the part is marked as capped.
                const qint64 cap = part->instalment * 5 / 4;
                part->capped = worked > cap;
                part->instalment = std::min(worked, cap);
                part->workedRate = rate;
            }
        }
    }

    // Pays one part at payment n and updates its balance and unpaid interest. It ends the part
    // when told to settle, at its planned end, or once the instalment covers what is left; the
    // whole debt is then paid, whether smaller or larger than the instalment.
    Paid PayPart(Part& part, int n, int rate, bool settle)
    {
        const qint64 interest = InterestAt(part, n, rate);
        const qint64 owed = part.balance + interest + part.unpaid;
        Paid paid;
        paid.regular = equalInstalments_ ? part.instalment : part.instalment + interest;
        const bool last =
            settle || n >= part.end || (equalInstalments_ ? part.instalment >= owed : part.instalment >= part.balance);
        if (last) {
            // The amounts must be taken before the balance and unpaid interest are cleared below.
            paid = {owed, part.balance, interest + part.unpaid, paid.regular, true};
            part.balance = 0;
            part.unpaid = 0;
        } else if (equalInstalments_) {
            // Older unpaid interest is met first, then this payment's interest, then principal.
            // With interest of 36,875 and an instalment of 30,000, no principal is repaid and
            // 6,875 is carried. Next time 6,875 and 23,125 are met, and 13,750 is carried. The
            // carried amount bears no interest itself.
            const qint64 toUnpaid = std::min(part.unpaid, part.instalment);
            const qint64 toInterest = std::min(interest, part.instalment - toUnpaid);
            paid.payment = part.instalment;
            paid.interest = toUnpaid + toInterest;
            paid.principal = part.instalment - paid.interest;
            part.unpaid += interest - toInterest - toUnpaid;
            part.balance -= paid.principal;
        } else {
            paid.payment = part.instalment + interest;
            paid.principal = part.instalment;
            paid.interest = interest;
            part.balance -= part.instalment;
        }
        part.lastPaid = n;
        return paid;
    }

    // Makes payment n for both parts and records it as one row. Review must come first, so that a
    // new instalment already applies to this payment.
    void Pay(int n)
    {
        const int rate = rates_[n];
        Review(n, rate);
        PlanRow row{n, dates_[n], rate};
        auto add = [&row](const Paid& paid) {
            row.payment += paid.payment;
            row.principal += paid.principal;
            row.interest += paid.interest;
        };
        qint64 regular = 0;
        // The bonus part is paid before the monthly part, so the settling step below sees what is
        // left of it after its own payment.
        if (isBonus_[n] && !bonus_.Done()) {
            const Paid paid = PayPart(bonus_, n, rate, false);
            add(paid);
            regular += paid.regular;
            row.bonus = true;
            if (firstBonus_ == 0)
                firstBonus_ = paid.payment;
        }
        bool monthlyEnds = false;
        if (!monthly_.Done()) {
            const Paid paid = PayPart(monthly_, n, rate, false);
            add(paid);
            regular += paid.regular;
            monthlyEnds = paid.last;
            if (n == 1)
                firstMonthly_ = paid.payment;
            // Only a strictly larger amount replaces the record, so the payment noted is the first
            // to reach it.
            if (!paid.last && paid.payment > largestMonthly_) {
                largestMonthly_ = paid.payment;
                largestFirstPaid_ = n;
            }
            monthlyRegular_ = paid.regular;
        }
        // The monthly part's last payment, or the first after it ended,
        // settles what the bonus part still owes.
        if (monthly_.Done() && !bonus_.Done())
            add(PayPart(bonus_, n, rate, true));
        row.unpaid = monthly_.unpaid + bonus_.unpaid;
        row.balance = monthly_.balance + bonus_.balance;
        rows_.push_back(row);
        if (monthlyEnds) {
            lastRegular_ = regular;
            lastPaidRow_ = rows_.size() - 1;
        }
    }

    // Takes one early repayment after payment n, limited to what is still owed. It clears unpaid
    // interest first, shares the rest between the parts, then adjusts the instalment or the end of
    // each part that still owes.
    void Repay(const Occurrence& occurrence, int n)
    {
        const Use use = uses_[occurrence.listed];
        if (use == Use::Skip)
            return;
        if (monthly_.Done() && bonus_.Done()) {
            Drop(occurrence);
            return;
        }
        const qint64 owed = monthly_.balance + monthly_.unpaid + bonus_.balance + bonus_.unpaid;
        qint64 left = std::min(plan_.repayments[occurrence.listed].amount, owed);
        PlanRow row{n, dates_[n], rates_[n]};
        row.repayment = true;
        row.payment = left;
        for (Part* part : {&monthly_, &bonus_}) {
            const qint64 toUnpaid = std::min(part->unpaid, left);
            part->unpaid -= toUnpaid;
            left -= toUnpaid;
            row.interest += toUnpaid;
        }
        row.principal = left;
        const qint64 balances = monthly_.balance + bonus_.balance;
        // Shared by balance: 1,000,000 against 20,000,000 monthly and 5,000,000 bonus puts 200,000
        // on the bonus part and 800,000 on the monthly part. The monthly part takes the yen lost
        // to truncation. When only unpaid interest was met, the balances may both be zero, so the
        // division is skipped; the wide integer keeps the product from overflowing.
        const qint64 bonusShare = left == 0 ? 0 : qint64(WideInteger(left) * bonus_.balance / balances);
        bonus_.balance -= bonusShare;
        monthly_.balance -= left - bonusShare;
        row.unpaid = monthly_.unpaid + bonus_.unpaid;
        row.balance = monthly_.balance + bonus_.balance;
        rows_.push_back(row);
        for (Part* part : {&monthly_, &bonus_})
            if (!part->Done())
                use == Use::Lower ? Lower(*part, n) : Shorten(*part, n);
    }

    // 返済額軽減型: the instalment over the payments left to the part's end,
    // at the rate it was last worked out at, never above the one before.
    void Lower(Part& part, int n)
    {
        // Payment n has already been made, so the remaining balance is spread from the next one;
        // with none left there is nothing to divide by.
        const int left = PaymentsLeft(part, n + 1);
        if (left == 0)
            return;
        const qint64 lowered = equalInstalments_ ? WorkedOut(part, n + 1, part.workedRate) : part.balance / left;
        part.instalment = std::min(part.instalment, lowered);
    }

    // 期間短縮型: the instalment kept, the end brought to the payment that
    // repays the part.
    void Shorten(Part& part, int n)
    {
        // The next payment's rate is held for the whole forecast; later changes are not foreseen.
        // If they leave more owing, PayPart still clears the part at its end.
        const int rate = rates_[std::min(n + 1, payments_)];
        // The forecast runs on a copy, and only the end is written back. With equal principal, a
        // balance of 100,000 and an instalment of 30,000 after payment 12, three payments leave
        // 10,000, so the end becomes 16. If no earlier payment is enough, the end stays as it was.
        Part probe = part;
        for (int j = n + 1; j <= part.end; ++j) {
            if (probe.bonus && !isBonus_[j])
                continue;
            // An equal-principal instalment covers principal alone, so interest plays no part in
            // when the balance runs out.
            const qint64 interest = equalInstalments_ ? InterestAt(probe, j, rate) : 0;
            if (probe.instalment >= probe.balance + interest + probe.unpaid) {
                part.end = j;
                return;
            }
            if (equalInstalments_) {
                // Must split the instalment in the same way as PayPart, or the forecast end would
                // not match the real payments.
                const qint64 toUnpaid = std::min(probe.unpaid, probe.instalment);
                const qint64 toInterest = std::min(interest, probe.instalment - toUnpaid);
                probe.unpaid += interest - toInterest - toUnpaid;
                probe.balance -= probe.instalment - toUnpaid - toInterest;
            } else {
                probe.balance -= probe.instalment;
            }
            probe.lastPaid = j;
        }
    }

    void Drop(const Occurrence& occurrence)
    {
        // Only the first occurrence dropped writes the note, and as occurrences are sorted it
        // names the earliest. A repayment skipped in a trial run stays silent.
        if (uses_[occurrence.listed] == Use::Skip || !notes_[occurrence.listed].isEmpty())
            return;
        notes_[occurrence.listed] = QStringLiteral("第%1回の後には返済が終わっているため、%2入れていません。")
                                        .arg(occurrence.after)
                                        .arg(plan_.repayments[occurrence.listed].timing == RepaymentTiming::Recurring
                                                 ? QStringLiteral("そこからは")
                                                 : QString());
    }

    PlanOutcome Outcome() const
    {
        PlanOutcome outcome;
        outcome.rows = QList<PlanRow>(rows_.begin(), rows_.end());
        outcome.firstMonthly = firstMonthly_;
        outcome.firstBonus = firstBonus_;
        outcome.largestMonthly = largestMonthly_;
        outcome.largestFirstPaid = largestFirstPaid_;
        if (largestFirstPaid_ > 0)
            outcome.largestFirstPaidOn = dates_[largestFirstPaid_];
        for (const PlanRow& row : rows_) {
            // Early repayments are rows as well, so they count towards the total paid.
            outcome.total += row.payment;
            outcome.interest += row.interest;
        }
        const PlanCosts& costs = plan_.costs;
        const qint64 fee =
            costs.feeAsPercent ? qint64(WideInteger(plan_.loan) * costs.feePercent / 100'000) : costs.feeYen;
        outcome.costs = fee + costs.guarantee + costs.other;
        outcome.allPaid = outcome.total + outcome.costs;
        if (!rows_.empty())
            outcome.lastPayment = rows_.back().date;
        // Looks for a lump only if the monthly part's last payment closes the schedule; a loan
        // cleared by an early repayment has none.
        if (lastPaidRow_ && *lastPaidRow_ + 1 == qsizetype(rows_.size())) {
            const qint64 lump = rows_.back().payment - lastRegular_;
            // What exceeds the regular instalments counts as a lump only if it is larger than a
            // monthly instalment. With 80,000 regular, a last payment of 250,000 shows 170,000,
            // while 85,000 is taken as a mere remainder of 5,000.
            if (lump > monthlyRegular_)
                outcome.finalLump = lump;
        }
        outcome.repaymentNotes = QStringList(notes_.begin(), notes_.end());
        return outcome;
    }

    const Plan& plan_;
    const std::vector<Occurrence>& occurrences_;
    const std::vector<Use>& uses_;
    const int payments_;
    const bool equalInstalments_;
    const bool fiveYearRule_;
    const std::vector<QDate>& dates_;
    const std::vector<bool>& isBonus_;
    const std::vector<int>& bonusBefore_;
    std::vector<int> rates_;
    Part monthly_;
    Part bonus_;
    std::vector<PlanRow> rows_;
    std::vector<QString> notes_;
    qint64 firstMonthly_ = 0;
    qint64 firstBonus_ = 0;
    qint64 largestMonthly_ = 0;
    int largestFirstPaid_ = 0;
    qint64 monthlyRegular_ = 0;
    qint64 lastRegular_ = 0;
    std::optional<qsizetype> lastPaidRow_;
};

PlanOutcome RunWith(const Plan& plan, const Calendar& calendar, const std::vector<Occurrence>& occurrences,
                    const std::vector<Use>& uses)
{
    return PlanLoop(plan, calendar, occurrences, uses).Run();
}

} // namespace

// Decides the uses one by one in listed order, with those not yet reached skipped, so each choice
// rests on the ones before it. The plan should have passed PlanErrors first.
PlanOutcome RunPlan(const Plan& plan)
{
    const std::vector<Occurrence> occurrences = Occurrences(plan);
    const Calendar calendar(plan);
    const qsizetype listed = plan.repayments.size();
    std::vector<Use> uses(listed, Use::Skip);
    // A 返済額軽減型 repayment that would make the plan dearer than the same
    // plan without it keeps the instalments instead, taken in the order
    // listed.
    // The run of the uses decided so far, where it is known.
    std::optional<PlanOutcome> last;
    std::vector<bool> keptInstead(listed, false);
    for (qsizetype i = 0; i < listed; ++i) {
        if (plan.repayments[i].effect == RepaymentEffect::ShortenTerm) {
            uses[i] = Use::Shorten;
            // The stored run no longer matches the uses, so it is dropped and worked out again
            // only when something needs it.
            last.reset();
            continue;
        }
        if (!last)
            last = RunWith(plan, calendar, occurrences, uses);
        uses[i] = Use::Lower;
        PlanOutcome lowered = RunWith(plan, calendar, occurrences, uses);
        // Only the payments are compared, as the costs are the same in both runs; on a tie the
        // lower instalment is kept.
        if (lowered.total > last->total) {
            uses[i] = Use::Shorten;
            keptInstead[i] = true;
            last.reset();
        } else {
            last = std::move(lowered);
        }
    }
    PlanOutcome outcome = last ? std::move(*last) : RunWith(plan, calendar, occurrences, uses);
    for (qsizetype i = 0; i < listed; ++i)
        if (keptInstead[i] && outcome.repaymentNotes[i].isEmpty())
            outcome.repaymentNotes[i] = QStringLiteral(
                "返済額を下げると総返済額が増えるため、返済額はそのままにしました（期間短縮型と同じ）。");
    return outcome;
}
