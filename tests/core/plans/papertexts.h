#pragma once

// A loan under way as a user types it from its bank's paper: the texts of
// each field, for the tests that drive the reader and the comparison.

#include "datetexts.h"
#include "plan.h"
#include "planchoices.h"
#include "plantexts.h"

// A rate as a user types it from the paper: "1.475".
inline QString RateTyped(int thousandths)
{
    return QStringLiteral("%1.%2").arg(thousandths / 1000).arg(thousandths % 1000, 3, 10, QChar(u'0'));
}

// Payment n's month as a user types it: "2030/6".
inline QString MonthOf(const Plan& plan, int n)
{
    const QDate date = plan.firstPayment.addMonths(n - 1);
    return QStringLiteral("%1/%2").arg(date.year()).arg(date.month());
}

// A loan under way as a user types it from the bank's paper, the payments
// left as a count, as the last payment's month, or both.
inline PlanTexts PaperOf(const Plan& under, int leftAs)
{
    const LoanUnderWay& now = *under.underWay;
    PlanTexts texts;
    texts.status = CodeOf(UnderWayOptions(), true);
    UnderWayTexts& paper = texts.underWay;
    paper.monthlyBalance = QString::number(under.loan - under.bonusPart);
    paper.bonusBalance = QString::number(under.bonusPart);
    paper.monthlyUnpaid = QString::number(now.monthlyUnpaid);
    paper.bonusUnpaid = QString::number(now.bonusUnpaid);
    if (leftAs != 1)
        paper.paymentsLeft = QString::number(under.Payments());
    if (leftAs != 0)
        paper.lastMonth = MonthOf(under, under.Payments());
    paper.paymentDay = QString::number(now.paymentDay);
    if (now.bonusLast > 0)
        paper.bonusLast = MonthOf(under, now.bonusLast);
    paper.monthlyInstalment = QString::number(now.monthlyInstalment);
    paper.bonusInstalment = QString::number(now.bonusInstalment);
    paper.workedRate = RateTyped(now.workedRate);
    paper.monthlyCapped = CodeOf(CappedOptions(), now.monthlyCapped);
    paper.bonusCapped = CodeOf(CappedOptions(), now.bonusCapped);
    if (under.rates.type == RateType::FixedPeriod)
        paper.fixedEnd = MonthOf(under, under.rates.fixedPayments);
    if (now.nextReview > 0)
        paper.nextReview = MonthOf(under, now.nextReview);
    texts.bonusMonth = QString::number(under.bonusMonth);
    texts.firstPayment = SlashDateText(under.firstPayment);
    texts.method = CodeOf(MethodOptions(), under.method);
    const PlanRates& rates = under.rates;
    texts.rateType = CodeOf(RateTypeOptions(), rates.type);
    texts.rate = RateTyped(rates.first);
    texts.afterRate = RateTyped(rates.after);
    texts.scenario = CodeOf(ScenarioOptions(), rates.scenario);
    texts.stepFrom = QString::number(rates.stepFromYear);
    texts.stepEvery = QString::number(rates.stepEveryYears);
    texts.stepRise = RateTyped(rates.stepRise);
    texts.stepCap = RateTyped(rates.stepCap);
    QStringList table;
    for (const RateFrom& change : rates.table)
        table << QStringLiteral("%1年目 %2").arg(change.fromYear).arg(RateTyped(change.rate));
    texts.table = table.join(u'、');
    texts.fiveYearRule = CodeOf(FiveYearRuleOptions(), rates.fiveYearRule);
    texts.unpaidInterest = CodeOf(UnpaidInterestOptions(), under.unpaidInterest);
    return texts;
}
