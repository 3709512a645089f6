#pragma once

#include "plan.h"

#include <QList>
#include <QString>

#include <utility>

// Each choice of a plan in one place: its value for the engine, its code
// in the plan file and the window's fields, and the words the window and
// the paper show. The first option is the one an unknown code reads as.

template <typename Value>
struct Option {
    Value value;
    QString code;
    QString label;
};

template <typename Value>
using Options = QList<Option<Value>>;

const Options<RepaymentMethod>& MethodOptions();
const Options<RateType>& RateTypeOptions();
const Options<RateScenario>& ScenarioOptions();
const Options<RepaymentTiming>& TimingOptions();
const Options<RepaymentKind>& EffectOptions();
const Options<UnpaidInterest>& UnpaidInterestOptions();
// 事務手数料: a share of the loan (true) or yen (false).
const Options<bool>& FeeKindOptions();
// The 5年ルール and 125%ルール followed or not.
const Options<bool>& FiveYearRuleOptions();

template <typename Value>
Value ValueOf(const Options<Value>& options, const QString& code)
{
    for (const Option<Value>& option : options)
        if (option.code == code)
            return option.value;
    return options.front().value;
}

template <typename Value>
const Option<Value>& OptionOf(const Options<Value>& options, Value value)
{
    for (const Option<Value>& option : options)
        if (option.value == value)
            return option;
    return options.front();
}

// (label, code) for each option, as a choice in the window lists them.
template <typename Value>
QList<std::pair<QString, QString>> LabelsAndCodes(const Options<Value>& options)
{
    QList<std::pair<QString, QString>> items;
    for (const Option<Value>& option : options)
        items.push_back({option.label, option.code});
    return items;
}

template <typename Value>
bool Offers(const Options<Value>& options, const QString& code)
{
    for (const Option<Value>& option : options)
        if (option.code == code)
            return true;
    return false;
}
