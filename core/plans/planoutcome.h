#pragma once

#include "yearlydeduction.h"

#include <QDate>
#include <QList>
#include <QtGlobal>

// One line of a plan's schedule: a payment (both parts together), or a
// 繰上返済, numbered and dated as the payment it follows.
struct PlanRow {
    int number = 0;
    QDate date;
    int rate = 0; // thousandths of a percent
    bool bonus = false;
    bool repayment = false;
    qint64 payment = 0;   // 返済額 = principal + interest
    qint64 principal = 0; // うち元金
    qint64 interest = 0;  // うち利息: the interest paid, 未払利息 included
    qint64 unpaid = 0;    // 未払利息 carried after it
    qint64 balance = 0;   // 残高 after it
    bool operator==(const PlanRow&) const = default;
};

// What a plan comes to.
struct PlanOutcome {
    QList<PlanRow> rows;
    qint64 firstMonthly = 0;   // 初回の毎月返済額
    qint64 firstBonus = 0;     // ボーナス時加算額 (0 without a bonus part)
    qint64 largestMonthly = 0; // 最大の毎月返済額, the monthly part's last payment aside
    int largestFirstPaid = 0;  // the payment that first pays it (0: none)
    QDate largestFirstPaidOn;
    qint64 total = 0;    // 総返済額
    qint64 interest = 0; // 利息総額
    qint64 costs = 0;    // 諸費用
    qint64 allPaid = 0;  // 総支払額, less switchDifference
    // What a loan that refinances a loan under way lends beyond what the
    // switch pays off: it comes back to the user, or, below 0, the user
    // pays it in on the day (CountAgainst).
    qint64 switchDifference = 0;
    QDate lastPayment;    // 完済時期: its year and month
    qint64 finalLump = 0; // 最終回の一括返済 (0: none to show)
    // For each listed 返済額軽減型 repayment, the payments after which it
    // kept the instalments, since lowering them would have cost more.
    QList<QList<int>> keptInstalments;
    // For each listed repayment, the first payment after which it fell once
    // the loan was already repaid, and so was not made; 0 where it never did.
    QList<int> droppedAfter;
    // 住宅ローン控除, where the plan counts it and its home's row gives one:
    // each of its years, and the sum of those still to come (a loan under
    // way's from the year of its next payment).
    std::optional<Deduction> deduction;
    qint64 deducted = 0;
    // The year from which it ends: a 期間短縮型 繰上返済 brought the loan's
    // whole term under 10 years; 0 where none did.
    int deductionEndsFrom = 0;
    // The first year `deducted` counts: a loan under way's next payment's,
    // a refinancing's switch; 0 for all of them.
    int deductionCountedFrom = 0;
};
