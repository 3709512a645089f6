#include "planresults.h"

#include "plan.h"
#include "planchoices.h"
#include "planrates.h"
#include "planrows.h"
#include "plantexts.h"
#include "refinancing.h"
#include "yen.h"

#include <cstdlib>

QString YearMonthText(const QDate& date)
{
    return QStringLiteral("%1年%2月").arg(date.year()).arg(date.month());
}

namespace {

const QString None = QStringLiteral("なし");

// The sign is written apart from the amount, so Yen gets the magnitude only: -1200 becomes －
// followed by the text for 1200.
QString SignedYen(qint64 difference)
{
    if (difference == 0)
        return QStringLiteral("差なし");
    return (difference > 0 ? QStringLiteral("＋") : QStringLiteral("－")) + Yen(double(std::llabs(difference)));
}

// Positive means later than the plan compared with. 27 gives ＋2年3ヶ月遅い and -12 gives －1年早い: a part
// that is zero is left out, and the early return for 0 sees to it that at least one part remains.
QString SignedMonths(int difference)
{
    if (difference == 0)
        return QStringLiteral("同じ");
    const int months = std::abs(difference);
    QString text = difference > 0 ? QStringLiteral("＋") : QStringLiteral("－");
    if (months >= 12)
        text += QStringLiteral("%1年").arg(months / 12);
    if (months % 12 != 0)
        text += QStringLiteral("%1ヶ月").arg(months % 12);
    return text + (difference > 0 ? QStringLiteral("遅い") : QStringLiteral("早い"));
}

// Counts calendar months and ignores the day: from December 2059 to March 2061 is 2 * 12 + 3 - 12
// = 15. The result is negative when `to` lies in an earlier month.
int MonthsBetween(const QDate& from, const QDate& to)
{
    return (to.year() - from.year()) * 12 + to.month() - from.month();
}

} // namespace

QStringList ResultLabels(bool underWay)
{
    // Against a loan under way, every plan counts from its next payment.
    return {underWay ? QStringLiteral("次回の毎月返済額") : QStringLiteral("初回の毎月返済額"),
            QStringLiteral("ボーナス時加算額"),
            QStringLiteral("最大の毎月返済額"),
            QStringLiteral("　最大になる最初の回"),
            underWay ? QStringLiteral("これからの総返済額") : QStringLiteral("総返済額"),
            underWay ? QStringLiteral("これからの利息") : QStringLiteral("利息総額"),
            QStringLiteral("諸費用"),
            underWay ? QStringLiteral("これからの総支払額") : QStringLiteral("総支払額"),
            QStringLiteral("完済時期"),
            QStringLiteral("最終回の一括返済"),
            QStringLiteral("Aとの差（総支払額）"),
            QStringLiteral("Aとの差（完済時期）"),
            QStringLiteral("諸費用を取り戻す時期")};
}

QStringList ResultTexts(const PlanOutcome& outcome, const PlanOutcome* a, bool refinancing)
{
    const bool largest = outcome.largestFirstPaid != 0;
    return {Yen(double(outcome.firstMonthly)),
            outcome.firstBonus == 0 ? None : Yen(double(outcome.firstBonus)),
            largest ? Yen(double(outcome.largestMonthly)) : None,
            largest ? QStringLiteral("第%1回（%2）")
                          .arg(outcome.largestFirstPaid)
                          .arg(YearMonthText(outcome.largestFirstPaidOn))
                    : None,
            Yen(double(outcome.total)),
            Yen(double(outcome.interest)),
            Yen(double(outcome.costs)),
            Yen(double(outcome.allPaid)),
            YearMonthText(outcome.lastPayment),
            outcome.finalLump == 0 ? None : Yen(double(outcome.finalLump)),
            a ? SignedYen(outcome.allPaid - a->allPaid) : QStringLiteral("―"),
            a ? SignedMonths(MonthsBetween(a->lastPayment, outcome.lastPayment)) : QStringLiteral("―"),
            a ? PaidBackText(CostsPaidBack(outcome, *a), refinancing) : QStringLiteral("―")};
}

namespace {

QString RatesText(const Plan& plan)
{
    const PlanRates& r = plan.rates;
    const QString type = OptionOf(RateTypeOptions(), r.type).label;
    switch (r.type) {
    case RateType::Fixed: return QStringLiteral("%1 %2").arg(type, PlanRateText(r.first));
    case RateType::FixedPeriod:
        if (r.fixedPayments > 0)
            return QStringLiteral("%1 %2 を次回から%3回、その後 %4")
                .arg(type, PlanRateText(r.first))
                .arg(r.fixedPayments)
                .arg(PlanRateText(r.after));
        return QStringLiteral("%1 %2年 %3、その後 %4")
            .arg(type)
            .arg(r.fixedYears)
            .arg(PlanRateText(r.first), PlanRateText(r.after));
    case RateType::Variable: break;
    }
    QString text = QStringLiteral("%1 当初 %2").arg(type, PlanRateText(r.first));
    if (r.scenario == RateScenario::Steps)
        text += QStringLiteral("、%1年目から%2年ごとに＋%3（上限 %4）")
                    .arg(r.stepFromYear)
                    .arg(r.stepEveryYears)
                    .arg(PlanRateText(r.stepRise), PlanRateText(r.stepCap));
    for (const RateFrom& change : r.table)
        if (r.scenario == RateScenario::Table)
            text += QStringLiteral("、%1年目から %2").arg(change.fromYear).arg(PlanRateText(change.rate));
    if (FollowsFiveYearRule(plan))
        text += QStringLiteral("（5年・125%ルールあり、未払利息は%1）")
                    .arg(OptionOf(UnpaidInterestOptions(), plan.unpaidInterest).label);
    else if (plan.method == RepaymentMethod::EqualInstalments)
        text += QStringLiteral("（5年・125%ルールなし）");
    return text;
}

QString RepaymentText(const PlannedRepayment& r)
{
    QString when;
    switch (r.timing) {
    case RepaymentTiming::AfterPayment: when = QStringLiteral("第%1回の後").arg(r.afterPayment); break;
    case RepaymentTiming::InMonth: when = QStringLiteral("%1年%2月の返済の後").arg(r.year).arg(r.month); break;
    case RepaymentTiming::Recurring:
        when = QStringLiteral("%1年目から%2年目まで%3年ごと").arg(r.fromYear).arg(r.toYear).arg(r.everyYears);
        break;
    }
    return when + u' ' + Yen(double(r.amount)) + u' ' + OptionOf(EffectOptions(), r.effect).label;
}

// A loan under way as its paper gave it.
QStringList PaperTexts(const Plan& plan)
{
    const LoanUnderWay& now = *plan.underWay;
    const bool principal = plan.method == RepaymentMethod::EqualPrincipal;
    QString instalments = QStringLiteral("今の返済額 毎月 %1").arg(Yen(double(now.monthlyInstalment)));
    if (plan.bonusPart > 0)
        instalments += QStringLiteral("・ボーナス時 %1").arg(Yen(double(now.bonusInstalment)));
    return {QStringLiteral("返済中：残高 %1（うちボーナス返済分 %2、%3月・%4月）")
                .arg(Yen(double(plan.loan)), Yen(double(plan.bonusPart)))
                .arg(plan.bonusMonth)
                .arg(plan.bonusMonth + 6),
            QStringLiteral("次回 %1 から残り%2回、%3、%4%5")
                .arg(PlanDateText(plan.firstPayment))
                .arg(plan.Payments())
                .arg(OptionOf(MethodOptions(), plan.method).label, instalments,
                     principal ? QStringLiteral("（元金）") : QString())};
}

// Each cost that is not nothing: 「諸費用 事務手数料 2.2%、一括返済手数料 33,000円」.
QString CostsText(const PlanCosts& costs)
{
    QStringList each;
    if (costs.feeAsPercent ? costs.feePercent > 0 : costs.feeYen > 0)
        each << QStringLiteral("事務手数料 ")
                + (costs.feeAsPercent ? PlanRateText(costs.feePercent) : Yen(double(costs.feeYen)));
    for (const auto& [name, amount] : {std::pair{QStringLiteral("保証料"), costs.guarantee},
                                       {QStringLiteral("一括返済手数料"), costs.prepaymentFee},
                                       {QStringLiteral("登記費用"), costs.registration},
                                       {QStringLiteral("印紙税"), costs.stamp},
                                       {QStringLiteral("その他"), costs.other}})
        if (amount > 0)
            each << name + u' ' + Yen(double(amount));
    return each.isEmpty() ? QString() : QStringLiteral("諸費用 ") + each.join(QStringLiteral("、"));
}

} // namespace

QStringList TermsTexts(const Plan& plan, const Plan* a)
{
    QStringList lines;
    if (plan.underWay) {
        lines << PaperTexts(plan);
    } else {
        if (a && a->underWay) {
            const qint64 beyond = LentBeyond(plan, *a);
            lines << (beyond > 0 ? QStringLiteral("プランAの借り換え（借り増し %1）").arg(Yen(double(beyond)))
                                 : QStringLiteral("プランAの借り換え"));
        }
        lines << QStringLiteral("借入額 %1（うちボーナス返済分 %2、%3月・%4月）")
                     .arg(Yen(double(plan.loan)), Yen(double(plan.bonusPart)))
                     .arg(plan.bonusMonth)
                     .arg(plan.bonusMonth + 6);
        lines << QStringLiteral("返済期間 %1年%2ヶ月（%3回）、初回 %4、%5")
                     .arg(plan.years)
                     .arg(plan.months)
                     .arg(plan.Payments())
                     .arg(PlanDateText(plan.firstPayment), OptionOf(MethodOptions(), plan.method).label);
    }
    lines << RatesText(plan);
    for (const PlannedRepayment& r : plan.repayments)
        lines << QStringLiteral("繰上返済 ") + RepaymentText(r);
    // A loan under way has no costs of its own.
    if (const QString costs = CostsText(plan.costs); !costs.isEmpty())
        lines << costs;
    return lines;
}

bool LumpStandsOut(const PlanOutcome& outcome)
{
    return outcome.finalLump > 0 && outcome.finalLump > outcome.largestMonthly;
}
