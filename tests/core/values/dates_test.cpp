#include "cp932.h"
#include "dateformatter.h"
#include "dates.h"
#include "schedulefile.h"
#include "steps.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

const Date NoDate{};

Date Made(qint16 year, qint16 month, qint16 day)
{
    pendingError = 0;
    Date date = NoDate;
    Step(date, [&] { return MakeDate(year, month, day); });
    return date;
}

TEST(MakeDate, TakesValidDatesAndRejectsTheRest)
{
    const std::tuple<qint16, qint16, qint16, Date> cases[] = {
        {2007, 1, 28, 2007y / 1 / 28},
        {2008, 2, 29, 2008y / 2 / 29},
        {0, 1, 28, 2000y / 1 / 28}, // two-digit years: 0-29 are 20xx
        {7, 7, 28, 2007y / 7 / 28},
        {29, 1, 1, 2029y / 1 / 1},
        {30, 1, 1, 1930y / 1 / 1}, // 30-99 are 19xx
        {99, 12, 31, 1999y / 12 / 31},
        {100, 1, 1, 100y / 1 / 1},
        {9999, 12, 31, 9999y / 12 / 31},
        {2007, 13, 1, NoDate}, // nothing rolls over
        {2007, 0, 1, NoDate},
        {2007, 1, 0, NoDate},
        {2007, 2, 29, NoDate},
        {2007, 4, 31, NoDate},
        {-1, 1, 1, NoDate},
        {10000, 1, 1, NoDate},
        {-32768, -32768, -32768, NoDate},
    };
    for (const auto& [year, month, day, expected] : cases) {
        EXPECT_EQ(Made(year, month, day), expected) << year << "-" << month << "-" << day;
        EXPECT_EQ(pendingError != 0, !expected.ok()) << year << "-" << month << "-" << day;
    }
}

TEST(AddMonth, KeepsAShortenedDayShort)
{
    Date date = 2007y / 1 / 31;
    const Date expected[] = {2007y / 2 / 28, 2007y / 3 / 28, 2007y / 4 / 28};
    for (const Date& next : expected) {
        date = AddMonth(date);
        EXPECT_EQ(date, next);
    }
    EXPECT_EQ(AddMonth(2007y / 12 / 28), 2008y / 1 / 28);
    EXPECT_EQ(AddMonth(2008y / 1 / 31), 2008y / 2 / 29);
}

TEST(AddMonth, FailsPastTheLastDate)
{
    pendingError = 0;
    Date date = 9999y / 12 / 1;
    Step(date, [&] { return AddMonth(date); });
    EXPECT_NE(pendingError, 0);
    EXPECT_EQ(date, 9999y / 12 / 1);
}

TEST(MonthOf, GivesTheMonthNumber)
{
    EXPECT_EQ(MonthOf(2007y / 6 / 28), 6);
    EXPECT_EQ(MonthOf(2007y / 12 / 1), 12);
}

TEST(DateText, WritesTheLocalesShortFormWithAFullYear)
{
    const QDate date(2007, 1, 28);
    const std::pair<const char*, const char*> cases[] = {
        {"ja_JP", "2007/01/28"},
        {"C", "2007/01/28"},
        {"en_US", "1/28/2007"},
        {"de_DE", "28.01.2007"},
    };
    for (const auto& [name, text] : cases) {
        const QLocale locale(QString::fromLatin1(name));
        EXPECT_EQ(locale.toString(date, ShortDatePattern(locale)), QString::fromLatin1(text)) << name;
    }
    // The test programs pin the Japanese short form (testlocale.h).
    EXPECT_EQ(DateText(2007y / 1 / 28), QStringLiteral("2007/01/28"));
    EXPECT_EQ(DateText(100y / 2 / 3), QStringLiteral("0100/02/03"));
}

// In every locale Qt knows, a date is what hensai.csv can hold as the view
// shows it: no comma or tab, ASCII digits (also where the locale's own lie
// outside the Basic Multilingual Plane, as Chakma's and Adlam's do), and
// nothing code page 932 lacks.
TEST(DateText, InEveryLocaleIsWhatTheFileCanHold)
{
    for (const QLocale& locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        const std::string name = locale.name().toStdString();
        const QString pattern = ShortDatePattern(locale);
        EXPECT_FALSE(pattern.contains(u',') || pattern.contains(u'\t')) << name;
        EXPECT_TRUE(pattern.contains(QStringLiteral("yyyy"))) << name;
        QString text;
        DateFormatter(locale).Append(text, 2007y / 12 / 28);
        EXPECT_TRUE(text.contains(u"2007"_s) && text.contains(u"12"_s) && text.contains(u"28"_s))
            << name << ": " << text.toStdString();
        const std::optional<QByteArray> bytes = ToCp932(text);
        EXPECT_TRUE(bytes && !bytes->contains('?')) << name << ": " << text.toStdString();
    }
}

#ifdef SCHEDULE_PROBE // a process of its own for each locale: POSIX only
// A schedule made under a locale shows the same date text in the view and in
// hensai.csv: the locale's own form where code page 932 holds it as it is,
// yyyy/MM/dd with ASCII digits where the locale writes other digits or
// bidirectional marks.
TEST(DateText, TheViewAndTheFileShowTheSameDate)
{
    const std::pair<QStringList, QString> cases[] = {
        {{u"LC_ALL=ja_JP.UTF-8"_s}, u"2007/01/28"_s},
        {{u"LC_ALL=C"_s}, u"2007/01/28"_s},
        {{u"LC_ALL=en_US.UTF-8"_s}, u"1/28/2007"_s},
        {{u"LC_ALL=de_DE.UTF-8"_s}, u"28.01.2007"_s},
        {{u"LC_ALL=th_TH.UTF-8"_s}, u"28/1/2007"_s},
        {{u"LC_ALL=fa_IR.UTF-8"_s}, u"2007/01/28"_s},
        {{u"LC_ALL=ar_EG.UTF-8"_s}, u"2007/01/28"_s},
        {{u"LANG=en_US.UTF-8"_s, u"LC_TIME=ar_EG.UTF-8"_s}, u"2007/01/28"_s},
        {{u"LANG=C.UTF-8"_s, u"LC_TIME=fa_IR.UTF-8"_s}, u"2007/1/28"_s}, // its pattern, C digits
        {{u"LANG=C.UTF-8"_s, u"LC_TIME=de_DE.UTF-8"_s}, u"28.01.2007"_s},
    };
    for (const auto& [environment, date] : cases) {
        SCOPED_TRACE(environment.join(u' ').toStdString());
        QTemporaryDir directory;
        QProcess probe;
        probe.setEnvironment(environment);
        probe.start(QStringLiteral(SCHEDULE_PROBE), {directory.path()});
        EXPECT_TRUE(probe.waitForFinished());
        EXPECT_EQ(probe.exitCode(), 0);

        const QStringList view = QString::fromUtf8(probe.readAllStandardOutput()).split(u"\r\n"_s);
        EXPECT_EQ(view.size(), 4); // two header lines, one row, and the end
        EXPECT_EQ(view.value(2), date + u"\t100\t\t100\t\t0\t0"_s);
        QFile file(QDir(directory.path()).filePath(ScheduleFileName));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        EXPECT_EQ(lines.size(), 5);
        EXPECT_EQ(lines.value(2), ToCp932(date).value() + ",100,100,0,0\r");
    }
}

#endif

} // namespace
