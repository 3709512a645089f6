#pragma once

#include "planfile.h"
#include "planfiles.h"
#include "planoutcome.h"
#include "planprintout.h"
#include "savedialog.h"
#include "toolwindow.h"

#include <QByteArray>
#include <QTimer>

#include <array>
#include <functional>
#include <optional>

class PlanChart;
class PlanInputs;
class PlanScheduleWindow;
class QGridLayout;
class QLabel;
class QPushButton;

// Where the window keeps the plans between runs.
struct PlanMemory {
    std::function<QByteArray()> load;
    std::function<void(const QByteArray&)> save;
};

// The program's settings as that memory.
PlanMemory SettingsPlanMemory();

// 返済プラン比較: up to three loans side by side, A, B and C, each with its
// rates, method, repayments and costs; their figures recalculated as the
// user types, a chart of them all, each plan's schedule on demand, printed
// or saved as a PDF, its schedule as CSV, the plans as a file of their own.
class PlanWindow : public ToolWindow {
    Q_OBJECT

public:
    struct Askers {
        PathAsker open;
        PathAsker savePlans;
        PathAsker savePdf;
        PathAsker saveCsv;
    };

    PlanWindow(PlanMemory memory, Askers askers, QWidget* owner = nullptr);
    // The system's dialogs and the program's settings.
    explicit PlanWindow(QWidget* owner = nullptr);
    ~PlanWindow() override;

    // Plan A from the form where no plans came back from the last session.
    void StartFrom(const PlanTexts& a);
    // Plan A as given, B and C as they are.
    void SetPlanA(const PlanTexts& a);

    PlanSet Plans() const;
    void SetPlans(const PlanSet& plans);
    const std::optional<PlanOutcome>& outcome(int plan) const { return outcomes_[plan]; }
    QString ResultText(int plan, int row) const;
    QString ResultLabel(int row) const;
    QString ErrorText(int plan) const;
    PlanChart& chart() { return *chart_; }
    PlanScheduleWindow* scheduleWindow() const { return scheduleWindow_; }
    ToolWindow* methodWindow() const { return methodWindow_; }

    void CopyA(int plan);
    void RefinanceA(int plan);
    void Empty(int plan);
    // 空にする, or 元に戻す on a plan just emptied.
    void EmptyOrRestore(int plan);
    void ShowSchedule(int plan);
    void SaveCsv(int plan);
    void OpenPlans();
    void SavePlans();
    void Print();
    void SavePdf();
    void ShowMethod();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void SaveSession();
    void MarkLump(QLabel& figure, bool large);
    QPushButton* PlanButton(int plan, const QString& text, const QString& name, const QString& accessibleName,
                            void (PlanWindow::*action)(int));
    void AddHeader(QGridLayout& grid, int plan);
    QWidget* Fields();
    QLayout* Figures();
    QLabel* PlanName(int plan) const;
    void AddResults(QGridLayout& grid);
    QLayout* Buttons();
    void Recalculate();
    void ReadColumn(int plan);
    void CountAgainstA();
    void ShowFigures();
    QList<ChartedPlan> Charted(bool dark) const;
    void ShowEmpty(int plan);
    // The sentence in the notice line, unless there is none; a failed save
    // in a dialog.
    void Say(const QString& sentence);
    void Say(const SaveOutcome& saved);
    QList<PrintedPlan> PrintedPlans() const;
    // Whether every started plan reads; if not, says `refused` with their
    // names for %1.
    bool EveryPlanReads(const QString& refused);

    PlanMemory memory_;
    Askers askers_;
    std::array<PlanInputs*, 3> inputs_{};
    std::array<bool, 3> shown_{true, false, false};
    // Each plan as read from its fields, and what it comes to; none where a
    // field is wrong or the column is empty.
    std::array<std::optional<Plan>, 3> plans_;
    std::array<std::optional<PlanOutcome>, 3> outcomes_;
    std::array<QLabel*, 3> errors_{};
    std::array<QStringList, 3> errorTexts_; // every sentence of the last reading, for the tests
    std::array<QList<QLabel*>, 3> results_;
    std::array<QLabel*, 3> resultNames_{};
    std::array<QList<QPushButton*>, 3> planButtons_;
    std::array<QList<QPushButton*>, 3> copyButtons_;
    std::array<QPushButton*, 3> refinanceButtons_{};
    QList<QLabel*> resultLabels_;
    // Plan A is a loan under way that the others refinance.
    bool refinancing_ = false;
    PlanChart* chart_;
    QLabel* notice_;
    QLabel* cheapest_;
    QTimer sessionTimer_;
    // What each plan held before 空にする, until another plan comes.
    std::array<std::optional<PlanTexts>, 3> emptied_;
    PlanScheduleWindow* scheduleWindow_ = nullptr;
    ToolWindow* methodWindow_ = nullptr;
    bool restored_ = false;
};
