#pragma once

#include "fieldmessage.h"
#include "plan.h"
#include "plantexts.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

// Every field of a plan, a row each: where its text is kept and its key in
// the plan file, its words (its name in sentences and for a screen reader,
// the words beside it), what it takes and within what range, and under
// which of the plan's choices it is used. The reader, the checks, the plan
// file and the window's fields all go through this one table, so that
// reading a field and showing it ask the same rule.

// What a field's text holds.
enum class FieldKind {
    Yen,       // 「3500万」, 「35,000,000」
    Percent,   // 「1.475」, to three decimals
    Count,     // a whole number: years, payments, a day of the month
    Date,      // 「2025/1/27」
    Month,     // 「2030/6」
    RateTable, // 「6年目 1.5、11年目 2」
    Choice,    // the code of one of its options
};

// What a count or a month is counted in, as its sentence says its range.
enum class Range {
    Integer,      // 「0から50までの整数で」
    Years,        // 「1年から50年までで」
    YearOfLoan,   // 「1年目から50年目までで」
    Payments,     // 「1回から600回までで」
    Day,          // 「1日から31日までで」
    PaymentAfter, // 「第1回から第419回までの返済の後に」: a payment a repayment follows
    FromNext,     // 「次回返済日の月か、それより後の年月で」: a month of a loan under way
};

// Whether an empty field is wrong, still to be typed, or a value of its own.
enum class Need {
    Typed,    // empty is as wrong as any other text that does not read
    Required, // empty means the user has not typed it yet
    Optional, // empty stands for a value the plan works out
};

// The choices of a plan that decide which fields it uses and what they
// are called; for a 繰上返済 line, its timing.
struct PlanChoices {
    bool underWay = false;
    RepaymentMethod method = RepaymentMethod::EqualInstalments;
    RateType rateType = RateType::Fixed;
    RateScenario scenario = RateScenario::Unchanged;
    bool fiveYearRule = true;
    bool feeAsPercent = true;
    RepaymentTiming timing = RepaymentTiming::AfterPayment;
    // A new loan beside plan A typed as a loan under way: it refinances A,
    // and pays off A's loan early.
    bool refinancing = false;
    // 住宅ローン控除 counted, and the choices that decide its fields.
    bool deduction = false;
    Acquisition acquisition = Acquisition::New;
    HomeGrade kind = HomeGrade::Certified;
    bool tenPercent = false;

    // 変動 with 元利均等, the rule not turned off.
    bool FollowsFiveYearRule() const;
};

// A plan's choices as typed; `refinancing` where it stands beside plan A
// typed as a loan under way.
PlanChoices ChoicesOf(const PlanTexts& texts, bool refinancing = false);
// A plan's choices as read: a new loan may be a refinancing, and is checked
// as one.
PlanChoices ChoicesOf(const Plan& plan);
PlanChoices ChoicesOf(const RepaymentTexts& line);
PlanChoices ChoicesOf(const PlannedRepayment& line);

// A field's words. A 繰上返済 line's name and spoken name follow the line's
// own (「繰上返済1」 and 「の金額」).
struct FieldWords {
    QString name{};    // in sentences: 「今の毎月の返済額」
    QString spoken{};  // for a screen reader, with its unit: 「金利（％）」; the name where empty
    QString caption{}; // before it: 「毎月の元金」
    QString unit{};    // after it, and what joins it to the next: 「年、その後」
    QString tip{};     // on hovering, and a screen reader's description
    // In 「…を入れると計算します。」, where not its name.
    QString needed{};
};

// A field's value as read from its text.
struct FieldValue {
    bool empty = false; // an optional field left empty
    qint64 number = 0;  // yen, thousandths of a percent, or a count
    QDate date{};       // a date, or the first day of a month
    QList<RateFrom> table{};
    QString code{}; // a choice's
};

// What every row has, whatever texts it is kept in.
struct FieldInfo {
    PlanField field = PlanField::Plan;
    // Its key in the plan file and the window's name for it; a field whose
    // text another field keeps is not written to the file.
    const char* key = nullptr;
    bool inFile = true;
    // Kept among a loan under way's texts, under their own key in the file.
    bool inUnderWayTexts = false;
    FieldKind kind = FieldKind::Yen;
    // Where the choices change what it takes.
    FieldKind (*kindFor)(const PlanChoices&) = nullptr;
    FieldWords words{};
    // Where the choices change its words.
    FieldWords (*wordsFor)(const PlanChoices&) = nullptr;
    Need need = Need::Typed;
    // The range its value must be in, and how its sentence says it; 0 as
    // the largest: an amount up to kLargestPlanAmount, a rate up to 100 %.
    Range range = Range::Integer;
    qint64 least = 0;
    qint64 largest = 0;
    // When a plan uses it; always where none is given.
    bool (*used)(const PlanChoices&) = nullptr;
    // A choice's options, as (words, code); one shown as a box to tick:
    // the code it stands for ticked, and the words beside the box.
    QList<std::pair<QString, QString>> (*options)() = nullptr;
    const char* tickedCode = nullptr;
    QString tickWords{};
    // An example of what it takes, shown in the empty field.
    QString placeholder{};
    // Said after its range's sentence: what to do where the paper shows
    // no such month ahead.
    QString beyondRange{};
    // The word that says there is none, read as the field left empty:
    // 「なし」 for a review no longer ahead.
    QString none{};
};

// A row of the table, for the texts it is kept in (`Texts`) and the value
// it is read into (`Value`): a plan's, or a 繰上返済 line's.
template <typename Texts, typename Value>
struct TableRow {
    FieldInfo info;
    QString& (*text)(Texts&) = nullptr;
    // Puts what was read into the value; the fields before it in the table
    // are there already.
    void (*store)(Value&, const FieldValue&) = nullptr;
    // The value to check against the range; none where the field has none
    // to check, or a rule of several fields checks it.
    std::optional<qint64> (*value)(const Value&) = nullptr;
    // Where an empty required field is fine after all, and stands for a
    // value of its own.
    bool (*mayBeEmpty)(const Texts&, const Value&) = nullptr;
    // What an empty field stands for, shown in it as the other fields say
    // it; for one that must be typed, an example from them.
    QString (*emptyMeans)(const Texts&) = nullptr;
};

using PlanFieldRow = TableRow<PlanTexts, Plan>;
using LineFieldRow = TableRow<RepaymentTexts, PlannedRepayment>;

// A plan's fields, a loan under way's among them, in the order the window
// shows them and the reader reads them.
const QList<PlanFieldRow>& PlanFields();
// A 繰上返済 line's fields.
const QList<LineFieldRow>& LineFields();

// A 繰上返済 line's name in sentences and for a screen reader: 「繰上返済1」
// for line 0.
QString LineName(int line);

// The row of a field, of either table.
const FieldInfo& InfoOf(PlanField field);

// The fields a sentence about `field` marks: Term and RepaymentYears are
// two fields each.
QList<PlanField> MarkedBy(PlanField field);

// The words, kind and use of a row under a plan's choices.
FieldWords WordsOf(const FieldInfo& row, const PlanChoices& choices);
FieldKind KindOf(const FieldInfo& row, const PlanChoices& choices);
bool IsUsed(const FieldInfo& row, const PlanChoices& choices);

// A row's text, in texts it is not to change.
template <typename Texts, typename Value>
const QString& TextOf(const TableRow<Texts, Value>& row, const Texts& texts)
{
    return row.text(const_cast<Texts&>(texts));
}

// The payment of a loan under way that falls in `month`, its next payment
// counting as 1; 0 where the month or the next payment does not read.
int PaymentInMonthOf(const Plan& plan, const QDate& month);
