#pragma once

#include "guide.h"
#include "toolwindow.h"

class QTextBrowser;
class QTreeWidget;

// 使い方: the guide in Qt's own text browser, its headings listed beside it
// to jump to. Links between the guide's chapters stay inside it; a link to a
// web page opens in the browser.
class HelpWindow : public ToolWindow {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* owner = nullptr);

    // Shows the guide with the heading at the top; the top of the guide for
    // a heading it does not have.
    void ShowHeading(const QString& heading);

    const QList<GuideHeading>& headings() const { return headings_; }

private:
    void FillContents();
    void FollowLink(const QUrl& link);
    void ShowAnchor(const QString& anchor);
    void MarkInContents(int heading);

    QTreeWidget* contents_;
    QTextBrowser* guide_;
    QList<GuideHeading> headings_;
};
