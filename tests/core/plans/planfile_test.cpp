#include "cp932.h"
#include "plancsv.h"
#include "planfile.h"
#include "planreader.h"
#include "planrows.h"
#include "planschedule.h"
#include "plantexts.h"
#include "qstringprinter.h"
#include "testplans.h"
#include "typedvalues.h"
#include "wholefile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

TEST(PlanFile, KeepsThePlansAsTyped)
{
    PlanSet plans;
    plans[0] = Typed();
    plans[0]->unpaidInterest = QStringLiteral("last");
    plans[0]->prepaymentFee = QStringLiteral("33,000");
    plans[0]->registration = QStringLiteral("15万");
    plans[0]->stamp = QStringLiteral("20000");
    plans[1] = Typed();
    plans[1]->status = QStringLiteral("underway");
    UnderWayTexts& paper = plans[1]->underWay;
    paper = {QStringLiteral("9,876,543"), QStringLiteral("123,456"), QStringLiteral("12"),    QStringLiteral("3"),
             QStringLiteral("300"),       QStringLiteral("2059/12"), QStringLiteral("31"),    QStringLiteral("2059/6"),
             QStringLiteral("40,123"),    QStringLiteral("5,432"),   QStringLiteral("1.2"),   QStringLiteral("yes"),
             QStringLiteral("no"),        QStringLiteral("2030/3"),  QStringLiteral("2029/4")};
    plans[2] = PlanTexts{};
    const auto read = ReadPlanFile(PlanFileBytes(plans));
    ASSERT_TRUE(std::holds_alternative<PlanSet>(read));
    EXPECT_EQ(std::get<PlanSet>(read), plans);
}

TEST(PlanFile, ADamagedLaterOrForeignFileGetsOneSentence)
{
    PlanSet plans;
    plans[0] = Typed();
    const QByteArray good = PlanFileBytes(plans);
    const QString damaged = QStringLiteral("このファイルは壊れているため、読めませんでした。");
    const std::vector<std::pair<QByteArray, QString>> cases = {
        {good.left(good.size() / 2), damaged},
        {QByteArray(), damaged},
        {QByteArray("[1, 2]"), damaged},
        {QByteArray(good).replace("\"version\": 4", "\"version\": 5"),
         QStringLiteral("このファイルは新しい版のヌモリカで作られたため、この版では読めません。")},
        {QByteArray(good).replace("\"version\": 4", "\"version\": \"4\""), damaged},
        {QByteArray(good).replace("\"version\": 4", "\"version\": 0"), damaged},
        {QByteArray(good).replace("\"version\": 4", "\"version\": 1.5"), damaged},
        {QByteArray(good).replace("\"status\": \"new\"", "\"status\": \"sold\""),
         QStringLiteral("このファイルのプランの種類は、この版のヌモリカでは読めません。")},
        {QByteArray(good).replace("\"underWay\": {", "\"underWay\": 3, \"x\": {"), damaged},
        {QByteArray(good).replace("\"monthlyBalance\": \"\"", "\"monthlyBalance\": 5"), damaged},
        {QByteArray(good).replace("\"unpaidInterest\": \"next\"", "\"unpaidInterest\": \"sometimes\""),
         QStringLiteral("このファイルの未払利息の返し方は、この版のヌモリカでは読めません。")},
        {QByteArray(good).replace("\"unpaidInterest\": \"next\"", "\"unpaidInterest\": \"\""),
         QStringLiteral("このファイルの未払利息の返し方は、この版のヌモリカでは読めません。")},
        {QByteArray(good).replace("numorika-plans", "something-else"),
         QStringLiteral("このファイルは、ヌモリカの返済プランのファイルではありません。")},
        // A schedule's CSV or a PDF offered to 開く…: another kind of file,
        // not a damaged plan file.
        {QByteArray("\x89\x5b\x90\x94,\x95\xd4\x8d\xcf\x93\xfa\r\n1,2025/1/27\r\n"),
         QStringLiteral("このファイルは、ヌモリカの返済プランのファイルではありません。")},
        {QByteArray("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n"),
         QStringLiteral("このファイルは、ヌモリカの返済プランのファイルではありません。")},
        {QByteArray(good).replace("\"loan\": \"3,500万円\"", "\"loan\": 35000000"), damaged},
        {QByteArray(good).replace("\"repayments\": [", "\"repayments\": [7, "), damaged},
        {QByteArray(R"({"kind": "numorika-plans", "version": 1, "plans": [null, null, null, null]})"), damaged},
    };
    for (const auto& [bytes, sentence] : cases) {
        ASSERT_NE(bytes, good);
        const auto read = ReadPlanFile(bytes);
        ASSERT_TRUE(std::holds_alternative<QString>(read)) << bytes.toStdString();
        EXPECT_EQ(std::get<QString>(read), sentence) << bytes.toStdString();
    }
}

TEST(PlanFile, AFileOfTheFirstVersionPaysUnpaidInterestFromTheNextPayments)
{
    PlanSet plans;
    plans[0] = Typed();
    QByteArray first = PlanFileBytes(plans);
    ASSERT_TRUE(first.contains("\"version\": 4"));
    first.replace("\"version\": 4", "\"version\": 1").replace("\"unpaidInterest\": \"next\",", "");
    ASSERT_FALSE(first.contains("unpaidInterest"));
    plans[0]->unpaidInterest = QStringLiteral("last");
    const auto read = ReadPlanFile(first);
    ASSERT_TRUE(std::holds_alternative<PlanSet>(read));
    const PlanTexts opened = *std::get<PlanSet>(read)[0];
    EXPECT_EQ(opened.unpaidInterest, QStringLiteral("next"));
    EXPECT_EQ(std::get<Plan>(ReadPlan(opened)).unpaidInterest, UnpaidInterest::FromNextPayments);
    plans[0]->unpaidInterest = QStringLiteral("next");
    EXPECT_EQ(std::get<PlanSet>(read), plans);
}

// A file of the second version knows neither loans under way nor
// refinancing's costs: its plans open as the new loans they were.
TEST(PlanFile, AFileOfTheSecondVersionOpensAsNewLoansWithoutRefinancingCosts)
{
    PlanSet plans;
    plans[0] = Typed();
    plans[0]->unpaidInterest = QStringLiteral("last");
    QJsonDocument document = QJsonDocument::fromJson(PlanFileBytes(plans));
    QJsonObject file = document.object();
    QJsonArray list = file.value(u"plans").toArray();
    QJsonObject plan = list[0].toObject();
    for (const char* key : {"status", "underWay", "prepaymentFee", "registration", "stamp"})
        plan.remove(QLatin1String(key));
    list[0] = plan;
    file.insert(u"plans", list);
    file.insert(u"version", 2);
    const auto read = ReadPlanFile(QJsonDocument(file).toJson());
    ASSERT_TRUE(std::holds_alternative<PlanSet>(read));
    EXPECT_EQ(std::get<PlanSet>(read), plans);
    EXPECT_EQ(std::get<Plan>(ReadPlan(*std::get<PlanSet>(read)[0])), std::get<Plan>(ReadPlan(*plans[0])));
}

TEST(PlanFile, IsWrittenWholeOrNotAtAll)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("plans.numorika-plans"));
    ASSERT_TRUE(WriteWholeFile("old", path));
    // A missing folder is not created; the write fails. Below, a folder already bears the file's
    // name, which fails as well.
    EXPECT_FALSE(WriteWholeFile("new", folder.filePath(QStringLiteral("missing/plans.numorika-plans"))));
    QDir(folder.path()).mkdir(QStringLiteral("taken.numorika-plans"));
    EXPECT_FALSE(WriteWholeFile("new", folder.filePath(QStringLiteral("taken.numorika-plans"))));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old"));
}

// 住宅ローン控除 comes back as it was chosen; a file of version 3, which had
// none, opens with it left out, and every plan's figures as before.
TEST(PlanFile, TheDeductionComesBackAndAnEarlierFileCountsNone)
{
    PlanSet plans;
    plans[0] = Typed();
    plans[0]->deduction.use = QStringLiteral("on");
    plans[0]->deduction.movedIn = QStringLiteral("2026/12");
    plans[0]->deduction.kind = QStringLiteral("zeh");
    plans[0]->deduction.household = QStringLiteral("yes");
    plans[0]->deduction.taxableIncome = QStringLiteral("400万");
    const QByteArray bytes = PlanFileBytes(plans);
    const auto read = ReadPlanFile(bytes);
    ASSERT_TRUE(std::holds_alternative<PlanSet>(read));
    EXPECT_EQ(std::get<PlanSet>(read)[0]->deduction, plans[0]->deduction);

    QByteArray earlier = PlanFileBytes({Typed(), std::nullopt, std::nullopt});
    earlier.replace("\"version\": 4", "\"version\": 3");
    for (const char* key :
         {"deduction", "movedIn", "acquisition", "homeKind", "household", "homePrice", "taxableIncome", "earlyPermit",
          "existingThirteen", "withoutTax", "tenPercent", "buildingPrice"}) {
        const QRegularExpression line(QStringLiteral("\\s*\"%1\": \"[^\"]*\",?").arg(QLatin1String(key)));
        earlier = QString::fromUtf8(earlier).remove(line).toUtf8();
        ASSERT_FALSE(earlier.contains(QByteArray("\"") + key + "\"")) << key;
    }
    const auto opened = ReadPlanFile(earlier);
    ASSERT_TRUE(std::holds_alternative<PlanSet>(opened)) << earlier.toStdString();
    EXPECT_EQ(std::get<PlanSet>(opened)[0]->deduction, DeductionTexts{});
    EXPECT_FALSE(std::get<Plan>(ReadPlan(*std::get<PlanSet>(opened)[0])).deduction);
}

} // namespace
