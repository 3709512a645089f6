// The table of a plan's fields: each field a row of its own with a text and
// a key of its own, and the one rule of when a plan uses it, which the
// reader follows: a field the plan does not use says nothing, whatever it
// holds, and one it uses is read.
#include "planfields.h"

#include "papertexts.h"
#include "planreader.h"
#include "planschedule.h"
#include "qstringprinter.h"
#include "risingloan.h"

#include <gtest/gtest.h>

#include <QSet>

#include <functional>

namespace {

using namespace Qt::StringLiterals;

// Every field of the enum that is a field of its own (Term and
// RepaymentYears are two each, Plan none).
QList<PlanField> OwnFields()
{
    QList<PlanField> fields;
    for (int f = int(PlanField::Plan) + 1; f <= int(PlanField::BuildingPrice); ++f)
        if (PlanField(f) != PlanField::Term && PlanField(f) != PlanField::RepaymentYears)
            fields << PlanField(f);
    return fields;
}

TEST(PlanFields, EachFieldIsOneRowWithAKeyOfItsOwnInItsPartOfTheFile)
{
    QHash<PlanField, int> rows;
    QSet<QString> planKeys, underWayKeys, lineKeys, names;
    for (const PlanFieldRow& row : PlanFields()) {
        ++rows[row.info.field];
        const QString key = QLatin1String(row.info.key);
        EXPECT_FALSE(names.contains(key)) << key.toStdString() << ": the window's name for one field";
        names.insert(key);
        if (row.info.inFile) {
            QSet<QString>& keys = row.info.inUnderWayTexts ? underWayKeys : planKeys;
            EXPECT_FALSE(keys.contains(key)) << key.toStdString();
            keys.insert(key);
        }
    }
    for (const LineFieldRow& row : LineFields()) {
        ++rows[row.info.field];
        const QString key = QLatin1String(row.info.key);
        EXPECT_FALSE(lineKeys.contains(key)) << key.toStdString();
        lineKeys.insert(key);
    }
    for (const PlanField field : OwnFields()) {
        EXPECT_EQ(rows.value(field), 1) << int(field);
        EXPECT_EQ(InfoOf(field).field, field) << int(field);
    }
    EXPECT_EQ(rows.size(), OwnFields().size());
    EXPECT_EQ(MarkedBy(PlanField::Term), (QList<PlanField>{PlanField::Years, PlanField::Months}));
    EXPECT_EQ(MarkedBy(PlanField::Plan), QList<PlanField>());
}

// A row's text is its own: a mark put there shows in no other row, but in
// the one row that keeps the same text (a loan under way's next payment is
// its first), and lies among a loan under way's texts where the row says so.
TEST(PlanFields, EachRowKeepsItsOwnText)
{
    for (const PlanFieldRow& row : PlanFields()) {
        PlanTexts texts;
        row.text(texts) = u"mark"_s;
        EXPECT_EQ(texts.underWay != UnderWayTexts{}, row.info.inUnderWayTexts) << row.info.key;
        int marked = 0;
        for (const PlanFieldRow& other : PlanFields())
            marked += TextOf(other, texts) == u"mark"_s;
        EXPECT_EQ(marked, row.info.field == PlanField::FirstPayment || row.info.field == PlanField::NextPayment ? 2 : 1)
            << row.info.key;
    }
    for (const LineFieldRow& row : LineFields()) {
        RepaymentTexts texts;
        row.text(texts) = u"mark"_s;
        int marked = 0;
        for (const LineFieldRow& other : LineFields())
            marked += TextOf(other, texts) == u"mark"_s;
        EXPECT_EQ(marked, 1) << row.info.key;
    }
}

// Each way a plan's choices can be set, with a text for every field that
// reads under them: a new loan, or the designed loan's paper after payment 120.
std::vector<PlanTexts> EveryWayOfChoosing()
{
    PlanTexts fresh;
    fresh.loan = u"3,000万"_s;
    fresh.bonusPart = u"500万"_s;
    fresh.years = u"30"_s;
    fresh.firstPayment = u"2026/1/27"_s;
    fresh.rate = u"1.5"_s;
    fresh.afterRate = u"2"_s;
    fresh.stepRise = u"0.25"_s;
    fresh.stepCap = u"3"_s;
    fresh.table = u"6年目 2"_s;
    PlanTexts under = PaperOf(*UnderWayAfter(DesignedUnderRisingRate(), 120), 0);
    under.afterRate = u"3"_s;
    under.underWay.fixedEnd = u"2040/1"_s;
    under.underWay.nextReview = u"2035/1"_s;
    under.table = u"6年目 2"_s;
    std::vector<PlanTexts> all;
    for (const PlanTexts& base : {fresh, under})
        for (const QString& method : {u"instalments"_s, u"principal"_s})
            for (const QString& type : {u"fixed"_s, u"period"_s, u"variable"_s})
                for (const QString& scenario : {u"unchanged"_s, u"steps"_s, u"table"_s})
                    for (const QString& rule : {u"on"_s, u"off"_s})
                        for (const QString& fee : {u"percent"_s, u"yen"_s}) {
                            PlanTexts texts = base;
                            texts.method = method;
                            texts.rateType = type;
                            texts.scenario = scenario;
                            texts.fiveYearRule = rule;
                            texts.feeKind = fee;
                            texts.fee = fee == u"percent"_s ? u"2.2"_s : u"33万"_s;
                            all.push_back(texts);
                        }
    return all;
}

// What reading comes to, to compare: the plan, or the sentences.
QString Outcome(const PlanTexts& texts)
{
    const auto read = ReadPlanFields(texts);
    if (const auto* wrong = std::get_if<FieldMessages>(&read))
        return TextsOf(*wrong).join(u' ');
    const Plan& plan = std::get<Plan>(read);
    return u"%1 %2 %3 %4"_s.arg(plan.loan).arg(plan.Payments()).arg(RunPlan(plan).total).arg(plan.rates.first);
}

TEST(PlanFields, AFieldThePlanDoesNotUseSaysNothingAndOneItUsesIsRead)
{
    int unused = 0, used = 0;
    for (const PlanTexts& texts : EveryWayOfChoosing()) {
        const auto read = ReadPlanFields(texts);
        ASSERT_TRUE(std::holds_alternative<Plan>(read))
            << texts.status.toStdString() << " " << texts.rateType.toStdString() << ": "
            << TextsOf(std::get<FieldMessages>(read)).join(u' ').toStdString();
        const QString plain = Outcome(texts);
        const PlanChoices choices = ChoicesOf(texts);
        for (const PlanFieldRow& row : PlanFields()) {
            if (row.info.kind == FieldKind::Choice)
                continue;
            PlanTexts wrong = texts;
            row.text(wrong) = u"×"_s;
            // The text a used field shares is the used one's.
            if (!IsUsed(row.info, choices) && !row.info.inFile)
                continue;
            const bool sharedWithUsed = row.info.field == PlanField::FirstPayment && choices.underWay;
            if (!IsUsed(row.info, choices) && !sharedWithUsed) {
                EXPECT_EQ(Outcome(wrong), plain) << row.info.key;
                ++unused;
                continue;
            }
            const auto refused = ReadPlanFields(wrong);
            ASSERT_TRUE(std::holds_alternative<FieldMessages>(refused)) << row.info.key;
            const FieldMessages& messages = std::get<FieldMessages>(refused);
            const bool named = std::any_of(messages.begin(), messages.end(), [&](const FieldMessage& m) {
                return m.field == row.info.field || (sharedWithUsed && m.field == PlanField::NextPayment);
            });
            EXPECT_TRUE(named) << row.info.key << ": " << TextsOf(messages).join(u' ').toStdString();
            ++used;
        }
    }
    EXPECT_GT(unused, 1000);
    EXPECT_GT(used, 1000);
}

// A line's fields, by its timing.
TEST(PlanFields, ALineReadsTheFieldsOfItsTimingAlone)
{
    PlanTexts texts;
    texts.loan = u"3,000万"_s;
    texts.years = u"30"_s;
    texts.firstPayment = u"2026/1/27"_s;
    texts.rate = u"1.5"_s;
    for (const QString& timing : {u"after"_s, u"month"_s, u"every"_s}) {
        RepaymentTexts line{timing, u"12"_s, u"2030/6"_s, u"1"_s, u"2"_s, u"5"_s, u"100万"_s, u"shorten"_s};
        texts.repayments = {line};
        ASSERT_TRUE(std::holds_alternative<Plan>(ReadPlanFields(texts))) << timing.toStdString();
        const QString plain = Outcome(texts);
        for (const LineFieldRow& row : LineFields()) {
            if (row.info.kind == FieldKind::Choice)
                continue;
            RepaymentTexts wrong = line;
            row.text(wrong) = u"×"_s;
            texts.repayments = {wrong};
            if (IsUsed(row.info, ChoicesOf(line)))
                EXPECT_NE(Outcome(texts), plain) << timing.toStdString() << " " << row.info.key;
            else
                EXPECT_EQ(Outcome(texts), plain) << timing.toStdString() << " " << row.info.key;
        }
    }
}

} // namespace

// An empty field shows what it stands for as the other fields now say it:
// typed 228 payments left, the last payment's month follows, and the other
// way round; the next review's example starts at the next payment.
TEST(PlanFields, AnEmptyFieldShowsWhatTheOthersMakeOfIt)
{
    PlanTexts texts;
    texts.status = CodeOf(UnderWayOptions(), true);
    texts.firstPayment = u"2027/2/27"_s;
    texts.underWay.paymentsLeft = u"228"_s;
    const auto means = [&](PlanField field) {
        for (const PlanFieldRow& row : PlanFields())
            if (row.info.field == field)
                return row.emptyMeans ? row.emptyMeans(texts) : u"-"_s;
        return u"?"_s;
    };
    EXPECT_EQ(means(PlanField::LastMonth), u"2046/1"_s);
    EXPECT_EQ(means(PlanField::NextReview), u"2027/2"_s);
    texts.underWay.paymentsLeft.clear();
    texts.underWay.lastMonth = u"2046/1"_s;
    EXPECT_EQ(means(PlanField::PaymentsLeft), u"228"_s);
    texts.firstPayment = u"いつか"_s;
    EXPECT_EQ(means(PlanField::PaymentsLeft), QString()) << "the example stays";
}
