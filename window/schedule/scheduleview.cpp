/*
 * Shows the schedule as read-only text and links lines on the screen to payments. A right click
 * goes from contextMenuEvent through RowAt, which turns the position into a payment number, to
 * CreateContextMenu, which offers a prepayment there.
 */
#include "scheduleview.h"

#include "fonts.h"
#include "scheduleactions.h"
#include "scheduletext.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>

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
    // The untouched text is kept for text() and RowAt, while the editor gets plain line feeds.
    // Lines must be separated by CR LF for the editor's block numbers to match RowAt's split.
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
    // At 96 DPI this is 48 pixels.
    setTabStopDistance(logicalDpiX() / 2.0); // 720 twips: half an inch
}

QMenu* ScheduleView::CreateContextMenu(int row)
{
    QMenu* menu = createStandardContextMenu();
    menu->addSeparator();
    menu->addActions(actions_->all());
    const QAction* prepay = actions_->prepay;
    const std::optional<CompletedSchedule>& schedule = actions_->schedule();
    // The last payment gets no entry: of 420 rows, 1 to 419 are offered.
    if (prepay->isVisible() && prepay->isEnabled() && schedule && row >= 1 && row < schedule->rows.size()) {
        QAction* here = menu->addAction(QStringLiteral("この回で繰上返済…"), actions_,
                                        [this, row] { emit actions_->prepaymentRequested(row); });
        here->setObjectName(QStringLiteral("prepayHere"));
    }
    return menu;
}

void ScheduleView::ShowLine(int line)
{
    QTextCursor cursor(document()->findBlockByNumber(line));
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    // The cursor must be set first, because centerCursor scrolls to the widget's own cursor.
    setTextCursor(cursor);
    centerCursor();
}

int ScheduleView::RowAt(const QPoint& position) const
{
    const int line = cursorForPosition(position).blockNumber();
    const QStringList lines = text_.split(QStringLiteral("\r\n"));
    for (int i = 0; i < line && i < lines.size(); ++i) {
        if (lines[i] == HeadingRule)
            return line - i;
    }
    return 0;
}

void ScheduleView::contextMenuEvent(QContextMenuEvent* event)
{
    // The event comes from the viewport, in its coordinates.
    const std::unique_ptr<QMenu> menu(CreateContextMenu(RowAt(event->pos())));
    menu->exec(event->globalPos());
}
