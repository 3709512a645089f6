#pragma once

// 住宅ローン控除 worked out plainly, for the tests: each year's end balance
// found from a schedule's rows, the smallest of balance, price and limit at
// the rate cut to 100円; the income tax first, 住民税 after up to its room.

#include "incometax.h"
#include "planoutcome.h"
#include "wideinteger.h"
#include "yearlydeduction.h"

#include <algorithm>

// A year as the plain computation finds it: its end balance, and the
// deduction from each tax.
struct PlainYear {
    qint64 balance;
    qint64 income;
    qint64 resident;
};

inline QList<PlainYear> PlainDeduction(const PlanOutcome& outcome, qint64 loan, const DeductionTerms& terms,
                                       const DeductionRule& rule)
{
    QList<PlainYear> years;
    for (int year = terms.home.movedInYear; year < terms.home.movedInYear + rule.years; ++year) {
        qint64 balance = loan;
        for (qsizetype r = outcome.rows.size() - 1; r >= 0; --r)
            if (outcome.rows[r].date <= QDate(year, 12, 31)) {
                balance = outcome.rows[r].balance;
                break;
            }
        // A refinancing's balance at the share of the loan it refinanced.
        const qint64 counted =
            terms.share ? qint64(WideInteger(balance) * terms.share->first / terms.share->second) : balance;
        qint64 base = std::min(counted, rule.limit);
        if (terms.price && *terms.price < base)
            base = *terms.price;
        qint64 yen = base * rule.rate / 100'000;
        const int index = year - terms.home.movedInYear;
        if (rule.buildingPriceYears && index >= 10 && terms.buildingPrice)
            yen = std::min(yen, std::min(*terms.buildingPrice, rule.limit) * 2 / 300);
        yen -= yen % 100;
        PlainYear plain{balance, yen, 0};
        if (terms.taxableIncome) {
            const qint64 tax = IncomeTax(*terms.taxableIncome);
            plain.income = std::min(yen, tax);
            plain.resident =
                std::min({yen - plain.income, *terms.taxableIncome * rule.residentPercent / 100, rule.residentCap});
        }
        years << plain;
    }
    return years;
}
