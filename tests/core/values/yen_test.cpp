// Yen as the tools write them: grouped, and as buyers read a price.
#include "yen.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

TEST(OkuManYen, SpellsOkuAndManAndGroupsTheRest)
{
    const std::pair<qint64, QString> cases[] = {
        {0, u"0円"_s},
        {9'999, u"9,999円"_s},
        {10'000, u"1万円"_s},
        {292'905, u"29万2,905円"_s},
        {3'524'264, u"352万4,264円"_s},
        {100'000'000, u"1億円"_s},
        {120'000'000, u"1億2,000万円"_s},
        {100'000'001, u"1億1円"_s},
        {565'446'773, u"5億6,544万6,773円"_s},
        {999'999'999'999, u"9,999億9,999万9,999円"_s},
    };
    for (const auto& [yen, text] : cases)
        EXPECT_EQ(OkuManYen(yen), text) << yen;
}

TEST(YenText, GroupsWholeYenInThrees)
{
    const std::pair<qint64, QString> cases[] = {
        {0, u"0円"_s},
        {999, u"999円"_s},
        {1'000, u"1,000円"_s},
        {13'700'000, u"13,700,000円"_s},
        {999'999'999'999, u"999,999,999,999円"_s},
        {-200'000, u"-200,000円"_s},
    };
    for (const auto& [yen, text] : cases) {
        EXPECT_EQ(YenText(yen), text) << yen;
        EXPECT_EQ(GroupedText(yen) + u"円"_s, text) << yen;
    }
}

} // namespace
