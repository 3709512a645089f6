#include "mainwindow.h"

#include "controltable.h"
#include "form1.h"
#include "publisherurl.h"
#include "scheduleactions.h"

#include <QAction>
#include <QMenuBar>
#include <QMessageBox>

namespace {

QAction* Find(const ScheduleActions& actions, const QString& name)
{
    for (QAction* action : actions.actions()) {
        if (action->objectName() == name)
            return action;
    }
    return nullptr;
}

QString PublisherName()
{
    for (const ControlDesign& design : ControlTable()) {
        if (design.kind == ControlKind::LinkLabel)
            return design.caption;
    }
    return {};
}

} // namespace

MainWindow::MainWindow(const QStringList& scheduleFolders, QWidget* parent)
    : QMainWindow(parent), form_(new Form1(scheduleFolders, this))
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(form_->windowTitle());
    setWindowIcon(form_->windowIcon());
    setCentralWidget(form_);
    AddFileMenu();
    AddViewMenu();
    AddHelpMenu();
    // The form's client area stays as designed, whatever height the bar
    // takes once the style has laid it out; the bar adds its height.
    form_->setMinimumSize(form_->size());
    resize(form_->width(), form_->height() + menuBar()->heightForWidth(form_->width()));
}

void MainWindow::AddFileMenu()
{
    QMenu* menu = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    menu->setObjectName(QStringLiteral("fileMenu"));
    const ScheduleActions& actions = form_->scheduleActions();
    menu->addAction(Find(actions, QStringLiteral("openFile")));
    menu->addAction(Find(actions, QStringLiteral("openFolder")));
    menu->addSeparator();
    menu->addAction(Find(actions, QStringLiteral("print")));
    menu->addAction(Find(actions, QStringLiteral("savePdf")));
    menu->addSeparator();
    QAction* quit = menu->addAction(QStringLiteral("終了(&X)"), this, &QWidget::close);
    quit->setObjectName(QStringLiteral("quit"));
    quit->setShortcut(QKeySequence::Quit); // Ctrl+Q where the platform has it; Alt+F4 stays the window's
}

void MainWindow::AddViewMenu()
{
    QMenu* menu = menuBar()->addMenu(QStringLiteral("表示(&V)"));
    menu->setObjectName(QStringLiteral("viewMenu"));
    menu->addAction(Find(form_->scheduleActions(), QStringLiteral("chart")));
}

void MainWindow::AddHelpMenu()
{
    QMenu* menu = menuBar()->addMenu(QStringLiteral("ヘルプ(&H)"));
    menu->setObjectName(QStringLiteral("helpMenu"));
    menu->addAction(QStringLiteral("ヌモリカについて(&A)…"), this, &MainWindow::ShowAbout)
        ->setObjectName(QStringLiteral("about"));
}

QString MainWindow::AboutText()
{
    return QStringLiteral("<p><b>ヌモリカ</b> バージョン %1</p>"
                          "<p>ローンの返済額と返済予定表を計算します。</p>"
                          "<p>MIT ライセンス</p>"
                          "<p>%2<br><a href=\"%3\">%3</a></p>"
                          "<p>Qt %4</p>")
        .arg(ProgramVersion, PublisherName().toHtmlEscaped(), PublisherUrl.toHtmlEscaped(),
             QString::fromLatin1(qVersion()));
}

void MainWindow::ShowAbout()
{
    QMessageBox::about(this, QStringLiteral("ヌモリカについて"), AboutText());
}
