#include "planfiles.h"

#include "documentsfolder.h"
#include "plancsv.h"
#include "wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>

namespace {

QString Shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString Offered(const QString& name)
{
    return QDir(DocumentsFolder()).filePath(name);
}

} // namespace

QString SaveFailedText(const QString& path, WriteFailure failure)
{
    return QStringLiteral("%1 に保存できませんでした。").arg(Shown(path)) + WriteFailureSentence(failure);
}

PathAsker PlanOpenDialog()
{
    return [](QWidget* parent, const QString& suggested) {
        return QFileDialog::getOpenFileName(parent, QStringLiteral("返済プランを開く"), suggested,
                                            QStringLiteral("返済プラン (*.%1)").arg(PlanFileSuffix));
    };
}

OpenedPlans OpenPlanFile(QWidget* parent, const PathAsker& ask)
{
    const QString path = ask(parent, DocumentsFolder());
    if (path.isEmpty())
        return {};
    return OpenPlanFileAt(path);
}

OpenedPlans OpenPlanFileAt(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, QStringLiteral("%1 を開けませんでした。").arg(Shown(path))};
    // A plan file is a few kilobytes: anything past a megabyte is not one.
    const auto read = ReadPlanFile(file.size() > 1 << 20 ? QByteArray() : file.readAll());
    if (const auto* why = std::get_if<QString>(&read))
        return {std::nullopt, *why};
    return {std::get<PlanSet>(read), QStringLiteral("%1 を開きました。").arg(Shown(path)), path};
}

SaveOutcome SavePlanFile(QWidget* parent, const PathAsker& ask, const PlanSet& plans)
{
    const QString path = ask(parent, Offered(QStringLiteral("返済プラン.%1").arg(PlanFileSuffix)));
    if (path.isEmpty())
        return {};
    return SavePlanFileAt(path, plans);
}

SaveOutcome SavePlanFileAt(const QString& path, const PlanSet& plans)
{
    if (const FileWritten written = WriteWholeFile(PlanFileBytes(plans), path); !written)
        return {SaveFailedText(path, written.failure), true};
    return {QStringLiteral("返済プランを %1 に保存しました。").arg(Shown(path)), false, path};
}

SaveOutcome SaveScheduleCsv(QWidget* parent, const PathAsker& ask, const QString& name, const ComparedPlan& plan)
{
    const QString path = ask(parent, Offered(QStringLiteral("返済プラン%1.csv").arg(name)));
    if (path.isEmpty())
        return {};
    const std::optional<QByteArray> bytes = PlanCsvBytes(*plan.plan, *plan.outcome, plan.refinancesA);
    if (!bytes)
        return {SaveFailedText(path, WriteFailure::Other), true};
    if (const FileWritten written = WriteWholeFile(*bytes, path); !written)
        return {SaveFailedText(path, written.failure), true};
    return {QStringLiteral("プラン%1の返済予定表を %2 に保存しました。").arg(name, Shown(path))};
}

SaveOutcome SaveYearsCsv(QWidget* parent, const PathAsker& ask, const QString& name, const ComparedPlan& plan)
{
    const QString path = ask(parent, Offered(QStringLiteral("返済プラン%1_年ごと.csv").arg(name)));
    if (path.isEmpty())
        return {};
    const std::optional<QByteArray> bytes = PlanYearsCsvBytes(*plan.outcome);
    if (!bytes)
        return {SaveFailedText(path, WriteFailure::Other), true};
    if (const FileWritten written = WriteWholeFile(*bytes, path); !written)
        return {SaveFailedText(path, written.failure), true};
    return {QStringLiteral("プラン%1の年ごとの返済を %2 に保存しました。").arg(name, Shown(path))};
}
