#include "planerrors.h"

#include "bonuslimit.h"
#include "fieldsentences.h"
#include "paymentnumber.h"
#include "planfields.h"
#include "units.h"
#include "yen.h"

using namespace Qt::StringLiterals;

namespace {

bool IsYear(int year)
{
    return year >= 1 && year <= kLongestTermYears;
}

// Each field the plan uses with a value to check, against its row's range.
template <typename Row, typename Value>
void CheckRanges(const QList<Row>& rows, const Value& value, const PlanChoices& choices, const QString& prefix,
                 int line, FieldMessages& errors)
{
    for (const Row& row : rows) {
        if (!row.value || !IsUsed(row.info, choices))
            continue;
        const std::optional<qint64> checked = row.value(value);
        const FieldKind kind = KindOf(row.info, choices);
        const qint64 largest = LargestOf(row.info, kind);
        if (checked && (*checked < row.info.least || *checked > largest))
            errors << FieldMessage{
                row.info.field, line,
                RangeSentence(row.info, kind, prefix + WordsOf(row.info, choices).name, row.info.least, largest)};
    }
}

// A new loan's bonus part, at most half of it; the bonus months, a pair
// the year has.
void CheckBonus(const Plan& plan, FieldMessages& errors)
{
    if (!plan.underWay && plan.loan >= 1 && plan.loan <= kLargestPlanAmount
        && (plan.bonusPart < 0 || MoreThanHalf(plan.bonusPart, plan.loan)))
        errors << FieldMessage{PlanField::BonusPart, -1,
                               u"うちボーナス返済分は、0円から借入額の半分までで入れてください。"_s};
    if (plan.bonusMonth < 1 || plan.bonusMonth > 6)
        errors << FieldMessage{PlanField::BonusMonth, -1,
                               u"ボーナス月は、1月・7月から6月・12月までの組から選んでください。"_s};
}

// A loan under way's 未払利息, only on a part that has a balance.
void CheckUnpaid(const Plan& plan, FieldMessages& errors)
{
    const LoanUnderWay& now = *plan.underWay;
    const auto amount = [](qint64 yen) { return yen >= 0 && yen <= kLargestPlanAmount; };
    if (!amount(now.monthlyUnpaid) || !amount(now.bonusUnpaid) || (plan.bonusPart == 0 && now.bonusUnpaid > 0))
        errors << FieldMessage{
            now.bonusUnpaid > 0 && plan.bonusPart == 0 ? PlanField::BonusUnpaid : PlanField::MonthlyUnpaid, -1,
            u"未払利息は、0円から%1円まで、残高のある分にだけ入れてください。"_s.arg(GroupedText(kLargestPlanAmount))};
}

// The term, its first payment a day there is, and a bonus part with a
// bonus month to be paid in; false where the term or its first payment
// does not read, and no payment can be named.
bool CheckTerm(const Plan& plan, FieldMessages& errors)
{
    if (plan.years < 0 || plan.years > kLongestTermYears || plan.months < 0 || plan.months > 11 || plan.Payments() < 1
        || plan.Payments() > kLargestPlanPayments) {
        errors << FieldMessage{PlanField::Term, -1,
                               u"返済期間は、0〜50年と0〜11ヶ月で、1回から600回までにしてください。"_s};
        return false;
    }
    if (!plan.firstPayment.isValid() || !plan.firstPayment.addMonths(plan.Payments() - 1).isValid()) {
        errors << FieldMessage{plan.underWay ? PlanField::NextPayment : PlanField::FirstPayment, -1,
                               u"初回返済日は、あり得る日付で入れてください。"_s};
        return false;
    }
    if (plan.bonusPart > 0 && plan.BonusPaymentsThrough(plan.Payments()) == 0)
        errors << FieldMessage{
            plan.underWay ? PlanField::BonusBalance : PlanField::BonusPart, -1,
            plan.underWay ? u"残りの返済にボーナス月の返済がないため、残高（ボーナス返済分）は0円にしてください。"_s
                          : u"返済期間にボーナス月の返済が一度もないため、うちボーナス返済分は0円にしてください。"_s};
    else if (plan.underWay && plan.bonusPart > 0 && plan.underWay->bonusLast != 0
             && (plan.underWay->bonusLast < 1 || plan.underWay->bonusLast > kLargestPlanPayments
                 || !plan.PaysBonusAt(plan.underWay->bonusLast)))
        errors << FieldMessage{PlanField::BonusLast, -1, BonusLastSentence()};
    return true;
}

// Each year of a rate table within the term's fifty, each rate within 100 %.
void CheckTable(const PlanRates& rates, FieldMessages& errors)
{
    if (rates.type != RateType::Variable || rates.scenario != RateScenario::Table)
        return;
    for (const RateFrom& change : rates.table)
        if (!IsYear(change.fromYear) || change.rate < 0 || change.rate > kLargestPlanRate) {
            errors << FieldMessage{PlanField::Table, -1,
                                   u"金利の表は、1〜50年目と、0%から100%までの金利で入れてください。"_s};
            return;
        }
}

// The payment a one-off repayment follows.
int AfterPaymentOf(const Plan& plan, const PlannedRepayment& r)
{
    if (r.timing == RepaymentTiming::AfterPayment)
        return r.afterPayment;
    return PaymentInMonth(plan.firstPayment, r.year, r.month);
}

// A repayment line: a recurring one's years in order, a one-off one after
// a payment of the loan but its last.
void CheckLine(const Plan& plan, int i, FieldMessages& errors)
{
    const PlannedRepayment& r = plan.repayments[i];
    const QString name = LineName(i);
    CheckRanges(LineFields(), r, ChoicesOf(r), name, i, errors);
    if (r.timing == RepaymentTiming::Recurring) {
        if (!IsYear(r.fromYear) || !IsYear(r.toYear) || r.toYear < r.fromYear)
            errors << FieldMessage{
                PlanField::RepaymentYears, i,
                name + u"の年は、1年目から50年目まで、始めの年から終わりの年の順で入れてください。"_s};
        return;
    }
    if (r.timing == RepaymentTiming::InMonth && (r.month < 1 || r.month > 12)) {
        errors << FieldMessage{PlanField::RepaymentMonth, i, name + u"の年月は、あり得る年月で入れてください。"_s};
        return;
    }
    const int after = AfterPaymentOf(plan, r);
    if (after < 1 || after >= plan.Payments())
        errors << FieldMessage{
            r.timing == RepaymentTiming::InMonth ? PlanField::RepaymentMonth : PlanField::RepaymentAfter, i,
            RangeSentence(InfoOf(PlanField::RepaymentAfter), FieldKind::Count, name, 1, plan.Payments() - 1)};
}

} // namespace

FieldMessages PlanFieldErrors(const Plan& plan)
{
    FieldMessages errors;
    const PlanChoices choices = ChoicesOf(plan);
    CheckRanges(PlanFields(), plan, choices, QString(), -1, errors);
    CheckBonus(plan, errors);
    if (plan.underWay)
        CheckUnpaid(plan, errors);
    CheckTable(plan.rates, errors);
    // A repayment follows a payment, which a term that does not read has none of.
    if (CheckTerm(plan, errors))
        for (int i = 0; i < int(plan.repayments.size()); ++i)
            CheckLine(plan, i, errors);
    return errors;
}

QStringList PlanErrors(const Plan& plan)
{
    return TextsOf(PlanFieldErrors(plan));
}
