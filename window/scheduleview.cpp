#include "scheduleview.h"

#include "fonts.h"

ScheduleView::ScheduleView(QWidget* parent) : QPlainTextEdit(parent)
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
    setTabStopDistance(logicalDpiX() / 2.0); // 720 twips: half an inch
}
