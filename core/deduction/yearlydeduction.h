#pragma once

#include "deductionrules.h"

#include <QDate>
#include <QList>

#include <optional>
#include <utility>

// 住宅ローン控除 year by year, from a loan's own year-end balances.

// The balance a payment (or a 繰上返済) leaves, as a schedule gives it.
struct BalanceAfter {
    QDate date;
    qint64 balance = 0;
};

// What the buyer says besides the home's row.
struct DeductionTerms {
    HomeCase home{};
    // 取得対価, less 補助金; none: the balance alone.
    std::optional<qint64> price{};
    // 建物の取得対価 (税抜), for the last three of 13 years under the
    // 消費税 10 % rule; none: the balance alone.
    std::optional<qint64> buildingPrice{};
    // 課税所得 (課税総所得金額等), the same each year; none: no cap by the taxes.
    std::optional<qint64> taxableIncome{};
    // A loan that refinanced the deducted one and lent more: each balance
    // counts at the old balance over the new loan (kept, lent).
    std::optional<std::pair<qint64, qint64>> share{};
    bool operator==(const DeductionTerms&) const = default;
};

struct DeductionYear {
    int year = 0;              // the calendar year
    qint64 yearEndBalance = 0; // after the last payment dated in it, both parts
    qint64 base = 0;           // 控除の対象額: the balance, at most the price and the limit
    qint64 fromIncomeTax = 0;  // the whole deduction, where no 課税所得 is given
    qint64 fromResidentTax = 0;
    qint64 Total() const { return fromIncomeTax + fromResidentTax; }
};

struct Deduction {
    DeductionRule rule;
    QList<DeductionYear> years;
    qint64 total = 0;
    // A 課税所得 was given: each year is at most what its taxes allow.
    bool cappedByTaxes = false;
};

// The deduction of a loan of `loan` whose payments leave `balances`, in
// date order, for each year of the rule from the year one moved in; none
// where the home's row gives none.
std::optional<Deduction> DeductionOf(const DeductionTerms& terms, qint64 loan, const QList<BalanceAfter>& balances);
