#include "planfile.h"

#include "planchoices.h"
#include "planfields.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Version 2 added 未払利息の返し方; a file of version 1 pays it from the
// next payments, as that version did. Version 3 added loans under way and
// refinancing's costs; an earlier file's plans are new loans without them.
// Version 4 added 住宅ローン控除; an earlier file's plans count none.
constexpr int kVersion = 4;
const QString kKind = QStringLiteral("numorika-plans");

// Each text of the table's rows, under its key: the plan's own, a loan
// under way's in an object of their own, or a repayment line's.
enum class Part { Plan, UnderWay };

bool InPart(const FieldInfo& row, Part part)
{
    return row.inFile && row.inUnderWayTexts == (part == Part::UnderWay);
}

template <typename Row, typename Texts>
QJsonObject ToJson(const Texts& texts, const QList<Row>& rows, Part part = Part::Plan)
{
    QJsonObject object;
    for (const Row& row : rows)
        if (InPart(row.info, part))
            object.insert(QLatin1String(row.info.key), TextOf(row, texts));
    return object;
}

// False where a key is there but holds no text; a missing key keeps its
// default.
template <typename Row, typename Texts>
bool FromJson(const QJsonObject& object, Texts& texts, const QList<Row>& rows, Part part = Part::Plan)
{
    for (const Row& row : rows) {
        if (!InPart(row.info, part))
            continue;
        const QJsonValue value = object.value(QLatin1String(row.info.key));
        if (value.isUndefined())
            continue;
        if (!value.isString())
            return false;
        row.text(texts) = value.toString();
    }
    return true;
}

std::optional<PlanTexts> PlanFromJson(const QJsonObject& object)
{
    PlanTexts texts;
    if (!FromJson(object, texts, PlanFields()))
        return std::nullopt;
    const QJsonValue underWay = object.value(QStringLiteral("underWay"));
    if (!underWay.isUndefined()
        && (!underWay.isObject() || !FromJson(underWay.toObject(), texts, PlanFields(), Part::UnderWay)))
        return std::nullopt;
    const QJsonValue repayments = object.value(QStringLiteral("repayments"));
    if (!repayments.isUndefined() && !repayments.isArray())
        return std::nullopt;
    for (const QJsonValue& value : repayments.toArray()) {
        RepaymentTexts repayment;
        if (!value.isObject() || !FromJson(value.toObject(), repayment, LineFields()))
            return std::nullopt;
        texts.repayments << repayment;
    }
    return texts;
}

} // namespace

QByteArray PlanFileBytes(const PlanSet& plans)
{
    QJsonArray list;
    for (const std::optional<PlanTexts>& plan : plans) {
        if (!plan) {
            list.append(QJsonValue::Null);
            continue;
        }
        QJsonObject object = ToJson(*plan, PlanFields());
        QJsonArray repayments;
        for (const RepaymentTexts& repayment : plan->repayments)
            repayments.append(ToJson(repayment, LineFields()));
        object.insert(QStringLiteral("repayments"), repayments);
        object.insert(QStringLiteral("underWay"), ToJson(*plan, PlanFields(), Part::UnderWay));
        list.append(object);
    }
    const QJsonObject file{
        {QStringLiteral("kind"), kKind}, {QStringLiteral("version"), kVersion}, {QStringLiteral("plans"), list}};
    return QJsonDocument(file).toJson();
}

std::variant<PlanSet, QString> ReadPlanFile(const QByteArray& bytes)
{
    const QString damaged = QStringLiteral("このファイルは壊れているため、読めませんでした。");
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // What is not JSON at all and never names the kind (a CSV, a PDF) was
    // never a plan file; a plan file cut short still names it.
    const QString foreign = QStringLiteral("このファイルは、ヌモリカの返済プランのファイルではありません。");
    if (error.error != QJsonParseError::NoError && !bytes.trimmed().isEmpty() && !bytes.contains(kKind.toUtf8()))
        return foreign;
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return damaged;
    const QJsonObject file = document.object();
    if (file.value(QStringLiteral("kind")).toString() != kKind)
        return foreign;
    const QJsonValue version = file.value(QStringLiteral("version"));
    if (!version.isDouble() || version.toDouble() < 1 || version.toDouble() != double(version.toInt()))
        return damaged;
    if (version.toInt() > kVersion)
        return QStringLiteral("このファイルは新しい版のヌモリカで作られたため、この版では読めません。");
    const QJsonValue list = file.value(QStringLiteral("plans"));
    if (!list.isArray() || list.toArray().size() > 3)
        return damaged;
    PlanSet plans;
    const QJsonArray array = list.toArray();
    for (qsizetype i = 0; i < array.size(); ++i) {
        if (array[i].isNull())
            continue;
        std::optional<PlanTexts> plan = array[i].isObject() ? PlanFromJson(array[i].toObject()) : std::nullopt;
        if (!plan)
            return damaged;
        // A way this version does not know would change the figures unseen.
        if (!Offers(UnpaidInterestOptions(), plan->unpaidInterest))
            return QStringLiteral("このファイルの未払利息の返し方は、この版のヌモリカでは読めません。");
        if (!Offers(UnderWayOptions(), plan->status))
            return QStringLiteral("このファイルのプランの種類は、この版のヌモリカでは読めません。");
        plans[i] = std::move(plan);
    }
    return plans;
}
