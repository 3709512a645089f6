#pragma once

#include "comparison.h"
#include "planfile.h"
#include "savedialog.h"
#include "wholefile.h"

#include <QString>

#include <optional>

class QWidget;

// The files 返済プラン比較 offers, each at the path its asker gives, first
// offered in the documents folder: the plans in a file of their own, and a
// plan's schedule as CSV. Each says in one sentence what it did; nothing
// where the user chose no file.

// The system's dialog for a plan file to open.
PathAsker PlanOpenDialog();

// The plans of the file the user chooses, or at `path`, and that path;
// none where it does not read.
struct OpenedPlans {
    std::optional<PlanSet> plans;
    QString sentence;
    QString path{};
};
OpenedPlans OpenPlanFile(QWidget* parent, const PathAsker& ask);
OpenedPlans OpenPlanFileAt(const QString& path);

// What a save came to: a failed one is said in a dialog, as in every
// window, a done one on the notice line.
struct SaveOutcome {
    QString sentence;
    bool failed = false;
    QString path{}; // where it was saved
};

// The plans in the file the user chooses, or at `path`.
SaveOutcome SavePlanFile(QWidget* parent, const PathAsker& ask, const PlanSet& plans);
SaveOutcome SavePlanFileAt(const QString& path, const PlanSet& plans);

// Plan `name`'s schedule ("A"), with the switch's difference where it
// refinances plan A.
SaveOutcome SaveScheduleCsv(QWidget* parent, const PathAsker& ask, const QString& name, const ComparedPlan& plan);
// The plan year by year, as 返済予定表's 年ごと tab shows it.
SaveOutcome SaveYearsCsv(QWidget* parent, const PathAsker& ask, const QString& name, const ComparedPlan& plan);

// "… に保存できませんでした。…", naming the file and why.
QString SaveFailedText(const QString& path, WriteFailure failure = WriteFailure::Other);
