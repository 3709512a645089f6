#include "planfile.h"

#include "planchoices.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Version 2 added 未払利息の返し方; a file of version 1 pays it from the
// next payments, as that version did. Version 3 added loans under way and
// refinancing's costs; an earlier file's plans are new loans without them.
constexpr int kVersion = 3;
const QString kKind = QStringLiteral("numorika-plans");

// Every text of a plan and of a repayment, by its key in the file.
template <typename Texts>
using TextFields = std::initializer_list<std::pair<const char*, QString Texts::*>>;

const TextFields<PlanTexts> kPlanFields = {
    {"loan", &PlanTexts::loan},
    {"bonusPart", &PlanTexts::bonusPart},
    {"bonusMonth", &PlanTexts::bonusMonth},
    {"years", &PlanTexts::years},
    {"months", &PlanTexts::months},
    {"firstPayment", &PlanTexts::firstPayment},
    {"method", &PlanTexts::method},
    {"rateType", &PlanTexts::rateType},
    {"rate", &PlanTexts::rate},
    {"fixedYears", &PlanTexts::fixedYears},
    {"afterRate", &PlanTexts::afterRate},
    {"scenario", &PlanTexts::scenario},
    {"stepFrom", &PlanTexts::stepFrom},
    {"stepEvery", &PlanTexts::stepEvery},
    {"stepRise", &PlanTexts::stepRise},
    {"stepCap", &PlanTexts::stepCap},
    {"table", &PlanTexts::table},
    {"fiveYearRule", &PlanTexts::fiveYearRule},
    {"unpaidInterest", &PlanTexts::unpaidInterest},
    {"feeKind", &PlanTexts::feeKind},
    {"fee", &PlanTexts::fee},
    {"guarantee", &PlanTexts::guarantee},
    {"other", &PlanTexts::other},
    {"prepaymentFee", &PlanTexts::prepaymentFee},
    {"registration", &PlanTexts::registration},
    {"stamp", &PlanTexts::stamp},
    {"status", &PlanTexts::status},
};

const TextFields<UnderWayTexts> kUnderWayFields = {
    {"monthlyBalance", &UnderWayTexts::monthlyBalance},
    {"bonusBalance", &UnderWayTexts::bonusBalance},
    {"monthlyUnpaid", &UnderWayTexts::monthlyUnpaid},
    {"bonusUnpaid", &UnderWayTexts::bonusUnpaid},
    {"paymentsLeft", &UnderWayTexts::paymentsLeft},
    {"lastMonth", &UnderWayTexts::lastMonth},
    {"paymentDay", &UnderWayTexts::paymentDay},
    {"bonusLast", &UnderWayTexts::bonusLast},
    {"monthlyInstalment", &UnderWayTexts::monthlyInstalment},
    {"bonusInstalment", &UnderWayTexts::bonusInstalment},
    {"workedRate", &UnderWayTexts::workedRate},
    {"monthlyCapped", &UnderWayTexts::monthlyCapped},
    {"bonusCapped", &UnderWayTexts::bonusCapped},
    {"fixedEnd", &UnderWayTexts::fixedEnd},
    {"nextReview", &UnderWayTexts::nextReview},
};

const TextFields<RepaymentTexts> kRepaymentFields = {
    {"timing", &RepaymentTexts::timing},     {"afterPayment", &RepaymentTexts::afterPayment},
    {"month", &RepaymentTexts::month},       {"everyYears", &RepaymentTexts::everyYears},
    {"fromYear", &RepaymentTexts::fromYear}, {"toYear", &RepaymentTexts::toYear},
    {"amount", &RepaymentTexts::amount},     {"effect", &RepaymentTexts::effect},
};

template <typename Texts>
QJsonObject ToJson(const Texts& texts, const TextFields<Texts>& fields)
{
    QJsonObject object;
    for (const auto& [key, member] : fields)
        object.insert(QLatin1String(key), texts.*member);
    return object;
}

// False where a key is there but holds no text; a missing key keeps its
// default.
template <typename Texts>
bool FromJson(const QJsonObject& object, Texts& texts, const TextFields<Texts>& fields)
{
    for (const auto& [key, member] : fields) {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isUndefined())
            continue;
        if (!value.isString())
            return false;
        texts.*member = value.toString();
    }
    return true;
}

std::optional<PlanTexts> PlanFromJson(const QJsonObject& object)
{
    PlanTexts texts;
    if (!FromJson(object, texts, kPlanFields))
        return std::nullopt;
    const QJsonValue underWay = object.value(QStringLiteral("underWay"));
    if (!underWay.isUndefined()
        && (!underWay.isObject() || !FromJson(underWay.toObject(), texts.underWay, kUnderWayFields)))
        return std::nullopt;
    const QJsonValue repayments = object.value(QStringLiteral("repayments"));
    if (!repayments.isUndefined() && !repayments.isArray())
        return std::nullopt;
    for (const QJsonValue& value : repayments.toArray()) {
        RepaymentTexts repayment;
        if (!value.isObject() || !FromJson(value.toObject(), repayment, kRepaymentFields))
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
        QJsonObject object = ToJson(*plan, kPlanFields);
        QJsonArray repayments;
        for (const RepaymentTexts& repayment : plan->repayments)
            repayments.append(ToJson(repayment, kRepaymentFields));
        object.insert(QStringLiteral("repayments"), repayments);
        object.insert(QStringLiteral("underWay"), ToJson(plan->underWay, kUnderWayFields));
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
