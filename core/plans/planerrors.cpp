#include "planerrors.h"

#include "bonuslimit.h"
#include "paymentnumber.h"
#include "planrates.h"
#include "units.h"
#include "yen.h"

namespace {

bool IsAmount(qint64 amount)
{
    return amount >= 0 && amount <= kLargestPlanAmount;
}

bool IsRate(int rate)
{
    return rate >= 0 && rate <= kLargestPlanRate;
}

bool IsYear(int year)
{
    return year >= 1 && year <= kLongestTermYears;
}

// A loan under way: its balances, its instalments and the months it names.
void CheckUnderWay(const Plan& plan, FieldMessages& errors)
{
    const LoanUnderWay& now = *plan.underWay;
    const QString largest = Grouped(double(kLargestPlanAmount));
    const auto wrong = [&errors](PlanField field, const QString& text) { errors << FieldMessage{field, -1, text}; };
    const qint64 monthly = plan.loan - plan.bonusPart;
    if (monthly < 1 || monthly > kLargestPlanAmount)
        wrong(PlanField::MonthlyBalance,
              QStringLiteral("残高（毎月返済分）は、1円から%1円までで入れてください。").arg(largest));
    if (!IsAmount(plan.bonusPart))
        wrong(PlanField::BonusBalance,
              QStringLiteral("残高（ボーナス返済分）は、0円から%1円までで入れてください。").arg(largest));
    if (!IsAmount(now.monthlyUnpaid) || !IsAmount(now.bonusUnpaid) || (plan.bonusPart == 0 && now.bonusUnpaid > 0))
        wrong(now.bonusUnpaid > 0 && plan.bonusPart == 0 ? PlanField::BonusUnpaid : PlanField::MonthlyUnpaid,
              QStringLiteral("未払利息は、0円から%1円まで、残高のある分にだけ入れてください。").arg(largest));
    const bool principal = plan.method == RepaymentMethod::EqualPrincipal;
    if (now.monthlyInstalment < 1 || now.monthlyInstalment > kLargestPlanAmount)
        wrong(PlanField::MonthlyInstalment,
              (principal ? QStringLiteral("今の毎月の元金") : QStringLiteral("今の毎月の返済額"))
                  + QStringLiteral("は、1円から%1円までで入れてください。").arg(largest));
    if (plan.bonusPart > 0 && (now.bonusInstalment < 1 || now.bonusInstalment > kLargestPlanAmount))
        wrong(PlanField::BonusInstalment,
              (principal ? QStringLiteral("今のボーナス時の元金") : QStringLiteral("今のボーナス時加算額"))
                  + QStringLiteral("は、1円から%1円までで入れてください。").arg(largest));
    if (!IsRate(now.workedRate))
        wrong(PlanField::WorkedRate, QStringLiteral("今の返済額を決めた金利は、0%から100%までで入れてください。"));
    if (now.paymentDay < 0 || now.paymentDay > 31)
        wrong(PlanField::PaymentDay, QStringLiteral("毎月の返済日は、1日から31日までで入れてください。"));
    if (plan.rates.type == RateType::FixedPeriod && plan.rates.fixedPayments < 1)
        wrong(PlanField::FixedEnd,
              QStringLiteral("固定期間の終わりは、次回返済日の月か、それより後の年月で入れてください。"));
    if (FollowsFiveYearRule(plan) && now.nextReview < 1)
        wrong(PlanField::NextReview,
              QStringLiteral("次回の返済額見直しは、次回返済日の月か、それより後の年月で入れてください。"));
}

void CheckLoan(const Plan& plan, FieldMessages& errors)
{
    if (plan.underWay)
        return CheckUnderWay(plan, errors);
    if (plan.loan < 1 || plan.loan > kLargestPlanAmount)
        errors << FieldMessage{
            PlanField::Loan, -1,
            QStringLiteral("借入額は、1円から%1円までで入れてください。").arg(Grouped(double(kLargestPlanAmount)))};
    else if (plan.bonusPart < 0 || MoreThanHalf(plan.bonusPart, plan.loan))
        errors << FieldMessage{PlanField::BonusPart, -1,
                               QStringLiteral("うちボーナス返済分は、0円から借入額の半分までで入れてください。")};
    if (plan.bonusMonth < 1 || plan.bonusMonth > 6)
        errors << FieldMessage{PlanField::BonusMonth, -1,
                               QStringLiteral("ボーナス月は、1月・7月から6月・12月までの組から選んでください。")};
}

void CheckTerm(const Plan& plan, FieldMessages& errors)
{
    if (plan.years < 0 || plan.years > kLongestTermYears || plan.months < 0 || plan.months > 11 || plan.Payments() < 1
        || plan.Payments() > kLargestPlanPayments) {
        errors << FieldMessage{PlanField::Term, -1,
                               QStringLiteral("返済期間は、0〜50年と0〜11ヶ月で、1回から600回までにしてください。")};
        return;
    }
    if (!plan.firstPayment.isValid() || !plan.firstPayment.addMonths(plan.Payments() - 1).isValid())
        errors << FieldMessage{PlanField::FirstPayment, -1,
                               QStringLiteral("初回返済日は、あり得る日付で入れてください。")};
    else if (plan.bonusPart > 0 && plan.BonusPaymentsThrough(plan.Payments()) == 0)
        errors << FieldMessage{
            plan.underWay ? PlanField::BonusBalance : PlanField::BonusPart, -1,
            plan.underWay
                ? QStringLiteral("残りの返済にボーナス月の返済がないため、残高（ボーナス返済分）は0円にしてください。")
                : QStringLiteral(
                    "返済期間にボーナス月の返済が一度もないため、うちボーナス返済分は0円にしてください。")};
    else if (plan.underWay && plan.bonusPart > 0 && plan.underWay->bonusLast != 0
             && (plan.underWay->bonusLast < 1 || plan.underWay->bonusLast > kLargestPlanPayments
                 || !plan.PaysBonusAt(plan.underWay->bonusLast)))
        errors << FieldMessage{
            PlanField::BonusLast, -1,
            QStringLiteral("ボーナス返済の最終回は、次回返済日から最終返済までの、ボーナス月の年月で入れてください。")};
}

void CheckRates(const PlanRates& rates, FieldMessages& errors)
{
    const QString range = QStringLiteral("は、0%から100%までで入れてください。");
    const auto wrong = [&errors](PlanField field, const QString& text) { errors << FieldMessage{field, -1, text}; };
    if (!IsRate(rates.first))
        wrong(PlanField::Rate,
              (rates.type == RateType::Variable ? QStringLiteral("当初の金利") : QStringLiteral("金利")) + range);
    if (rates.type == RateType::FixedPeriod) {
        if (!IsYear(rates.fixedYears))
            wrong(PlanField::FixedYears, QStringLiteral("固定期間は、1年から50年までで入れてください。"));
        if (!IsRate(rates.after))
            wrong(PlanField::AfterRate, QStringLiteral("固定期間後の金利") + range);
    }
    if (rates.type != RateType::Variable)
        return;
    if (rates.scenario == RateScenario::Steps) {
        if (!IsYear(rates.stepFromYear))
            wrong(PlanField::StepFrom, QStringLiteral("金利が上がり始める年は、1年目から50年目までで入れてください。"));
        if (!IsYear(rates.stepEveryYears))
            wrong(PlanField::StepEvery, QStringLiteral("金利が上がる間隔は、1年から50年までで入れてください。"));
        if (!IsRate(rates.stepRise))
            wrong(PlanField::StepRise, QStringLiteral("金利の上げ幅") + range);
        if (!IsRate(rates.stepCap))
            wrong(PlanField::StepCap, QStringLiteral("金利の上限") + range);
    }
    if (rates.scenario == RateScenario::Table)
        for (const RateFrom& change : rates.table)
            if (!IsYear(change.fromYear) || !IsRate(change.rate)) {
                wrong(PlanField::Table,
                      QStringLiteral("金利の表は、1〜50年目と、0%から100%までの金利で入れてください。"));
                break;
            }
}

// The payment a one-off repayment follows.
int AfterPaymentOf(const Plan& plan, const PlannedRepayment& r)
{
    if (r.timing == RepaymentTiming::AfterPayment)
        return r.afterPayment;
    return PaymentInMonth(plan.firstPayment, r.year, r.month);
}

void CheckRepayment(const Plan& plan, int i, FieldMessages& errors)
{
    const PlannedRepayment& r = plan.repayments[i];
    const QString name = QStringLiteral("繰上返済%1").arg(i + 1);
    const auto wrong = [&errors, i](PlanField field, const QString& text) { errors << FieldMessage{field, i, text}; };
    if (r.amount < 1 || r.amount > kLargestPlanAmount)
        wrong(PlanField::RepaymentAmount,
              name
                  + QStringLiteral("の金額は、1円から%1円までで入れてください。")
                        .arg(Grouped(double(kLargestPlanAmount))));
    if (r.timing == RepaymentTiming::Recurring) {
        if (!IsYear(r.everyYears))
            wrong(PlanField::RepaymentEvery, name + QStringLiteral("の間隔は、1年から50年までで入れてください。"));
        if (!IsYear(r.fromYear) || !IsYear(r.toYear) || r.toYear < r.fromYear)
            wrong(PlanField::RepaymentYears,
                  name + QStringLiteral("の年は、1年目から50年目まで、始めの年から終わりの年の順で入れてください。"));
        return;
    }
    if (r.timing == RepaymentTiming::InMonth && (r.month < 1 || r.month > 12 || !plan.firstPayment.isValid())) {
        wrong(PlanField::RepaymentMonth, name + QStringLiteral("の年月は、あり得る年月で入れてください。"));
        return;
    }
    const int after = AfterPaymentOf(plan, r);
    if (after < 1 || after >= plan.Payments())
        wrong(r.timing == RepaymentTiming::InMonth ? PlanField::RepaymentMonth : PlanField::RepaymentAfter,
              name + QStringLiteral("は、第1回から第%1回までの返済の後にしてください。").arg(plan.Payments() - 1));
}

void CheckCosts(const PlanCosts& costs, FieldMessages& errors)
{
    const QString largest = Grouped(double(kLargestPlanAmount));
    if (costs.feeAsPercent ? !IsRate(costs.feePercent) : !IsAmount(costs.feeYen))
        errors << FieldMessage{PlanField::Fee, -1,
                               costs.feeAsPercent
                                   ? QStringLiteral("事務手数料は、0%から100%までで入れてください。")
                                   : QStringLiteral("事務手数料は、0円から%1円までで入れてください。").arg(largest)};
    if (!IsAmount(costs.guarantee))
        errors << FieldMessage{PlanField::Guarantee, -1,
                               QStringLiteral("保証料は、0円から%1円までで入れてください。").arg(largest)};
    if (!IsAmount(costs.other))
        errors << FieldMessage{PlanField::Other, -1,
                               QStringLiteral("その他の費用は、0円から%1円までで入れてください。").arg(largest)};
    for (const auto& [field, amount, name] :
         {std::tuple{PlanField::PrepaymentFee, costs.prepaymentFee, QStringLiteral("一括返済手数料")},
          std::tuple{PlanField::Registration, costs.registration, QStringLiteral("登記費用")},
          std::tuple{PlanField::Stamp, costs.stamp, QStringLiteral("印紙税")}})
        if (!IsAmount(amount))
            errors << FieldMessage{field, -1,
                                   name + QStringLiteral("は、0円から%1円までで入れてください。").arg(largest)};
}

} // namespace

FieldMessages PlanFieldErrors(const Plan& plan)
{
    FieldMessages errors;
    CheckLoan(plan, errors);
    CheckTerm(plan, errors);
    CheckRates(plan.rates, errors);
    if (errors.isEmpty())
        for (int i = 0; i < int(plan.repayments.size()); ++i)
            CheckRepayment(plan, i, errors);
    CheckCosts(plan.costs, errors);
    return errors;
}

QStringList PlanErrors(const Plan& plan)
{
    return TextsOf(PlanFieldErrors(plan));
}
