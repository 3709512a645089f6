#pragma once

#include "calculatedloan.h"
#include "fieldstore.h"

#include <QHash>
#include <QStringList>
#include <QWidget>

#include <functional>

class MemoryFieldStore;
class QLineEdit;
class ScheduleActions;
class ScheduleView;
struct ControlDesign;

// The program's form: the loan's inputs, the results, the first
// payment date, the two commands, the schedule view and the publisher's link.
// A command runs on a copy of its fields' texts and kept values, and the
// form then shows what the command changed; what the command computed goes
// on as values: lastCalculation(), and the schedule that scheduleActions()
// holds.
class Form1 : public QWidget, public FieldStore {
    Q_OBJECT

public:
    // hensai.csv is saved into the first of scheduleFolders that can take it:
    // by default the folder that holds the executable, then the user's
    // documents folder.
    explicit Form1(const QStringList& scheduleFolders = DefaultScheduleFolders(), QWidget* parent = nullptr);

    static QStringList DefaultScheduleFolders();

    QString text(const QString& field) const override;
    void setText(const QString& field, const QString& text) override;
    WindowValues& values() override;

    // What the schedule view's menu offers, for the window's menu bar.
    ScheduleActions& scheduleActions();

    // What the last 計算 computed, by itself or for 返済票表示→; nothing
    // after a failed one.
    const std::optional<CalculatedLoan>& lastCalculation() const { return lastCalculation_; }

    // Shows the URL in the desktop's browser.
    void OpenNewIE(const QString& URLx);

    // The two commands, as their buttons run them.
    void RunCalculate();
    void RunShowSchedule();

private:
    QWidget* CreateControl(const ControlDesign& design);
    QWidget* CreateField(const ControlDesign& design);
    QWidget* CreateLabel(const ControlDesign& design);
    QWidget* CreateButton(const ControlDesign& design);
    QWidget* CreateLink(const ControlDesign& design);
    QWidget* CreateBanner(const ControlDesign& design);
    QWidget* CreateScheduleView(const ControlDesign& design);
    void UseDesignedFont();
    void RunOnSnapshot(MemoryFieldStore& snapshot, const std::function<void(FieldStore&)>& command);
    MemoryFieldStore Snapshot() const;
    void Show(MemoryFieldStore& snapshot);
    void DrawNow();

    QStringList scheduleFolders_;
    QHash<QString, QLineEdit*> fields_;
    ScheduleView* hensaihyo_ = nullptr;
    WindowValues values_;
    std::optional<CalculatedLoan> lastCalculation_;
};
