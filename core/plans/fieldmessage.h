#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The fields of a plan, each a row of the table of fields (planfields.h),
// and what a sentence can be about, so that the plan window shows the
// sentence beside the field it names and marks that field.
enum class PlanField {
    Plan, // the plan as a whole, or what is still to be typed
    Status,
    Loan,
    BonusPart,
    BonusMonth,
    Years,
    Months,
    Term, // both of the term's fields
    FirstPayment,
    Method,
    RateType,
    Rate,
    FixedYears,
    AfterRate,
    Scenario,
    FiveYearRule,
    StepFrom,
    StepEvery,
    StepRise,
    StepCap,
    Table,
    UnpaidInterest,
    // A 繰上返済 line.
    Timing,
    RepaymentAmount,
    RepaymentAfter,
    RepaymentMonth,
    RepaymentEvery,
    RepaymentFrom,
    RepaymentTo,
    RepaymentYears, // both 年目 fields of a recurring line
    Effect,
    // The costs.
    FeeKind,
    Fee,
    Guarantee,
    Other,
    PrepaymentFee,
    Registration,
    Stamp,
    // A loan under way.
    MonthlyBalance,
    BonusBalance,
    MonthlyUnpaid,
    BonusUnpaid,
    NextPayment,
    PaymentsLeft,
    LastMonth,
    PaymentDay,
    BonusLast,
    MonthlyInstalment,
    MonthlyCapped,
    BonusInstalment,
    BonusCapped,
    WorkedRate,
    FixedEnd,
    NextReview,
    // 住宅ローン控除.
    Deduction,
    MovedIn,
    Acquisition,
    HomeGrade,
    Household,
    HomePrice,
    TaxableIncome,
    EarlyPermit,
    ExistingThirteen,
    WithoutTax,
    TenPercent,
    BuildingPrice,
};

struct FieldMessage {
    PlanField field = PlanField::Plan;
    int repayment = -1; // which 繰上返済 line, for its fields
    QString text;
    bool operator==(const FieldMessage&) const = default;
};

using FieldMessages = QList<FieldMessage>;

inline QStringList TextsOf(const FieldMessages& messages)
{
    QStringList texts;
    for (const FieldMessage& message : messages)
        texts << message.text;
    return texts;
}
