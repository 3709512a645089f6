#include "calculation.h"
#include "fieldnames.h"
#include "loan.h"
#include "memoryfieldstore.h"
#include "messages.h"
#include "steps.h"

#include <gtest/gtest.h>

namespace {

using namespace Field;
using namespace Qt::StringLiterals;

struct Inputs {
    const char16_t* rate;
    const char16_t* years;
    const char16_t* months;
    const char16_t* loan;
    const char16_t* bonusPart;
};

struct Results {
    const char16_t* monthly;
    const char16_t* bonus;
    const char16_t* annual;
    const char16_t* cumulative;
    QString view;
};

void Type(MemoryFieldStore& form, const Inputs& in)
{
    TypeLoan(form,
             {QString::fromUtf16(in.rate), QString::fromUtf16(in.years), QString::fromUtf16(in.months),
              QString::fromUtf16(in.loan), QString::fromUtf16(in.bonusPart)});
}

void ExpectResults(FieldStore& form, const Results& out, const std::string& label)
{
    EXPECT_EQ(form.text(Text2), QString::fromUtf16(out.monthly)) << label;
    EXPECT_EQ(form.text(Text4), QString::fromUtf16(out.bonus)) << label;
    EXPECT_EQ(form.text(Text6_1), QString::fromUtf16(out.annual)) << label;
    EXPECT_EQ(form.text(Text8), QString::fromUtf16(out.cumulative)) << label;
    EXPECT_EQ(form.text(hensaihyo), out.view) << label;
}

TEST(Calculate, DesignedInitialTexts)
{
    MemoryFieldStore form;
    Calculate(form);
    ExpectResults(form, {u"43007", u"3833", u"523750", u"18331250", Message::ScheduleTitle}, "initial");
    EXPECT_DOUBLE_EQ(form.values().annualRate.value(), 0.0175);
    EXPECT_EQ(pendingError, 0);
}

TEST(Calculate, ResultsForTypedInputs)
{
    const std::pair<Inputs, Results> cases[] = {
        // Instalments are truncated, never rounded up.
        {{u"12", u"1", u"0", u"240", u"60"}, {u"15", u"32", u"244", u"244", Message::ScheduleTitle}},
        // No interest: amount / periods.
        {{u"0", u"1", u"0", u"120", u"0"}, {u"10", u"0", u"120", u"120", Message::ScheduleTitle}},
        // Extra months lengthen the term; the cumulative total is not truncated.
        {{u"1.75", u"35", u"6", u"13700000", u"200000"},
         {u"42569", u"3793", u"518414", u"18403697", Message::ScheduleTitle}},
        {{u"0", u"1", u"1", u"130", u"7"}, {u"9", u"3", u"114", u"123.5", Message::ScheduleTitle}},
        // Years are truncated, months are not.
        {{u"0", u"1.9", u"1.5", u"135", u"0"}, {u"10", u"0", u"120", u"135", Message::ScheduleTitle}},
        // Exactly half the loan by bonuses passes; one yen more does not, and
        // the results are still shown.
        {{u"0", u"1", u"0", u"240", u"120"}, {u"10", u"60", u"240", u"240", Message::ScheduleTitle}},
        {{u"0", u"1", u"0", u"240", u"121"}, {u"9", u"60", u"228", u"228", Message::BonusLimit}},
        // A failed step shows エラー in all four results; the limit check still runs.
        {{u"1.75", u"0", u"0", u"13700000", u"200000"},
         {u"エラー", u"エラー", u"エラー", u"エラー", Message::ScheduleTitle}},
        {{u"", u"35", u"0", u"13700000", u"200000"},
         {u"エラー", u"エラー", u"エラー", u"エラー", Message::ScheduleTitle}},
        {{u"1.75", u"35", u"x", u"13700000", u"9000000"},
         {u"エラー", u"エラー", u"エラー", u"エラー", Message::BonusLimit}},
        {{u"1.75", u"35", u"0", u"abc", u"200000"}, {u"エラー", u"エラー", u"エラー", u"エラー", Message::BonusLimit}},
        // Full-width and grouped input as a Japanese input method types it.
        {{u"１．７５", u"３５", u"０", u"13,700,000", u"２００，０００"},
         {u"43007", u"3833", u"523750", u"18331250", Message::ScheduleTitle}},
        // Amounts too large for whole-yen arithmetic overflow into エラー.
        {{u"1.75", u"35", u"0", u"1e308", u"-1e308"},
         {u"エラー", u"エラー", u"エラー", u"エラー", Message::ScheduleTitle}},
    };
    for (const auto& [in, out] : cases) {
        MemoryFieldStore form;
        Type(form, in);
        Calculate(form);
        ExpectResults(form, out,
                      QString::fromUtf16(in.rate).toStdString() + "/" + QString::fromUtf16(in.loan).toStdString() + "/"
                          + QString::fromUtf16(in.bonusPart).toStdString());
    }
}

// Records every text written, so that the steps after a failure can be seen
// even though the check point overwrites the results.
class RecordingStore : public MemoryFieldStore {
public:
    void setText(const QString& field, const QString& text) override
    {
        written.append(field + u'=' + text);
        MemoryFieldStore::setText(field, text);
    }
    QStringList written;
};

TEST(Calculate, AFailedStepLeavesItsTargetAndLaterStepsRun)
{
    RecordingStore form;
    form.setText(Text7, QString()); // the bonus part stays unassigned: 0
    form.written.clear();
    Calculate(form);
    // The monthly instalment then repays the whole loan, the bonus instalment
    // is 0, and every later step still runs before the check point.
    const QStringList expected = {
        u"Text2=43645.1309299293"_s, u"Text4=0"_s,        u"Text2=43645"_s,      u"Text4=0"_s,
        u"Text6(1)=523740"_s,        u"Text8=18330900"_s, u"Text2=エラー"_s,     u"Text4=エラー"_s,
        u"Text6(1)=エラー"_s,        u"Text8=エラー"_s,   u"hensaihyo=返済票"_s,
    };
    EXPECT_EQ(form.written, expected);
    EXPECT_NE(pendingError, 0);
}

TEST(Calculate, KeepsTheLastGoodRateWhenTheRateIsUnreadable)
{
    MemoryFieldStore form;
    Calculate(form);
    form.setText(Text1_1, QStringLiteral("x"));
    Calculate(form);
    EXPECT_DOUBLE_EQ(form.values().annualRate.value(), 0.0175);
    EXPECT_EQ(form.text(Text2), Message::Error);
}

TEST(Calculate, RateUnassignedBeforeAnyGoodRunCountsAsZero)
{
    MemoryFieldStore form;
    form.setText(Text1_1, QString());
    Calculate(form);
    EXPECT_EQ(form.values().annualRate.value(), 0);
    EXPECT_EQ(form.text(Text2), Message::Error);
}

} // namespace
