#include "application.h"
#include "form1.h"
#include "loan.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

// numorika's window with the loan of a thousand-row schedule typed in, for
// numorika-xprobe to press 返済票表示→ from outside. Once shown, it prints
// the button's centre on the screen.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    PrepareApplication(app);
    Form1 form;
    TypeLoan(form, ThousandRowLoan);
    form.move(0, 0);
    form.show();
    QTimer::singleShot(200, &form, [&form] {
        const auto* button = form.findChild<QPushButton*>(QStringLiteral("Command2"));
        const QPoint centre = button->mapToGlobal(button->rect().center());
        std::printf("%d %d\n", centre.x(), centre.y());
        std::fflush(stdout);
    });
    return app.exec();
}
