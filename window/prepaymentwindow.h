#pragma once

#include "completedschedule.h"
#include "savedialog.h"

#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class ScheduleView;
struct Prepayment;

// 繰上返済: after which instalment, how much and of which kind; the revised
// schedule in a view of its own with what the repayment saves, saved as CSV
// in hensai.csv's format, printed or saved as PDF.
class PrepaymentWindow : public QWidget {
    Q_OBJECT

public:
    explicit PrepaymentWindow(QWidget* owner = nullptr);

    // The schedule to start from, the instalment to offer, and the folder to
    // suggest for the files.
    void setSchedule(const CompletedSchedule& schedule, int row, const QString& folder);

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
    void Recalculate();
    void ShowResult(const Prepayment& prepayment);
    void ShowMessage(const QString& message);
    void UpdateRowDate();

    std::optional<CompletedSchedule> original_;
    std::optional<QByteArray> csvBytes_;
    QString folder_;
    PathAsker askCsvPath_;
    QSpinBox* row_;
    QLabel* rowDate_;
    QLineEdit* amount_;
    QRadioButton* shorterTerm_;
    QRadioButton* lowerInstalment_;
    QLabel* message_;
    QLabel* interestSaved_;
    QLabel* totals_;
    QLabel* change_;
    QLabel* lastPayment_;
    ScheduleView* view_;
    QPushButton* saveCsv_;
    QPushButton* print_;
    QPushButton* savePdf_;
};
