#pragma once

#include "completedschedule.h"
#include "savedialog.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class ChartWindow;
class PrepaymentWindow;
class QAction;
class QWidget;

// What one does with a schedule, as actions for the schedule view's menu and
// the window's menu bar alike: open the saved hensai.csv, open its folder,
// print, save as PDF, show as a chart. Each is enabled as the last commands
// allow, in one place for both menus.
class ScheduleActions : public QObject {
    Q_OBJECT

public:
    // The dialogs and the chart window belong to `view`'s window.
    explicit ScheduleActions(QWidget* view);

    // The last completed schedule, or none while the view shows no schedule.
    void setSchedule(std::optional<CompletedSchedule> schedule);
    const std::optional<CompletedSchedule>& schedule() const { return schedule_; }
    // The hensai.csv the last completed schedule saved, by its full path; a
    // schedule that saved none leaves the earlier one.
    void setSavedFile(const QString& path);
    const QString& savedFile() const { return savedFile_; }

    // "hensai.csv を開く", "保存先のフォルダーを開く", "印刷…", "PDF に保存…",
    // "グラフ…" and "繰上返済…", in that order.
    const QList<QAction*>& actions() const { return actions_; }
    QAction* action(const QString& name) const;

    void PrintWithDialog();
    void SavePdfWithDialog();
    void ShowChart();
    // The prepayment window for the schedule, offering the repayment after
    // `row` (from 1).
    void ShowPrepayment(int row = 1);

    // A revised schedule is printed and drawn but not prepaid again, and its
    // PDF is suggested as `pdfName` in `folder`.
    void UseForRevisedSchedule(const QString& pdfName, const QString& folder);

    // Where to save the PDF (the save dialog, unless a test answers).
    void setPdfPathAsker(PathAsker asker) { askPdfPath_ = std::move(asker); }
    // 返済予定表.pdf, in the folder where hensai.csv went, or else the
    // documents folder; for a revised schedule, as it was told.
    QString SuggestedPdfPath() const;

    static QString NoPrinterText();
    static QString PdfSaveFailedText();

    // The chart window, once opened.
    ChartWindow* chartWindow() const;
    PrepaymentWindow* prepaymentWindow() const;

private:
    QAction* Add(const QString& name, const QString& text, void (ScheduleActions::*run)());
    void OpenFile();
    void OpenFolder();
    void UpdateEnabled();

    QWidget* view_;
    QList<QAction*> actions_;
    std::optional<CompletedSchedule> schedule_;
    QString savedFile_;
    PathAsker askPdfPath_;
    QString pdfName_;
    QString pdfFolder_; // where hensai.csv went, or else the documents folder
    bool prepays_ = true;
    QPointer<ChartWindow> chart_;
    QPointer<PrepaymentWindow> prepayment_;
};
