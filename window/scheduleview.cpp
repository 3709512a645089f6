#include "scheduleview.h"

#include <QFont>

namespace {

QFont ScheduleFont()
{
    QFont font;
    // The designed font first, then the metric-compatible free one, then any
    // Japanese gothic the system has.
    font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                      QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                      QStringLiteral("Noto Sans CJK JP"), QStringLiteral("sans-serif")});
    font.setPointSize(9);
    return font;
}

} // namespace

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
