#pragma once

#include "completedschedule.h"
#include "savedialog.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class QAction;
class QWidget;

// What one does with a schedule, as actions for the schedule view's menu and
// the window's menu bar alike: open the saved hensai.csv, open its folder,
// print, save as PDF, show as a chart, repay early. Each is enabled as the
// last commands allow, in one place for both menus. The chart and the
// repayment are asked for by signal: the main window owns those windows.
class ScheduleActions : public QObject {
    Q_OBJECT

public:
    // The dialogs belong to `view`'s window.
    explicit ScheduleActions(QWidget* view);

    QAction* const openFile;   // hensai.csv を開く
    QAction* const openFolder; // 保存先のフォルダーを開く
    QAction* const print;      // 印刷…
    QAction* const savePdf;    // PDF に保存…
    QAction* const chart;      // グラフ…
    QAction* const prepay;     // 繰上返済…

    // All six, in the menus' order.
    QList<QAction*> all() const { return {openFile, openFolder, print, savePdf, chart, prepay}; }

    // The last completed schedule, or none while the view shows no schedule.
    void setSchedule(std::optional<CompletedSchedule> schedule);
    const std::optional<CompletedSchedule>& schedule() const { return schedule_; }
    // The hensai.csv the last completed schedule saved, by its full path; a
    // schedule that saved none leaves the earlier one.
    void setSavedFile(const QString& path);
    const QString& savedFile() const { return savedFile_; }
    // Where hensai.csv went, or else the documents folder: where the other
    // files are offered.
    QString FilesFolder() const;

    void PrintWithDialog();
    void SavePdfWithDialog();

    // A revised schedule is printed and saved, but neither drawn nor prepaid
    // again, and its PDF is suggested as `pdfName` in `folder`.
    void UseForRevisedSchedule(const QString& pdfName, const QString& folder);

    // Where to save the PDF (the save dialog, unless a test answers).
    void setPdfPathAsker(PathAsker asker) { askPdfPath_ = std::move(asker); }
    // 返済予定表.pdf in FilesFolder(); for a revised schedule, as it was told.
    QString SuggestedPdfPath() const;

    // What 印刷… says with no printer: the form's schedule is saved from the
    // ファイル menu, a revised one from its window's own button.
    static QString NoPrinterText();
    static QString RevisedNoPrinterText();
    static QString PdfSaveFailedText();

signals:
    // A new schedule, or none.
    void scheduleChanged();
    void chartRequested();
    // The repayment after the payment `row` (from 1).
    void prepaymentRequested(int row);

private:
    QAction* Add(const QString& name, const QString& text);
    void OpenFile();
    void OpenFolder();
    void UpdateEnabled();

    QWidget* view_;
    std::optional<CompletedSchedule> schedule_;
    QString savedFile_;
    PathAsker askPdfPath_;
    QString pdfName_;
    QString pdfFolder_;
    bool revised_ = false;
};
