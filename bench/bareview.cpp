/*
 * Builds a plain window from numorika's own control table, with the schedule made beforehand, so
 * that showing it costs only the view's work. The view and button are children of the window and
 * are deleted with it.
 */
#include "bareview.h"

#include "controltable.h"
#include "fieldnames.h"
#include "fonts.h"
#include "loan.h"
#include "memoryfieldstore.h"
#include "schedulecommand.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// The name must be in the table, as the entry found is dereferenced directly.
const ControlDesign& Designed(const QString& name)
{
    const QList<ControlDesign>& table = ControlTable();
    return *std::find_if(table.begin(), table.end(), [&name](const ControlDesign& d) { return d.name == name; });
}

} // namespace

BareView MakeBareView(bool withButton)
{
    MemoryFieldStore made = FormWith(ThousandRowLoan);
    QString text = MakeSchedule(made).value().text.text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));

    auto* window = new QWidget;
    window->resize(ToPixels(ClientTwips).size());
    auto* view = new QPlainTextEdit(window);
    view->setGeometry(ToPixels(Designed(Field::hensaihyo).twips));
    view->setFont(ScheduleFont());
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    view->setReadOnly(true);
    view->setTabStopDistance(view->logicalDpiX() / 2.0);
    if (withButton) {
        const ControlDesign& design = Designed(QStringLiteral("Command2"));
        auto* button = new QPushButton(design.caption, window);
        button->setObjectName(design.name);
        button->setGeometry(ToPixels(design.twips));
        // The text is captured by value because the button outlives this function.
        // sendPostedEvents delivers the pending repaint within the click, not on a later turn of
        // the event loop.
        QObject::connect(button, &QPushButton::clicked, view, [view, text] {
            view->setPlainText(text);
            QCoreApplication::sendPostedEvents();
        });
    }
    return {window, view, text};
}
