#include "planfields.h"

#include "datetexts.h"
#include "paymentnumber.h"
#include "planchoices.h"
#include "planrates.h"
#include "planreader.h"
#include "units.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

bool PlanChoices::FollowsFiveYearRule() const
{
    return ::FollowsFiveYearRule(rateType, fiveYearRule, method);
}

PlanChoices ChoicesOf(const PlanTexts& texts, bool refinancing)
{
    PlanChoices choices;
    choices.underWay = ValueOf(UnderWayOptions(), texts.status);
    choices.refinancing = refinancing && !choices.underWay;
    choices.method = ValueOf(MethodOptions(), texts.method);
    choices.rateType = ValueOf(RateTypeOptions(), texts.rateType);
    choices.scenario = ValueOf(ScenarioOptions(), texts.scenario);
    choices.fiveYearRule = ValueOf(FiveYearRuleOptions(), texts.fiveYearRule);
    choices.feeAsPercent = ValueOf(FeeKindOptions(), texts.feeKind);
    choices.deduction = ValueOf(DeductionUseOptions(), texts.deduction.use);
    choices.acquisition = ValueOf(AcquisitionOptions(), texts.deduction.acquisition);
    choices.kind = ValueOf(HomeGradeOptions(), texts.deduction.kind);
    choices.tenPercent = ValueOf(TenPercentOptions(), texts.deduction.tenPercent);
    return choices;
}

PlanChoices ChoicesOf(const Plan& plan)
{
    PlanChoices choices;
    choices.underWay = plan.underWay.has_value();
    choices.refinancing = !choices.underWay;
    choices.method = plan.method;
    choices.rateType = plan.rates.type;
    choices.scenario = plan.rates.scenario;
    choices.fiveYearRule = plan.rates.fiveYearRule;
    choices.feeAsPercent = plan.costs.feeAsPercent;
    if (plan.deduction) {
        choices.deduction = true;
        choices.acquisition = plan.deduction->home.acquisition;
        choices.kind = plan.deduction->home.kind;
        choices.tenPercent = plan.deduction->home.tenPercentConsumptionTax;
    }
    return choices;
}

PlanChoices ChoicesOf(const RepaymentTexts& line)
{
    PlanChoices choices;
    choices.timing = ValueOf(TimingOptions(), line.timing);
    return choices;
}

PlanChoices ChoicesOf(const PlannedRepayment& line)
{
    PlanChoices choices;
    choices.timing = line.timing;
    return choices;
}

int PaymentInMonthOf(const Plan& plan, const QDate& month)
{
    return month.isValid() && plan.firstPayment.isValid()
        ? PaymentInMonth(plan.firstPayment, month.year(), month.month())
        : 0;
}

namespace {

// Where a row's text is kept.
template <auto member>
QString& Text(PlanTexts& texts)
{
    return texts.*member;
}

template <auto member>
QString& UnderWayText(PlanTexts& texts)
{
    return texts.underWay.*member;
}

template <auto member>
QString& DeductionText(PlanTexts& texts)
{
    return texts.deduction.*member;
}

template <auto member>
QString& LineText(RepaymentTexts& texts)
{
    return texts.*member;
}

std::optional<qint64> Checked(qint64 value)
{
    return value;
}

// "2049/6": the month of payment n counted from the plan's first (a loan
// under way's next); empty where either does not read.
QString MonthOfPayment(const PlanTexts& t, int n)
{
    const std::optional<QDate> first = ReadDate(t.firstPayment);
    return first && n > 0 ? SlashMonthText(first->addMonths(n - 1)) : QString();
}

// When a plan uses a field.
bool NewLoan(const PlanChoices& c)
{
    return !c.underWay;
}
bool UnderWay(const PlanChoices& c)
{
    return c.underWay;
}
bool Refinancing(const PlanChoices& c)
{
    return c.refinancing;
}
// A refinancing keeps A's deduction: its own plans only ask for one.
bool DeductionAsked(const PlanChoices& c)
{
    return !c.refinancing;
}
bool Deducting(const PlanChoices& c)
{
    return c.deduction && DeductionAsked(c);
}
bool EarlyPermitAsked(const PlanChoices& c)
{
    return Deducting(c) && c.acquisition == Acquisition::New
        && (c.kind == HomeGrade::Other || c.kind == HomeGrade::EnergySaving);
}
bool ExistingEnergySaving(const PlanChoices& c)
{
    return Deducting(c) && c.acquisition == Acquisition::Existing && c.kind == HomeGrade::EnergySaving;
}
bool Existing(const PlanChoices& c)
{
    return Deducting(c) && c.acquisition == Acquisition::Existing;
}
bool TenPercent(const PlanChoices& c)
{
    return Deducting(c) && c.tenPercent;
}
bool Period(const PlanChoices& c)
{
    return c.rateType == RateType::FixedPeriod;
}
bool NewPeriod(const PlanChoices& c)
{
    return !c.underWay && Period(c);
}
bool PeriodUnderWay(const PlanChoices& c)
{
    return c.underWay && Period(c);
}
bool Variable(const PlanChoices& c)
{
    return c.rateType == RateType::Variable;
}
bool Steps(const PlanChoices& c)
{
    return Variable(c) && c.scenario == RateScenario::Steps;
}
bool Tabled(const PlanChoices& c)
{
    return Variable(c) && c.scenario == RateScenario::Table;
}
bool Rule(const PlanChoices& c)
{
    return c.FollowsFiveYearRule();
}
bool RuleUnderWay(const PlanChoices& c)
{
    return c.underWay && Rule(c);
}
bool InstalmentsUnderWay(const PlanChoices& c)
{
    return c.underWay && c.method == RepaymentMethod::EqualInstalments;
}
bool AfterPayment(const PlanChoices& c)
{
    return c.timing == RepaymentTiming::AfterPayment;
}
bool InMonth(const PlanChoices& c)
{
    return c.timing == RepaymentTiming::InMonth;
}
bool Recurring(const PlanChoices& c)
{
    return c.timing == RepaymentTiming::Recurring;
}

template <typename Value>
QList<std::pair<QString, QString>> Choices(const Options<Value>& options)
{
    return LabelsAndCodes(options);
}

bool Principal(const PlanChoices& c)
{
    return c.method == RepaymentMethod::EqualPrincipal;
}

// For a rate, N年目 is the start of that year: of the loan, or of what is
// left of a loan under way.
QString YearStarts(const PlanChoices& c)
{
    return c.underWay ? u"返済中のプランでは、1年目は次回の返済からの12回です。"_s
                      : u"金利の「N年目」は、その年の初めの回からです（3年目なら第25回から）。"_s;
}

// The example stands in the empty field only: in the description a screen
// reader would read it out as a second value.
const QString FromPaper = u"返済予定表にある年月で入れてください。"_s;
// For a repayment, N年目 is the end of that year.
const QString YearEnds = u"繰上返済の「N年目」は、その年の最後の回の後です（5年目なら第60回の後）。"_s;
const QString CappedTip = u"前回の見直しで、返済額が125%の上限で抑えられたときに選びます。"_s;
const QString EarlyPermitTip = u"2024・2025年入居のその他の住宅は2023年末まで、2028年からの省エネ基準適合住宅は"
                               u"2027年末までに建築確認を受けていれば、借入限度額2,000万円で10年です。"_s;
const QString ExistingThirteenTip = u"令和8年度税制改正大綱では13年です。法律で10年となったときは外します。"_s;
const QString TenPercentTip = u"2019年10月から2021年までに入居し、消費税10％で取得したときは13年です。"
                              u"11年目から13年目は、建物の取得対価（税抜）の2％を3で割った額までです。"_s;
const QString TaxableIncomeTip = u"源泉徴収票の「給与所得控除後の金額」から「所得控除の額の合計額」を引いた額です。"
                                 u"空欄なら、税額による上限は考えません。"_s;

QList<PlanFieldRow> MakePlanFields()
{
    return {
        {.info = {.field = PlanField::Status,
                  .key = "status",
                  .kind = FieldKind::Choice,
                  .words = {.spoken = u"プランの種類"_s},
                  .options = [] { return Choices(UnderWayOptions()); }},
         .text = Text<&PlanTexts::status>},
        {.info = {.field = PlanField::Loan,
                  .key = "loan",
                  .words = {.name = u"借入額"_s, .unit = u"円"_s},
                  .need = Need::Required,
                  .least = 1,
                  .used = NewLoan},
         .text = Text<&PlanTexts::loan>,
         .store = [](Plan& p, const FieldValue& v) { p.loan = v.number; },
         .value = [](const Plan& p) { return Checked(p.loan); }},
        {.info = {.field = PlanField::BonusPart,
                  .key = "bonusPart",
                  .words = {.name = u"うちボーナス返済分"_s, .unit = u"円"_s},
                  .used = NewLoan},
         .text = Text<&PlanTexts::bonusPart>,
         .store = [](Plan& p, const FieldValue& v) { p.bonusPart = v.number; }},
        {.info = {.field = PlanField::MonthlyBalance,
                  .key = "monthlyBalance",
                  .inUnderWayTexts = true,
                  .words = {.name = u"残高（毎月返済分）"_s, .caption = u"毎月返済分"_s, .unit = u"円"_s},
                  .need = Need::Required,
                  .least = 1,
                  .used = UnderWay},
         .text = UnderWayText<&UnderWayTexts::monthlyBalance>,
         .store = [](Plan& p, const FieldValue& v) { p.loan += v.number; },
         .value = [](const Plan& p) { return Checked(p.loan - p.bonusPart); }},
        {.info = {.field = PlanField::BonusBalance,
                  .key = "bonusBalance",
                  .inUnderWayTexts = true,
                  .words = {.name = u"残高（ボーナス返済分）"_s, .caption = u"ボーナス返済分"_s, .unit = u"円"_s},
                  .used = UnderWay},
         .text = UnderWayText<&UnderWayTexts::bonusBalance>,
         .store =
             [](Plan& p, const FieldValue& v) {
                 p.loan += v.number;
                 p.bonusPart = v.number;
             },
         .value = [](const Plan& p) { return Checked(p.bonusPart); }},
        {.info = {.field = PlanField::MonthlyUnpaid,
                  .key = "monthlyUnpaid",
                  .inUnderWayTexts = true,
                  .words = {.name = u"未払利息（毎月返済分）"_s, .caption = u"毎月返済分"_s, .unit = u"円"_s},
                  .used = UnderWay},
         .text = UnderWayText<&UnderWayTexts::monthlyUnpaid>,
         .store = [](Plan& p, const FieldValue& v) { p.underWay->monthlyUnpaid = v.number; }},
        {.info = {.field = PlanField::BonusUnpaid,
                  .key = "bonusUnpaid",
                  .inUnderWayTexts = true,
                  .words = {.name = u"未払利息（ボーナス返済分）"_s, .caption = u"ボーナス返済分"_s, .unit = u"円"_s},
                  .used = UnderWay},
         .text = UnderWayText<&UnderWayTexts::bonusUnpaid>,
         .store = [](Plan& p, const FieldValue& v) { p.underWay->bonusUnpaid = v.number; }},
        {.info = {.field = PlanField::BonusMonth,
                  .key = "bonusMonth",
                  .kind = FieldKind::Choice,
                  .words = {.spoken = u"ボーナス月"_s},
                  .options = [] { return Choices(BonusMonthOptions()); }},
         .text = Text<&PlanTexts::bonusMonth>,
         // A month this version does not offer is none, which the plan refuses.
         .store =
             [](Plan& p, const FieldValue& v) {
                 p.bonusMonth = Offers(BonusMonthOptions(), v.code) ? ValueOf(BonusMonthOptions(), v.code) : 0;
             }},
        {.info = {.field = PlanField::Years,
                  .key = "years",
                  .kind = FieldKind::Count,
                  .words = {.name = u"返済期間の年"_s, .spoken = u"返済期間（年）"_s, .unit = u"年"_s},
                  .largest = kLongestTermYears,
                  .used = NewLoan},
         .text = Text<&PlanTexts::years>,
         .store = [](Plan& p, const FieldValue& v) { p.years = int(v.number); }},
        {.info = {.field = PlanField::Months,
                  .key = "months",
                  .kind = FieldKind::Count,
                  .words = {.name = u"返済期間の月"_s, .spoken = u"返済期間（ヶ月）"_s, .unit = u"ヶ月"_s},
                  .largest = 11,
                  .used = NewLoan},
         .text = Text<&PlanTexts::months>,
         .store = [](Plan& p, const FieldValue& v) { p.months = int(v.number); }},
        {.info = {.field = PlanField::FirstPayment,
                  .key = "firstPayment",
                  .kind = FieldKind::Date,
                  .words = {.name = u"初回返済日"_s},
                  .used = NewLoan,
                  .placeholder = u"2025/1/27"_s},
         .text = Text<&PlanTexts::firstPayment>,
         .store = [](Plan& p, const FieldValue& v) { p.firstPayment = v.date; }},
        // A loan under way's next payment is its first, kept in the same text.
        {.info = {.field = PlanField::NextPayment,
                  .key = "nextPayment",
                  .inFile = false,
                  .kind = FieldKind::Date,
                  .words = {.name = u"次回返済日"_s},
                  .used = UnderWay,
                  .placeholder = u"2035/1/27"_s},
         .text = Text<&PlanTexts::firstPayment>,
         .store = [](Plan& p, const FieldValue& v) { p.firstPayment = v.date; }},
        {.info = {.field = PlanField::PaymentDay,
                  .key = "paymentDay",
                  .inUnderWayTexts = true,
                  .kind = FieldKind::Count,
                  .words = {.name = u"毎月の返済日"_s, .caption = u"毎月"_s, .unit = u"日"_s},
                  .need = Need::Optional,
                  .range = Range::Day,
                  .least = 1,
                  .largest = 31,
                  .used = UnderWay},
         .text = UnderWayText<&UnderWayTexts::paymentDay>,
         .store = [](Plan& p, const FieldValue& v) { p.underWay->paymentDay = v.empty ? 0 : int(v.number); },
         .value =
             [](const Plan& p) { return p.underWay->paymentDay == 0 ? std::nullopt : Checked(p.underWay->paymentDay); },
         // Empty, the contract day is the next payment's.
         .emptyMeans =
             [](const PlanTexts& t) {
                 const std::optional<QDate> next = ReadDate(t.firstPayment);
                 return next ? QString::number(next->day()) : QString();
             }},
        {.info = {.field = PlanField::PaymentsLeft,
                  .key = "paymentsLeft",
                  .inUnderWayTexts = true,
                  .kind = FieldKind::Count,
                  .words = {.name = u"残りの返済回数"_s,
                            .unit = u"回、または最終"_s,
                            .needed = u"残りの返済回数か最終返済年月"_s},
                  .need = Need::Required,
                  .range = Range::Payments,
                  .least = 1,
                  .largest = kLargestPlanPayments,
                  .used = UnderWay},
         .text = UnderWayText<&UnderWayTexts::paymentsLeft>,
         .store =
             [](Plan& p, const FieldValue& v) {
                 p.years = v.empty ? 0 : int(v.number) / 12;
                 p.months = v.empty ? 0 : int(v.number) % 12;
             },
         // Its last payment's month may say it instead.
         .mayBeEmpty = [](const PlanTexts& t, const Plan&) { return !t.underWay.lastMonth.trimmed().isEmpty(); },
         .emptyMeans =
             [](const PlanTexts& t) {
                 const std::optional<QDate> next = ReadDate(t.firstPayment);
                 const std::optional<QDate> last = ReadMonth(t.underWay.lastMonth);
                 const int count = next && last ? PaymentInMonth(*next, last->year(), last->month()) : 0;
                 return count > 0 ? QString::number(count) : QString();
             }},
        {.info = {.field = PlanField::LastMonth,
                  .key = "lastMonth",
                  .inUnderWayTexts = true,
                  .kind = FieldKind::Month,
                  .words = {.name = u"最終返済年月"_s, .tip = FromPaper},
                  .need = Need::Optional,
                  .used = UnderWay,
                  .placeholder = u"2059/12"_s},
         .text = UnderWayText<&UnderWayTexts::lastMonth>,
         // Empty, the month of the last of the payments left.
         .emptyMeans = [](const PlanTexts& t) { return MonthOfPayment(t, t.underWay.paymentsLeft.toInt()); }},
        {.info = {.field = PlanField::BonusLast,
                  .key = "bonusLast",
                  .inUnderWayTexts = true,
                  .kind = FieldKind::Month,
                  .words = {.name = u"ボーナス返済の最終回"_s, .tip = FromPaper},
                  .need = Need::Optional,
                  .used = UnderWay},
         .text = UnderWayText<&UnderWayTexts::bonusLast>,
         .store = [](Plan& p,
                     const FieldValue& v) { p.underWay->bonusLast = v.empty ? 0 : PaymentInMonthOf(p, v.date); }},
        {.info = {.field = PlanField::Method,
                  .key = "method",
                  .kind = FieldKind::Choice,
                  .words = {.spoken = u"返済方式"_s},
                  .options = [] { return Choices(MethodOptions()); }},
         .text = Text<&PlanTexts::method>,
         .store = [](Plan& p, const FieldValue& v) { p.method = ValueOf(MethodOptions(), v.code); }},
        {.info = {.field = PlanField::RateType,
                  .key = "rateType",
                  .kind = FieldKind::Choice,
                  .words = {.spoken = u"金利タイプ"_s},
                  .options = [] { return Choices(RateTypeOptions()); }},
         .text = Text<&PlanTexts::rateType>,
         .store = [](Plan& p, const FieldValue& v) { p.rates.type = ValueOf(RateTypeOptions(), v.code); }},
        {.info = {.field = PlanField::Rate,
                  .key = "rate",
                  .kind = FieldKind::Percent,
                  .words = {.name = u"金利"_s, .spoken = u"金利（％）"_s, .unit = u"％"_s},
                  .wordsFor =
                      [](const PlanChoices& c) {
                          return FieldWords{.name = Variable(c) ? u"当初の金利"_s : u"金利"_s,
                                            .spoken = u"金利（％）"_s,
                                            .unit = u"％"_s};
                      },
                  .need = Need::Required},
         .text = Text<&PlanTexts::rate>,
         .store = [](Plan& p, const FieldValue& v) { p.rates.first = int(v.number); },
         .value = [](const Plan& p) { return Checked(p.rates.first); }},
        {.info = {.field = PlanField::FixedYears,
                  .key = "fixedYears",
                  .kind = FieldKind::Count,
                  .words = {.name = u"固定期間"_s, .spoken = u"固定期間（年）"_s, .unit = u"年、その後"_s},
                  .range = Range::Years,
                  .least = 1,
                  .largest = kLongestTermYears,
                  .used = NewPeriod},
         .text = Text<&PlanTexts::fixedYears>,
         .store = [](Plan& p, const FieldValue& v) { p.rates.fixedYears = int(v.number); },
         .value = [](const Plan& p) { return Checked(p.rates.fixedYears); }},
        // A loan under way says when its fixed period ends instead.
        {.info = {.field = PlanField::FixedEnd,
                  .key = "fixedEnd",
                  .inUnderWayTexts = true,
                  .kind = FieldKind::Month,
                  .words = {.name = u"固定期間の終わり"_s, .unit = u"まで、その後"_s, .tip = FromPaper},
                  .need = Need::Required,
                  .range = Range::FromNext,
                  .least = 1,
                  .used = PeriodUnderWay,
                  .placeholder = u"2030/3"_s,
                  .beyondRange =
                      u"固定期間が終わっているときは、金利タイプを「変動」にして、今の金利を入れてください。"_s},
         .text = UnderWayText<&UnderWayTexts::fixedEnd>,
         .store = [](Plan& p,
                     const FieldValue& v) { p.rates.fixedPayments = std::max(PaymentInMonthOf(p, v.date), -1); },
         .value = [](const Plan& p) { return Checked(p.rates.fixedPayments); }},
        {.info = {.field = PlanField::AfterRate,
                  .key = "afterRate",
                  .kind = FieldKind::Percent,
                  .words = {.name = u"固定期間後の金利"_s, .spoken = u"固定期間後の金利（％）"_s, .unit = u"％"_s},
                  .need = Need::Required,
                  .used = Period},
         .text = Text<&PlanTexts::afterRate>,
         .store = [](Plan& p, const FieldValue& v) { p.rates.after = int(v.number); },
         .value = [](const Plan& p) { return Checked(p.rates.after); }},
        {.info = {.field = PlanField::Scenario,
                  .key = "scenario",
                  .kind = FieldKind::Choice,
                  .words = {.spoken = u"変動の見通し"_s},
                  .used = Variable,
                  .options = [] { return Choices(ScenarioOptions()); }},
         .text = Text<&PlanTexts::scenario>,
         .store = [](Plan& p, const FieldValue& v) { p.rates.scenario = ValueOf(ScenarioOptions(), v.code); }},
        {.info = {.field = PlanField::FiveYearRule,
                  .key = "fiveYearRule",
                  .kind = FieldKind::Choice,
                  .words = {.spoken = u"5年ルールと125%ルール"_s},
                  .used = Variable,
                  .options = [] { return Choices(FiveYearRuleOptions()); },
                  .tickedCode = "on",
                  .tickWords = u"5年・125%ルール"_s},
         .text = Text<&PlanTexts::fiveYearRule>,
         .store = [](Plan& p, const FieldValue& v) { p.rates.fiveYearRule = ValueOf(FiveYearRuleOptions(), v.code); }},
        {.info = {.field = PlanField::StepFrom,
                  .key = "stepFrom",
                  .kind = FieldKind::Count,
                  .words = {.name = u"金利が上がり始める年"_s, .unit = u"年目から"_s},
                  .wordsFor =
                      [](const PlanChoices& c) {
                          return FieldWords{
                              .name = u"金利が上がり始める年"_s, .unit = u"年目から"_s, .tip = YearStarts(c)};
                      },
                  .range = Range::YearOfLoan,
                  .least = 1,
                  .largest = kLongestTermYears,
                  .used = Steps},
         .text = Text<&PlanTexts::stepFrom>,
         .store = [](Plan& p, const FieldValue& v) { p.rates.stepFromYear = int(v.number); },
         .value = [](const Plan& p) { return Checked(p.rates.stepFromYear); }},
        {.info = {.field = PlanField::StepEvery,
                  .key = "stepEvery",
                  .kind = FieldKind::Count,
                  .words = {.name = u"金利が上がる間隔"_s,
                            .spoken = u"金利が上がる間隔（年）"_s,
                            .unit = u"年ごとに"_s},
                  .range = Range::Years,
                  .least = 1,
                  .largest = kLongestTermYears,
                  .used = Steps},
         .text = Text<&PlanTexts::stepEvery>,
         .store = [](Plan& p, const FieldValue& v) { p.rates.stepEveryYears = int(v.number); },
         .value = [](const Plan& p) { return Checked(p.rates.stepEveryYears); }},
        {.info = {.field = PlanField::StepRise,
                  .key = "stepRise",
                  .kind = FieldKind::Percent,
                  .words = {.name = u"金利の上げ幅"_s,
                            .spoken = u"金利の上げ幅（％）"_s,
                            .caption = u"＋"_s,
                            .unit = u"％、上限"_s},
                  .need = Need::Required,
                  .used = Steps},
         .text = Text<&PlanTexts::stepRise>,
         .store = [](Plan& p, const FieldValue& v) { p.rates.stepRise = int(v.number); },
         .value = [](const Plan& p) { return Checked(p.rates.stepRise); }},
        {.info = {.field = PlanField::StepCap,
                  .key = "stepCap",
                  .kind = FieldKind::Percent,
                  .words = {.name = u"金利の上限"_s, .spoken = u"金利の上限（％）"_s, .unit = u"％"_s},
                  .need = Need::Required,
                  .used = Steps},
         .text = Text<&PlanTexts::stepCap>,
         .store = [](Plan& p, const FieldValue& v) { p.rates.stepCap = int(v.number); },
         .value = [](const Plan& p) { return Checked(p.rates.stepCap); }},
        {.info = {.field = PlanField::Table,
                  .key = "table",
                  .kind = FieldKind::RateTable,
                  .words = {.name = u"金利の表"_s},
                  .wordsFor =
                      [](const PlanChoices& c) { return FieldWords{.name = u"金利の表"_s, .tip = YearStarts(c)}; },
                  .need = Need::Required,
                  .used = Tabled,
                  .placeholder = u"6年目 1.5、11年目 2"_s},
         .text = Text<&PlanTexts::table>,
         .store = [](Plan& p, const FieldValue& v) { p.rates.table = v.table; }},
        {.info = {.field = PlanField::UnpaidInterest,
                  .key = "unpaidInterest",
                  .kind = FieldKind::Choice,
                  .words = {.spoken = u"未払利息の返し方"_s},
                  .used = Rule,
                  .options = [] { return Choices(UnpaidInterestOptions()); }},
         .text = Text<&PlanTexts::unpaidInterest>,
         .store = [](Plan& p, const FieldValue& v) { p.unpaidInterest = ValueOf(UnpaidInterestOptions(), v.code); }},
        {.info = {.field = PlanField::NextReview,
                  .key = "nextReview",
                  .inUnderWayTexts = true,
                  .kind = FieldKind::Month,
                  .words = {.name = u"次回の返済額見直し"_s,
                            .tip = FromPaper + u"最終回までに見直しがなければ「なし」と入れてください。"_s},
                  .need = Need::Required,
                  .range = Range::FromNext,
                  .least = 1,
                  .used = RuleUnderWay,
                  .placeholder = u"2029/4"_s,
                  .beyondRange = u"最終回までに見直しがなければ「なし」と入れてください。"_s,
                  .none = u"なし"_s},
         .text = UnderWayText<&UnderWayTexts::nextReview>,
         // No review ahead: 0, and the instalments hold to the end.
         .store =
             [](Plan& p, const FieldValue& v) {
                 const int n = PaymentInMonthOf(p, v.date);
                 p.underWay->nextReview = v.empty ? 0 : n >= 1 ? n : -1;
             },
         .value =
             [](const Plan& p) { return p.underWay->nextReview == 0 ? std::nullopt : Checked(p.underWay->nextReview); },
         // An example from the next payment on, not a default: a review may be the next payment.
         .emptyMeans = [](const PlanTexts& t) { return MonthOfPayment(t, 1); }},
        {.info = {.field = PlanField::MonthlyInstalment,
                  .key = "monthlyInstalment",
                  .inUnderWayTexts = true,
                  .words = {.name = u"今の毎月の返済額"_s, .caption = u"毎月"_s, .unit = u"円"_s},
                  .wordsFor =
                      [](const PlanChoices& c) {
                          return Principal(c)
                              ? FieldWords{.name = u"今の毎月の元金"_s, .caption = u"毎月の元金"_s, .unit = u"円"_s}
                              : FieldWords{.name = u"今の毎月の返済額"_s, .caption = u"毎月"_s, .unit = u"円"_s};
                      },
                  .need = Need::Required,
                  .least = 1,
                  .used = UnderWay},
         .text = UnderWayText<&UnderWayTexts::monthlyInstalment>,
         .store = [](Plan& p, const FieldValue& v) { p.underWay->monthlyInstalment = v.number; },
         .value = [](const Plan& p) { return Checked(p.underWay->monthlyInstalment); }},
        {.info = {.field = PlanField::MonthlyCapped,
                  .key = "monthlyCapped",
                  .inUnderWayTexts = true,
                  .kind = FieldKind::Choice,
                  .words = {.spoken = u"毎月の返済額は125%の上限で抑えられている"_s, .tip = CappedTip},
                  .used = RuleUnderWay,
                  .options = [] { return Choices(CappedOptions()); },
                  .tickedCode = "yes",
                  .tickWords = u"125%の上限"_s},
         .text = UnderWayText<&UnderWayTexts::monthlyCapped>,
         .store = [](Plan& p, const FieldValue& v) { p.underWay->monthlyCapped = ValueOf(CappedOptions(), v.code); }},
        {.info = {.field = PlanField::BonusInstalment,
                  .key = "bonusInstalment",
                  .inUnderWayTexts = true,
                  .words = {.name = u"今のボーナス時加算額"_s, .caption = u"ボーナス時"_s, .unit = u"円"_s},
                  .wordsFor =
                      [](const PlanChoices& c) {
                          return Principal(c) ? FieldWords{.name = u"今のボーナス時の元金"_s,
                                                           .caption = u"ボーナス時の元金"_s,
                                                           .unit = u"円"_s}
                                              : FieldWords{.name = u"今のボーナス時加算額"_s,
                                                           .caption = u"ボーナス時"_s,
                                                           .unit = u"円"_s};
                      },
                  .need = Need::Required,
                  .least = 1,
                  .used = UnderWay},
         .text = UnderWayText<&UnderWayTexts::bonusInstalment>,
         .store = [](Plan& p, const FieldValue& v) { p.underWay->bonusInstalment = v.empty ? 0 : v.number; },
         .value = [](const Plan& p) { return p.bonusPart > 0 ? Checked(p.underWay->bonusInstalment) : std::nullopt; },
         // No bonus part, no bonus instalment to type.
         .mayBeEmpty = [](const PlanTexts&, const Plan& p) { return p.bonusPart == 0; }},
        {.info = {.field = PlanField::BonusCapped,
                  .key = "bonusCapped",
                  .inUnderWayTexts = true,
                  .kind = FieldKind::Choice,
                  .words = {.spoken = u"ボーナス時加算額は125%の上限で抑えられている"_s, .tip = CappedTip},
                  .used = RuleUnderWay,
                  .options = [] { return Choices(CappedOptions()); },
                  .tickedCode = "yes",
                  .tickWords = u"125%の上限"_s},
         .text = UnderWayText<&UnderWayTexts::bonusCapped>,
         .store = [](Plan& p, const FieldValue& v) { p.underWay->bonusCapped = ValueOf(CappedOptions(), v.code); }},
        {.info = {.field = PlanField::WorkedRate,
                  .key = "workedRate",
                  .inUnderWayTexts = true,
                  .kind = FieldKind::Percent,
                  .words = {.name = u"今の返済額を決めた金利"_s,
                            .spoken = u"今の返済額を決めた金利（％）"_s,
                            .unit = u"％"_s},
                  .need = Need::Optional,
                  .used = InstalmentsUnderWay},
         .text = UnderWayText<&UnderWayTexts::workedRate>,
         // Empty, the rate now.
         .store = [](Plan& p,
                     const FieldValue& v) { p.underWay->workedRate = v.empty ? RateAt(p.rates, 1) : int(v.number); },
         .value = [](const Plan& p) { return Checked(p.underWay->workedRate); },
         .emptyMeans = [](const PlanTexts& t) { return t.rate; }},
        // A loan under way has paid what it cost, and shows no cost fields;
        // refinancing's costs are the new loan's.
        {.info = {.field = PlanField::FeeKind,
                  .key = "feeKind",
                  .kind = FieldKind::Choice,
                  .words = {.spoken = u"事務手数料の決め方"_s},
                  .used = NewLoan,
                  .options = [] { return Choices(FeeKindOptions()); }},
         .text = Text<&PlanTexts::feeKind>,
         .store = [](Plan& p, const FieldValue& v) { p.costs.feeAsPercent = ValueOf(FeeKindOptions(), v.code); }},
        {.info = {.field = PlanField::Fee,
                  .key = "fee",
                  .kind = FieldKind::Percent,
                  .kindFor = [](const PlanChoices& c) { return c.feeAsPercent ? FieldKind::Percent : FieldKind::Yen; },
                  .words = {.name = u"事務手数料"_s, .unit = u"％"_s},
                  .wordsFor =
                      [](const PlanChoices& c) {
                          return FieldWords{.name = u"事務手数料"_s, .unit = c.feeAsPercent ? u"％"_s : u"円"_s};
                      },
                  .used = NewLoan},
         .text = Text<&PlanTexts::fee>,
         .store =
             [](Plan& p, const FieldValue& v) {
                 if (p.costs.feeAsPercent)
                     p.costs.feePercent = int(v.number);
                 else
                     p.costs.feeYen = v.number;
             },
         .value = [](const Plan& p) { return Checked(p.costs.feeAsPercent ? p.costs.feePercent : p.costs.feeYen); }},
        {.info = {.field = PlanField::Guarantee,
                  .key = "guarantee",
                  .words = {.name = u"保証料"_s, .unit = u"円"_s},
                  .used = NewLoan},
         .text = Text<&PlanTexts::guarantee>,
         .store = [](Plan& p, const FieldValue& v) { p.costs.guarantee = v.number; },
         .value = [](const Plan& p) { return Checked(p.costs.guarantee); }},
        {.info = {.field = PlanField::Other,
                  .key = "other",
                  .words = {.name = u"その他の費用"_s, .unit = u"円"_s},
                  .used = NewLoan},
         .text = Text<&PlanTexts::other>,
         .store = [](Plan& p, const FieldValue& v) { p.costs.other = v.number; },
         .value = [](const Plan& p) { return Checked(p.costs.other); }},
        {.info = {.field = PlanField::PrepaymentFee,
                  .key = "prepaymentFee",
                  .words = {.name = u"一括返済手数料"_s,
                            .unit = u"円"_s,
                            .tip = u"借り換えで、今のローンを一括で返すときに銀行に払う手数料です。"_s},
                  .used = Refinancing},
         .text = Text<&PlanTexts::prepaymentFee>,
         .store = [](Plan& p, const FieldValue& v) { p.costs.prepaymentFee = v.number; },
         .value = [](const Plan& p) { return Checked(p.costs.prepaymentFee); }},
        {.info = {.field = PlanField::Registration,
                  .key = "registration",
                  .words = {.name = u"登記費用"_s,
                            .unit = u"円"_s,
                            .tip = u"抵当権の抹消と設定の登記にかかる費用（司法書士の報酬を含む）です。"_s},
                  .used = NewLoan},
         .text = Text<&PlanTexts::registration>,
         .store = [](Plan& p, const FieldValue& v) { p.costs.registration = v.number; },
         .value = [](const Plan& p) { return Checked(p.costs.registration); }},
        {.info = {.field = PlanField::Stamp,
                  .key = "stamp",
                  .words = {.name = u"印紙税"_s, .unit = u"円"_s},
                  .used = NewLoan},
         .text = Text<&PlanTexts::stamp>,
         .store = [](Plan& p, const FieldValue& v) { p.costs.stamp = v.number; },
         .value = [](const Plan& p) { return Checked(p.costs.stamp); }},
        // 住宅ローン控除: the home's row of the law, and the taxes it comes from.
        {.info = {.field = PlanField::Deduction,
                  .key = "deduction",
                  .kind = FieldKind::Choice,
                  .words = {.spoken = u"住宅ローン控除を使う"_s},
                  .used = DeductionAsked,
                  .options = [] { return Choices(DeductionUseOptions()); },
                  .tickedCode = "on",
                  .tickWords = u"住宅ローン控除を使う"_s},
         .text = DeductionText<&DeductionTexts::use>,
         .store =
             [](Plan& p, const FieldValue& v) {
                 p.deduction.reset();
                 if (ValueOf(DeductionUseOptions(), v.code))
                     p.deduction.emplace();
             }},
        {.info = {.field = PlanField::MovedIn,
                  .key = "movedIn",
                  .kind = FieldKind::Month,
                  .words = {.name = u"入居年月"_s,
                            .tip = u"住み始めた年月です。空欄なら、初回返済日の前の月とします。"_s},
                  .wordsFor =
                      [](const PlanChoices& c) {
                          return FieldWords{.name = u"入居年月"_s,
                                            .tip = c.underWay
                                                ? u"住み始めた年月です。"_s
                                                : u"住み始めた年月です。空欄なら、初回返済日の前の月とします。"_s};
                      },
                  .need = Need::Required,
                  .used = Deducting},
         .text = DeductionText<&DeductionTexts::movedIn>,
         .store =
             [](Plan& p, const FieldValue& v) {
                 const QDate month = v.empty ? p.firstPayment.addMonths(-1) : v.date;
                 p.deduction->home.movedInYear = month.year();
                 p.deduction->home.movedInMonth = month.month();
             },
         // A new loan's home is lived in from the month before its first payment.
         .mayBeEmpty = [](const PlanTexts&, const Plan& p) { return !p.underWay && p.firstPayment.isValid(); },
         .emptyMeans =
             [](const PlanTexts& t) {
                 const std::optional<QDate> first = ReadDate(t.firstPayment);
                 return first && !ValueOf(UnderWayOptions(), t.status) ? SlashMonthText(first->addMonths(-1))
                                                                       : QString();
             }},
        {.info = {.field = PlanField::Acquisition,
                  .key = "acquisition",
                  .kind = FieldKind::Choice,
                  .words = {.spoken = u"取得の種類"_s},
                  .used = Deducting,
                  .options = [] { return Choices(AcquisitionOptions()); }},
         .text = DeductionText<&DeductionTexts::acquisition>,
         .store = [](Plan& p,
                     const FieldValue& v) { p.deduction->home.acquisition = ValueOf(AcquisitionOptions(), v.code); }},
        {.info = {.field = PlanField::HomeGrade,
                  .key = "homeKind",
                  .kind = FieldKind::Choice,
                  .words = {.spoken = u"住宅の種類"_s},
                  .used = Deducting,
                  .options = [] { return Choices(HomeGradeOptions()); }},
         .text = DeductionText<&DeductionTexts::kind>,
         .store = [](Plan& p, const FieldValue& v) { p.deduction->home.kind = ValueOf(HomeGradeOptions(), v.code); }},
        {.info = {.field = PlanField::Household,
                  .key = "household",
                  .kind = FieldKind::Choice,
                  .words = {.spoken = u"子育て世帯・若者夫婦世帯"_s,
                            .tip = u"19歳未満の子がいる世帯か、夫婦のどちらかが40歳未満の世帯です。"_s},
                  .used = Deducting,
                  .options = [] { return Choices(HouseholdOptions()); },
                  .tickedCode = "yes",
                  .tickWords = u"子育て世帯・若者夫婦世帯"_s},
         .text = DeductionText<&DeductionTexts::household>,
         .store = [](Plan& p,
                     const FieldValue& v) { p.deduction->home.household = ValueOf(HouseholdOptions(), v.code); }},
        {.info = {.field = PlanField::EarlyPermit,
                  .key = "earlyPermit",
                  .kind = FieldKind::Choice,
                  .words = {.spoken = u"建築確認を期限までに受けた"_s, .tip = EarlyPermitTip},
                  .used = EarlyPermitAsked,
                  .options = [] { return Choices(EarlyPermitOptions()); },
                  .tickedCode = "yes",
                  .tickWords = u"建築確認を期限までに受けた"_s},
         .text = DeductionText<&DeductionTexts::earlyPermit>,
         .store =
             [](Plan& p, const FieldValue& v) {
                 p.deduction->home.earlyBuildingPermit = ValueOf(EarlyPermitOptions(), v.code);
             }},
        {.info = {.field = PlanField::ExistingThirteen,
                  .key = "existingThirteen",
                  .kind = FieldKind::Choice,
                  .words = {.spoken = u"既存の省エネ基準適合住宅を13年とする"_s, .tip = ExistingThirteenTip},
                  .used = ExistingEnergySaving,
                  .options = [] { return Choices(ExistingThirteenOptions()); },
                  .tickedCode = "yes",
                  .tickWords = u"13年とする（大綱のとおり）"_s},
         .text = DeductionText<&DeductionTexts::existingThirteen>,
         .store =
             [](Plan& p, const FieldValue& v) {
                 p.deduction->home.existingEnergySavingThirteen = ValueOf(ExistingThirteenOptions(), v.code);
             }},
        {.info = {.field = PlanField::WithoutTax,
                  .key = "withoutTax",
                  .kind = FieldKind::Choice,
                  .words = {.spoken = u"個人から買った（消費税なし）"_s},
                  .used = Existing,
                  .options = [] { return Choices(WithoutTaxOptions()); },
                  .tickedCode = "yes",
                  .tickWords = u"個人から買った（消費税なし）"_s},
         .text = DeductionText<&DeductionTexts::withoutTax>,
         .store =
             [](Plan& p, const FieldValue& v) {
                 p.deduction->home.withoutConsumptionTax = ValueOf(WithoutTaxOptions(), v.code);
             }},
        {.info = {.field = PlanField::TenPercent,
                  .key = "tenPercent",
                  .kind = FieldKind::Choice,
                  .words = {.spoken = u"消費税10％で取得した（13年の特例）"_s, .tip = TenPercentTip},
                  .used = Deducting,
                  .options = [] { return Choices(TenPercentOptions()); },
                  .tickedCode = "yes",
                  .tickWords = u"消費税10％で取得した（13年の特例）"_s},
         .text = DeductionText<&DeductionTexts::tenPercent>,
         .store =
             [](Plan& p, const FieldValue& v) {
                 p.deduction->home.tenPercentConsumptionTax = ValueOf(TenPercentOptions(), v.code);
             }},
        {.info = {.field = PlanField::BuildingPrice,
                  .key = "buildingPrice",
                  .words = {.name = u"建物の取得対価（税抜）"_s, .unit = u"円"_s},
                  .need = Need::Required,
                  .used = TenPercent},
         .text = DeductionText<&DeductionTexts::buildingPrice>,
         .store = [](Plan& p, const FieldValue& v) { p.deduction->buildingPrice = v.number; },
         .value = [](const Plan& p) { return Checked(p.deduction->buildingPrice.value_or(0)); }},
        {.info = {.field = PlanField::HomePrice,
                  .key = "homePrice",
                  .words = {.name = u"取得対価"_s,
                            .unit = u"円"_s,
                            .tip = u"住宅と土地の取得対価から補助金を引いた額です。空欄なら、残高だけで計算します。"_s},
                  .need = Need::Optional,
                  .used = Deducting},
         .text = DeductionText<&DeductionTexts::price>,
         .store =
             [](Plan& p, const FieldValue& v) {
                 if (!v.empty)
                     p.deduction->price = v.number;
             },
         .value = [](const Plan& p) { return p.deduction->price ? Checked(*p.deduction->price) : std::nullopt; }},
        {.info = {.field = PlanField::TaxableIncome,
                  .key = "taxableIncome",
                  .words = {.name = u"課税所得（年）"_s, .unit = u"円"_s, .tip = TaxableIncomeTip},
                  .need = Need::Optional,
                  .used = Deducting},
         .text = DeductionText<&DeductionTexts::taxableIncome>,
         .store =
             [](Plan& p, const FieldValue& v) {
                 if (!v.empty)
                     p.deduction->taxableIncome = v.number;
             },
         .value =
             [](const Plan& p) {
                 return p.deduction->taxableIncome ? Checked(*p.deduction->taxableIncome) : std::nullopt;
             }},
    };
}

// A line's fields, named after the line: 「繰上返済1の金額」.
QList<LineFieldRow> MakeLineFields()
{
    return {
        {.info = {.field = PlanField::Timing,
                  .key = "timing",
                  .kind = FieldKind::Choice,
                  .words = {.spoken = u"の時期"_s},
                  .options = [] { return Choices(TimingOptions()); }},
         .text = LineText<&RepaymentTexts::timing>,
         .store = [](PlannedRepayment& r, const FieldValue& v) { r.timing = ValueOf(TimingOptions(), v.code); }},
        {.info = {.field = PlanField::RepaymentAfter,
                  .key = "afterPayment",
                  .kind = FieldKind::Count,
                  .words = {.spoken = u"の回"_s, .caption = u"第"_s, .unit = u"回の後"_s},
                  .range = Range::PaymentAfter,
                  .least = 1,
                  .largest = kLargestPlanPayments - 1,
                  .used = AfterPayment},
         .text = LineText<&RepaymentTexts::afterPayment>,
         .store = [](PlannedRepayment& r, const FieldValue& v) { r.afterPayment = int(v.number); }},
        {.info = {.field = PlanField::RepaymentMonth,
                  .key = "month",
                  .kind = FieldKind::Month,
                  .words = {.name = u"の年月"_s, .unit = u"の返済の後"_s},
                  .used = InMonth,
                  .placeholder = u"2030/6"_s},
         .text = LineText<&RepaymentTexts::month>,
         .store =
             [](PlannedRepayment& r, const FieldValue& v) {
                 r.year = v.date.year();
                 r.month = v.date.month();
             }},
        {.info = {.field = PlanField::RepaymentEvery,
                  .key = "everyYears",
                  .kind = FieldKind::Count,
                  .words = {.name = u"の間隔"_s, .spoken = u"の間隔（年）"_s, .unit = u"年ごと"_s},
                  .range = Range::Years,
                  .least = 1,
                  .largest = kLongestTermYears,
                  .used = Recurring},
         .text = LineText<&RepaymentTexts::everyYears>,
         .store = [](PlannedRepayment& r, const FieldValue& v) { r.everyYears = int(v.number); },
         .value = [](const PlannedRepayment& r) { return Checked(r.everyYears); }},
        {.info = {.field = PlanField::RepaymentFrom,
                  .key = "fromYear",
                  .kind = FieldKind::Count,
                  .words = {.name = u"の始めの年"_s, .unit = u"〜"_s, .tip = YearEnds},
                  .range = Range::YearOfLoan,
                  .least = 1,
                  .largest = kLongestTermYears,
                  .used = Recurring},
         .text = LineText<&RepaymentTexts::fromYear>,
         .store = [](PlannedRepayment& r, const FieldValue& v) { r.fromYear = int(v.number); }},
        {.info = {.field = PlanField::RepaymentTo,
                  .key = "toYear",
                  .kind = FieldKind::Count,
                  .words = {.name = u"の終わりの年"_s, .unit = u"年目"_s, .tip = YearEnds},
                  .range = Range::YearOfLoan,
                  .least = 1,
                  .largest = kLongestTermYears,
                  .used = Recurring},
         .text = LineText<&RepaymentTexts::toYear>,
         .store = [](PlannedRepayment& r, const FieldValue& v) { r.toYear = int(v.number); }},
        {.info = {.field = PlanField::RepaymentAmount,
                  .key = "amount",
                  .words = {.name = u"の金額"_s, .unit = u"円"_s},
                  .need = Need::Required,
                  .least = 1,
                  .placeholder = u"100万"_s},
         .text = LineText<&RepaymentTexts::amount>,
         .store = [](PlannedRepayment& r, const FieldValue& v) { r.amount = v.number; },
         .value = [](const PlannedRepayment& r) { return Checked(r.amount); }},
        {.info = {.field = PlanField::Effect,
                  .key = "effect",
                  .kind = FieldKind::Choice,
                  .words = {.spoken = u"の型"_s},
                  .options = [] { return Choices(EffectOptions()); }},
         .text = LineText<&RepaymentTexts::effect>,
         .store = [](PlannedRepayment& r, const FieldValue& v) { r.effect = ValueOf(EffectOptions(), v.code); }},
    };
}

} // namespace

const QList<PlanFieldRow>& PlanFields()
{
    static const QList<PlanFieldRow> rows = MakePlanFields();
    return rows;
}

const QList<LineFieldRow>& LineFields()
{
    static const QList<LineFieldRow> rows = MakeLineFields();
    return rows;
}

QString LineName(int line)
{
    return u"繰上返済%1"_s.arg(line + 1);
}

const FieldInfo& InfoOf(PlanField field)
{
    for (const PlanFieldRow& row : PlanFields())
        if (row.info.field == field)
            return row.info;
    for (const LineFieldRow& row : LineFields())
        if (row.info.field == field)
            return row.info;
    static const FieldInfo none;
    return none;
}

QList<PlanField> MarkedBy(PlanField field)
{
    switch (field) {
    case PlanField::Term: return {PlanField::Years, PlanField::Months};
    case PlanField::RepaymentYears: return {PlanField::RepaymentFrom, PlanField::RepaymentTo};
    case PlanField::Plan: return {};
    default: return {field};
    }
}

FieldWords WordsOf(const FieldInfo& row, const PlanChoices& choices)
{
    FieldWords words = row.wordsFor ? row.wordsFor(choices) : row.words;
    if (words.spoken.isEmpty())
        words.spoken = words.name;
    return words;
}

FieldKind KindOf(const FieldInfo& row, const PlanChoices& choices)
{
    return row.kindFor ? row.kindFor(choices) : row.kind;
}

bool IsUsed(const FieldInfo& row, const PlanChoices& choices)
{
    return !row.used || row.used(choices);
}
