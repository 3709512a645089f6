#pragma once

#include "completedschedule.h"
#include "savedialog.h"
#include "toolwindow.h"

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class ScheduleView;
struct Prepayment;

// 繰上返済: after which instalment, how much and of which kind; the revised
// schedule in a view of its own with what the repayment saves, saved as CSV
// in hensai.csv's format, printed or saved as PDF.
class PrepaymentWindow : public ToolWindow {
    Q_OBJECT

public:
    explicit PrepaymentWindow(QWidget* owner = nullptr);

    // The schedule to start from, the instalment to offer, and the folder to
    // suggest for the files.
    void setSchedule(const CompletedSchedule& schedule, int row, const QString& folder);
    // A new schedule of the form's: the instalment typed stays where the new
    // one has it, else the nearest.
    void FollowSchedule(const CompletedSchedule& schedule, const QString& folder);
    // Keeps the result shown, marked as that of the schedule that was, with
    // nothing more to be done with it.
    void MarkOutdated();
    // FollowSchedule, or MarkOutdated where the form has no schedule.
    void FollowForm(const FormNow& now) override;

    // Where to save the CSV file (the save dialog, unless a test answers).
    void setCsvPathAsker(PathAsker asker) { askCsvPath_ = std::move(asker); }
    QString SuggestedCsvPath() const;
    void SaveCsvWithDialog();

    ScheduleView& revisedView() { return *view_; }
    static QString CsvSaveFailedText();

private:
    QWidget* CreateInputs();
    QWidget* CreateSummary();
    QWidget* CreateButtons();
    std::optional<int> TypedRow() const;
    void Recalculate();
    void ShowResult(const Prepayment& prepayment);
    void ShowMessage(const QString& message);
    void UpdateRowDate();
    void EnableWork(bool enabled);

    std::optional<CompletedSchedule> original_;
    std::optional<QByteArray> csvBytes_;
    QString folder_;
    PathAsker askCsvPath_;
    QLineEdit* row_;
    QLabel* rowDate_;
    QLineEdit* amount_;
    QRadioButton* shorterTerm_;
    QRadioButton* lowerInstalment_;
    QLabel* message_;
    QLabel* notice_;
    QLabel* interestSaved_;
    QLabel* totals_;
    QLabel* changeLabel_;
    QLabel* change_;
    QLabel* lastPayment_;
    ScheduleView* view_;
    QPushButton* saveCsv_;
    QPushButton* print_;
    QPushButton* savePdf_;
};
