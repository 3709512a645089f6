#include "application.h"
#include "form1.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace {

// Quits once the window has painted for the first time.
class QuitAfterFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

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
