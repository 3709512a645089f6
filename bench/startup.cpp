#include "form1.h"

#include <QApplication>
#include <QTimer>

// Starts like numorika, then quits as soon as the first frame has painted.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Form1 form;
    form.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
