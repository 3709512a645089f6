#pragma once

#include <QList>
#include <QString>

#include <utility>

// A choice's options, each in one place: its value for the logic, its code
// in files and settings and the windows' fields, and the words the windows
// and the paper show. Where a code must be known, Offers says whether it is;
// elsewhere the first option is the one an unknown code reads as.

template <typename Value>
struct Option {
    Value value;
    QString code;
    QString label;
};

template <typename Value>
using Options = QList<Option<Value>>;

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

template <typename Value>
QString CodeOf(const Options<Value>& options, Value value)
{
    return OptionOf(options, value).code;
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
