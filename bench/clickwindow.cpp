#include "application.h"
#include "fonts.h"
#include "form1.h"
#include "loan.h"
#include "memoryfieldstore.h"
#include "schedule.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// The toolkit's floor: a window of numorika's size whose one button gives a
// bare view of the same size and font the same 1000-line text.
std::unique_ptr<QWidget> BareWindow()
{
    MemoryFieldStore made = FormWith(ThousandRowLoan);
    QString text = MakeSchedule(made).value().text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    auto window = std::make_unique<QWidget>();
    window->resize(872, 392);
    auto* view = new QPlainTextEdit(window.get());
    view->setGeometry(344, 24, 505, 337);
    view->setFont(ScheduleFont());
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    view->setReadOnly(true);
    view->setTabStopDistance(view->logicalDpiX() / 2.0);
    auto* button = new QPushButton(QStringLiteral("返済票表示→"), window.get());
    button->setObjectName(QStringLiteral("Command2"));
    button->setGeometry(248, 168, 89, 17);
    QObject::connect(button, &QPushButton::clicked, view, [view, text] {
        view->setPlainText(text);
        QCoreApplication::sendPostedEvents(); // drawn at once, as numorika draws it
    });
    return window;
}

// numorika's window with the loan of a thousand-row schedule typed in.
std::unique_ptr<QWidget> NumorikaWindow()
{
    auto form = std::make_unique<Form1>();
    TypeLoan(*form, ThousandRowLoan);
    return form;
}

} // namespace

// numorika's window, or with --bare the toolkit's floor, for numorika-xprobe
// to press 返済票表示→ from outside. Once shown, it prints the button's centre
// on the screen.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    PrepareApplication(app);
    const bool bare = argc > 1 && std::strcmp(argv[1], "--bare") == 0;
    const std::unique_ptr<QWidget> window = bare ? BareWindow() : NumorikaWindow();
    window->move(0, 0);
    window->show();
    QTimer::singleShot(200, window.get(), [&window] {
        const auto* button = window->findChild<QPushButton*>(QStringLiteral("Command2"));
        const QPoint centre = button->mapToGlobal(button->rect().center());
        std::printf("%d %d\n", centre.x(), centre.y());
        std::fflush(stdout);
    });
    return app.exec();
}
