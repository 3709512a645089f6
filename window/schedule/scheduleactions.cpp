#include "scheduleactions.h"

#include "documentsfolder.h"
#include "paper.h"
#include "programname.h"
#include "savedialog.h"
#include "scheduledocument.h"
#include "schedulepdf.h"

#include <QAction>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrinter>
#include <QUrl>
#include <QWidget>

QString ScheduleActions::NoPrinterText()
{
    return QStringLiteral("プリンターが見つかりません。ファイル メニューの「PDF に保存…」で、同じ返済予定表を PDF "
                          "ファイルに保存できます。");
}

QString ScheduleActions::RevisedNoPrinterText()
{
    return QStringLiteral("プリンターが見つかりません。「PDF に保存…」で、繰上返済後の返済予定表を PDF "
                          "ファイルに保存できます。");
}

QString ScheduleActions::PdfSaveFailedText()
{
    return QStringLiteral("PDF ファイルに保存できませんでした。保存先のフォルダーに書き込めるか、確かめてください。");
}

ScheduleActions::ScheduleActions(QWidget* view)
    : QObject(view), openFile(Add(QStringLiteral("openFile"), QStringLiteral("hensai.csv を開く"))),
      openFolder(Add(QStringLiteral("openFolder"), QStringLiteral("保存先のフォルダーを開く"))),
      print(Add(QStringLiteral("print"), QStringLiteral("印刷…"))),
      savePdf(Add(QStringLiteral("savePdf"), QStringLiteral("PDF に保存…"))),
      chart(Add(QStringLiteral("chart"), QStringLiteral("グラフ…"))),
      prepay(Add(QStringLiteral("prepay"), QStringLiteral("繰上返済…"))), view_(view),
      askPdfPath_(
          SaveDialog(QStringLiteral("PDF に保存"), QStringLiteral("PDF ファイル (*.pdf)"), QStringLiteral("pdf")))
{
    print->setShortcut(QKeySequence::Print);
    connect(openFile, &QAction::triggered, this, &ScheduleActions::OpenFile);
    connect(openFolder, &QAction::triggered, this, &ScheduleActions::OpenFolder);
    connect(print, &QAction::triggered, this, &ScheduleActions::PrintWithDialog);
    connect(savePdf, &QAction::triggered, this, &ScheduleActions::SavePdfWithDialog);
    connect(chart, &QAction::triggered, this, &ScheduleActions::chartRequested);
    // The menu command has no payment selected to start from, so it offers the first.
    connect(prepay, &QAction::triggered, this, [this] { emit prepaymentRequested(1); });
    UpdateEnabled();
}

// Runs from the constructor's initialiser list, before view_, schedule_ and the other private
// members exist, so it may rely on nothing but the QObject base. The action is a child of this
// object and is deleted with it.
QAction* ScheduleActions::Add(const QString& name, const QString& text)
{
    auto* action = new QAction(text, this);
    action->setObjectName(name);
    return action;
}

void ScheduleActions::setSchedule(std::optional<CompletedSchedule> schedule)
{
    schedule_ = std::move(schedule);
    // Comes before the signal, so that receivers find the actions already matching the new
    // schedule.
    UpdateEnabled();
    emit scheduleChanged();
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
    openFile->setEnabled(saved);
    openFolder->setEnabled(saved);
    print->setEnabled(held);
    savePdf->setEnabled(held);
    chart->setEnabled(held && !revised_);
    prepay->setEnabled(held && !revised_);
    // Shown in the status bar as the pointer rests on them, disabled or not:
    // what they need first.
    const QString needs = QStringLiteral("「返済票表示→」で返済予定表を出すと使えます。");
    chart->setStatusTip(held ? QStringLiteral("返済予定表の残高と返済額をグラフで見ます。") : needs);
    prepay->setStatusTip(held ? QStringLiteral("返済予定表のローンに繰上返済をしたときを比べます。") : needs);
}

QString ScheduleActions::FilesFolder() const
{
    // For D:/loans/hensai.csv this gives D:/loans.
    return savedFile_.isEmpty() ? DocumentsFolder() : QFileInfo(savedFile_).absolutePath();
}

void ScheduleActions::OpenFile()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(savedFile_));
}

void ScheduleActions::OpenFolder()
{
    // Needs no fallback to the documents folder as in FilesFolder, because the action is disabled
    // while savedFile_ is empty.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(savedFile_).absolutePath()));
}

void ScheduleActions::PrintWithDialog()
{
    if (!schedule_)
        return;
    // The dialog's event loop may take the schedule away.
    ::PrintWithDialog(view_->window(), revised_ ? RevisedNoPrinterText() : NoPrinterText(), [this](QPrinter& printer) {
        if (schedule_)
            PrintScheduleDocument(printer, *schedule_, QDate::currentDate());
    });
}

QString ScheduleActions::SuggestedPdfPath() const
{
    if (!pdfName_.isEmpty())
        return QDir(pdfFolder_).filePath(pdfName_);
    return QDir(FilesFolder()).filePath(QStringLiteral("返済予定表.pdf"));
}

void ScheduleActions::UseForRevisedSchedule(const QString& pdfName, const QString& folder)
{
    // Can be called again to change the name or folder, but nothing sets revised_ back: these
    // actions then stay without chart and repayment.
    pdfName_ = pdfName;
    pdfFolder_ = folder;
    revised_ = true;
    chart->setVisible(false);
    prepay->setVisible(false);
    UpdateEnabled();
}

void ScheduleActions::SavePdfWithDialog()
{
    if (!schedule_)
        return;
    const CompletedSchedule schedule = *schedule_; // the dialog's event loop may run a command
    const QString path = askPdfPath_(view_->window(), SuggestedPdfPath());
    if (path.isEmpty())
        return;
    if (!SaveSchedulePdf(path, schedule, QDate::currentDate()))
        QMessageBox::warning(view_->window(), ProgramName, PdfSaveFailedText());
}
