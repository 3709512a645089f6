#include "mainwindow.h"

#include "borrowingwindow.h"
#include "controltable.h"
#include "fonts.h"
#include "form1.h"
#include "publisherurl.h"
#include "scheduleactions.h"

#include <QAction>
#include <QMenuBar>
#include <QMessageBox>

namespace {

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
    AddToolsMenu();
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
    menu->addAction(actions.action(QStringLiteral("openFile")));
    menu->addAction(actions.action(QStringLiteral("openFolder")));
    menu->addSeparator();
    menu->addAction(actions.action(QStringLiteral("print")));
    menu->addAction(actions.action(QStringLiteral("savePdf")));
    menu->addSeparator();
    QAction* quit = menu->addAction(QStringLiteral("終了(&X)"), this, &QWidget::close);
    quit->setObjectName(QStringLiteral("quit"));
    quit->setShortcut(QKeySequence::Quit); // Ctrl+Q where the platform has it; Alt+F4 stays the window's
}

void MainWindow::AddViewMenu()
{
    QMenu* menu = menuBar()->addMenu(QStringLiteral("表示(&V)"));
    menu->setObjectName(QStringLiteral("viewMenu"));
    menu->addAction(form_->scheduleActions().action(QStringLiteral("chart")));
}

void MainWindow::AddToolsMenu()
{
    QMenu* menu = menuBar()->addMenu(QStringLiteral("ツール(&T)"));
    menu->setObjectName(QStringLiteral("toolsMenu"));
    menu->addAction(QStringLiteral("借入可能額…"), this, &MainWindow::ShowBorrowing)
        ->setObjectName(QStringLiteral("borrow"));
    menu->addAction(form_->scheduleActions().action(QStringLiteral("prepay")));
}

void MainWindow::ShowBorrowing()
{
    if (!borrowing_)
        borrowing_ = new BorrowingWindow(*form_, this);
    else
        borrowing_->Prefill();
    borrowing_->show();
    borrowing_->raise();
    borrowing_->activateWindow();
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
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("ヌモリカについて"), AboutText(), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("aboutBox"));
    box.setIconPixmap(windowIcon().pixmap(64));
    box.setTextInteractionFlags(Qt::TextBrowserInteraction); // the address can be clicked
    box.setTextFormat(Qt::RichText);
    UseWindowFont(box);
    box.exec();
}
