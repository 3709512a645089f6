#include "mainwindow.h"

#include "borrowingwindow.h"
#include "chartwindow.h"
#include "controltable.h"
#include "conversions.h"
#include "dates.h"
#include "fieldnames.h"
#include "fonts.h"
#include "form1.h"
#include "helpsections.h"
#include "helpwindow.h"
#include "planstart.h"
#include "planwindow.h"
#include "prepaymentwindow.h"
#include "programname.h"
#include "publisherurl.h"
#include "scheduleactions.h"
#include "yen.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>

namespace {

QString PublisherName()
{
    for (const ControlDesign& design : ControlTable()) {
        if (design.kind == ControlKind::LinkLabel)
            return design.caption;
    }
    return {};
}

// The status bar's line for a schedule: what the form has no field for.
QString SummaryOf(const CompletedSchedule& schedule)
{
    QString summary = QStringLiteral("返済回数 %1回　利息の合計 %2")
                          .arg(GroupedText(PaymentCount(schedule.rows)), Yen(schedule.totals.interest));
    if (const std::optional<Date> last = LastPaymentDate(schedule))
        summary += QStringLiteral("　最終返済日 ") + DateText(*last);
    if (schedule.cutShort)
        summary += QStringLiteral("　") + CutShortText(schedule);
    return summary;
}

} // namespace

MainWindow::MainWindow(const QStringList& scheduleFolders, QWidget* parent)
    : QMainWindow(parent), form_(new Form1(scheduleFolders, this)), summary_(new QLabel)
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(form_->windowTitle());
    setWindowIcon(form_->windowIcon());
    setCentralWidget(form_);
    AddFileMenu();
    AddViewMenu();
    AddToolsMenu();
    AddHelpMenu();
    summary_->setObjectName(QStringLiteral("summary"));
    statusBar()->addWidget(summary_, 1);
    const ScheduleActions& actions = form_->scheduleActions();
    connect(&actions, &ScheduleActions::scheduleChanged, this, &MainWindow::FollowSchedule);
    connect(&actions, &ScheduleActions::chartRequested, this, &MainWindow::ShowChart);
    connect(&actions, &ScheduleActions::prepaymentRequested, this, &MainWindow::ShowPrepayment);
    // The form's client area stays as designed, whatever height the bars
    // take once the style has laid them out; they add their heights. The
    // status bar is as tall as the menu bar, one line of the same font, so
    // that the form sits halfway down what the bars take.
    form_->setMinimumSize(form_->size());
    const int bar = menuBar()->heightForWidth(form_->width());
    statusBar()->setFixedHeight(bar);
    resize(form_->width(), form_->height() + 2 * bar);
}

// The tool window in `slot`, made the first time, its F1 answered by 使い方;
// `made` connects what else a new one needs.
template <typename Window>
Window& MainWindow::Tool(Window*& slot, const std::function<void(std::type_identity_t<Window>&)>& made)
{
    if (!slot) {
        slot = new Window(this);
        connect(slot, &ToolWindow::helpRequested, this, &MainWindow::ShowHelp);
        if (made)
            made(*slot);
    }
    return *slot;
}

void MainWindow::AddFileMenu()
{
    QMenu* menu = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    menu->setObjectName(QStringLiteral("fileMenu"));
    const ScheduleActions& actions = form_->scheduleActions();
    menu->addActions({actions.openFile, actions.openFolder});
    menu->addSeparator();
    menu->addActions({actions.print, actions.savePdf});
    menu->addSeparator();
    QAction* quit = menu->addAction(QStringLiteral("終了(&X)"), this, &QWidget::close);
    quit->setObjectName(QStringLiteral("quit"));
    quit->setShortcut(QKeySequence::Quit); // Ctrl+Q where the platform has it; Alt+F4 stays the window's
}

void MainWindow::AddViewMenu()
{
    QMenu* menu = menuBar()->addMenu(QStringLiteral("表示(&V)"));
    menu->setObjectName(QStringLiteral("viewMenu"));
    menu->addAction(form_->scheduleActions().chart);
}

void MainWindow::AddToolsMenu()
{
    QMenu* menu = menuBar()->addMenu(QStringLiteral("ツール(&T)"));
    menu->setObjectName(QStringLiteral("toolsMenu"));
    menu->addAction(QStringLiteral("借入可能額…"), this, &MainWindow::ShowBorrowing)
        ->setObjectName(QStringLiteral("borrow"));
    menu->addAction(form_->scheduleActions().prepay);
    menu->addAction(QStringLiteral("返済プラン比較…"), this, &MainWindow::ShowPlans)
        ->setObjectName(QStringLiteral("plans"));
}

void MainWindow::AddHelpMenu()
{
    QMenu* menu = menuBar()->addMenu(QStringLiteral("ヘルプ(&H)"));
    menu->setObjectName(QStringLiteral("helpMenu"));
    QAction* guide = menu->addAction(QStringLiteral("使い方(&H)…"), this, [this] { ShowHelp(HelpSection::Form); });
    guide->setObjectName(QStringLiteral("guide"));
    guide->setShortcut(QKeySequence::HelpContents);
    menu->addSeparator();
    menu->addAction(ProgramName + QStringLiteral("について(&A)…"), this, &MainWindow::ShowAbout)
        ->setObjectName(QStringLiteral("about"));
}

// The first time, the budget's rate, term and budgets are the form's rate and
// term as typed and the instalments its last 計算 gave, unless the last
// run's inputs came back; the rate paid is always the form's.
void MainWindow::ShowBorrowing()
{
    Tool(borrowing_, [this](BorrowingWindow& made) {
        connect(&made, &BorrowingWindow::applyRequested, this, &MainWindow::UseBorrowing);
        connect(&made, &BorrowingWindow::planRequested, this, &MainWindow::BorrowingAsPlanA);
    });
    const std::optional<CalculatedLoan>& last = form_->lastCalculation();
    const auto budget = [&](Number Instalments::*part) {
        return last ? ToText((last->instalments).*part) : QStringLiteral("0");
    };
    borrowing_->StartFrom({form_->text(Field::RatePercent), form_->text(Field::TermYears),
                           form_->text(Field::TermMonths), budget(&Instalments::monthly), budget(&Instalments::bonus)});
    borrowing_->SetPaidRate(form_->text(Field::RatePercent));
    borrowing_->ShowInFront();
}

// The loan, with the rate and term it was found for where its way has them,
// into the form's fields, and 計算 run there as a click runs it; the status
// bar and the window say so.
void MainWindow::UseBorrowing(const ChosenLoan& loan)
{
    if (!loan.rate.isEmpty())
        form_->setText(Field::RatePercent, loan.rate);
    if (!loan.years.isEmpty()) {
        form_->setText(Field::TermYears, loan.years);
        form_->setText(Field::TermMonths, loan.months);
    }
    form_->setText(Field::LoanAmount, QString::number(loan.loan));
    form_->setText(Field::BonusPortion, QString::number(loan.bonusPortion));
    form_->RunCalculate();
    const QString done = QStringLiteral("%1 %2（うちボーナス時 %3）を入れて計算しました。")
                             .arg(loan.what, YenText(loan.loan), YenText(loan.bonusPortion));
    summary_->setText(done);
    borrowing_->SayDone(done);
}

// The form's loan as typed.
FormLoanTexts MainWindow::FormLoan() const
{
    return {form_->text(Field::RatePercent), form_->text(Field::TermYears),    form_->text(Field::TermMonths),
            form_->text(Field::LoanAmount),  form_->text(Field::BonusPortion), form_->text(Field::Text9),
            form_->text(Field::Text10),      form_->text(Field::Text11)};
}

// The loan as plan A of 返済プラン比較, at the form's rate and term where its
// way has none; the rest of plan A stays as it was.
void MainWindow::BorrowingAsPlanA(const ChosenLoan& loan)
{
    ShowPlans();
    const PlanTexts a = WithFoundLoan(plans_->Plans()[0].value_or(PlanTexts{}),
                                      {loan.loan, loan.bonusPortion, loan.rate, loan.years, loan.months}, FormLoan());
    plans_->SetPlanA(a);
    borrowing_->SayDone(FoundLoanSentence(loan.what, a));
}

// The first time, plan A is the form's loan as typed, unless the plans of
// the last session came back.
void MainWindow::ShowPlans()
{
    Tool(plans_, [this](PlanWindow& made) { made.StartFrom(PlanOfForm(FormLoan())); }).ShowInFront();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (plans_ && !plans_->MaySetAside()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void MainWindow::ShowHelp(const QString& heading)
{
    Tool(help_).ShowInFront();
    help_->ShowHeading(heading);
}

void MainWindow::ShowChart()
{
    const std::optional<CompletedSchedule>& schedule = form_->scheduleActions().schedule();
    if (!schedule)
        return;
    Tool(chart_).setSchedule(*schedule);
    chart_->ShowInFront();
}

void MainWindow::ShowPrepayment(int row)
{
    const ScheduleActions& actions = form_->scheduleActions();
    if (!actions.schedule())
        return;
    Tool(prepayment_).setSchedule(*actions.schedule(), row, actions.FilesFolder());
    prepayment_->ShowInFront();
}

// A new schedule is shown in the open windows; without one, they mark what
// they show as the schedule that was.
void MainWindow::FollowSchedule()
{
    const ScheduleActions& actions = form_->scheduleActions();
    const std::optional<CompletedSchedule>& schedule = actions.schedule();
    summary_->setText(schedule ? SummaryOf(*schedule) : QString());
    const FormNow now{schedule ? &*schedule : nullptr, actions.FilesFolder(), form_->text(Field::RatePercent)};
    for (ToolWindow* tool : std::initializer_list<ToolWindow*>{borrowing_, chart_, prepayment_, plans_, help_})
        if (tool)
            tool->FollowForm(now);
}

QString MainWindow::AboutText()
{
    return QStringLiteral("<p><b>%1</b> バージョン %2</p>"
                          "<p>ローンの返済額と返済予定表を計算します。</p>"
                          "<p>MIT ライセンス</p>"
                          "<p>%3<br><a href=\"%4\">%4</a></p>"
                          "<p>Qt %5</p>")
        .arg(ProgramName, ProgramVersion, PublisherName().toHtmlEscaped(), PublisherUrl.toHtmlEscaped(),
             QString::fromLatin1(qVersion()));
}

void MainWindow::ShowAbout()
{
    QMessageBox box(QMessageBox::NoIcon, ProgramName + QStringLiteral("について"), AboutText(), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("aboutBox"));
    box.setIconPixmap(windowIcon().pixmap(64));
    box.setTextInteractionFlags(Qt::TextBrowserInteraction); // the address can be clicked
    box.setTextFormat(Qt::RichText);
    UseWindowFont(box);
    box.exec();
}
