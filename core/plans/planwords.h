#pragma once

#include "plan.h"
#include "planoutcome.h"
#include "refinancing.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A plan's words, made from the engine's numbers in this one place: what
// the plan window, its paper, its files and a screen reader say of a plan.

// What each listed repayment line says under it: where a line given by 年月
// falls (「2030年6月の返済（第66回）の後に返します。」), then the payments
// after which a 返済額軽減型 line kept the instalments, or that it fell after
// the loan was repaid; empty where it has nothing to say.
QString RepaymentWhen(const Plan& plan, const PlanOutcome& outcome, qsizetype line);
QString RepaymentNote(const Plan& plan, const PlanOutcome& outcome, qsizetype line);
QStringList RepaymentNotes(const Plan& plan, const PlanOutcome& outcome);
// Under a line that has no amount yet, and so is left out.
QString RepaymentToComeNote();

// What to say beside a loan under way's typed instalment: 「計算と一致して
// います。」, or the figure the rules give and that the paper's is used;
// empty where there is nothing to compare.
QString PaperInstalmentNote(const Plan& plan, bool bonus);

// The figures the comparison shows for each plan, in the order of
// ResultLabels(); the differences against plan A where `a` is given, with
// the month the plan's costs come back against it. Where A is a loan under
// way, the figures count from its next payment, and a plan that refinances
// it says 借り換えから.
QStringList ResultLabels(bool underWay = false);
QStringList ResultTexts(const PlanOutcome& outcome, const PlanOutcome* a, bool refinancing,
                        const std::optional<PaidBack>& paidBack);

// The row of 総返済額.
constexpr int kTotalRow = 4;
// The row of 借り換え時の差額, shown where a plan refinances A.
constexpr int kSwitchRow = 7;
// The row of 最終回の一括返済, which stands out where there is one: a last
// payment above the largest monthly one is a sum to save for.
constexpr int kLumpRow = 10;
// The row of 諸費用を取り戻す時期.
constexpr int kPaidBackRow = 13;
// The rows of 控除の合計 and of 控除後の総支払額, shown where a plan
// counts the deduction.
constexpr int kDeductionRow = 14;
constexpr int kAfterDeductionRow = 15;
bool LumpStandsOut(const PlanOutcome& outcome);
// What a 繰上返済 line saves in interest and costs in deduction:
// 「この繰上返済で、利息は412,300円減り、控除は63,400円減ります（差し引き
// 348,900円少なくなります）。」, and where the deduction lost is larger, so.
QString TradeOffNote(qint64 interestSaved, qint64 deductionLost);

// Which row of the law a plan's 住宅ローン控除 follows, and whether the
// taxes cap it: 「プランAの住宅ローン控除は、2026年入居・…（…）によります。」;
// that its home has none; or, for a refinancing, that it carries A's.
QString DeductionSentence(const QString& name, const Plan& plan, const PlanOutcome& outcome, const Plan* a);

// 住宅ローン控除's sum as the figures write it; 「―」 where the plan
// counts none, or its home's row gives none.
QString DeductionText(const PlanOutcome& outcome);

// A refinancing's difference as it adds to what the plan costs:
// 「＋200,000円（手元から払う）」, 「－800,000円（受け取る）」, or 「なし」.
QString SwitchDifferenceText(qint64 difference);

// Under a refinancing's 借入額, how far it is from what the switch pays off
// (「プランAの残高より200,000円少ない借入です。差額は手元から払います。」);
// empty where it lends just that, or does not refinance `a`.
QString SwitchNote(const Plan& plan, const Plan& a);

// What a plan is, in a few lines of words: the loan, the term, the method,
// the rates, the repayments and the costs; a loan under way as its paper
// gave it, and a plan that refinances plan A `a` says so.
QStringList TermsTexts(const Plan& plan, const Plan* a = nullptr);

// 「2029年6月（借り換えから30か月）」, 「2029年6月（初回から30か月）」 or
// 「取り戻せません」.
QString PaidBackText(const std::optional<PaidBack>& paidBack, bool refinancing);

// A plan's name and what it costs in all (総支払額, or これからの総支払額).
struct PlanTotal {
    QString name;
    qint64 allPaid = 0;
};

// Which plan costs least in all and by how much against each of the others,
// the nearest first, in 万円 as buyers read them: 「総支払額がいちばん少ない
// のはプランAで、プランCより29万2,905円、プランBより352万4,264円少なくなり
// ます。」. Plans that tie for least are named together. Empty for fewer than
// two plans. `afterDeduction`: the totals are less 住宅ローン控除, and the
// sentence says 「控除後の総支払額」.
QString CheapestPlanSentence(const QList<PlanTotal>& plans, bool afterDeduction = false);

// 「プランBに借り換えると、これからの総支払額は145万631円少なくなります。」
// for each plan against A under way, nearest first; empty for none; with
// 「控除後の」 where the totals are less the deduction.
QString RefinancingSentence(qint64 aAllPaid, const QList<PlanTotal>& plans, bool afterDeduction = false);

// What decides the verdict, said under it. A refinancing's next monthly
// payment against A's (「次回の毎月返済額は85,000円から79,400円になりま
// す。」, 「プランBでは、…」 where several refinance A), and the rate up to
// which it comes out cheaper (「Bの金利が1.234％までなら、…」), or that it
// never does.
QString NextPaymentSentence(const QString& name, qint64 aMonthly, qint64 monthly, bool named);
QString BreakEvenSentence(const QString& letter, const std::optional<int>& rate);
// A plan that ends with a lump, whose sum the comparison holds.
QString LumpSentence(const QString& name, qint64 lump);
// A loan under way's paper far off the rules, for each part it is off
// (bonus, worked out): what to check on the paper, and that the lump comes
// of it.
QString FarOffPaperSentence(const QString& name, const QList<std::pair<bool, qint64>>& off, bool lump);
// A loan under way held by the 125 % cap, which the next review lifts.
QString CappedSentence(const QString& name);
// A 変動 plan whose rates rise to a cap below where they start.
QString CapBelowRateSentence(const QString& name, const Plan& plan);

// What a chart of the plan says to a screen reader: its balance every five
// years and its largest monthly payment (「プランA：5年後の残高 1,120万円、
// …、最大の毎月返済額 40,011円。」).
QString ChartSummary(const QString& name, const PlanOutcome& outcome);
