#include "planchoices.h"

const Options<RepaymentMethod>& MethodOptions()
{
    static const Options<RepaymentMethod> options = {
        {RepaymentMethod::EqualInstalments, QStringLiteral("instalments"), QStringLiteral("元利均等")},
        {RepaymentMethod::EqualPrincipal, QStringLiteral("principal"), QStringLiteral("元金均等")}};
    return options;
}

const Options<int>& BonusMonthOptions()
{
    static const Options<int> options = [] {
        Options<int> months;
        for (int first = 1; first <= 6; ++first)
            months.push_back({first, QString::number(first), QStringLiteral("%1月・%2月").arg(first).arg(first + 6)});
        return months;
    }();
    return options;
}

const Options<RateType>& RateTypeOptions()
{
    static const Options<RateType> options = {
        {RateType::Fixed, QStringLiteral("fixed"), QStringLiteral("全期間固定")},
        {RateType::FixedPeriod, QStringLiteral("period"), QStringLiteral("固定期間選択")},
        {RateType::Variable, QStringLiteral("variable"), QStringLiteral("変動")}};
    return options;
}

const Options<RateScenario>& ScenarioOptions()
{
    static const Options<RateScenario> options = {
        {RateScenario::Unchanged, QStringLiteral("unchanged"), QStringLiteral("据え置き")},
        {RateScenario::Steps, QStringLiteral("steps"), QStringLiteral("一定の間隔で上昇")},
        {RateScenario::Table, QStringLiteral("table"), QStringLiteral("表で指定")}};
    return options;
}

const Options<RepaymentTiming>& TimingOptions()
{
    static const Options<RepaymentTiming> options = {
        {RepaymentTiming::AfterPayment, QStringLiteral("after"), QStringLiteral("回の後")},
        {RepaymentTiming::InMonth, QStringLiteral("month"), QStringLiteral("年月")},
        {RepaymentTiming::Recurring, QStringLiteral("every"), QStringLiteral("毎年・数年ごと")}};
    return options;
}

const Options<RepaymentKind>& EffectOptions()
{
    static const Options<RepaymentKind> options = {
        {RepaymentKind::ShortenTerm, QStringLiteral("shorten"), QStringLiteral("期間短縮型")},
        {RepaymentKind::LowerInstalments, QStringLiteral("lower"), QStringLiteral("返済額軽減型")}};
    return options;
}

const Options<UnpaidInterest>& UnpaidInterestOptions()
{
    static const Options<UnpaidInterest> options = {
        {UnpaidInterest::FromNextPayments, QStringLiteral("next"), QStringLiteral("次の返済から先に払う")},
        {UnpaidInterest::AtLastPayment, QStringLiteral("last"), QStringLiteral("最終回にまとめて払う")}};
    return options;
}

const Options<bool>& FeeKindOptions()
{
    static const Options<bool> options = {{true, QStringLiteral("percent"), QStringLiteral("借入額の％")},
                                          {false, QStringLiteral("yen"), QStringLiteral("定額")}};
    return options;
}

const Options<bool>& FiveYearRuleOptions()
{
    static const Options<bool> options = {{true, QStringLiteral("on"), QStringLiteral("5年・125%ルール")},
                                          {false, QStringLiteral("off"), QStringLiteral("5年・125%ルール")}};
    return options;
}

const Options<bool>& UnderWayOptions()
{
    static const Options<bool> options = {{false, QStringLiteral("new"), QStringLiteral("新しく借りる")},
                                          {true, QStringLiteral("underway"), QStringLiteral("返済中")}};
    return options;
}

const Options<bool>& CappedOptions()
{
    static const Options<bool> options = {{false, QStringLiteral("no"), QStringLiteral("125%の上限で抑えられている")},
                                          {true, QStringLiteral("yes"), QStringLiteral("125%の上限で抑えられている")}};
    return options;
}

const Options<bool>& DeductionUseOptions()
{
    static const Options<bool> options = {{false, QStringLiteral("off"), QStringLiteral("住宅ローン控除を使う")},
                                          {true, QStringLiteral("on"), QStringLiteral("住宅ローン控除を使う")}};
    return options;
}

const Options<Acquisition>& AcquisitionOptions()
{
    static const Options<Acquisition> options = {
        {Acquisition::New, QStringLiteral("new"), QStringLiteral("新築")},
        {Acquisition::Resale, QStringLiteral("resale"), QStringLiteral("買取再販")},
        {Acquisition::Existing, QStringLiteral("existing"), QStringLiteral("既存（中古）")}};
    return options;
}

const Options<HomeGrade>& HomeGradeOptions()
{
    static const Options<HomeGrade> options = {
        {HomeGrade::Certified, QStringLiteral("certified"), GradeWords(HomeGrade::Certified)},
        {HomeGrade::Zeh, QStringLiteral("zeh"), GradeWords(HomeGrade::Zeh)},
        {HomeGrade::EnergySaving, QStringLiteral("energy"), GradeWords(HomeGrade::EnergySaving)},
        {HomeGrade::Other, QStringLiteral("other"), GradeWords(HomeGrade::Other)}};
    return options;
}

namespace {

Options<bool> Box(const QString& words)
{
    return {{false, QStringLiteral("no"), words}, {true, QStringLiteral("yes"), words}};
}

} // namespace

const Options<bool>& HouseholdOptions()
{
    static const Options<bool> options = Box(QStringLiteral("子育て世帯・若者夫婦世帯"));
    return options;
}

const Options<bool>& EarlyPermitOptions()
{
    static const Options<bool> options = Box(QStringLiteral("建築確認を期限までに受けた"));
    return options;
}

const Options<bool>& ExistingThirteenOptions()
{
    static const Options<bool> options = {{true, QStringLiteral("yes"), QStringLiteral("13年とする（大綱のとおり）")},
                                          {false, QStringLiteral("no"), QStringLiteral("13年とする（大綱のとおり）")}};
    return options;
}

const Options<bool>& WithoutTaxOptions()
{
    static const Options<bool> options = Box(QStringLiteral("個人から買った（消費税なし）"));
    return options;
}

const Options<bool>& TenPercentOptions()
{
    static const Options<bool> options = Box(QStringLiteral("消費税10％で取得した（13年の特例）"));
    return options;
}
