#include "plantexts.h"

#include "paymentnumber.h"
#include "planchoices.h"
#include "planerrors.h"
#include "planrates.h"
#include "typedvalues.h"
#include "units.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// Whether a field's being empty only means the user has not typed it yet.
enum class Need { Typed, Required };

// A field as its sentences name it.
struct Named {
    PlanField field;
    QString name;
    int repayment = -1;
};

// Reads the texts into a plan, field by field, collecting a sentence for
// each one that does not read.
class Reader {
public:
    explicit Reader(FieldMessages& errors) : errors_(errors) {}

    // A field the plan needs that is still empty is not wrong: the user
    // has not reached it yet, and is told what is needed instead.
    bool Empty(const QString& text, const Named& field, Need need)
    {
        if (need == Need::Required && text.trimmed().isEmpty()) {
            needed_ << field.name;
            return true;
        }
        return false;
    }

    qint64 Yen(const QString& text, const Named& field, Need need = Need::Typed)
    {
        if (const std::optional<qint64> yen = ParseYen(text))
            return *yen;
        if (!Empty(text, field, need))
            Wrong(field, field.name + QStringLiteral("は、「3500万」や「35,000,000」のように円で入れてください。"));
        return 0;
    }

    int Percent(const QString& text, const Named& field, Need need = Need::Typed)
    {
        if (const std::optional<int> rate = ParsePercent(text))
            return *rate;
        if (!Empty(text, field, need))
            Wrong(field, field.name + QStringLiteral("は、「1.475」のように％で、小数第3位までで入れてください。"));
        return 0;
    }

    // 「上げ幅と上限を入れると計算します。」 first, where fields are needed.
    void SayNeeded()
    {
        if (!needed_.isEmpty())
            errors_.prepend({PlanField::Plan, -1, needed_.join(u'と') + QStringLiteral("を入れると計算します。")});
    }

    // A whole number from `least` to `largest`; `wrong`, where given, says
    // what is wrong in the field's own words.
    int Count(const QString& text, const Named& field, int least, int largest, const QString& wrong = {})
    {
        if (const std::optional<int> count = ParseCount(text, largest); count && *count >= least)
            return *count;
        Wrong(field,
              wrong.isEmpty()
                  ? field.name + QStringLiteral("は、%1から%2までの整数で入れてください。").arg(least).arg(largest)
                  : wrong);
        return 0;
    }

    QDate Date(const QString& text, const Named& field)
    {
        static const QRegularExpression form(QStringLiteral("^(\\d{4})[/\\-](\\d{1,2})[/\\-](\\d{1,2})$"));
        const QRegularExpressionMatch match = form.match(text.normalized(QString::NormalizationForm_KC).trimmed());
        const QDate date = match.hasMatch()
            ? QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt())
            : QDate();
        if (!date.isValid())
            Wrong(field, field.name + QStringLiteral("は、「2025/1/27」のように年/月/日で入れてください。"));
        return date;
    }

    // The first day of a month written "2030/6".
    QDate Month(const QString& text, const Named& field)
    {
        static const QRegularExpression form(QStringLiteral("^(\\d{4})[/\\-](\\d{1,2})$"));
        const QRegularExpressionMatch match = form.match(text.normalized(QString::NormalizationForm_KC).trimmed());
        const QDate month = match.hasMatch() ? QDate(match.captured(1).toInt(), match.captured(2).toInt(), 1) : QDate();
        if (!month.isValid())
            Wrong(field, field.name + QStringLiteral("は、「2030/6」のように年/月で入れてください。"));
        return month;
    }

    QList<RateFrom> Table(const QString& text, const Named& field)
    {
        if (Empty(text, field, Need::Required))
            return {};
        static const QRegularExpression entry(QStringLiteral("(\\d+)年目(?:から)?[:：]?(\\d*\\.?\\d*)%?"));
        static const QRegularExpression space(QStringLiteral("\\s"));
        const QString plain = text.normalized(QString::NormalizationForm_KC).remove(space);
        QList<RateFrom> table;
        qsizetype at = 0;
        for (const QRegularExpressionMatch& match : entry.globalMatch(plain)) {
            if (match.capturedStart() != at || match.captured(2).isEmpty())
                break;
            const std::optional<int> rate = ParsePercent(match.captured(2));
            if (!rate)
                break;
            table.push_back({match.captured(1).toInt(), *rate});
            at = match.capturedEnd();
            while (at < plain.size() && (plain[at] == u'、' || plain[at] == u','))
                ++at;
        }
        if (table.isEmpty() || at != plain.size())
            Wrong(field,
                  field.name
                      + QStringLiteral("は、「6年目 1.5、11年目 2」のように、年目と金利を並べて入れてください。"));
        return table;
    }

    void Wrong(const Named& field, const QString& text) { errors_ << FieldMessage{field.field, field.repayment, text}; }

private:
    FieldMessages& errors_;
    QStringList needed_;
};

// `payments`: the plan's, where its term reads, so that a sentence can say
// which payments a repayment may follow.
PlannedRepayment ReadRepayment(const RepaymentTexts& texts, int i, int payments, Reader& read)
{
    const QString name = QStringLiteral("繰上返済%1").arg(i + 1);
    PlannedRepayment r;
    r.amount = read.Yen(texts.amount, {PlanField::RepaymentAmount, name + QStringLiteral("の金額"), i}, Need::Required);
    r.effect = ValueOf(EffectOptions(), texts.effect);
    r.timing = ValueOf(TimingOptions(), texts.timing);
    if (r.timing == RepaymentTiming::Recurring) {
        r.everyYears =
            read.Count(texts.everyYears, {PlanField::RepaymentEvery, name + QStringLiteral("の間隔"), i}, 1,
                       kLongestTermYears, name + QStringLiteral("の間隔は、1年から50年までで入れてください。"));
        r.fromYear =
            read.Count(texts.fromYear, {PlanField::RepaymentYears, name + QStringLiteral("の始めの年"), i}, 1,
                       kLongestTermYears, name + QStringLiteral("の始めの年は、1年目から50年目までで入れてください。"));
        r.toYear = read.Count(texts.toYear, {PlanField::RepaymentYears, name + QStringLiteral("の終わりの年"), i}, 1,
                              kLongestTermYears,
                              name + QStringLiteral("の終わりの年は、1年目から50年目までで入れてください。"));
    } else if (r.timing == RepaymentTiming::InMonth) {
        const QDate month = read.Month(texts.month, {PlanField::RepaymentMonth, name + QStringLiteral("の年月"), i});
        r.year = month.year();
        r.month = month.month();
    } else {
        const int last = payments >= 2 ? std::min(payments - 1, kLargestPlanPayments - 1) : kLargestPlanPayments - 1;
        r.afterPayment =
            read.Count(texts.afterPayment, {PlanField::RepaymentAfter, name + QStringLiteral("の回"), i}, 1, last,
                       name + QStringLiteral("は、第1回から第%1回までの返済の後にしてください。").arg(last));
    }
    return r;
}

// The payment of a month typed for a loan under way, counting its next
// payment as 1; 0 where the month does not read.
int PaymentOf(const Plan& plan, const QString& text, const Named& field, Reader& read)
{
    const QDate month = read.Month(text, field);
    return month.isValid() && plan.firstPayment.isValid()
        ? PaymentInMonth(plan.firstPayment, month.year(), month.month())
        : 0;
}

// How many payments are left: typed, or up to the last payment's month;
// where both are typed they must agree.
int ReadPaymentsLeft(const UnderWayTexts& texts, const Plan& plan, Reader& read)
{
    const bool byCount = !texts.paymentsLeft.trimmed().isEmpty();
    const bool byMonth = !texts.lastMonth.trimmed().isEmpty();
    if (!byCount && !byMonth) {
        read.Empty(QString(), {PlanField::PaymentsLeft, QStringLiteral("残りの返済回数か最終返済年月")},
                   Need::Required);
        return 0;
    }
    const int count = byCount
        ? read.Count(texts.paymentsLeft, {PlanField::PaymentsLeft, QStringLiteral("残りの返済回数")}, 1,
                     kLargestPlanPayments, QStringLiteral("残りの返済回数は、1回から600回までで入れてください。"))
        : 0;
    if (!byMonth)
        return count;
    const Named last{PlanField::LastMonth, QStringLiteral("最終返済年月")};
    const int payment = PaymentOf(plan, texts.lastMonth, last, read);
    if (payment == 0 && !plan.firstPayment.isValid())
        return count;
    if (payment < 1 || payment > kLargestPlanPayments)
        read.Wrong(last, QStringLiteral("最終返済年月は、次回返済日の月から600回目までの年月で入れてください。"));
    else if (byCount && count > 0 && count != payment)
        read.Wrong(last,
                   QStringLiteral("最終返済年月は、残りの返済回数（%1回）では%2年%"
                                  "3月です。どちらか一方だけを入れるか、合わせてください。")
                       .arg(count)
                       .arg(plan.firstPayment.addMonths(count - 1).year())
                       .arg(plan.firstPayment.addMonths(count - 1).month()));
    return byCount ? count : std::max(payment, 0);
}

// A loan being repaid, as its bank's paper shows it; after its rates and
// its next payment are read.
void ReadUnderWay(const PlanTexts& texts, Plan& plan, Reader& read)
{
    const UnderWayTexts& t = texts.underWay;
    LoanUnderWay now;
    const qint64 monthly =
        read.Yen(t.monthlyBalance, {PlanField::MonthlyBalance, QStringLiteral("残高（毎月返済分）")}, Need::Required);
    const qint64 bonus = read.Yen(t.bonusBalance, {PlanField::BonusBalance, QStringLiteral("残高（ボーナス返済分）")});
    now.monthlyUnpaid = read.Yen(t.monthlyUnpaid, {PlanField::MonthlyUnpaid, QStringLiteral("未払利息（毎月返済分）")});
    now.bonusUnpaid = read.Yen(t.bonusUnpaid, {PlanField::BonusUnpaid, QStringLiteral("未払利息（ボーナス返済分）")});
    plan.loan = monthly + bonus;
    plan.bonusPart = bonus;
    const int left = ReadPaymentsLeft(t, plan, read);
    plan.years = left / 12;
    plan.months = left % 12;
    if (!t.paymentDay.trimmed().isEmpty())
        now.paymentDay = read.Count(t.paymentDay, {PlanField::PaymentDay, QStringLiteral("毎月の返済日")}, 1, 31,
                                    QStringLiteral("毎月の返済日は、1日から31日までで入れてください。"));
    if (!t.bonusLast.trimmed().isEmpty()) {
        const Named field{PlanField::BonusLast, QStringLiteral("ボーナス返済の最終回")};
        now.bonusLast = PaymentOf(plan, t.bonusLast, field, read);
        if (left > 0 && (now.bonusLast < 0 || now.bonusLast > left))
            read.Wrong(field,
                       QStringLiteral(
                           "ボーナス返済の最終回は、次回返済日から最終返済までの、ボーナス月の年月で入れてください。"));
    }
    const bool principal = plan.method == RepaymentMethod::EqualPrincipal;
    now.monthlyInstalment =
        read.Yen(t.monthlyInstalment,
                 {PlanField::MonthlyInstalment,
                  principal ? QStringLiteral("今の毎月の元金") : QStringLiteral("今の毎月の返済額")},
                 Need::Required);
    // No bonus part, no bonus instalment to type.
    now.bonusInstalment = bonus == 0 && t.bonusInstalment.trimmed().isEmpty()
        ? 0
        : read.Yen(t.bonusInstalment,
                   {PlanField::BonusInstalment,
                    principal ? QStringLiteral("今のボーナス時の元金") : QStringLiteral("今のボーナス時加算額")},
                   bonus > 0 ? Need::Required : Need::Typed);
    now.workedRate = t.workedRate.trimmed().isEmpty()
        ? RateAt(plan.rates, 1)
        : read.Percent(t.workedRate, {PlanField::WorkedRate, QStringLiteral("今の返済額を決めた金利")});
    now.monthlyCapped = ValueOf(CappedOptions(), t.monthlyCapped);
    now.bonusCapped = ValueOf(CappedOptions(), t.bonusCapped);
    if (plan.rates.type == RateType::FixedPeriod) {
        const Named field{PlanField::FixedEnd, QStringLiteral("固定期間の終わり")};
        if (!read.Empty(t.fixedEnd, field, Need::Required))
            plan.rates.fixedPayments = std::max(PaymentOf(plan, t.fixedEnd, field, read), -1);
    }
    if (FollowsFiveYearRule(plan)) {
        const Named field{PlanField::NextReview, QStringLiteral("次回の返済額見直し")};
        if (!read.Empty(t.nextReview, field, Need::Required))
            now.nextReview = std::max(PaymentOf(plan, t.nextReview, field, read), -1);
    }
    plan.underWay = now;
}

void ReadRates(const PlanTexts& texts, Plan& plan, Reader& read)
{
    PlanRates& rates = plan.rates;
    rates.type = ValueOf(RateTypeOptions(), texts.rateType);
    rates.first = read.Percent(
        texts.rate,
        {PlanField::Rate, rates.type == RateType::Variable ? QStringLiteral("当初の金利") : QStringLiteral("金利")},
        Need::Required);
    if (rates.type == RateType::FixedPeriod) {
        // A loan under way says when its fixed period ends instead.
        if (!ValueOf(UnderWayOptions(), texts.status))
            rates.fixedYears =
                read.Count(texts.fixedYears, {PlanField::FixedYears, QStringLiteral("固定期間")}, 1, kLongestTermYears,
                           QStringLiteral("固定期間は、1年から50年までで入れてください。"));
        rates.after =
            read.Percent(texts.afterRate, {PlanField::AfterRate, QStringLiteral("固定期間後の金利")}, Need::Required);
    }
    if (rates.type != RateType::Variable)
        return;
    rates.fiveYearRule = ValueOf(FiveYearRuleOptions(), texts.fiveYearRule);
    plan.unpaidInterest = ValueOf(UnpaidInterestOptions(), texts.unpaidInterest);
    rates.scenario = ValueOf(ScenarioOptions(), texts.scenario);
    if (rates.scenario == RateScenario::Steps) {
        rates.stepFromYear = read.Count(
            texts.stepFrom, {PlanField::StepFrom, QStringLiteral("金利が上がり始める年")}, 1, kLongestTermYears,
            QStringLiteral("金利が上がり始める年は、1年目から50年目までで入れてください。"));
        rates.stepEveryYears =
            read.Count(texts.stepEvery, {PlanField::StepEvery, QStringLiteral("金利が上がる間隔")}, 1,
                       kLongestTermYears, QStringLiteral("金利が上がる間隔は、1年から50年までで入れてください。"));
        rates.stepRise =
            read.Percent(texts.stepRise, {PlanField::StepRise, QStringLiteral("金利の上げ幅")}, Need::Required);
        rates.stepCap = read.Percent(texts.stepCap, {PlanField::StepCap, QStringLiteral("金利の上限")}, Need::Required);
    } else if (rates.scenario == RateScenario::Table) {
        rates.table = read.Table(texts.table, {PlanField::Table, QStringLiteral("金利の表")});
    }
}

PlanCosts ReadCosts(const PlanTexts& texts, Reader& read)
{
    PlanCosts costs;
    costs.feeAsPercent = ValueOf(FeeKindOptions(), texts.feeKind);
    if (costs.feeAsPercent)
        costs.feePercent = read.Percent(texts.fee, {PlanField::Fee, QStringLiteral("事務手数料")});
    else
        costs.feeYen = read.Yen(texts.fee, {PlanField::Fee, QStringLiteral("事務手数料")});
    costs.guarantee = read.Yen(texts.guarantee, {PlanField::Guarantee, QStringLiteral("保証料")});
    costs.other = read.Yen(texts.other, {PlanField::Other, QStringLiteral("その他の費用")});
    costs.prepaymentFee = read.Yen(texts.prepaymentFee, {PlanField::PrepaymentFee, QStringLiteral("一括返済手数料")});
    costs.registration = read.Yen(texts.registration, {PlanField::Registration, QStringLiteral("登記費用")});
    costs.stamp = read.Yen(texts.stamp, {PlanField::Stamp, QStringLiteral("印紙税")});
    return costs;
}

} // namespace

std::variant<Plan, FieldMessages> ReadPlanFields(const PlanTexts& texts)
{
    FieldMessages errors;
    Reader read(errors);
    Plan plan;
    const bool underWay = ValueOf(UnderWayOptions(), texts.status);
    if (!underWay) {
        plan.loan = read.Yen(texts.loan, {PlanField::Loan, QStringLiteral("借入額")}, Need::Required);
        plan.bonusPart = read.Yen(texts.bonusPart, {PlanField::BonusPart, QStringLiteral("うちボーナス返済分")});
        plan.years = read.Count(texts.years, {PlanField::Years, QStringLiteral("返済期間の年")}, 0, kLongestTermYears);
        plan.months = read.Count(texts.months, {PlanField::Months, QStringLiteral("返済期間の月")}, 0, 11);
    }
    plan.bonusMonth = texts.bonusMonth.toInt();
    plan.firstPayment =
        read.Date(texts.firstPayment,
                  {PlanField::FirstPayment, underWay ? QStringLiteral("次回返済日") : QStringLiteral("初回返済日")});
    plan.method = ValueOf(MethodOptions(), texts.method);
    ReadRates(texts, plan, read);
    if (underWay)
        ReadUnderWay(texts, plan, read);
    for (qsizetype i = 0; i < texts.repayments.size(); ++i)
        plan.repayments << ReadRepayment(texts.repayments[i], int(i), plan.Payments(), read);
    // A loan under way has paid what it cost, and shows no cost fields;
    // refinancing's costs are the new loan's.
    if (!underWay)
        plan.costs = ReadCosts(texts, read);
    read.SayNeeded();
    if (!errors.isEmpty())
        return errors;
    errors = PlanFieldErrors(plan);
    if (!errors.isEmpty())
        return errors;
    return plan;
}

std::variant<Plan, QStringList> ReadPlan(const PlanTexts& texts)
{
    auto read = ReadPlanFields(texts);
    if (const auto* wrong = std::get_if<FieldMessages>(&read))
        return TextsOf(*wrong);
    return std::get<Plan>(std::move(read));
}
