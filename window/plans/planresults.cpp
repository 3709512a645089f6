#include "planresults.h"

#include "plan.h"
#include "planchoices.h"
#include "planrates.h"
#include "planrows.h"
#include "plantexts.h"
#include "yen.h"

#include <cstdlib>

QString YearMonthText(const QDate& date)
{
    return QStringLiteral("%1年%2月").arg(date.year()).arg(date.month());
}

namespace {

const QString None = QStringLiteral("なし");

QString SignedYen(qint64 difference)
{
    if (difference == 0)
        return QStringLiteral("差なし");
    return (difference > 0 ? QStringLiteral("＋") : QStringLiteral("－")) + Yen(double(std::llabs(difference)));
}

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

int MonthsBetween(const QDate& from, const QDate& to)
{
    return (to.year() - from.year()) * 12 + to.month() - from.month();
}

} // namespace

QStringList ResultLabels()
{
    return {QStringLiteral("初回の毎月返済額"),
            QStringLiteral("ボーナス時加算額"),
            QStringLiteral("最大の毎月返済額"),
            QStringLiteral("　最大になる最初の回"),
            QStringLiteral("総返済額"),
            QStringLiteral("利息総額"),
            QStringLiteral("諸費用"),
            QStringLiteral("総支払額"),
            QStringLiteral("完済時期"),
            QStringLiteral("最終回の一括返済"),
            QStringLiteral("Aとの差（総支払額）"),
            QStringLiteral("Aとの差（完済時期）")};
}

QStringList ResultTexts(const PlanOutcome& outcome, const PlanOutcome* a)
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
            a ? SignedMonths(MonthsBetween(a->lastPayment, outcome.lastPayment)) : QStringLiteral("―")};
}

namespace {

QString RatesText(const Plan& plan)
{
    const PlanRates& r = plan.rates;
    const QString type = OptionOf(RateTypeOptions(), r.type).label;
    switch (r.type) {
    case RateType::Fixed: return QStringLiteral("%1 %2").arg(type, PlanRateText(r.first));
    case RateType::FixedPeriod:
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

} // namespace

QStringList TermsTexts(const Plan& plan)
{
    QStringList lines;
    lines << QStringLiteral("借入額 %1（うちボーナス返済分 %2、%3月・%4月）")
                 .arg(Yen(double(plan.loan)), Yen(double(plan.bonusPart)))
                 .arg(plan.bonusMonth)
                 .arg(plan.bonusMonth + 6);
    lines << QStringLiteral("返済期間 %1年%2ヶ月（%3回）、初回 %4、%5")
                 .arg(plan.years)
                 .arg(plan.months)
                 .arg(plan.Payments())
                 .arg(PlanDateText(plan.firstPayment), OptionOf(MethodOptions(), plan.method).label);
    lines << RatesText(plan);
    for (const PlannedRepayment& r : plan.repayments)
        lines << QStringLiteral("繰上返済 ") + RepaymentText(r);
    return lines;
}

bool LumpStandsOut(const PlanOutcome& outcome)
{
    return outcome.finalLump > 0 && outcome.finalLump > outcome.largestMonthly;
}
