/*
 * A read-only text view that keeps the text it was given apart from the document it displays, and
 * sets its tab stops from the DPI of its screen.
 */
#include "scheduleview.h"

#include "fonts.h"
#include "scheduleactions.h"

#include <QContextMenuEvent>
#include <QMenu>

#include <memory>

ScheduleView::ScheduleView(QWidget* parent) : QPlainTextEdit(parent), actions_(new ScheduleActions(this))
{
    setFont(ScheduleFont());
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    UpdateTabStops();
}

QString ScheduleView::text() const
{
    return text_;
}

void ScheduleView::setText(const QString& text)
{
    // Kept before the line ends change, since the document could not give the CR LF back.
    text_ = text;
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(shown);
}

void ScheduleView::showEvent(QShowEvent* event)
{
    UpdateTabStops(); // the screen, and so its DPI, is known only now
    QPlainTextEdit::showEvent(event);
}

void ScheduleView::UpdateTabStops()
{
    // At 96 DPI a stop comes every 48 pixels.
    setTabStopDistance(logicalDpiX() / 2.0); // 720 twips: half an inch
}

QMenu* ScheduleView::CreateContextMenu()
{
    QMenu* menu = createStandardContextMenu();
    menu->addSeparator();
    menu->addActions(actions_->actions());
    return menu;
}

void ScheduleView::contextMenuEvent(QContextMenuEvent* event)
{
    // The new menu belongs to this call; exec returns once it closes, and only then is it deleted.
    const std::unique_ptr<QMenu> menu(CreateContextMenu());
    menu->exec(event->globalPos());
}
