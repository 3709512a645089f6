// The schedule on paper, read back from a PDF as a person reads the pages:
// every row once and in order, the headings on every page, the pages
// numbered from 1.
#include "fieldnames.h"
#include "loan.h"
#include "memoryfieldstore.h"
#include "messages.h"
#include "qstringprinter.h"
#include "schedule.h"
#include "scheduleprinter.h"
#include "scheduleview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace Field;
using namespace Qt::StringLiterals;

// A loan whose instalment never covers the interest: all 1000 rows.
QString ThousandRowSchedule()
{
    MemoryFieldStore form = FormWith(ThousandRowLoan);
    return MakeSchedule(form).value().text();
}

// A line's words, whatever blanks the tabs became.
QStringList Words(const QString& line)
{
    static const QRegularExpression blanks(u"\\s+"_s);
    return line.split(blanks, Qt::SkipEmptyParts);
}

// What pdftotext reads out of the PDF. The Windows build's tests under Wine
// are given a Linux pdftotext that takes Windows paths; Wine starts it on
// its own, so its text is awaited as a file that appears whole.
QString PdfToText(QStringList arguments, const QString& pdf)
{
    const QString text = pdf + u".txt"_s;
    QFile::remove(text);
    QProcess pdftotext;
    pdftotext.start(qEnvironmentVariable("NUMORIKA_PDFTOTEXT", u"pdftotext"_s), arguments << pdf << text);
    pdftotext.waitForFinished(60000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(text); }, 60000)) << pdftotext.errorString().toStdString();
    QFile file(text);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Where the words of the first page start, in points from the page's left
// edge, line by line from the top, as pdftotext finds them.
QList<QList<double>> WordStartsOnTheFirstPage(const QString& pdf)
{
    const QString bbox = PdfToText({u"-bbox"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s}, pdf);
    static const QRegularExpression word(u"<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\""_s);
    QMap<qint64, QList<double>> lines; // by the line's top, in hundredths of a point
    auto matches = word.globalMatch(bbox);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        lines[qRound64(match.captured(2).toDouble() * 100)].append(match.captured(1).toDouble());
    }
    QList<QList<double>> starts;
    for (QList<double> line : lines) {
        std::sort(line.begin(), line.end());
        starts.append(line);
    }
    return starts;
}

// A PDF as pdftotext lays it out, keeping each word where it stands on the
// page.
QString PdfText(const QString& pdf)
{
    return PdfToText({u"-layout"_s}, pdf);
}

// The pages of a PDF, each a list of its non-blank lines' words.
QList<QList<QStringList>> ReadPages(const QString& pdf)
{
    QList<QList<QStringList>> pages;
    for (const QString& page : PdfText(pdf).split(u'\f')) {
        QList<QStringList> lines;
        for (const QString& line : page.split(u'\n')) {
            if (!Words(line).isEmpty())
                lines.append(Words(line));
        }
        if (!lines.isEmpty())
            pages.append(lines);
    }
    return pages;
}

class PrintedSchedule : public ::testing::Test {
protected:
    QList<QList<QStringList>> PrintToPdf(const QString& viewText)
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFileName(pdf);
        printed = PrintSchedule(printer, viewText, view.font(), view);
        return ReadPages(pdf);
    }

    ScheduleView view; // lays the text out as the screen shows it
    QTemporaryDir directory;
    const QString pdf = directory.filePath(u"schedule.pdf"_s);
    int printed = 0;
};

TEST_F(PrintedSchedule, EveryRowOnceUnderItsHeadingsOnNumberedPages)
{
    const QString schedule = ThousandRowSchedule();
    QList<QStringList> expectedRows;
    for (const QString& line : schedule.split(Message::CrLf, Qt::SkipEmptyParts))
        expectedRows.append(Words(line));
    const QList<QStringList> headings = expectedRows.mid(0, 2);
    expectedRows.remove(0, 2);
    ASSERT_EQ(expectedRows.size(), 1000);

    const QList<QList<QStringList>> pages = PrintToPdf(schedule);
    ASSERT_EQ(pages.size(), printed);
    ASSERT_GT(pages.size(), 1);
    QList<QStringList> rows;
    QList<qsizetype> rowsPerPage;
    for (qsizetype number = 0; number < pages.size(); ++number) {
        SCOPED_TRACE(number + 1);
        const QList<QStringList>& page = pages[number];
        ASSERT_GE(page.size(), 3);
        EXPECT_EQ(page.mid(0, 2), headings);
        EXPECT_EQ(page.last(), (QStringList{QString::number(number + 1), u"/"_s, QString::number(pages.size())}));
        rows += page.mid(2, page.size() - 3);
        rowsPerPage.append(page.size() - 3);
    }
    EXPECT_EQ(rows, expectedRows);
    // Full pages but the last, so the count of pages is the fewest that hold them.
    for (qsizetype number = 0; number + 1 < rowsPerPage.size(); ++number)
        EXPECT_EQ(rowsPerPage[number], rowsPerPage.first()) << "page " << number + 1;
    EXPECT_LE(rowsPerPage.last(), rowsPerPage.first());
    EXPECT_EQ(pages.size(), (1000 + rowsPerPage.first() - 1) / rowsPerPage.first());
}

// On paper as on the screen, the headings start on tab stops half an inch
// (36 points) apart, and every row's columns start where the headings do.
TEST_F(PrintedSchedule, ColumnsLineUpUnderTheirHeadings)
{
    PrintToPdf(ThousandRowSchedule());
    const QList<QList<double>> lines = WordStartsOnTheFirstPage(pdf);
    ASSERT_GT(lines.size(), 10);
    const QList<double>& headings = lines[0];
    ASSERT_EQ(headings.size(), 5);
    for (const double x : headings) {
        const double stops = (x - headings[0]) / 36;
        EXPECT_NEAR(stops, std::round(stops), 0.01) << x;
    }
    EXPECT_GT(headings[1] - headings[0], 35);
    for (qsizetype i = 2; i + 1 < lines.size(); ++i) { // the rows, before the page number
        ASSERT_EQ(lines[i].size(), headings.size()) << "line " << i;
        for (qsizetype column = 0; column < headings.size(); ++column)
            EXPECT_NEAR(lines[i][column], headings[column], 0.05) << "line " << i << ", column " << column;
    }
}

// What the view shows above the schedule goes on the first page only.
TEST_F(PrintedSchedule, TheViewsMessageLeadsTheFirstPage)
{
    const QString schedule = ThousandRowSchedule();
    const QList<QList<QStringList>> pages = PrintToPdf(Message::SavedIn(u"~/ドキュメント"_s) + schedule);
    ASSERT_GT(pages.size(), 1);
    EXPECT_EQ(pages[0][0], (QStringList{u"hensai.csv"_s, u"を"_s, u"~/ドキュメント"_s, u"に保存しました。"_s}));
    EXPECT_EQ(pages[1][0][0], u"返済年月日"_s);
}

} // namespace
