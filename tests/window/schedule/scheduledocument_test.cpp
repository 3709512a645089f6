// The printed 返済予定表 read back from its PDF as a person reads the pages:
// the title and the terms on page 1, every row once and in order with its
// number and exactly the view's amounts, grouped and right-aligned, the
// headings on every page, the totals after the last row, the pages
// numbered, and nothing of the view's messages.
#include "completedschedule.h"
#include "fieldnames.h"
#include "loan.h"
#include "memoryfieldstore.h"
#include "messages.h"
#include "paper.h"
#include "pdftext.h"
#include "prepayment.h"
#include "qstringprinter.h"
#include "schedulecommand.h"
#include "scheduledocument.h"
#include "schedulepdf.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QPrinter>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

namespace {

using namespace Field;
using namespace Qt::StringLiterals;

const QStringList Headings = {u"回数"_s, u"返済年月日"_s, u"返済金額"_s, u"元金"_s, u"利息"_s, u"残高"_s};
const QDate MadeOn(2026, 12, 25);

// Digits grouped in threes from the right, as a second, plain hand would.
QString GroupedByHand(QString digits)
{
    for (qsizetype at = digits.size() - 3; at > (digits.startsWith(u'-') ? 1 : 0); at -= 3)
        digits.insert(at, u',');
    return digits;
}

// The view's rows, straight from its text, and their sums.
struct ViewRows {
    QList<QStringList> printed; // as each should be printed: 回数, date, four amounts
    qint64 payment = 0, principal = 0, interest = 0;
};

ViewRows ReadViewRows(const QString& scheduleText)
{
    ViewRows rows;
    const QStringList lines = scheduleText.split(Message::CrLf, Qt::SkipEmptyParts);
    for (const QString& line : lines.mid(2)) {
        const QStringList pieces = line.split(u'\t', Qt::SkipEmptyParts);
        QStringList printed = {QString::number(rows.printed.size() + 1), pieces[0]};
        for (const QString& amount : pieces.mid(1))
            printed.append(GroupedByHand(amount));
        rows.printed.append(printed);
        rows.payment += pieces[1].toLongLong();
        rows.principal += pieces[2].toLongLong();
        rows.interest += pieces[3].toLongLong();
    }
    return rows;
}

bool IsRow(const QStringList& words)
{
    bool number = false;
    if (words.size() == 6)
        words[0].toInt(&number);
    return number;
}

// The foot of a page: the title, then "n / N" however pdftotext spaces it.
QString Foot(const QStringList& words)
{
    return words.mid(1).join(QString()) + u" "_s + words[0];
}

// The word after `label` on page 1, where the terms are.
QString ValueOf(const QList<QStringList>& page, const QString& label)
{
    for (const QStringList& line : page) {
        const qsizetype at = line.indexOf(label);
        if (at >= 0 && at + 1 < line.size())
            return line[at + 1];
    }
    return u"(no "_s + label + u")"_s;
}

struct Printed {
    QString schedule; // the view's schedule text
    CompletedSchedule completed;
};

Printed Make(const Loan& loan)
{
    const MadeSchedule made = ScheduleFor(loan);
    return {made.text.text(), made.completed};
}

using Writer = std::function<int(const QString& pdf, const CompletedSchedule&)>;

int ThroughThePrinter(const QString& pdf, const CompletedSchedule& schedule)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    UseDocumentPage(printer);
    return PrintScheduleDocument(printer, schedule, MadeOn);
}

int AsAPdfFile(const QString& pdf, const CompletedSchedule& schedule)
{
    return SaveSchedulePdf(pdf, schedule, MadeOn) ? -1 : 0; // the page count is the PDF's to tell
}

class PrintedDocument : public ::testing::Test {
protected:
    QTemporaryDir directory;
    const QString pdf = directory.filePath(u"返済予定表.pdf"_s);
};

TEST_F(PrintedDocument, HoldsEveryRowOnceUnderItsHeadingsWithTheTotalsLast)
{
    const std::tuple<const char*, Loan, Writer> cases[] = {
        {"the designed loan, printed", DesignedLoan, ThroughThePrinter},
        {"the designed loan, as PDF", DesignedLoan, AsAPdfFile},
        {"1000 rows, printed", ThousandRowLoan, ThroughThePrinter},
        {"1000 rows, as PDF", ThousandRowLoan, AsAPdfFile},
    };
    for (const auto& [name, loan, write] : cases) {
        SCOPED_TRACE(name);
        const Printed printed = Make(loan);
        const ViewRows expected = ReadViewRows(printed.schedule);
        const int pageCount = write(pdf, printed.completed);
        ASSERT_NE(pageCount, 0);
        const QList<QList<QStringList>> pages = ReadPages(pdf);
        if (pageCount > 0) {
            EXPECT_EQ(pages.size(), pageCount);
        }

        QList<QStringList> rows;
        QList<qsizetype> rowsPerPage;
        QStringList totals;
        for (qsizetype number = 0; number < pages.size(); ++number) {
            SCOPED_TRACE(number + 1);
            const QList<QStringList>& page = pages[number];
            EXPECT_TRUE(page.contains(Headings));
            EXPECT_EQ(Foot(page.last()), u"%1/%2 返済予定表"_s.arg(number + 1).arg(pages.size()));
            qsizetype count = 0;
            for (const QStringList& line : page) {
                if (IsRow(line)) {
                    rows.append(line);
                    ++count;
                } else if (line.first() == u"合計"_s) {
                    EXPECT_EQ(number + 1, pages.size()) << "totals before the last page";
                    totals = line;
                }
            }
            rowsPerPage.append(count);
        }
        EXPECT_EQ(rows, expected.printed);
        EXPECT_EQ(totals,
                  (QStringList{u"合計"_s, GroupedByHand(QString::number(expected.payment)),
                               GroupedByHand(QString::number(expected.principal)),
                               GroupedByHand(QString::number(expected.interest))}));
        // The fewest pages: every page between the first and the last is
        // full, and the last holds no more than they do, with the totals.
        for (qsizetype number = 1; number + 1 < rowsPerPage.size(); ++number)
            EXPECT_EQ(rowsPerPage[number], rowsPerPage[1]) << "page " << number + 1;
        if (rowsPerPage.size() > 2) {
            EXPECT_LT(rowsPerPage.last(), rowsPerPage[1]);
        }
        EXPECT_EQ(pages.size() > 1, expected.printed.size() > rowsPerPage.first());
        const QString all = PdfToText({u"-layout"_s}, pdf);
        EXPECT_FALSE(all.contains(u"hensai.csv"_s)) << "a message line on paper";
        EXPECT_FALSE(all.contains(Message::ErrorMark));
    }
}

TEST_F(PrintedDocument, FirstPageGivesTheTitleDateAndTerms)
{
    const Printed printed = Make(DesignedLoan);
    ASSERT_TRUE(SaveSchedulePdf(pdf, printed.completed, MadeOn));
    const QList<QStringList> page = ReadPages(pdf).value(0);
    ASSERT_FALSE(page.isEmpty());
    EXPECT_EQ(page[0], QStringList{u"返済予定表"_s});
    const ViewRows rows = ReadViewRows(printed.schedule);
    MemoryFieldStore form = FormWith(DesignedLoan);
    MakeSchedule(form);
    const auto yen = [&form](const QString& field) { return GroupedByHand(form.text(field)) + u"円"_s; };
    const std::pair<QString, QString> terms[] = {
        {u"作成日"_s, u"2026年12月25日"_s},
        {u"借入金額"_s, u"13,700,000円"_s},
        {u"うちボーナス返済分"_s, u"200,000円"_s},
        {u"年利"_s, u"1.75％"_s},
        {u"返済期間"_s, u"35年0ヶ月"_s},
        {u"返済回数"_s, u"%1回"_s.arg(rows.printed.size())},
        {u"初回返済日"_s, u"2007年1月28日"_s},
        {u"毎月の返済額"_s, yen(Text2)},
        {u"ボーナス時の返済額"_s, yen(Text4)},
        {u"ボーナス返済月"_s, u"6月・12月"_s},
        {u"年間返済額"_s, yen(Text6_1)},
        {u"総返済額"_s, GroupedByHand(QString::number(rows.payment)) + u"円"_s}, // what 合計 adds up
        {u"利息の合計"_s, GroupedByHand(QString::number(rows.interest)) + u"円"_s},
    };
    for (const auto& [label, value] : terms)
        EXPECT_EQ(ValueOf(page, label), value) << label.toStdString();
    EXPECT_EQ(yen(Text2), u"43,007円"_s); // the designed loan's instalment, as a person checks it
    EXPECT_TRUE(page.contains(Words(u"網掛けの行は、ボーナス時の返済を含む回です。"_s)));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("/FontFile2")) << "the gothic is not embedded";
}

// What page 1 says beyond the terms, as the schedule is: no bonus, no word
// of bonus shading; a schedule cut short, how far it went and what is owed;
// a short term's totals in whole yen.
TEST_F(PrintedDocument, FirstPageSaysWhatTheScheduleIs)
{
    struct Case {
        const char* name;
        Loan loan;
        QString bonusMonths;
        bool shadingNote;
        bool cutShort;
    };
    const Case cases[] = {
        {"no bonus", {u"1.75"_s, u"35"_s, u"0"_s, u"13700000"_s, u"0"_s}, u"なし"_s, false, false},
        {"1000 rows", ThousandRowLoan, u"6月・12月"_s, true, true},
        {"5 months", {u"1.75"_s, u"0"_s, u"5"_s, u"1000000"_s, u"100000"_s}, u"6月・12月"_s, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Printed printed = Make(c.loan);
        ASSERT_TRUE(SaveSchedulePdf(pdf, printed.completed, MadeOn));
        const QList<QStringList> page = ReadPages(pdf).value(0);
        const ViewRows rows = ReadViewRows(printed.schedule);
        EXPECT_EQ(ValueOf(page, u"ボーナス返済月"_s), c.bonusMonths);
        EXPECT_EQ(ValueOf(page, u"総返済額"_s), GroupedByHand(QString::number(rows.payment)) + u"円"_s);
        EXPECT_EQ(page.contains(Words(u"網掛けの行は、ボーナス時の返済を含む回です。"_s)), c.shadingNote);
        const QString cutShort = u"返済予定表は上限の1,000回で終わり、%1円 が返済されずに残ります。"_s.arg(
            rows.printed.isEmpty() ? QString() : rows.printed.last().last());
        EXPECT_EQ(page.contains(Words(cutShort)), c.cutShort);
    }
}

// A 返済額軽減型 repayment on paper: the terms give the old and the new
// instalments and from which payment, 総返済額 and 利息の合計 are the revised
// rows' own, and the last page's 合計 says the same.
TEST_F(PrintedDocument, ARepaymentThatLowersTheInstalmentsAgreesOnEveryPage)
{
    const CompletedSchedule original = Make(DesignedLoan).completed;
    const Prepayment prepayment =
        std::get<Prepayment>(Prepay(original, {60, u"1000000"_s, RepaymentKind::LowerInstalments}));
    ASSERT_TRUE(prepayment.newInstalments);
    ASSERT_TRUE(SaveSchedulePdf(pdf, prepayment.revised, MadeOn));
    const QList<QList<QStringList>> pages = ReadPages(pdf);
    ASSERT_GT(pages.size(), 1);
    const QList<QStringList>& first = pages.first();
    qint64 payment = 0, interest = 0;
    for (const ScheduleRow& row : prepayment.revised.rows) {
        payment += qint64(row.payment.value());
        interest += qint64(row.interest.value());
    }
    const QString total = GroupedByHand(QString::number(payment));
    const QString interestTotal = GroupedByHand(QString::number(interest));
    EXPECT_EQ(ValueOf(first, u"総返済額"_s), total + u"円"_s);
    EXPECT_EQ(ValueOf(first, u"利息の合計"_s), interestTotal + u"円"_s);
    const QString newMonthly = GroupedByHand(QString::number(qint64(prepayment.newInstalments->monthly.value())));
    const QString newBonus = GroupedByHand(QString::number(qint64(prepayment.newInstalments->bonus.value())));
    const auto line = [&first](const QString& label) {
        for (const QStringList& words : first) {
            if (words.contains(label))
                return words.join(u' ');
        }
        return QString();
    };
    EXPECT_TRUE(line(u"毎月の返済額"_s).contains(u"43,007円 → %1円"_s.arg(newMonthly)))
        << line(u"毎月の返済額"_s).toStdString();
    EXPECT_TRUE(line(u"ボーナス時の返済額"_s).contains(u"3,833円 → %1円"_s.arg(newBonus)));
    EXPECT_TRUE(
        first.contains(Words(u"第61回から、毎月の返済額 %1円、ボーナス時の返済額 %2円"_s.arg(newMonthly, newBonus))));
    bool totalsFound = false;
    for (const QStringList& words : pages.last())
        totalsFound =
            totalsFound || (words.value(0) == u"合計"_s && words.value(1) == total && words.value(3) == interestTotal);
    EXPECT_TRUE(totalsFound) << "合計 on the last page";
}

// On a page full of rows every amount's right edge stands within a point of
// its column's, and so does its heading's.
TEST_F(PrintedDocument, AmountsAreRightAlignedInTheirColumns)
{
    ASSERT_TRUE(SaveSchedulePdf(pdf, Make(ThousandRowLoan).completed, MadeOn));
    QMap<qint64, QList<PlacedWord>> lines; // by the line's top, in tenths of a point
    for (const PlacedWord& word : PlacedWords(pdf, 2))
        lines[qRound64(word.top * 10)].append(word);
    QList<QList<double>> rights(Headings.size());
    int rows = 0;
    for (QList<PlacedWord> line : lines) {
        std::sort(line.begin(), line.end(), [](const auto& a, const auto& b) { return a.left < b.left; });
        QStringList words;
        for (const PlacedWord& word : line)
            words.append(word.text);
        if (!IsRow(words) && words != Headings)
            continue;
        rows += IsRow(words);
        for (qsizetype column = 0; column < line.size(); ++column)
            rights[column].append(line[column].right);
        // Apart, each in its column, across the width between the margins.
        for (qsizetype column = 1; column < line.size(); ++column)
            EXPECT_GT(line[column].left - line[column - 1].right, 2.0) << words.join(u' ').toStdString();
        EXPECT_GT(line.last().right - line.first().left, 400) << words.join(u' ').toStdString();
    }
    EXPECT_GT(rows, 40);
    for (const qsizetype column : {0, 2, 3, 4, 5}) {
        const auto [low, high] = std::minmax_element(rights[column].begin(), rights[column].end());
        EXPECT_LE(*high - *low, 1.0) << Headings[column].toStdString();
    }
}

} // namespace
