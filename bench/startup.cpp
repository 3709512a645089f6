#include "application.h"
#include "form1.h"
#include "mainwindow.h"
#include "quitafterfirstpaint.h"

#include <QApplication>

// Starts like numorika, then exits after the first frame.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    PrepareApplication(app);
    MainWindow window(Form1::DefaultScheduleFolders());
    QuitAfterFirstPaint quitter;
    window.installEventFilter(&quitter);
    window.show();
    return app.exec();
}
