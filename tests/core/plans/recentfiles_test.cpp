#include "recentfiles.h"

#include "qstringprinter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Opened or saved, a file comes first and is listed once; the sixth newest
// is let go; one that no longer opens is forgotten.
TEST(RecentFiles, TheNewestFirstEachOnceFiveAtMost)
{
    QStringList recent;
    for (const QString& path : {u"/p/a"_s, u"/p/b"_s, u"/p/c"_s, u"/p/./b"_s, u"/p/d"_s, u"/p/e"_s, u"/p/f"_s})
        recent = Remembered(recent, path);
    EXPECT_EQ(recent, (QStringList{u"/p/f"_s, u"/p/e"_s, u"/p/d"_s, u"/p/./b"_s, u"/p/c"_s}));
    EXPECT_EQ(Remembered(recent, u"/p/c"_s), (QStringList{u"/p/c"_s, u"/p/f"_s, u"/p/e"_s, u"/p/d"_s, u"/p/./b"_s}));
    EXPECT_EQ(Forgotten(recent, u"/p/b"_s), (QStringList{u"/p/f"_s, u"/p/e"_s, u"/p/d"_s, u"/p/c"_s}));
    EXPECT_EQ(Remembered({u""_s, u"/p/a"_s}, u"/p/b"_s), (QStringList{u"/p/b"_s, u"/p/a"_s})) << "nothing kept empty";
#ifdef Q_OS_WIN
    EXPECT_EQ(Remembered({u"C:\\Plans\\A.numorika-plans"_s}, u"c:/plans/a.numorika-plans"_s),
              QStringList{u"c:/plans/a.numorika-plans"_s});
#else
    EXPECT_EQ(Remembered({u"/p/A"_s}, u"/p/a"_s), (QStringList{u"/p/a"_s, u"/p/A"_s}));
#endif
}
