#include "planwords.h"

#include "datetexts.h"
#include "paperinstalment.h"
#include "paymentnumber.h"
#include "planchoices.h"
#include "planrates.h"
#include "refinancing.h"
#include "typedvalues.h"
#include "yen.h"

#include <algorithm>
#include <cstdlib>

namespace {

const QString None = QStringLiteral("なし");

// The payment a line given by 年月 follows.
int PaymentOfLine(const Plan& plan, const PlannedRepayment& r)
{
    return PaymentInMonth(plan.firstPayment, r.year, r.month);
}

// "第12回・第24回"
QString PaymentsText(const QList<int>& payments)
{
    QStringList each;
    for (const int n : payments)
        each << QStringLiteral("第%1回").arg(n);
    return each.join(u'・');
}

} // namespace

QString RepaymentWhen(const Plan& plan, const PlanOutcome& outcome, qsizetype line)
{
    const PlannedRepayment& r = plan.repayments[line];
    if (r.timing != RepaymentTiming::InMonth || outcome.droppedAfter.value(line) != 0)
        return {};
    return QStringLiteral("%1の返済（第%2回）の後に返します。")
        .arg(YearMonthText(r.year, r.month))
        .arg(PaymentOfLine(plan, r));
}

QString RepaymentNote(const Plan& plan, const PlanOutcome& outcome, qsizetype line)
{
    const PlannedRepayment& r = plan.repayments[line];
    const bool recurring = r.timing == RepaymentTiming::Recurring;
    const QList<int> kept = outcome.keptInstalments.value(line);
    const int dropped = outcome.droppedAfter.value(line);
    QString text;
    if (!kept.isEmpty())
        text += (recurring ? PaymentsText(kept) + QStringLiteral("の後は、") : QString())
            + QStringLiteral("返済額を下げると総返済額が増えるため、返済額はそのままにしました（期間短縮型と同じ）。");
    if (r.timing == RepaymentTiming::InMonth && dropped > 0)
        // The month as typed, and the payment it names.
        text += QStringLiteral("%1（第%2回）の後には返済が終わっているため、入れていません。")
                    .arg(YearMonthText(r.year, r.month))
                    .arg(PaymentOfLine(plan, r));
    else if (dropped > 0)
        text += QStringLiteral("第%1回の後には返済が終わっているため、%2入れていません。")
                    .arg(dropped)
                    .arg(recurring ? QStringLiteral("そこからは") : QString());
    return text;
}

QStringList RepaymentNotes(const Plan& plan, const PlanOutcome& outcome)
{
    QStringList notes;
    for (qsizetype line = 0; line < plan.repayments.size(); ++line)
        notes << RepaymentWhen(plan, outcome, line) + RepaymentNote(plan, outcome, line);
    return notes;
}

QString RepaymentToComeNote()
{
    return QStringLiteral("金額を入れると、この繰上返済を計算に入れます。");
}

QString PaperInstalmentNote(const Plan& plan, bool bonus)
{
    const std::optional<PaperCheck> check = CheckPaperInstalment(plan, bonus);
    if (!check)
        return {};
    switch (check->verdict) {
    case PaperVerdict::Agrees: return QStringLiteral("計算と一致しています。");
    case PaperVerdict::Rounding:
        return QStringLiteral("計算では%1です（銀行の端数処理の違いと思われます）。返済予定表の額で計算します。")
            .arg(YenText(check->workedOut));
    case PaperVerdict::FiveYearRule:
        return QStringLiteral("計算では%1です。5年ルールのため、前回の見直しの後に金利が変わっていると、"
                              "計算とは違う額になります。返済予定表の額で計算します。")
            .arg(YenText(check->workedOut));
    case PaperVerdict::ShortenedTerm:
        return QStringLiteral("計算では%1です。期間短縮型の繰上返済の後なら、この額のまま最終回が少なくなります。"
                              "返済予定表の額で計算します。")
            .arg(YenText(check->workedOut));
    case PaperVerdict::ShortFirstBonus:
        return QStringLiteral("計算では%1です。ボーナス返済の初回が6か月分に満たないローンは、計算より少し"
                              "多くなります。返済予定表の額で計算します。")
            .arg(YenText(check->workedOut));
    case PaperVerdict::FarOff: break;
    }
    return QStringLiteral("計算では%1です。返済予定表の額を確かめてください。返済予定表の額で計算します。")
        .arg(YenText(check->workedOut));
}

namespace {

QString SignedYen(qint64 difference)
{
    if (difference == 0)
        return QStringLiteral("差なし");
    return (difference > 0 ? QStringLiteral("＋") : QStringLiteral("－")) + YenText(std::llabs(difference));
}

QString SignedMonths(int difference)
{
    if (difference == 0)
        return QStringLiteral("同じ");
    const int months = std::abs(difference);
    QString text = difference > 0 ? QStringLiteral("＋") : QStringLiteral("－");
    if (months >= 12)
        text += QStringLiteral("%1年").arg(months / 12);
    if (months % 12 != 0)
        text += QStringLiteral("%1ヶ月").arg(months % 12);
    return text + (difference > 0 ? QStringLiteral("遅い") : QStringLiteral("早い"));
}

int MonthsBetween(const QDate& from, const QDate& to)
{
    return (to.year() - from.year()) * 12 + to.month() - from.month();
}

} // namespace

QStringList ResultLabels(bool underWay)
{
    // Against a loan under way, every plan counts from its next payment.
    return {underWay ? QStringLiteral("次回の毎月返済額") : QStringLiteral("初回の毎月返済額"),
            QStringLiteral("ボーナス時加算額"),
            QStringLiteral("最大の毎月返済額"),
            QStringLiteral("　最大になる最初の回"),
            underWay ? QStringLiteral("これからの総返済額") : QStringLiteral("総返済額"),
            underWay ? QStringLiteral("これからの利息") : QStringLiteral("利息総額"),
            QStringLiteral("諸費用"),
            QStringLiteral("借り換え時の差額"),
            underWay ? QStringLiteral("これからの総支払額") : QStringLiteral("総支払額"),
            QStringLiteral("完済時期"),
            QStringLiteral("最終回の一括返済"),
            QStringLiteral("Aとの差（総支払額）"),
            QStringLiteral("Aとの差（完済時期）"),
            QStringLiteral("諸費用を取り戻す時期"),
            underWay ? QStringLiteral("これからの控除の合計") : QStringLiteral("控除の合計"),
            underWay ? QStringLiteral("控除後のこれからの総支払額") : QStringLiteral("控除後の総支払額")};
}

QStringList ResultTexts(const PlanOutcome& outcome, const PlanOutcome* a, bool refinancing,
                        const std::optional<PaidBack>& paidBack)
{
    const bool largest = outcome.largestFirstPaid != 0;
    const QString againstNone = QStringLiteral("―");
    return {YenText(outcome.firstMonthly),
            outcome.firstBonus == 0 ? None : YenText(outcome.firstBonus),
            largest ? YenText(outcome.largestMonthly) : None,
            largest ? QStringLiteral("第%1回（%2）")
                          .arg(outcome.largestFirstPaid)
                          .arg(YearMonthText(outcome.largestFirstPaidOn))
                    : None,
            YenText(outcome.total),
            YenText(outcome.interest),
            YenText(outcome.costs),
            refinancing ? SwitchDifferenceText(outcome.switchDifference) : againstNone,
            YenText(outcome.allPaid),
            YearMonthText(outcome.lastPayment),
            outcome.finalLump == 0 ? None : YenText(outcome.finalLump),
            a ? SignedYen(outcome.allPaid - a->allPaid) : againstNone,
            a ? SignedMonths(MonthsBetween(a->lastPayment, outcome.lastPayment)) : againstNone,
            a ? PaidBackText(paidBack, refinancing) : againstNone,
            DeductionText(outcome),
            outcome.deduction ? YenText(outcome.allPaid - outcome.deducted) : againstNone};
}

QString DeductionText(const PlanOutcome& outcome)
{
    return outcome.deduction ? YenText(outcome.deducted) : QStringLiteral("―");
}

QString SwitchDifferenceText(qint64 difference)
{
    if (difference == 0)
        return None;
    // Cash paid in adds to the plan's cost; money that comes back lowers it.
    return difference < 0 ? QStringLiteral("＋%1（手元から払う）").arg(YenText(-difference))
                          : QStringLiteral("－%1（受け取る）").arg(YenText(difference));
}

QString SwitchNote(const Plan& plan, const Plan& a)
{
    const qint64 difference = SwitchDifference(plan, a);
    if (difference == 0)
        return {};
    const LoanUnderWay& now = *a.underWay;
    const QString owed = now.monthlyUnpaid + now.bonusUnpaid > 0 ? QStringLiteral("プランAの残高と未払利息の計")
                                                                 : QStringLiteral("プランAの残高");
    return difference < 0
        ? QStringLiteral("%1より%2少ない借入です。差額は手元から払います。").arg(owed, YenText(-difference))
        : QStringLiteral("%1より%2多い借入です。差額は受け取ります。").arg(owed, YenText(difference));
}

bool LumpStandsOut(const PlanOutcome& outcome)
{
    return outcome.finalLump > 0 && outcome.finalLump > outcome.largestMonthly;
}

namespace {

QString RatesText(const Plan& plan)
{
    const PlanRates& r = plan.rates;
    const QString type = OptionOf(RateTypeOptions(), r.type).label;
    switch (r.type) {
    case RateType::Fixed: return QStringLiteral("%1 %2").arg(type, PercentText(r.first));
    case RateType::FixedPeriod:
        if (r.fixedPayments > 0)
            return QStringLiteral("%1 %2 を次回から%3回、その後 %4")
                .arg(type, PercentText(r.first))
                .arg(r.fixedPayments)
                .arg(PercentText(r.after));
        return QStringLiteral("%1 %2年 %3、その後 %4")
            .arg(type)
            .arg(r.fixedYears)
            .arg(PercentText(r.first), PercentText(r.after));
    case RateType::Variable: break;
    }
    QString text = QStringLiteral("%1 当初 %2").arg(type, PercentText(r.first));
    if (r.scenario == RateScenario::Steps)
        text += QStringLiteral("、%1年目から%2年ごとに＋%3（上限 %4）")
                    .arg(r.stepFromYear)
                    .arg(r.stepEveryYears)
                    .arg(PercentText(r.stepRise), PercentText(r.stepCap));
    for (const RateFrom& change : r.table)
        if (r.scenario == RateScenario::Table)
            text += QStringLiteral("、%1年目から %2").arg(change.fromYear).arg(PercentText(change.rate));
    if (FollowsFiveYearRule(plan))
        text += QStringLiteral("（5年・125%ルールあり、未払利息は%1）")
                    .arg(OptionOf(UnpaidInterestOptions(), plan.unpaidInterest).label);
    else if (plan.method == RepaymentMethod::EqualInstalments)
        text += QStringLiteral("（5年・125%ルールなし）");
    return text;
}

QString RepaymentText(const PlannedRepayment& r)
{
    QString when;
    switch (r.timing) {
    case RepaymentTiming::AfterPayment: when = QStringLiteral("第%1回の後").arg(r.afterPayment); break;
    case RepaymentTiming::InMonth: when = YearMonthText(r.year, r.month) + QStringLiteral("の返済の後"); break;
    case RepaymentTiming::Recurring:
        when = QStringLiteral("%1年目から%2年目まで%3年ごと").arg(r.fromYear).arg(r.toYear).arg(r.everyYears);
        break;
    }
    return when + u' ' + YenText(r.amount) + u' ' + OptionOf(EffectOptions(), r.effect).label;
}

// A loan under way as its paper gave it.
QStringList PaperTexts(const Plan& plan)
{
    const LoanUnderWay& now = *plan.underWay;
    const bool principal = plan.method == RepaymentMethod::EqualPrincipal;
    const QString capped = QStringLiteral("（125%の上限）");
    QString instalments = QStringLiteral("今の返済額 毎月 %1%2")
                              .arg(YenText(now.monthlyInstalment), now.monthlyCapped ? capped : QString());
    if (plan.bonusPart > 0)
        instalments +=
            QStringLiteral("・ボーナス時 %1%2").arg(YenText(now.bonusInstalment), now.bonusCapped ? capped : QString());
    QStringList lines{QStringLiteral("返済中：残高 %1（うちボーナス返済分 %2、%3月・%4月）")
                          .arg(YenText(plan.loan), YenText(plan.bonusPart))
                          .arg(plan.bonusMonth)
                          .arg(plan.bonusMonth + 6),
                      QStringLiteral("次回 %1 から残り%2回、%3、%4%5")
                          .arg(SlashDateText(plan.firstPayment))
                          .arg(plan.Payments())
                          .arg(OptionOf(MethodOptions(), plan.method).label, instalments,
                               principal ? QStringLiteral("（元金）") : QString())};
    QStringList more;
    if (plan.method == RepaymentMethod::EqualInstalments && now.workedRate != plan.rates.first)
        more << QStringLiteral("今の返済額の金利 %1").arg(PercentText(now.workedRate));
    if (FollowsFiveYearRule(plan) && now.nextReview > 0)
        more << QStringLiteral("次回の見直し %1（第%2回）")
                    .arg(YearMonthText(plan.firstPayment.addMonths(now.nextReview - 1)))
                    .arg(now.nextReview);
    if (!more.isEmpty())
        lines << more.join(QStringLiteral("、"));
    // What the rules make of the paper's instalments, as beside the fields.
    for (const bool bonus : {false, true})
        if (const QString note = bonus && plan.bonusPart == 0 ? QString() : PaperInstalmentNote(plan, bonus);
            !note.isEmpty())
            lines << (bonus ? QStringLiteral("ボーナス時加算額：") : QStringLiteral("毎月の返済額：")) + note;
    return lines;
}

// Each cost that is not nothing: 「諸費用 事務手数料 2.2%、一括返済手数料 33,000円」.
QString CostsText(const PlanCosts& costs)
{
    QStringList each;
    if (costs.feeAsPercent ? costs.feePercent > 0 : costs.feeYen > 0)
        each << QStringLiteral("事務手数料 ")
                + (costs.feeAsPercent ? PercentText(costs.feePercent) : YenText(costs.feeYen));
    for (const auto& [name, amount] : {std::pair{QStringLiteral("保証料"), costs.guarantee},
                                       {QStringLiteral("一括返済手数料"), costs.prepaymentFee},
                                       {QStringLiteral("登記費用"), costs.registration},
                                       {QStringLiteral("印紙税"), costs.stamp},
                                       {QStringLiteral("その他"), costs.other}})
        if (amount > 0)
            each << name + u' ' + YenText(amount);
    return each.isEmpty() ? QString() : QStringLiteral("諸費用 ") + each.join(QStringLiteral("、"));
}

} // namespace

QStringList TermsTexts(const Plan& plan, const Plan* a)
{
    QStringList lines;
    if (plan.underWay) {
        lines << PaperTexts(plan);
    } else {
        if (a && Refinances(plan, *a)) {
            const qint64 difference = SwitchDifference(plan, *a);
            lines
                << (difference != 0
                        ? QStringLiteral("プランAの借り換え、借り換え時の差額 %1").arg(SwitchDifferenceText(difference))
                        : QStringLiteral("プランAの借り換え"));
        }
        lines << QStringLiteral("借入額 %1（うちボーナス返済分 %2、%3月・%4月）")
                     .arg(YenText(plan.loan), YenText(plan.bonusPart))
                     .arg(plan.bonusMonth)
                     .arg(plan.bonusMonth + 6);
        lines << QStringLiteral("返済期間 %1年%2ヶ月（%3回）、初回 %4、%5")
                     .arg(plan.years)
                     .arg(plan.months)
                     .arg(plan.Payments())
                     .arg(SlashDateText(plan.firstPayment), OptionOf(MethodOptions(), plan.method).label);
    }
    lines << RatesText(plan);
    for (const PlannedRepayment& r : plan.repayments)
        lines << QStringLiteral("繰上返済 ") + RepaymentText(r);
    // A loan under way has no costs of its own.
    if (const QString costs = CostsText(plan.costs); !costs.isEmpty())
        lines << costs;
    return lines;
}

QString PaidBackText(const std::optional<PaidBack>& paidBack, bool refinancing)
{
    if (!paidBack)
        return QStringLiteral("取り戻せません");
    return QStringLiteral("%1（%2から%3か月）")
        .arg(YearMonthText(paidBack->date), refinancing ? QStringLiteral("借り換え") : QStringLiteral("初回"))
        .arg(paidBack->months);
}

namespace {

// The plans, the one that costs least first; plans that cost the same in
// the order given.
QList<PlanTotal> LeastFirst(QList<PlanTotal> plans)
{
    std::stable_sort(plans.begin(), plans.end(),
                     [](const PlanTotal& x, const PlanTotal& y) { return x.allPaid < y.allPaid; });
    return plans;
}

} // namespace

QString CheapestPlanSentence(const QList<PlanTotal>& plans, bool afterDeduction)
{
    const QString total = afterDeduction ? QStringLiteral("控除後の総支払額") : QStringLiteral("総支払額");
    if (plans.size() < 2)
        return {};
    const QList<PlanTotal> sorted = LeastFirst(plans);
    const qint64 least = sorted.front().allPaid;
    QStringList cheapest, against;
    for (const PlanTotal& plan : sorted) {
        if (plan.allPaid == least)
            cheapest << plan.name;
        else
            against << plan.name + QStringLiteral("より") + OkuManYen(plan.allPaid - least);
    }
    if (against.isEmpty())
        return QStringLiteral("%1は、どのプランも同じです。").arg(total);
    const QString who = cheapest.size() == 1 ? cheapest.front() : cheapest.join(u'と') + QStringLiteral("（同額）");
    return QStringLiteral("%1がいちばん少ないのは%2で、%3少なくなります。").arg(total, who, against.join(u'、'));
}

QString RefinancingSentence(qint64 aAllPaid, const QList<PlanTotal>& plans, bool afterDeduction)
{
    const QString total =
        afterDeduction ? QStringLiteral("控除後のこれからの総支払額") : QStringLiteral("これからの総支払額");
    QStringList each;
    for (const PlanTotal& plan : LeastFirst(plans)) {
        const qint64 difference = plan.allPaid - aAllPaid;
        each << (difference == 0 ? QStringLiteral("%1に借り換えても、%2は変わりません。").arg(plan.name, total)
                                 : QStringLiteral("%1に借り換えると、%2は%3%4なります。")
                                       .arg(plan.name, total, OkuManYen(std::llabs(difference)),
                                            difference < 0 ? QStringLiteral("少なく") : QStringLiteral("多く")));
    }
    return each.join(QString());
}

QString NextPaymentSentence(const QString& name, qint64 aMonthly, qint64 monthly, bool named)
{
    return (named ? name + QStringLiteral("では、") : QString())
        + QStringLiteral("次回の毎月返済額は%1から%2になります。").arg(YenText(aMonthly), YenText(monthly));
}

QString BreakEvenSentence(const QString& letter, const std::optional<int>& rate)
{
    if (!rate)
        return QStringLiteral("%1の金利が0％でも、借り換えたほうが多くなります。").arg(letter);
    return QStringLiteral("%1の金利が%2までなら、借り換えたほうが少なくなります。")
        .arg(letter, PercentText(*rate).replace(u'%', u'％'));
}

QString LumpSentence(const QString& name, qint64 lump)
{
    return QStringLiteral("%1は最終回に%2の一括返済が残ります。比べた額は、この一括返済を含みます。")
        .arg(name, YenText(lump));
}

QString FarOffPaperSentence(const QString& name, const QList<std::pair<bool, qint64>>& off, bool lump)
{
    QStringList each;
    for (const auto& [bonus, workedOut] : off)
        each << (bonus ? QStringLiteral("ボーナス時") : QStringLiteral("毎月")) + YenText(workedOut);
    return QStringLiteral("%1の今の返済額は、計算（%2）と大きく違います。返済予定表の今の返済額、"
                          "その額を決めた金利、125%の上限の印を確かめてください。")
               .arg(name, each.join(u'・'))
        + (lump ? QStringLiteral("最終回の一括返済は、この額のまま払うために残るものです。") : QString());
}

QString CappedSentence(const QString& name)
{
    return QStringLiteral("%1の今の返済額は、125%の上限で抑えられているものとして計算しています。"
                          "次の見直しで計算し直すため、この印で結果が変わります。")
        .arg(name);
}

QString ChartSummary(const QString& name, const PlanOutcome& outcome)
{
    QStringList each;
    qint64 balance = outcome.rows.isEmpty() ? 0 : outcome.rows.front().balance + outcome.rows.front().principal;
    int year = 5;
    for (const PlanRow& row : outcome.rows) {
        for (; row.number > 12 * year; year += 5)
            each << QStringLiteral("%1年後の残高 %2").arg(year).arg(OkuManYen(balance));
        balance = row.balance;
    }
    each << QStringLiteral("最大の毎月返済額 %1").arg(YenText(std::max(outcome.largestMonthly, outcome.firstMonthly)));
    return name + QStringLiteral("：") + each.join(QStringLiteral("、")) + QStringLiteral("。");
}

QString CapBelowRateSentence(const QString& name, const Plan& plan)
{
    const QString start = plan.underWay ? QStringLiteral("今の金利") : QStringLiteral("当初の金利");
    return QStringLiteral("%1の金利の上限（%2）は%3（%4）より低いため、金利は%3のまま上がりません。")
        .arg(name, PercentText(plan.rates.stepCap), start, PercentText(plan.rates.first));
}

QString DeductionSentence(const QString& name, const Plan& plan, const PlanOutcome& outcome, const Plan* a)
{
    const Plan* deducting = plan.deduction ? &plan : a && a->deduction && Refinances(plan, *a) ? a : nullptr;
    if (!deducting)
        return {};
    if (deducting != &plan)
        return outcome.deduction
            ? QStringLiteral("%1は、プランAの住宅ローン控除を残りの年数引き継ぎます。").arg(name)
            : QStringLiteral("%1は返済期間が10年未満のため、住宅ローン控除を引き継げません。").arg(name);
    if (!outcome.deduction)
        return QStringLiteral("%1の入居年月と住宅には、住宅ローン控除がありません。").arg(name);
    QString said = QStringLiteral("%1の住宅ローン控除は、%2によります。")
                       .arg(name, RuleSentence(plan.deduction->home, outcome.deduction->rule));
    if (!outcome.deduction->cappedByTaxes)
        said += QStringLiteral("税額による上限は考えていません。");
    if (outcome.deductionEndsFrom > 0)
        said += QStringLiteral("繰上返済で返済期間が10年未満になるため、控除は%1年からありません。")
                    .arg(outcome.deductionEndsFrom);
    return said;
}

QString TradeOffNote(qint64 interestSaved, qint64 deductionLost)
{
    if (deductionLost == 0)
        return QStringLiteral("この繰上返済で、利息は%1減ります。控除は変わりません。").arg(YenText(interestSaved));
    const qint64 net = interestSaved - deductionLost;
    const QString both = QStringLiteral("この繰上返済で、利息は%1減り、控除は%2減ります")
                             .arg(YenText(interestSaved), YenText(deductionLost));
    if (net >= 0)
        return both + QStringLiteral("（差し引き%1少なくなります）。").arg(YenText(net));
    return both + QStringLiteral("。控除の減る額のほうが大きく、差し引き%1多くなります。").arg(YenText(-net));
}
