#pragma once

// Plans the tests build: a plain loan and its variants, repayment lines of
// each timing, and a plan typed as a user types it.

#include "plan.h"
#include "plantexts.h"

#include <QDate>

inline Plan Loan(qint64 loan, int rate, int years = 35, qint64 bonusPart = 0)
{
    Plan plan;
    plan.loan = loan;
    plan.bonusPart = bonusPart;
    plan.years = years;
    plan.firstPayment = QDate(2025, 1, 27);
    plan.rates.first = rate;
    return plan;
}

inline Plan Variable(Plan plan, QList<RateFrom> table)
{
    plan.rates.type = RateType::Variable;
    plan.rates.scenario = RateScenario::Table;
    plan.rates.table = table;
    return plan;
}

inline PlannedRepayment After(int k, qint64 amount, RepaymentKind effect)
{
    PlannedRepayment r;
    r.afterPayment = k;
    r.amount = amount;
    r.effect = effect;
    return r;
}

inline PlannedRepayment InMonth(int year, int month, qint64 amount, RepaymentKind effect)
{
    PlannedRepayment r;
    r.timing = RepaymentTiming::InMonth;
    r.year = year;
    r.month = month;
    r.amount = amount;
    r.effect = effect;
    return r;
}

inline PlannedRepayment Every(int years, int from, int to, qint64 amount, RepaymentKind effect)
{
    PlannedRepayment r;
    r.timing = RepaymentTiming::Recurring;
    r.everyYears = years;
    r.fromYear = from;
    r.toYear = to;
    r.amount = amount;
    r.effect = effect;
    return r;
}

// A 変動 plan rising from year `from`, every `every` years.
inline Plan Stepped(Plan plan, int from, int every)
{
    plan.rates.type = RateType::Variable;
    plan.rates.scenario = RateScenario::Steps;
    plan.rates.stepFromYear = from;
    plan.rates.stepEveryYears = every;
    plan.rates.stepRise = 100;
    plan.rates.stepCap = 5000;
    return plan;
}

// A 変動 plan of 3,500万円 with a rate table and two repayment lines, typed
// as a user types it, full-width digits and 万 among them.
inline PlanTexts Typed()
{
    PlanTexts texts;
    texts.loan = QStringLiteral("3,500万円");
    texts.bonusPart = QStringLiteral("１０００万");
    texts.years = QStringLiteral("35");
    texts.firstPayment = QStringLiteral("2025/1/31");
    texts.rateType = QStringLiteral("variable");
    texts.rate = QStringLiteral("0.5");
    texts.scenario = QStringLiteral("table");
    texts.table = QStringLiteral("6年目 1.5、11年目から 2%");
    texts.repayments = {{QStringLiteral("every"),
                         {},
                         {},
                         QStringLiteral("5"),
                         QStringLiteral("5"),
                         QStringLiteral("30"),
                         QStringLiteral("100万"),
                         QStringLiteral("lower")},
                        {QStringLiteral("month"),
                         {},
                         QStringLiteral("2030/6"),
                         {},
                         {},
                         {},
                         QStringLiteral("50万"),
                         QStringLiteral("shorten")}};
    texts.feeKind = QStringLiteral("percent");
    texts.fee = QStringLiteral("2.2");
    texts.guarantee = QStringLiteral("0");
    return texts;
}
