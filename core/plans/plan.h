#pragma once

#include "repaymentkind.h"
#include "typedvalues.h"
#include "yearlydeduction.h"

#include <QDate>
#include <QList>
#include <QtGlobal>

#include <optional>

// One loan of 返済プラン比較, as the engine takes it: amounts in whole yen,
// rates in thousandths of a percent (1.475 % is 1475), so that every
// interest is worked out in integers.

enum class RepaymentMethod {
    EqualInstalments, // 元利均等
    EqualPrincipal,   // 元金均等
};

enum class RateType {
    Fixed,       // 全期間固定
    FixedPeriod, // 固定期間選択
    Variable,    // 変動
};

enum class RateScenario {
    Unchanged, // 据え置き
    Steps,     // S年目から Z 年ごとに +D %、上限 C %
    Table,     // (S年目から, rate) の表
};

struct RateFrom {
    int fromYear = 1;
    int rate = 0;
    bool operator==(const RateFrom&) const = default;
};

struct PlanRates {
    RateType type = RateType::Fixed;
    // 全期間固定's rate, the fixed period's, or 変動's first.
    int first = 0;
    // 固定期間選択: the years at `first`, then `after`.
    int fixedYears = 10;
    int after = 0;
    // A loan under way: the payments left at `first` (0: fixedYears × 12).
    int fixedPayments = 0;
    // 変動's scenario.
    RateScenario scenario = RateScenario::Unchanged;
    int stepFromYear = 6;
    int stepEveryYears = 1;
    int stepRise = 0;
    int stepCap = 0;
    QList<RateFrom> table;
    // 5年ルール and 125%ルール, for 変動 with 元利均等.
    bool fiveYearRule = true;
    bool operator==(const PlanRates&) const = default;
};

enum class RepaymentTiming {
    AfterPayment, // after payment k
    InMonth,      // after the payment dated in a month
    Recurring,    // every P years from S年目 to E年目
};

struct PlannedRepayment {
    RepaymentTiming timing = RepaymentTiming::AfterPayment;
    int afterPayment = 1;
    int year = 0;
    int month = 0;
    int everyYears = 1;
    int fromYear = 1;
    int toYear = 1;
    qint64 amount = 0;
    RepaymentKind effect = RepaymentKind::ShortenTerm;
    bool operator==(const PlannedRepayment&) const = default;
};

// How 元利均等 pays back the interest an instalment could not cover
// (未払利息, under the 5年ルール and 125%ルール).
enum class UnpaidInterest {
    FromNextPayments, // 次の返済から先に払う: each payment pays it first
    AtLastPayment,    // 最終回にまとめて払う: carried whole to the part's last payment
};

struct PlanCosts {
    // 事務手数料: a percentage of the loan (thousandths of a percent), or yen.
    bool feeAsPercent = true;
    int feePercent = 0;
    qint64 feeYen = 0;
    qint64 guarantee = 0;     // 保証料
    qint64 other = 0;         // その他
    qint64 prepaymentFee = 0; // 一括返済手数料
    qint64 registration = 0;  // 登記費用
    qint64 stamp = 0;         // 印紙税
    bool operator==(const PlanCosts&) const = default;
};

// A loan already being repaid, as its bank's 返済予定表 shows it after the
// last payment made. Its payment 1 is the next one, on Plan::firstPayment;
// Plan::years and months count the payments left, Plan::loan and bonusPart
// are what is left to repay of each part.
struct LoanUnderWay {
    int paymentDay = 0;       // the contract day, 1-31; 0: the day of the next payment
    int bonusLast = 0;        // the bonus part's last payment; 0: the last bonus month of the term
    qint64 monthlyUnpaid = 0; // 未払利息 carried by each part
    qint64 bonusUnpaid = 0;
    // The instalments in force, paid until the next work-out: 元利均等 the
    // instalment, 元金均等 the principal a payment repays.
    qint64 monthlyInstalment = 0;
    qint64 bonusInstalment = 0;
    int workedRate = 0; // the rate they were worked out at
    // Held by the 125 % cap at their last review: the next review works
    // them out again whatever the rate.
    bool monthlyCapped = false;
    bool bonusCapped = false;
    // Under the 5年ルール, the payment of the next review; then every 60.
    int nextReview = 0;
    bool operator==(const LoanUnderWay&) const = default;
};

struct Plan {
    qint64 loan = 0;
    qint64 bonusPart = 0;
    // The first of the two bonus months, 1-6; the second is six later.
    int bonusMonth = 6;
    int years = 35;
    int months = 0;
    QDate firstPayment;
    RepaymentMethod method = RepaymentMethod::EqualInstalments;
    PlanRates rates;
    UnpaidInterest unpaidInterest = UnpaidInterest::FromNextPayments;
    QList<PlannedRepayment> repayments;
    PlanCosts costs;
    std::optional<LoanUnderWay> underWay; // none: a new loan
    // 住宅ローン控除, where the plan counts it.
    std::optional<DeductionTerms> deduction;
    bool operator==(const Plan&) const = default;

    int Payments() const { return 12 * years + months; }
    // The day of the month the payments fall on, or the month's last: a
    // loan under way's contract day, where its paper gives one, else the
    // first payment's (返済日と回数).
    int ContractDay() const { return underWay && underWay->paymentDay > 0 ? underWay->paymentDay : firstPayment.day(); }
    // Whether a payment in `month` (1-12) is a bonus payment.
    bool InBonusMonth(int month) const { return month == bonusMonth || month == bonusMonth + 6; }
    // Whether payment n (1, 2, …) falls in a bonus month: it falls n − 1
    // months after the first, whatever its day.
    bool PaysBonusAt(int n) const { return InBonusMonth((firstPayment.month() + n - 2) % 12 + 1); }
    // How many of payments 1 to `last` fall in a bonus month.
    int BonusPaymentsThrough(int last) const
    {
        int count = 0;
        for (int n = 1; n <= last; ++n)
            count += PaysBonusAt(n);
        return count;
    }
};

// The largest amount and rate a plan takes: with them every product the
// rules form stays inside 64 bits.
inline constexpr qint64 kLargestPlanAmount = kLargestTypedYen;
inline constexpr int kLargestPlanRate = 100'000;
inline constexpr int kLargestPlanPayments = 600;
