#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

class QTextDocument;

// 使い方: the guide, written as Markdown in docs/ja/ and carried inside the
// program, one file a chapter, shown as one document.

// The chapters in their order, as the guide's links name them: "guide.md".
QStringList GuideChapters();

// A chapter's Markdown, from the program's resources.
QString ChapterMarkdown(const QString& chapter);

// The whole guide, the chapters one after another.
QString GuideMarkdown();

// The anchor a heading gets, as GitHub gives it, so that a link works on
// GitHub and in the program alike: lower case, spaces as hyphens, marks
// other than hyphens and underscores left out. "## 年収から" is "年収から".
QString HeadingAnchor(const QString& heading);

struct GuideHeading {
    int level;
    QString text;
    QString anchor;
};

// Gives each heading of the document its anchor; its headings, in order.
QList<GuideHeading> AnchorHeadings(QTextDocument& document);

// Where a link of the guide leads inside it: "#年収から", "borrowing.md" (the
// chapter's first heading) and "borrowing.md#年収から" to that anchor; none
// for a link that leads outside.
std::optional<QString> LinkAnchor(const QUrl& link);
