#pragma once

#include <QWidget>

struct CompletedSchedule;
class QLabel;
class QPushButton;
class QScreen;

// The form as the tool windows follow it: the schedule it shows (none after
// 計算 alone, or a 返済票表示→ that made none), the folder its files go
// to, and its 年利 as typed.
struct FormNow {
    const CompletedSchedule* schedule = nullptr;
    QString filesFolder;
    QString rate;
};

// Where a window may stand on `screen`: the part the system leaves to
// windows, less a taskbar's height at the bottom where it reports none.
QRect RoomOnScreen(const QScreen& screen);

// What the program's tool windows share: a window of the main window's own,
// titled "<tool> - ヌモリカ" and announced to a screen reader as a window
// of that title, in the program's window font. Escape and its 閉じる
// button close it; a line under its inputs says what the window has to say.
// F1 asks for 使い方 at the window's own heading.
class ToolWindow : public QWidget {
    Q_OBJECT

public:
    ToolWindow(const QString& name, const QString& tool, QWidget* owner);

    // Shows the window in front, where the user looks, all of it on the
    // screen.
    void ShowInFront();

    // The form changed: a window that shows what the form holds follows it.
    virtual void FollowForm(const FormNow& /*now*/) {}

    // The heading of 使い方 that tells of this window; none for no help.
    virtual QString HelpHeading() const { return helpHeading_; }
    void SetHelpHeading(const QString& heading) { helpHeading_ = heading; }

signals:
    // F1: 使い方 at this heading.
    void helpRequested(const QString& heading);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

    // The 閉じる button, for the window's row of buttons.
    QPushButton* CreateCloseButton();
    // Opens at `wanted`, or smaller where the screen's room, below a title
    // bar, is smaller.
    void ResizeWithin(const QSize& wanted);

private:
    void KeepOnScreen();

    QString helpHeading_;
};

// The line that says what a window has to say; hidden while it is empty.
QLabel* CreateNotice(const QString& name = QStringLiteral("notice"));

// Sets the notice's line, showing it or hiding it.
void SetNotice(QLabel& notice, const QString& text);
