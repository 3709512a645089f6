#include "borrowingchoices.h"
#include "borrowingtexts.h"
#include "qstringprinter.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

BorrowingTexts Typed()
{
    BorrowingTexts texts;
    texts.budget = {u"1.75"_s, u"35"_s, u"0"_s, u"8万"_s, u"0"_s};
    texts.income = {u"540万"_s, u"half"_s, u"300万"_s, u"12万"_s, u"32.5"_s, u"4.0"_s, u"40"_s, u"30"_s, u"6"_s};
    texts.home = {u"new"_s, u"4,500万"_s, u"500万"_s, u"5%"_s};
    texts.tab = 2;
    return texts;
}

TEST(BorrowingTexts, ComeBackFromTheirKeysAsTyped)
{
    const QVariantMap map = BorrowingTextsMap(Typed());
    EXPECT_EQ(map.value(u"version"_s).toInt(), 1);
    EXPECT_EQ(ReadBorrowingTexts(map, BorrowingTexts{}), Typed());
}

// What users saved before the texts had a version: the fields' names as
// keys, every value a text, the tab a number.
TEST(BorrowingTexts, WhatTheFirstVersionSavedComesBack)
{
    const QVariantMap saved = {{u"rate"_s, u"1.75"_s},
                               {u"years"_s, u"35"_s},
                               {u"months"_s, u"0"_s},
                               {u"monthlyBudget"_s, u"8万"_s},
                               {u"bonusBudget"_s, u"0"_s},
                               {u"income"_s, u"540万"_s},
                               {u"sharing"_s, u"half"_s},
                               {u"partnerIncome"_s, u"300万"_s},
                               {u"otherLoans"_s, u"12万"_s},
                               {u"burdenRate"_s, u"32.5"_s},
                               {u"screeningRate"_s, u"4.0"_s},
                               {u"age"_s, u"40"_s},
                               {u"incomeYears"_s, u"30"_s},
                               {u"incomeMonths"_s, u"6"_s},
                               {u"kind"_s, u"new"_s},
                               {u"price"_s, u"4,500万"_s},
                               {u"downPayment"_s, u"500万"_s},
                               {u"costs"_s, u"5%"_s},
                               {u"tab"_s, u"2"_s}};
    EXPECT_EQ(ReadBorrowingTexts(saved, BorrowingTexts{}), Typed());
}

TEST(BorrowingTexts, AMissingKeyKeepsItsDefaultAndALaterVersionIsLeftAlone)
{
    BorrowingTexts defaults;
    defaults.income.screeningRate = u"3.0"_s;
    defaults.budget.rate = u"2"_s;
    const auto read = ReadBorrowingTexts({{u"income"_s, u"600万"_s}}, defaults);
    ASSERT_TRUE(read);
    BorrowingTexts expected = defaults;
    expected.income.income = u"600万"_s;
    EXPECT_EQ(*read, expected);
    EXPECT_FALSE(ReadBorrowingTexts({}, defaults));
    QVariantMap later = BorrowingTextsMap(Typed());
    later.insert(u"version"_s, 2);
    EXPECT_FALSE(ReadBorrowingTexts(later, defaults));
}

// Each choice's codes are those the texts start at and the settings keep,
// each with words of its own; a code it does not offer is not taken.
TEST(BorrowingChoices, EachChoiceHasOneSpellingOfEachOption)
{
    EXPECT_EQ(SharingOptions().front().code, IncomeTexts{}.sharing);
    EXPECT_EQ(HomeKindOptions().front().code, HomeTexts{}.kind);
    const QStringList sharing = {u"none"_s, u"half"_s, u"whole"_s};
    for (qsizetype i = 0; i < sharing.size(); ++i) {
        EXPECT_TRUE(Offers(SharingOptions(), sharing[i]));
        EXPECT_EQ(ValueOf(SharingOptions(), sharing[i]), IncomeSharing(i));
        EXPECT_EQ(OptionOf(SharingOptions(), IncomeSharing(i)).code, sharing[i]);
    }
    EXPECT_EQ(OptionOf(SharingOptions(), IncomeSharing::Whole).label, u"全額"_s);
    EXPECT_EQ(OptionOf(HomeKindOptions(), HomeKind::New).label, u"新築"_s);
    EXPECT_FALSE(Offers(SharingOptions(), u"all"_s));
    EXPECT_FALSE(Offers(HomeKindOptions(), u"old"_s));
}

} // namespace
