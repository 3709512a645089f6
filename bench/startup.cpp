#include "application.h"
#include "form1.h"
#include "quitafterfirstpaint.h"

#include <QApplication>

// Starts like numorika, then exits after the first frame.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    PrepareApplication(app);
    Form1 form;
    QuitAfterFirstPaint quitter;
    form.installEventFilter(&quitter);
    form.show();
    return app.exec();
}
