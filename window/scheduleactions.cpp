/*
 * Keeps the last schedule and the saved file's path, and runs the commands that work on them. The
 * setters store new state and then call UpdateEnabled, which derives every action's enabled state
 * from it. Commands that need a schedule check for it again themselves, since they can also be
 * called directly. The chart and prepayment windows are created on first use and then reused.
 */
#include "scheduleactions.h"

#include "chartwindow.h"
#include "documentsfolder.h"
#include "loanyears.h"
#include "prepaymentwindow.h"
#include "savedialog.h"
#include "scheduledocument.h"
#include "schedulepdf.h"

#include <QAction>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QUrl>
#include <QWidget>

namespace {

ChartData ChartDataOf(const CompletedSchedule& schedule)
{
    return {StartingBalance(schedule.rows), YearsOf(schedule.rows)};
}

} // namespace

QString ScheduleActions::NoPrinterText()
{
    return QStringLiteral("プリンターが見つかりません。ファイル メニューの「PDF に保存…」で、同じ返済予定表を PDF "
                          "ファイルに保存できます。");
}

QString ScheduleActions::PdfSaveFailedText()
{
    return QStringLiteral("PDF ファイルに保存できませんでした。保存先のフォルダーに書き込めるか、確かめてください。");
}

ScheduleActions::ScheduleActions(QWidget* view)
    : QObject(view), view_(view), askPdfPath_(SaveDialog(QStringLiteral("PDF に保存"),
                                                         QStringLiteral("PDF ファイル (*.pdf)"), QStringLiteral("pdf")))
{
    // The order of these calls fixes each action's place in the list, and UpdateEnabled goes by
    // that place.
    Add(QStringLiteral("openFile"), QStringLiteral("hensai.csv を開く"), &ScheduleActions::OpenFile);
    Add(QStringLiteral("openFolder"), QStringLiteral("保存先のフォルダーを開く"), &ScheduleActions::OpenFolder);
    Add(QStringLiteral("print"), QStringLiteral("印刷…"), &ScheduleActions::PrintWithDialog)
        ->setShortcut(QKeySequence::Print);
    Add(QStringLiteral("savePdf"), QStringLiteral("PDF に保存…"), &ScheduleActions::SavePdfWithDialog);
    Add(QStringLiteral("chart"), QStringLiteral("グラフ…"), &ScheduleActions::ShowChart);
    // ShowPrepayment takes a row, so it does not fit Add's pointer type. The lambda calls it with
    // its default, row 1.
    connect(Add(QStringLiteral("prepay"), QStringLiteral("繰上返済…"), nullptr), &QAction::triggered, this,
            [this] { ShowPrepayment(); });
    UpdateEnabled();
}

QAction* ScheduleActions::Add(const QString& name, const QString& text, void (ScheduleActions::*run)())
{
    auto* action = new QAction(text, this);
    action->setObjectName(name);
    if (run)
        connect(action, &QAction::triggered, this, run);
    actions_.append(action);
    return action;
}

void ScheduleActions::setSchedule(std::optional<CompletedSchedule> schedule)
{
    schedule_ = std::move(schedule);
    // An open chart follows the new schedule at once. When the schedule is cleared, the chart
    // keeps its last data.
    if (schedule_ && chart_)
        chart_->setData(ChartDataOf(*schedule_));
    UpdateEnabled();
}

void ScheduleActions::setSavedFile(const QString& path)
{
    savedFile_ = path;
    UpdateEnabled();
}

void ScheduleActions::UpdateEnabled()
{
    const bool saved = !savedFile_.isEmpty();
    const bool held = schedule_.has_value();
    // One entry for each action, in the order the constructor adds them; a further action needs a
    // further entry, or the loop reads past the array. With a saved file but no schedule, only the
    // first two are enabled.
    const bool enabled[] = {saved, saved, held, held, held, held && prepays_};
    for (qsizetype i = 0; i < actions_.size(); ++i)
        actions_[i]->setEnabled(enabled[i]);
}

void ScheduleActions::OpenFile()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(savedFile_));
}

void ScheduleActions::OpenFolder()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(savedFile_).absolutePath()));
}

void ScheduleActions::PrintWithDialog()
{
    if (!schedule_)
        return;
    // Without a printer Windows' print dialog does not open at all, and Qt's
    // own offers only a file: the user is pointed to PDF に保存… instead.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        QMessageBox::information(view_->window(), QStringLiteral("ヌモリカ"), NoPrinterText());
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    UseDocumentPage(printer);
    QPrintDialog dialog(&printer, view_->window());
    // The schedule is checked again because the dialog runs an event loop, during which
    // setSchedule may have cleared it.
    if (dialog.exec() == QDialog::Accepted && schedule_)
        PrintScheduleDocument(printer, *schedule_, QDate::currentDate());
}

QString ScheduleActions::SuggestedPdfPath() const
{
    // A name given by UseForRevisedSchedule takes precedence, and the saved file's folder is then
    // not consulted.
    if (!pdfName_.isEmpty())
        return QDir(pdfFolder_).filePath(pdfName_);
    const QString folder = savedFile_.isEmpty() ? DocumentsFolder() : QFileInfo(savedFile_).absolutePath();
    return QDir(folder).filePath(QStringLiteral("返済予定表.pdf"));
}

void ScheduleActions::UseForRevisedSchedule(const QString& pdfName, const QString& folder)
{
    pdfName_ = pdfName;
    pdfFolder_ = folder;
    // Nothing sets this back to true, so the change lasts for the object's life. Hiding the action
    // takes it out of the menus, while the flag also stops direct calls to ShowPrepayment.
    prepays_ = false;
    action(QStringLiteral("prepay"))->setVisible(false);
    UpdateEnabled();
}

QAction* ScheduleActions::action(const QString& name) const
{
    for (QAction* action : actions_) {
        if (action->objectName() == name)
            return action;
    }
    // Reached for a name that the constructor did not add; the caller has to allow for null.
    return nullptr;
}

void ScheduleActions::ShowPrepayment(int row)
{
    if (!schedule_ || !prepays_)
        return;
    // The QPointer becomes null when the window is destroyed, so a new one is then made. The
    // view's window is its parent and deletes it at the latest when it goes itself.
    if (!prepayment_)
        prepayment_ = new PrepaymentWindow(view_->window());
    const QString folder = savedFile_.isEmpty() ? DocumentsFolder() : QFileInfo(savedFile_).absolutePath();
    prepayment_->setSchedule(*schedule_, row, folder);
    prepayment_->show();
    // Brings forward a window that was already open behind others, where show alone changes
    // nothing.
    prepayment_->raise();
    prepayment_->activateWindow();
}

PrepaymentWindow* ScheduleActions::prepaymentWindow() const
{
    return prepayment_;
}

void ScheduleActions::SavePdfWithDialog()
{
    if (!schedule_)
        return;
    // Working on a copy, the PDF holds the schedule that was current when the command began, even
    // if another replaces it while the dialog is open.
    const CompletedSchedule schedule = *schedule_; // the dialog's event loop may run a command
    const QString path = askPdfPath_(view_->window(), SuggestedPdfPath());
    // An empty path means that no file was chosen, so this ends without a message.
    if (path.isEmpty())
        return;
    if (!SaveSchedulePdf(path, schedule, QDate::currentDate()))
        QMessageBox::warning(view_->window(), QStringLiteral("ヌモリカ"), PdfSaveFailedText());
}

void ScheduleActions::ShowChart()
{
    if (!schedule_)
        return;
    if (!chart_)
        chart_ = new ChartWindow(view_->window());
    // The data is set on every call, so a reused window shows the current schedule too.
    chart_->setData(ChartDataOf(*schedule_));
    chart_->show();
    chart_->raise();
    chart_->activateWindow();
}

ChartWindow* ScheduleActions::chartWindow() const
{
    return chart_;
}
