#pragma once

#include "fieldmessage.h"
#include "plan.h"
#include "planfile.h"
#include "planoutcome.h"
#include "refinancing.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The comparison of 返済プラン比較 as one value: what each plan comes to,
// set against plan A, in numbers and in the words the window, the paper
// and a screen reader show. The plan window holds one and draws it.

// What the chart's second panel shows: each plan's monthly payment, or,
// against a loan under way, what each has paid so far.
enum class SecondPanel { Instalments, PaidSoFar };

// One column: a plan that reads and what it comes to, or the sentences of
// what is wrong with it; nothing for an empty column.
struct ComparedPlan {
    bool started = false;
    FieldMessages messages;
    std::optional<Plan> plan;
    // What it comes to, counted against A: what a loan lends beyond A's
    // balances, where it refinances A, is taken off its 総支払額.
    std::optional<PlanOutcome> outcome;
    // It is a new loan that refinances plan A, a loan under way.
    bool refinancesA = false;
    // The month its costs come back against A; none for A itself, or where
    // they never do.
    std::optional<PaidBack> paidBack;
    // Where it refinances A, the rate in 金利 up to which it costs no more
    // than A (BreakEvenRate); none where it never does.
    std::optional<int> breakEven;
    // Under each of its 繰上返済 lines, and beside a loan under way's
    // instalments, what the plan has to say.
    QStringList repaymentNotes;
    // Under a refinancing's 借入額, how far it is from what the switch pays off.
    QString switchNote;
    QString paperMonthly;
    QString paperBonus;

    bool HasFigures() const { return outcome.has_value(); }
};

struct Comparison {
    std::array<ComparedPlan, 3> plans;
    // Plan A is typed as a loan under way, and reads as one: the others
    // refinance it, and every figure counts from its next payment.
    bool aTypedUnderWay = false;
    bool againstLoanUnderWay = false;
    // Above the figures: which plan costs least, or what refinancing A
    // with each plan saves.
    QString headline;
    // Under it, what decides it, a line for each plan with something to
    // say: a paper far off the rules or held by the 125 % cap, a lump at the
    // end; the next payment each refinancing makes and the rate up to which
    // it is cheaper.
    QStringList reasons;
    SecondPanel second = SecondPanel::Instalments;
    // Whether a row of the figures applies: 借り換え時の差額 only where a
    // plan refinances A; 諸費用を取り戻す時期 there too, or between new loans
    // where some plan has costs to get back.
    bool ShowsRow(int row) const;
};

// Reads each plan of `plans`, runs it, and sets it against plan A.
Comparison Compare(const PlanSet& plans);

// The same as the plans change, a key at a time: a plan whose texts are as
// they were is not read and run again, only set against A again.
class Comparer {
public:
    Comparison Compare(const PlanSet& plans);

private:
    // A column as its texts last read and ran, before A; and the rate at
    // which it costs as much as A, for the A it was found against.
    struct Ran {
        std::optional<PlanTexts> texts;
        bool refinancing = false;
        ComparedPlan column;
        std::optional<Plan> evenAgainst{};
        std::optional<int> breakEven{};
        PaidAtRates paidAt{}; // for the plan as it last ran
    };
    std::optional<int> BreakEven(Ran& ran, const ComparedPlan& column, const ComparedPlan& a);
    std::array<Ran, 3> ran_;
};

// The plan's name as the comparison says it: 「プランA」.
QString PlanName(int column);
