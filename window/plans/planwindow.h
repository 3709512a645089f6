#pragma once

#include "comparison.h"
#include "planfile.h"
#include "planfiles.h"
#include "savedialog.h"
#include "toolwindow.h"

#include <QByteArray>
#include <QStringList>
#include <QTimer>

#include <array>
#include <functional>
#include <optional>

class PlanChart;
class PlanFigures;
class PlanInputs;
class PlanScheduleWindow;
class QGridLayout;
class QLabel;
class QPushButton;
class QToolButton;

// Where the window keeps the plans between runs, and the plan files it
// offers again.
struct PlanMemory {
    std::function<QByteArray()> load;
    std::function<void(const QByteArray&)> save;
    std::function<QStringList()> loadRecent{};
    std::function<void(const QStringList&)> saveRecent{};
};

// What to do with the changes to an open plan file before it is set aside.
enum class KeepChanges { Save, Discard, Cancel };
using ChangesAsker = std::function<KeepChanges(QWidget* parent)>;

// 「変更を保存しますか？」 with 保存, 保存しない and キャンセル.
ChangesAsker AskToSaveChanges();

// The program's settings as that memory.
PlanMemory SettingsPlanMemory();

// 返済プラン比較: up to three loans side by side, A, B and C, each with its
// rates, method, repayments and costs. As the user types, the window reads
// its plans' texts into one comparison, which core works out, and shows
// it: the figures, a chart of them all, each plan's schedule on demand,
// printed or saved as a PDF, its schedule as CSV, the plans as a file of
// their own.
class PlanWindow : public ToolWindow {
    Q_OBJECT

public:
    struct Askers {
        PathAsker open;
        PathAsker savePlans;
        PathAsker savePdf;
        PathAsker saveCsv;
        ChangesAsker keep = AskToSaveChanges();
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
    const Comparison& comparison() const { return comparison_; }
    const std::optional<PlanOutcome>& outcome(int plan) const { return comparison_.plans[plan].outcome; }
    QString ResultText(int plan, int row) const;
    QString ResultLabel(int row) const;
    QString ErrorText(int plan) const;
    PlanChart& chart();
    PlanScheduleWindow* scheduleWindow() const { return scheduleWindow_; }
    ToolWindow* methodWindow() const { return methodWindow_; }

    void CopyA(int plan);
    void RefinanceA(int plan);
    void Empty(int plan);
    // 空にする, or 元に戻す on a plan just emptied.
    void EmptyOrRestore(int plan);
    void ShowSchedule(int plan);
    void SaveCsv(int plan);
    // The plan 返済予定表 shows, year by year.
    void SaveYearsCsvOf(int plan);
    void OpenPlans();
    void OpenRecent(const QString& path);
    void SavePlans();
    // Whether what is typed may be set aside: nothing of an open plan file
    // is unsaved, or the user saved it or chose not to.
    bool MaySetAside();
    const QStringList& recentFiles() const { return recent_; }
    const QString& filePath() const { return filePath_; }
    void Print();
    void SavePdf();
    void ShowMethod();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // One plan's column: its fields, whether it holds a plan, the buttons
    // of its header, the sentences under it, and what it held before
    // 空にする, until another plan comes.
    struct Column {
        PlanInputs* inputs = nullptr;
        bool shown = false;
        QLabel* sentences = nullptr;
        QPushButton* copy = nullptr;
        QPushButton* empty = nullptr;
        QPushButton* refinance = nullptr;
        std::optional<PlanTexts> emptied;
        // What its sentences and notes said last, not to be said again.
        std::optional<ComparedPlan> said;
    };

    void SaveSession();
    QPushButton* ColumnButton(int plan, const QString& text, const QString& name, const QString& accessibleName,
                              void (PlanWindow::*action)(int));
    void AddHeader(QGridLayout& grid, int plan);
    QWidget* Fields();
    QLayout* Buttons();
    // Puts `texts` in the plan's column and shows what it comes to, with
    // `notice` on the notice line.
    void Fill(int plan, const PlanTexts& texts, const QString& notice = {});
    // Works the comparison out again from what the fields hold, and shows
    // it: typing clears the notice line, an action says what it did.
    void Recalculate(const QString& notice = {});
    bool FollowA();
    void ShowColumn(int plan);
    void ShowEmpty(int plan);
    // The sentence in the notice line, unless there is none; a failed save
    // in a dialog.
    void Say(const QString& sentence);
    void Say(const SaveOutcome& saved);
    // Whether every started plan reads; if not, says `refused` with their
    // names for %1.
    bool EveryPlanReads(const QString& refused);
    // The plan file the window holds now, as opened or saved.
    void HoldFile(const QString& path, const PlanSet& plans);
    // The title names the file, marked while what is typed differs from it.
    void ShowFile(const PlanSet& plans);
    void ShowRecent();

    PlanMemory memory_;
    Askers askers_;
    std::array<Column, 3> columns_;
    Comparer comparer_;
    Comparison comparison_;
    // Plan A as the plans that lend as 「A を借り換える」 made them last followed it.
    std::optional<Plan> followedA_;
    PlanFigures* figures_;
    QLabel* notice_;
    QTimer sessionTimer_;
    PlanScheduleWindow* scheduleWindow_ = nullptr;
    int scheduleShown_ = 0;
    ToolWindow* methodWindow_ = nullptr;
    bool restored_ = false;
    QString filePath_;
    PlanSet filePlans_;
    QStringList recent_;
    QToolButton* recentButton_ = nullptr;
};
