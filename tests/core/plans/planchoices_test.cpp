#include "planchoices.h"
#include "plantexts.h"
#include "qstringprinter.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

using namespace Qt::StringLiterals;

// Each code reads back as its value and each value writes its code; codes
// and words are each the option's own; an unknown code is the first.
template <typename Value>
void ExpectOneSpelling(const Options<Value>& options, const QString& defaultCode, bool distinctLabels = true)
{
    QSet<QString> codes;
    QSet<QString> labels;
    for (const Option<Value>& option : options) {
        EXPECT_EQ(ValueOf(options, option.code), option.value) << option.code.toStdString();
        EXPECT_EQ(OptionOf(options, option.value).code, option.code);
        EXPECT_TRUE(Offers(options, option.code));
        codes.insert(option.code);
        labels.insert(option.label);
    }
    EXPECT_EQ(codes.size(), options.size());
    if (distinctLabels) {
        EXPECT_EQ(labels.size(), options.size());
    }
    EXPECT_FALSE(Offers(options, u"unknown"_s));
    EXPECT_EQ(ValueOf(options, u"unknown"_s), options.front().value);
    // A new plan's texts start at the first option.
    EXPECT_EQ(defaultCode, options.front().code);
}

TEST(PlanChoices, EachChoiceHasOneSpellingOfEachOption)
{
    const PlanTexts texts;
    const RepaymentTexts repayment;
    ExpectOneSpelling(MethodOptions(), texts.method);
    ExpectOneSpelling(RateTypeOptions(), texts.rateType);
    ExpectOneSpelling(ScenarioOptions(), texts.scenario);
    ExpectOneSpelling(TimingOptions(), repayment.timing);
    ExpectOneSpelling(EffectOptions(), repayment.effect);
    ExpectOneSpelling(UnpaidInterestOptions(), texts.unpaidInterest);
    ExpectOneSpelling(FeeKindOptions(), texts.feeKind);
    ExpectOneSpelling(FiveYearRuleOptions(), texts.fiveYearRule, false);
    EXPECT_EQ(OptionOf(EffectOptions(), RepaymentKind::LowerInstalments).label, u"返済額軽減型"_s);
    EXPECT_EQ(OptionOf(UnpaidInterestOptions(), UnpaidInterest::AtLastPayment).label, u"最終回にまとめて払う"_s);
}

} // namespace
