#include "application.h"
#include "bareview.h"
#include "form1.h"
#include "loan.h"
#include "mainwindow.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

std::unique_ptr<QWidget> BareWindow()
{
    return std::unique_ptr<QWidget>(MakeBareView(true).window);
}

// numorika's window, menu bar and all, with the loan of a thousand-row
// schedule typed in.
std::unique_ptr<QWidget> NumorikaWindow()
{
    auto window = std::make_unique<MainWindow>(Form1::DefaultScheduleFolders());
    TypeLoan(window->form(), ThousandRowLoan);
    return window;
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
