#include "quitafterfirstpaint.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

// The floor numorika's start is held against: a window of the same size with
// one Japanese label and nothing else, which exits after its first frame.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("ヌモリカ"));
    window.resize(872, 392);
    QLabel label(QStringLiteral("返済票"), &window);
    label.move(40, 72);
    QuitAfterFirstPaint quitter;
    window.installEventFilter(&quitter);
    window.show();
    return app.exec();
}
