#include "toolwindow.h"

#include "fonts.h"
#include "programname.h"
#include "wrappinglabel.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {

// A plain QWidget is announced as an unnamed filler; a tool window is a
// window, named by its title.
QAccessibleInterface* AccessibleToolWindow(const QString& className, QObject* object)
{
    if (className == QLatin1StringView("ToolWindow") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

ToolWindow::ToolWindow(const QString& name, const QString& tool, QWidget* owner) : QWidget(owner, Qt::Window)
{
    [[maybe_unused]] static const bool accessibleWindow = (QAccessible::installFactory(AccessibleToolWindow), true);
    setObjectName(name);
    setWindowTitle(ToolTitle(tool));
    UseWindowFont(*this);
    auto* help = new QAction(this);
    help->setShortcut(QKeySequence::HelpContents);
    connect(help, &QAction::triggered, this, [this] {
        if (!HelpHeading().isEmpty())
            emit helpRequested(HelpHeading());
    });
    addAction(help);
}

// Fusion and the Windows style leave a long label only a pixel or two from
// its button's frame: each button keeps a third of a character's room at
// each end. Before each showing, as labels and fonts may have changed.
void ToolWindow::showEvent(QShowEvent* event)
{
    for (QPushButton* button : findChildren<QPushButton*>()) {
        if (button->maximumWidth() < QWIDGETSIZE_MAX)
            continue; // a button of its own width, as × is
        const QFontMetrics metrics = button->fontMetrics();
        const int room = metrics.horizontalAdvance(button->text()) + metrics.horizontalAdvance(u'あ') * 2 / 3 + 4;
        if (button->minimumWidth() < room)
            button->setMinimumWidth(room);
    }
    QWidget::showEvent(event);
}

// As a dialog does: an Escape that no field took closes the window.
void ToolWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    // Enter presses the focused button, as Space does and as on the form: a
    // button outside a dialog leaves Enter to its window.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if (enter && button && button->isEnabled() && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
        && !event->isAutoRepeat()) {
        button->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ToolWindow::ShowInFront()
{
    show();
    KeepOnScreen();
    raise();
    activateWindow();
}

// Where the system put the window, or the user left it, as long as all of
// it is on the screen; else moved just far enough to be. Without a window
// manager, Wine puts a window beside its owner's middle, partly off a small
// screen.
QRect RoomOnScreen(const QScreen& screen)
{
    QRect room = screen.availableGeometry();
    // A system that reports no panel (Wine, a bare X server) may still have
    // a taskbar along the bottom: leave it its usual height.
    if (room == screen.geometry())
        room.setBottom(room.bottom() - 48);
    return room;
}

void ToolWindow::KeepOnScreen()
{
    if (!screen())
        return;
    const QRect room = RoomOnScreen(*screen());
    const QRect frame = frameGeometry();
    const int x = std::clamp(frame.x(), room.left(), std::max(room.left(), room.right() + 1 - frame.width()));
    const int y = std::clamp(frame.y(), room.top(), std::max(room.top(), room.bottom() + 1 - frame.height()));
    if (x != frame.x() || y != frame.y())
        move(pos() + QPoint(x - frame.x(), y - frame.y()));
}

void ToolWindow::ResizeWithin(const QSize& wanted)
{
    const QSize room = screen() ? RoomOnScreen(*screen()).size() - QSize(0, 32) : wanted;
    resize(wanted.boundedTo(room));
}

QPushButton* ToolWindow::CreateCloseButton()
{
    auto* button = new QPushButton(QStringLiteral("閉じる"));
    button->setObjectName(QStringLiteral("close"));
    connect(button, &QPushButton::clicked, this, &QWidget::close);
    return button;
}

QLabel* CreateNotice(const QString& name)
{
    auto* notice = new WrappingLabel;
    notice->setObjectName(name);
    notice->setTextInteractionFlags(Qt::TextSelectableByMouse);
    notice->hide();
    return notice;
}

void SetNotice(QLabel& notice, const QString& text)
{
    notice.setText(text);
    notice.setVisible(!text.isEmpty());
}
