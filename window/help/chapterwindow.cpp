#include "chapterwindow.h"

#include "guide.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

ChapterWindow::ChapterWindow(const QString& name, const QString& title, const QString& chapter,
                             const QString& helpHeading, QWidget* owner)
    : ToolWindow(name, title, owner)
{
    auto* layout = new QVBoxLayout(this);
    auto* text = new QTextBrowser;
    text->setObjectName(QStringLiteral("text"));
    text->setMarkdown(ChapterMarkdown(chapter));
    SetHelpHeading(helpHeading);
    layout->addWidget(text);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CreateCloseButton());
    layout->addLayout(buttons);
    resize(640, 600);
}
