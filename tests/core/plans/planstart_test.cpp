#include "planstart.h"
#include "qstringprinter.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

FormLoanTexts Form(const QString& year)
{
    return {u"1.75"_s, u"25"_s, u"6"_s, u"13700000"_s, u"200000"_s, year, u"1"_s, u" 27"_s};
}

TEST(PlanStart, PlanAIsTheFormsLoanAsTypedItsYearAsTheFormReadsIt)
{
    const PlanTexts a = PlanOfForm(Form(u"25"_s));
    EXPECT_EQ(a.rate, u"1.75"_s);
    EXPECT_EQ(a.years, u"25"_s);
    EXPECT_EQ(a.months, u"6"_s);
    EXPECT_EQ(a.loan, u"13700000"_s);
    EXPECT_EQ(a.bonusPart, u"200000"_s);
    EXPECT_EQ(a.firstPayment, u"2025/1/27"_s);
    // 0-29 are this century, 30-99 the last, four digits as they are; a
    // year that does not read stays, for plan A to say so.
    const std::pair<QString, QString> years[] = {{u"0"_s, u"2000"_s},    {u"29"_s, u"2029"_s},   {u"30"_s, u"1930"_s},
                                                 {u"99"_s, u"1999"_s},   {u"2031"_s, u"2031"_s}, {u" 7 "_s, u"2007"_s},
                                                 {u"二千"_s, u"二千"_s}, {u""_s, u""_s}};
    for (const auto& [typed, year] : years)
        EXPECT_EQ(PlanOfForm(Form(typed)).firstPayment, year + u"/1/27"_s) << typed.toStdString();
    // The other fields keep the plan's own defaults.
    EXPECT_EQ(a.method, PlanTexts{}.method);
    EXPECT_EQ(a.unpaidInterest, PlanTexts{}.unpaidInterest);
}

TEST(PlanStart, AFoundLoanTakesItsAmountsAndItsTermOrTheForms)
{
    PlanTexts a = PlanOfForm(Form(u"25"_s));
    a.rateType = u"variable"_s;
    const PlanTexts found = WithFoundLoan(a, {35'570'000, 0, u"4"_s, u"35"_s, u"0"_s}, Form(u"25"_s));
    EXPECT_EQ(found.loan, u"35,570,000"_s);
    EXPECT_EQ(found.bonusPart, u"0"_s);
    EXPECT_EQ(found.rate, u"4"_s);
    EXPECT_EQ(found.years, u"35"_s);
    EXPECT_EQ(found.months, u"0"_s);
    EXPECT_EQ(found.rateType, u"variable"_s);
    EXPECT_EQ(found.firstPayment, a.firstPayment);
    // Without a rate or term of its own, the form's.
    const PlanTexts asForm = WithFoundLoan(a, {20'000'000, 1'000'000, {}, {}, {}}, Form(u"25"_s));
    EXPECT_EQ(asForm.rate, u"1.75"_s);
    EXPECT_EQ(asForm.years, u"25"_s);
    EXPECT_EQ(asForm.months, u"6"_s);
    EXPECT_EQ(asForm.bonusPart, u"1,000,000"_s);
    EXPECT_EQ(FoundLoanSentence(u"借入可能額"_s, found),
              u"借入可能額 35,570,000円 を、返済プラン比較のプラン A に入れました。うちボーナス返済分 0円、金利 4％、"
              u"返済期間 35年 も、この値にしました。"_s);
    EXPECT_EQ(FoundLoanSentence(u"必要な借入額"_s, asForm),
              u"必要な借入額 20,000,000円 を、返済プラン比較のプラン A に入れました。うちボーナス返済分 1,000,000円、"
              u"金利 1.75％、返済期間 25年6ヶ月 も、この値にしました。"_s);
}

} // namespace

// A loan typed as new and turned into a loan under way pays next on or
// after today, on the day it was typed with, a shorter month's last.
TEST(PlanStart, ALoanTurnedUnderWayPaysNextFromToday)
{
    const QDate today(2027, 1, 4);
    const std::pair<QString, QString> cases[] = {
        {u"2007/1/28"_s, u"2027/1/28"_s},  {u"2007/1/4"_s, u"2027/1/4"_s}, {u"2007/1/3"_s, u"2027/2/3"_s},
        {u"2026/12/31"_s, u"2027/1/31"_s}, {u"2030/5/1"_s, u"2030/5/1"_s}, {u"いつか"_s, u"いつか"_s},
    };
    for (const auto& [typed, next] : cases)
        EXPECT_EQ(NextPaymentOnOrAfter(typed, today), next) << typed.toStdString();
    EXPECT_EQ(NextPaymentOnOrAfter(u"2007/1/31"_s, QDate(2027, 2, 10)), u"2027/2/28"_s);
}
