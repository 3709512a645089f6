/*
 * Shows the guide in a text browser beside a tree of its headings and keeps the two in step. A
 * choice in the tree, a link within the guide and a call of ShowHeading all end in ShowAnchor,
 * which marks the section in the tree and scrolls the text. The constructor's order matters: the
 * Markdown is loaded first, AnchorHeadings then names its headings, and FillContents builds the
 * tree from the list that gives.
 */
#include "helpwindow.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int AnchorRole = Qt::UserRole;

} // namespace

HelpWindow::HelpWindow(QWidget* owner)
    : ToolWindow(QStringLiteral("help"), QStringLiteral("使い方"), owner), contents_(new QTreeWidget),
      guide_(new QTextBrowser)
{
    guide_->setObjectName(QStringLiteral("guide"));
    guide_->setAccessibleName(QStringLiteral("使い方"));
    // The browser then only reports a click, and FollowLink decides; otherwise it would try to
    // load the link as a new document in place of the guide.
    guide_->setOpenLinks(false);
    guide_->document()->setMarkdown(GuideMarkdown(), QTextDocument::MarkdownDialectGitHub);
    headings_ = AnchorHeadings(*guide_->document());
    connect(guide_, &QTextBrowser::anchorClicked, this, &HelpWindow::FollowLink);

    contents_->setObjectName(QStringLiteral("contents"));
    contents_->setAccessibleName(QStringLiteral("目次"));
    contents_->setHeaderHidden(true);
    FillContents();
    connect(contents_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // The item is null when the tree is left without a current item.
        if (item)
            ShowAnchor(item->data(0, AnchorRole).toString());
    });

    auto* splitter = new QSplitter;
    splitter->addWidget(contents_);
    splitter->addWidget(guide_);
    // Only the text takes up extra width when the window grows; the contents list keeps its own.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({270, 600});
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CreateCloseButton());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);
    resize(900, 620);
}

// The chapters and their sections; the deeper headings are in the text.
void HelpWindow::FillContents()
{
    QTreeWidgetItem* chapter = nullptr;
    for (const GuideHeading& heading : headings_) {
        if (heading.level > 2)
            continue;
        // Headings of levels 1, 2, 2, 1 give two top items, the first with two children. A section
        // that comes before any chapter becomes a top item itself.
        auto* item = heading.level == 1 || !chapter ? new QTreeWidgetItem(contents_) : new QTreeWidgetItem(chapter);
        item->setText(0, heading.text);
        item->setData(0, AnchorRole, heading.anchor);
        if (heading.level == 1)
            chapter = item;
    }
    contents_->expandAll();
}

void HelpWindow::ShowHeading(const QString& heading)
{
    ShowAnchor(HeadingAnchor(heading));
}

void HelpWindow::ShowAnchor(const QString& anchor)
{
    const auto at = std::find_if(headings_.begin(), headings_.end(),
                                 [&](const GuideHeading& heading) { return heading.anchor == anchor; });
    // An anchor the guide lacks shows its top and leaves the mark in the tree where it was.
    if (at == headings_.end()) {
        guide_->verticalScrollBar()->setValue(0);
        return;
    }
    MarkInContents(int(at - headings_.begin()));
    guide_->scrollToAnchor(anchor);
    // A window shown a moment ago lays its text out once the event loop has
    // its size; the heading goes to the top of that layout too.
    QTimer::singleShot(0, guide_, [this, anchor] { guide_->scrollToAnchor(anchor); });
}

// The contents list marks the section shown (a deeper heading's section),
// so that it does not move the text when it takes the focus.
void HelpWindow::MarkInContents(int heading)
{
    // With levels 1, 2, 3, 3, the last heading (index 3) steps back to index 1, the section it
    // belongs to.
    while (heading > 0 && headings_[heading].level > 2)
        --heading;
    // Without the blocker, setCurrentItem would call ShowAnchor again through currentItemChanged,
    // and a jump to a deeper heading would end at its section's heading instead.
    const QSignalBlocker quiet(contents_);
    for (QTreeWidgetItemIterator it(contents_); *it; ++it) {
        if ((*it)->data(0, AnchorRole).toString() == headings_[heading].anchor) {
            contents_->setCurrentItem(*it);
            return;
        }
    }
}

void HelpWindow::FollowLink(const QUrl& link)
{
    // Links into the guide are tried first; of the rest, only web addresses go to the desktop's
    // browser, and a click on anything else does nothing.
    if (const std::optional<QString> anchor = LinkAnchor(link))
        ShowAnchor(*anchor);
    else if (link.scheme() == QLatin1String("https") || link.scheme() == QLatin1String("http"))
        QDesktopServices::openUrl(link);
}
