#pragma once

// A PDF read back as a person reads its pages, through poppler's pdftotext.

#include <gtest/gtest.h>

#include <QFile>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>

// A line's words, whatever blanks the layout became.
inline QStringList Words(const QString& line)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return line.split(blanks, Qt::SkipEmptyParts);
}

// What pdftotext reads out of the PDF. The Windows build's tests under Wine
// are given a Linux pdftotext that takes Windows paths; Wine starts it on
// its own, so its text is awaited as a file that appears whole.
inline QString PdfToText(QStringList arguments, const QString& pdf)
{
    const QString text = pdf + QStringLiteral(".txt");
    QFile::remove(text);
    QProcess pdftotext;
    pdftotext.start(qEnvironmentVariable("NUMORIKA_PDFTOTEXT", QStringLiteral("pdftotext")), arguments << pdf << text);
    pdftotext.waitForFinished(60000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(text); }, 60000)) << pdftotext.errorString().toStdString();
    QFile file(text);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The pages of a PDF as pdftotext lays them out, each a list of its
// non-blank lines' words.
inline QList<QList<QStringList>> ReadPages(const QString& pdf)
{
    QList<QList<QStringList>> pages;
    for (const QString& page : PdfToText({QStringLiteral("-layout")}, pdf).split(u'\f')) {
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

// A word on a page, where it stands, in points from the page's top left.
struct PlacedWord {
    QString text;
    double left;
    double right;
    double top;
    double bottom;
    double Height() const { return bottom - top; }
};

// The words of one page, from pdftotext -bbox.
inline QList<PlacedWord> PlacedWords(const QString& pdf, int page)
{
    const QString bbox = PdfToText({QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                                    QStringLiteral("-l"), QString::number(page)},
                                   pdf);
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    QList<PlacedWord> words;
    auto matches = word.globalMatch(bbox);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        words.append({match.captured(5), match.captured(1).toDouble(), match.captured(3).toDouble(),
                      match.captured(2).toDouble(), match.captured(4).toDouble()});
    }
    return words;
}
