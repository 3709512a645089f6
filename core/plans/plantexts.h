#pragma once

#include "planchoices.h"

#include <QList>
#include <QString>

// A plan as its window's fields hold it: what the user typed, and the codes
// of the choices (planchoices.h). This is what the plan file and the last session keep, so
// that a plan comes back as it was typed, even half-typed.

struct RepaymentTexts {
    QString timing = CodeOf(TimingOptions(), RepaymentTiming::AfterPayment);
    QString afterPayment; // after: 第k回の後
    QString month;        // month: "2030/6"
    QString everyYears;   // every: P 年ごと
    QString fromYear;     //        S 年目から
    QString toYear;       //        E 年目まで
    QString amount;
    QString effect = CodeOf(EffectOptions(), RepaymentKind::ShortenTerm);
    bool operator==(const RepaymentTexts&) const = default;
};

// A loan being repaid, as its bank's 返済予定表 shows it after the last
// payment made (the plan's firstPayment is then its next payment).
struct UnderWayTexts {
    QString monthlyBalance; // 残高: 毎月返済分
    QString bonusBalance = QStringLiteral("0");
    QString monthlyUnpaid = QStringLiteral("0"); // 未払利息
    QString bonusUnpaid = QStringLiteral("0");
    QString paymentsLeft;      // 残りの返済回数, or
    QString lastMonth;         // 最終返済年月 "2055/3"
    QString paymentDay;        // 毎月の返済日; empty: the next payment's day
    QString bonusLast;         // ボーナス返済の最終回 "2054/12"; empty: the last bonus month
    QString monthlyInstalment; // 今の返済額 (元金均等: the principal a payment repays)
    QString bonusInstalment;
    QString workedRate; // 今の返済額を決めた金利; empty: the rate now
    QString monthlyCapped = CodeOf(CappedOptions(), false);
    QString bonusCapped = CodeOf(CappedOptions(), false);
    QString fixedEnd;   // 固定期間選択: the month of the last payment at the fixed rate
    QString nextReview; // 変動 under the 5年ルール: 次回の返済額見直し "2029/4"
    bool operator==(const UnderWayTexts&) const = default;
};

// 住宅ローン控除, as the buyer says it.
struct DeductionTexts {
    QString use = CodeOf(DeductionUseOptions(), false);
    QString movedIn; // 入居年月 "2027/1"; empty: the month before the first payment
    QString acquisition = CodeOf(AcquisitionOptions(), Acquisition::New);
    QString kind = CodeOf(HomeGradeOptions(), HomeGrade::Certified);
    QString household = CodeOf(HouseholdOptions(), false);
    QString price;         // 取得対価, less 補助金; empty: the balance alone
    QString taxableIncome; // 課税所得; empty: no cap by the taxes
    QString earlyPermit = CodeOf(EarlyPermitOptions(), false);
    QString existingThirteen = CodeOf(ExistingThirteenOptions(), true);
    QString withoutTax = CodeOf(WithoutTaxOptions(), false);
    QString tenPercent = CodeOf(TenPercentOptions(), false);
    QString buildingPrice; // 建物の取得対価 (税抜)
    bool operator==(const DeductionTexts&) const = default;
};

struct PlanTexts {
    QString status = CodeOf(UnderWayOptions(), false);
    UnderWayTexts underWay;
    QString loan;
    QString bonusPart = QStringLiteral("0");
    QString bonusMonth = QStringLiteral("6"); // the first of the two, 1-6
    QString years = QStringLiteral("35");
    QString months = QStringLiteral("0");
    QString firstPayment; // yyyy/M/d
    QString method = CodeOf(MethodOptions(), RepaymentMethod::EqualInstalments);
    QString rateType = CodeOf(RateTypeOptions(), RateType::Fixed);
    QString rate;
    QString fixedYears = QStringLiteral("10");
    QString afterRate;
    QString scenario = CodeOf(ScenarioOptions(), RateScenario::Unchanged);
    QString stepFrom = QStringLiteral("6");
    QString stepEvery = QStringLiteral("1");
    QString stepRise;
    QString stepCap;
    QString table; // "6年目 1.5、11年目 2"
    QString fiveYearRule = CodeOf(FiveYearRuleOptions(), true);
    QString unpaidInterest = CodeOf(UnpaidInterestOptions(), UnpaidInterest::FromNextPayments);
    QString feeKind = CodeOf(FeeKindOptions(), true); // as a percentage of the loan
    QString fee = QStringLiteral("0");
    QString guarantee = QStringLiteral("0");
    QString other = QStringLiteral("0");
    // What refinancing costs besides the fee and the guarantee.
    QString prepaymentFee = QStringLiteral("0"); // 一括返済手数料, of the loan repaid
    QString registration = QStringLiteral("0");  // 登記費用
    QString stamp = QStringLiteral("0");         // 印紙税
    QList<RepaymentTexts> repayments;
    DeductionTexts deduction;
    bool operator==(const PlanTexts&) const = default;
};
