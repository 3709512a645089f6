/*
 * Loads the guide's chapters from the program's resources, joins them into one Markdown text and
 * works out the anchors that its headings and links share. AnchorHeadings and LinkAnchor both
 * build anchors with HeadingAnchor, so a link to a chapter meets the name its heading was given.
 */
#include "guide.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

QStringList GuideChapters()
{
    return {QStringLiteral("guide.md"), QStringLiteral("borrowing.md"), QStringLiteral("plan-method.md"),
            QStringLiteral("messages.md")};
}

QString ChapterMarkdown(const QString& chapter)
{
    QFile file(QStringLiteral(":/docs/") + chapter);
    // A chapter that can't be opened reads as empty: it adds no text to the guide, and LinkAnchor
    // finds no heading in it.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString GuideMarkdown()
{
    QStringList chapters;
    for (const QString& chapter : GuideChapters())
        chapters << ChapterMarkdown(chapter);
    // The blank line keeps a chapter's first heading off the last line of the chapter before, even
    // if that file has no final newline.
    return chapters.join(QStringLiteral("\n\n"));
}

QString HeadingAnchor(const QString& heading)
{
    QString anchor;
    // "Step 1: Rate" becomes "step-1-rate". Each space gives its own hyphen, so "A / B" becomes
    // "a--b".
    for (const QChar c : heading.trimmed().toLower()) {
        if (c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('-') || c == QLatin1Char('_'))
            anchor += c;
        else if (c == QLatin1Char(' '))
            anchor += QLatin1Char('-');
    }
    return anchor;
}

QList<GuideHeading> AnchorHeadings(QTextDocument& document)
{
    QList<GuideHeading> headings;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 0)
            continue;
        const GuideHeading heading{level, block.text(), HeadingAnchor(block.text())};
        // An anchor is a character format, so the whole heading is selected to carry it; merging
        // keeps the heading's size and weight.
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setAnchor(true);
        format.setAnchorNames({heading.anchor});
        cursor.mergeCharFormat(format);
        headings << heading;
    }
    return headings;
}

std::optional<QString> LinkAnchor(const QUrl& link)
{
    // A scheme or a host means a link that leads outside the guide.
    if (!link.scheme().isEmpty() || !link.host().isEmpty())
        return std::nullopt;
    if (link.path().isEmpty())
        return link.fragment();
    if (!GuideChapters().contains(link.path()))
        return std::nullopt;
    if (link.hasFragment())
        return link.fragment();
    // Multiline mode lets ^ and $ match at each line, so the first match is the chapter's first
    // heading, without its # marks.
    static const QRegularExpression firstHeading(QStringLiteral("^#+ +(.+)$"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = firstHeading.match(ChapterMarkdown(link.path()));
    return match.hasMatch() ? std::optional(HeadingAnchor(match.captured(1))) : std::nullopt;
}
