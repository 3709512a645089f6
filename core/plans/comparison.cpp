#include "comparison.h"

#include "paperinstalment.h"
#include "planchoices.h"
#include "plandeduction.h"
#include "planreader.h"
#include "planschedule.h"
#include "planwords.h"

#include <algorithm>
#include <utility>

namespace {

// A plan's texts without the 繰上返済 lines that have no amount yet: a line
// just added is left out of the figures until it has one. `lineOf` gives
// each line kept its place among those typed.
struct Typed {
    PlanTexts texts;
    QList<int> lineOf;
};

Typed WithoutLinesToCome(PlanTexts texts)
{
    Typed typed;
    const QList<RepaymentTexts> lines = std::exchange(texts.repayments, {});
    for (qsizetype line = 0; line < lines.size(); ++line)
        if (!lines[line].amount.trimmed().isEmpty()) {
            texts.repayments << lines[line];
            typed.lineOf << int(line);
        }
    typed.texts = std::move(texts);
    return typed;
}

// Each line's note where it was typed; a line left out says so.
QStringList NotesOfLines(const QStringList& notes, const Typed& typed, qsizetype lines)
{
    QStringList said(lines, RepaymentToComeNote());
    for (qsizetype kept = 0; kept < typed.lineOf.size(); ++kept)
        said[typed.lineOf[kept]] = notes.value(kept);
    return said;
}

// A column read and run on its own, before it is set against A; as a
// refinancing of A where A is typed as a loan under way.
ComparedPlan Run(const std::optional<PlanTexts>& texts, bool refinancing)
{
    ComparedPlan column;
    if (!texts)
        return column;
    column.started = true;
    const Typed typed = WithoutLinesToCome(*texts);
    auto read = ReadPlanFields(typed.texts, refinancing);
    if (auto* wrong = std::get_if<FieldMessages>(&read)) {
        column.messages = std::move(*wrong);
        for (FieldMessage& message : column.messages)
            if (message.repayment >= 0)
                message.repayment = typed.lineOf.value(message.repayment, message.repayment);
        column.repaymentNotes = NotesOfLines({}, typed, texts->repayments.size());
        return column;
    }
    const Plan& plan = *(column.plan = std::get<Plan>(std::move(read)));
    column.outcome = RunPlan(plan);
    QStringList notes = RepaymentNotes(plan, *column.outcome);
    const QList<TradeOff> tradeOffs = RepaymentTradeOffs(plan, *column.outcome);
    for (qsizetype line = 0; line < tradeOffs.size(); ++line)
        notes[line] += TradeOffNote(tradeOffs[line].interestSaved, tradeOffs[line].deductionLost);
    column.repaymentNotes = NotesOfLines(notes, typed, texts->repayments.size());
    if (plan.underWay) {
        column.paperMonthly = PaperInstalmentNote(plan, false);
        if (plan.bonusPart > 0)
            column.paperBonus = PaperInstalmentNote(plan, true);
    }
    return column;
}

// Against a loan under way as plan A, a new loan refinances it: what it
// lends beyond A's balances comes back to the user.
void SetAgainstA(ComparedPlan& column, const ComparedPlan& a)
{
    if (!column.HasFigures() || !a.HasFigures())
        return;
    column.refinancesA = Refinances(*column.plan, *a.plan);
    if (column.refinancesA)
        column.outcome = CountAgainst(*column.outcome, *column.plan, *a.plan);
    column.paidBack = CostsPaidBack(*column.outcome, *a.outcome);
    column.switchNote = SwitchNote(*column.plan, *a.plan);
}

// What a plan's own figures rest on: a paper far off the rules or held by
// the 125 % cap, a lump at the end, rates capped below where they start.
QString CautionsOf(const ComparedPlan& plan, const QString& name)
{
    QString said;
    const bool lump = LumpStandsOut(*plan.outcome);
    bool lumpSaid = false;
    if (const auto& now = plan.plan->underWay) {
        QList<std::pair<bool, qint64>> off;
        bool short_ = false;
        for (const bool bonus : {false, true})
            if (const auto check = CheckPaperInstalment(*plan.plan, bonus);
                check && check->verdict == PaperVerdict::FarOff) {
                off << std::pair{bonus, check->workedOut};
                short_ = short_ || (bonus ? now->bonusInstalment : now->monthlyInstalment) < check->workedOut;
            }
        if (!off.isEmpty()) {
            lumpSaid = lump && short_;
            said += FarOffPaperSentence(name, off, lumpSaid);
        }
        if (now->monthlyCapped || (plan.plan->bonusPart > 0 && now->bonusCapped))
            said += CappedSentence(name);
    }
    if (lump && !lumpSaid)
        said += LumpSentence(name, plan.outcome->finalLump);
    if (const PlanRates& r = plan.plan->rates;
        r.type == RateType::Variable && r.scenario == RateScenario::Steps && r.stepCap < r.first)
        said += CapBelowRateSentence(name, *plan.plan);
    return said;
}

// What decides the verdict, a line for each plan that has something to
// say: its cautions, then, for a refinancing, its next payment against A's
// and the rate up to which it is cheaper. Nothing for one plan alone.
QStringList Reasons(const Comparison& comparison)
{
    if (!comparison.plans[1].HasFigures() && !comparison.plans[2].HasFigures())
        return {};
    const ComparedPlan& a = comparison.plans[0];
    const bool several = comparison.plans[1].refinancesA && comparison.plans[2].refinancesA;
    QStringList reasons;
    for (int column = 0; column < 3; ++column) {
        const ComparedPlan& plan = comparison.plans[column];
        if (!plan.HasFigures())
            continue;
        const QString name = PlanName(column);
        QString line = CautionsOf(plan, name);
        if (plan.refinancesA)
            line += NextPaymentSentence(name, a.outcome->firstMonthly, plan.outcome->firstMonthly, several)
                + BreakEvenSentence(QChar(u'A' + column), plan.breakEven);
        if (!line.isEmpty())
            reasons << line;
    }
    return reasons;
}

// Which row of the law each plan's 住宅ローン控除 follows, said even of a
// plan alone.
QStringList DeductionLines(const Comparison& comparison)
{
    QStringList lines;
    const ComparedPlan& a = comparison.plans[0];
    for (int column = 0; column < 3; ++column) {
        const ComparedPlan& plan = comparison.plans[column];
        if (!plan.HasFigures())
            continue;
        const QString line = DeductionSentence(PlanName(column), *plan.plan, *plan.outcome,
                                               a.HasFigures() && column > 0 ? &*a.plan : nullptr);
        if (!line.isEmpty())
            lines << line;
    }
    return lines;
}

QString Headline(const Comparison& comparison)
{
    // Where a plan counts 住宅ローン控除, every plan is weighed after it.
    const bool afterDeduction = comparison.ShowsRow(kDeductionRow);
    const auto paid = [afterDeduction](const PlanOutcome& outcome) {
        return afterDeduction ? outcome.allPaid - outcome.deducted : outcome.allPaid;
    };
    QList<PlanTotal> totals;
    QList<PlanTotal> refinancings;
    for (int column = 0; column < 3; ++column)
        if (const ComparedPlan& plan = comparison.plans[column]; plan.HasFigures()) {
            totals << PlanTotal{PlanName(column), paid(*plan.outcome)};
            if (plan.refinancesA)
                refinancings << totals.back();
        }
    if (!refinancings.isEmpty())
        return RefinancingSentence(paid(*comparison.plans[0].outcome), refinancings, afterDeduction);
    return CheapestPlanSentence(totals, afterDeduction);
}

} // namespace

// Found again only where the plan or A has changed, from the rates the
// plan was tried at before: each try runs the plan.
std::optional<int> Comparer::BreakEven(Ran& ran, const ComparedPlan& column, const ComparedPlan& a)
{
    if (!column.refinancesA)
        return std::nullopt;
    if (ran.evenAgainst != a.plan) {
        ran.evenAgainst = a.plan;
        ran.breakEven = BreakEvenRate(*column.plan, *a.plan, a.outcome->allPaid, ran.paidAt);
    }
    return ran.breakEven;
}

bool Comparison::ShowsRow(int row) const
{
    const auto any = [this](auto&& holds) {
        return std::any_of(plans.begin(), plans.end(),
                           [&holds](const ComparedPlan& plan) { return plan.HasFigures() && holds(plan); });
    };
    const bool refinancing = any([](const ComparedPlan& plan) { return plan.refinancesA; });
    if (row == kSwitchRow)
        return refinancing;
    if (row == kDeductionRow || row == kAfterDeductionRow)
        return any([](const ComparedPlan& plan) { return plan.plan->deduction.has_value(); });
    if (row == kPaidBackRow)
        return refinancing
            || (!againstLoanUnderWay && any([](const ComparedPlan& plan) { return plan.outcome->costs > 0; }));
    return true;
}

QString PlanName(int column)
{
    return QStringLiteral("プラン") + QChar(u'A' + column);
}

Comparison Compare(const PlanSet& plans)
{
    return Comparer().Compare(plans);
}

Comparison Comparer::Compare(const PlanSet& plans)
{
    Comparison comparison;
    comparison.aTypedUnderWay = plans[0] && ValueOf(UnderWayOptions(), plans[0]->status);
    for (int column = 0; column < 3; ++column) {
        Ran& ran = ran_[column];
        const bool refinancing = column > 0 && comparison.aTypedUnderWay;
        if (ran.texts != plans[column] || ran.refinancing != refinancing) {
            // Run again, its break-even rate is sought afresh.
            ran = Ran{plans[column], refinancing, Run(plans[column], refinancing)};
        }
        comparison.plans[column] = ran.column;
    }
    const ComparedPlan& a = comparison.plans[0];
    comparison.againstLoanUnderWay = a.HasFigures() && a.plan->underWay;
    for (int column = 1; column < 3; ++column) {
        SetAgainstA(comparison.plans[column], a);
        comparison.plans[column].breakEven = BreakEven(ran_[column], comparison.plans[column], a);
    }
    comparison.headline = Headline(comparison);
    comparison.reasons = Reasons(comparison) + DeductionLines(comparison);
    comparison.second = comparison.againstLoanUnderWay ? SecondPanel::PaidSoFar : SecondPanel::Instalments;
    return comparison;
}
