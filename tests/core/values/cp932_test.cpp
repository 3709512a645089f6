/*
 * Compares the conversion to code page 932 byte for byte: kanji take two bytes, half-width
 * katakana one, and a character it lacks becomes one question mark.
 */
#include "cp932.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

TEST(Cp932, EncodesJapaneseAndMarksWhatItCannotHold)
{
    EXPECT_EQ(ToCp932(u"返済票"_s), QByteArray::fromHex("95d48dcf955b"));
    EXPECT_EQ(ToCp932(u"ﾎﾞｰﾅｽ"_s), QByteArray::fromHex("cedeb0c5bd"));
    EXPECT_EQ(ToCp932(u"aäb😀c"_s), QByteArray("a?b?c"));
    EXPECT_EQ(ToCp932(u"a한b€c"_s), QByteArray("a?b?c")); // one mark for a three-byte UTF-8 character
    EXPECT_EQ(ToCp932(QString()), QByteArray());
}

} // namespace
