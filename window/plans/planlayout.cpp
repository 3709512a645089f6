#include "planlayout.h"

using namespace Qt::StringLiterals;

const QList<ColumnRow>& ColumnRows()
{
    using F = PlanField;
    static const QList<ColumnRow> rows = {
        {u"プランの種類"_s, {{{F::Status}}}},
        {u"借入額"_s, {{{F::Loan}}, {{}, Beside::SwitchNote}}},
        {u"うちボーナス返済分"_s, {{{F::BonusPart}}}},
        {u"残高"_s, {{{F::MonthlyBalance}}, {{F::BonusBalance}}}},
        {u"未払利息"_s, {{{F::MonthlyUnpaid}}, {{F::BonusUnpaid}}}},
        {u"ボーナス月"_s, {{{F::BonusMonth}}}},
        {u"返済期間"_s, {{{F::Years, F::Months}}}},
        {u"初回返済日"_s, {{{F::FirstPayment}}}},
        {u"次回返済日"_s, {{{F::NextPayment, F::PaymentDay}}}},
        {u"残りの返済"_s, {{{F::PaymentsLeft, F::LastMonth}}}},
        {u"ボーナスの最終回"_s, {{{F::BonusLast}}}},
        {u"返済方式"_s, {{{F::Method}}}},
        {u"金利タイプ"_s, {{{F::RateType}}}},
        {u"金利"_s, {{{F::Rate}}}},
        {u"固定期間"_s, {{{F::FixedYears, F::FixedEnd, F::AfterRate}}}},
        {u"変動の見通し"_s, {{{F::Scenario, F::FiveYearRule}}}},
        // In two lines, so that three plans stand side by side on a small screen.
        {u"金利の変わり方"_s, {{{F::StepFrom, F::StepEvery}}, {{F::StepRise, F::StepCap}}, {{F::Table}}}},
        {u"未払利息の返し方"_s, {{{F::UnpaidInterest}}}},
        {u"次回の見直し"_s, {{{F::NextReview}}}},
        {u"今の返済額"_s,
         {{{F::MonthlyInstalment, F::MonthlyCapped}},
          {{}, Beside::PaperMonthly},
          {{F::BonusInstalment, F::BonusCapped}},
          {{}, Beside::PaperBonus}}},
        {u"今の返済額の金利"_s, {{{F::WorkedRate}}}},
        {u"繰上返済"_s, {{{}, Beside::Repayments}}},
        {u"事務手数料"_s, {{{F::FeeKind, F::Fee}}}},
        {u"保証料"_s, {{{F::Guarantee}}}},
        {u"その他の費用"_s, {{{F::Other}}}},
        {u"一括返済手数料"_s, {{{F::PrepaymentFee}}}},
        {u"登記費用"_s, {{{F::Registration}}}},
        {u"印紙税"_s, {{{F::Stamp}}}},
        {u"住宅ローン控除"_s, {{{F::Deduction}}}},
        {u"入居年月"_s, {{{F::MovedIn}}}},
        {u"住宅"_s,
         {{{F::Acquisition, F::HomeGrade}},
          {{F::Household}},
          {{F::EarlyPermit}},
          {{F::ExistingThirteen}},
          {{F::WithoutTax}},
          {{F::TenPercent}}}},
        {u"建物の取得対価"_s, {{{F::BuildingPrice}}}},
        {u"取得対価"_s, {{{F::HomePrice}}}},
        {u"課税所得（年）"_s, {{{F::TaxableIncome}}}},
    };
    return rows;
}

const QList<ColumnLine>& RepaymentLines()
{
    using F = PlanField;
    static const QList<ColumnLine> lines = {
        {{F::Timing, F::RepaymentAfter, F::RepaymentMonth, F::RepaymentEvery, F::RepaymentFrom, F::RepaymentTo}},
        {{F::RepaymentAmount, F::Effect}},
    };
    return lines;
}
