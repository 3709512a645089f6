#pragma once

#include <QPlainTextEdit>

class QMenu;
class ScheduleActions;

// The schedule view: shows messages and the tab-separated schedule in one
// Japanese gothic font with a tab stop every half inch, so that the columns
// line up. The user can select and copy but not type. Its context menu adds
// to Qt's entries what one does with a schedule (see ScheduleActions).
class ScheduleView : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit ScheduleView(QWidget* parent = nullptr);

    // Exactly the text last set, CR LF included (the document itself keeps
    // only paragraphs).
    QString text() const;
    void setText(const QString& text);

    // What one does with the schedule the view shows, for its menu and the
    // window's.
    ScheduleActions& actions() { return *actions_; }

    // Qt's edit entries, then the schedule's actions, and for a click on a
    // payment's line (`row`, from 1) "この回で繰上返済…". The caller owns
    // the menu.
    QMenu* CreateContextMenu(int row = 0);

    // Selects the line (from 0) and scrolls it into the middle of the view.
    void ShowLine(int line);

    // The payment on the view's line at `position` (from 1), 0 for any
    // other line.
    int RowAt(const QPoint& position) const;

protected:
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void UpdateTabStops();

    QString text_;
    ScheduleActions* actions_;
};
