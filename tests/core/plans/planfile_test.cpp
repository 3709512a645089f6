#include "cp932.h"
#include "plancsv.h"
#include "planfile.h"
#include "planreader.h"
#include "planrows.h"
#include "planschedule.h"
#include "plantexts.h"
#include "qstringprinter.h"
#include "typedvalues.h"
#include "wholefile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

PlanTexts Typed()
{
    PlanTexts texts;
    texts.loan = QStringLiteral("3,500万円");
    texts.bonusPart = QStringLiteral("１０００万");
    texts.years = QStringLiteral("35");
    texts.firstPayment = QStringLiteral("2025/1/31");
    texts.rateType = QStringLiteral("variable");
    texts.rate = QStringLiteral("0.5");
    texts.scenario = QStringLiteral("table");
    texts.table = QStringLiteral("6年目 1.5、11年目から 2%");
    texts.repayments = {{QStringLiteral("every"),
                         {},
                         {},
                         QStringLiteral("5"),
                         QStringLiteral("5"),
                         QStringLiteral("30"),
                         QStringLiteral("100万"),
                         QStringLiteral("lower")},
                        {QStringLiteral("month"),
                         {},
                         QStringLiteral("2030/6"),
                         {},
                         {},
                         {},
                         QStringLiteral("50万"),
                         QStringLiteral("shorten")}};
    texts.feeKind = QStringLiteral("percent");
    texts.fee = QStringLiteral("2.2");
    texts.guarantee = QStringLiteral("0");
    return texts;
}

TEST(PlanTexts, ReadAsTheUserTypedThem)
{
    const auto read = ReadPlan(Typed());
    ASSERT_TRUE(std::holds_alternative<Plan>(read)) << std::get<QStringList>(read).join(u' ').toStdString();
    const Plan& plan = std::get<Plan>(read);
    EXPECT_EQ(plan.loan, 35'000'000);
    EXPECT_EQ(plan.bonusPart, 10'000'000);
    EXPECT_EQ(plan.Payments(), 420);
    EXPECT_EQ(plan.firstPayment, QDate(2025, 1, 31));
    EXPECT_EQ(plan.rates.type, RateType::Variable);
    EXPECT_EQ(plan.rates.table, (QList<RateFrom>{{6, 1500}, {11, 2000}}));
    ASSERT_EQ(plan.repayments.size(), 2);
    EXPECT_EQ(plan.repayments[0].timing, RepaymentTiming::Recurring);
    EXPECT_EQ(plan.repayments[0].effect, RepaymentKind::LowerInstalments);
    EXPECT_EQ(plan.repayments[1].timing, RepaymentTiming::InMonth);
    EXPECT_EQ(plan.repayments[1].year, 2030);
    EXPECT_EQ(plan.repayments[1].month, 6);
    EXPECT_EQ(plan.costs.feePercent, 2200);
    EXPECT_EQ(plan.unpaidInterest, UnpaidInterest::FromNextPayments);
    PlanTexts last = Typed();
    last.unpaidInterest = QStringLiteral("last");
    EXPECT_EQ(std::get<Plan>(ReadPlan(last)).unpaidInterest, UnpaidInterest::AtLastPayment);
}

TEST(PlanTexts, EachWrongTextGetsOneSentenceNamingItsField)
{
    const std::vector<std::pair<std::function<void(PlanTexts&)>, QString>> wrongs = {
        {[](PlanTexts& t) { t.loan = QStringLiteral("たくさん"); }, QStringLiteral("借入額")},
        {[](PlanTexts& t) { t.bonusPart = QStringLiteral("-1"); }, QStringLiteral("うちボーナス返済分")},
        {[](PlanTexts& t) { t.years = QStringLiteral("3.5"); }, QStringLiteral("返済期間の年")},
        {[](PlanTexts& t) { t.months = QStringLiteral("12"); }, QStringLiteral("返済期間の月")},
        {[](PlanTexts& t) { t.firstPayment = QStringLiteral("2025/2/30"); }, QStringLiteral("初回返済日")},
        {[](PlanTexts& t) { t.rate = QStringLiteral("0.5555"); }, QStringLiteral("当初の金利")},
        {[](PlanTexts& t) { t.table = QStringLiteral("6年目"); }, QStringLiteral("金利の表")},
        {[](PlanTexts& t) { t.table = QStringLiteral("6年目 1.5 あと"); }, QStringLiteral("金利の表")},
        {[](PlanTexts& t) { t.table = QStringLiteral("6年目 1.5 あ 11年目 2"); }, QStringLiteral("金利の表")},
        {[](PlanTexts& t) { t.repayments[0].amount = QString(); }, QStringLiteral("繰上返済1の金額")},
        {[](PlanTexts& t) { t.repayments[1].month = QStringLiteral("2030/13"); },
         QStringLiteral("繰上返済2の年月は、「2030/6」")},
        {[](PlanTexts& t) { t.repayments[1].month = QStringLiteral("2030/6/1"); },
         QStringLiteral("繰上返済2の年月は、「2030/6」")},
        {[](PlanTexts& t) { t.repayments[1].month = QStringLiteral("2070/1"); }, QStringLiteral("繰上返済2")},
        {[](PlanTexts& t) { t.fee = QStringLiteral("2万"); }, QStringLiteral("事務手数料")},
        {[](PlanTexts& t) { t.other = QStringLiteral("1,0"); }, QStringLiteral("その他の費用")},
    };
    for (const auto& [make, field] : wrongs) {
        PlanTexts texts = Typed();
        make(texts);
        const auto read = ReadPlan(texts);
        ASSERT_TRUE(std::holds_alternative<QStringList>(read)) << field.toStdString();
        const QStringList& errors = std::get<QStringList>(read);
        ASSERT_EQ(errors.size(), 1) << errors.join(u' ').toStdString();
        EXPECT_TRUE(errors[0].startsWith(field)) << errors[0].toStdString();
    }
}

// An empty or zero field is wrong by its own limits, as this plan has them:
// the sentence names the field, never a neighbour, and never a 0 that the
// field refuses.
TEST(PlanTexts, AnEmptyOrZeroFieldSaysItsOwnLimits)
{
    const QString after = QStringLiteral("after");
    const std::vector<std::pair<std::function<void(PlanTexts&)>, QString>> cases = {
        {[](PlanTexts& t) { t.repayments[0].everyYears = QStringLiteral("0"); },
         QStringLiteral("繰上返済1の間隔は、1年から50年までで入れてください。")},
        {[](PlanTexts& t) { t.repayments[0].everyYears.clear(); },
         QStringLiteral("繰上返済1の間隔は、1年から50年までで入れてください。")},
        {[](PlanTexts& t) { t.repayments[0].fromYear.clear(); },
         QStringLiteral("繰上返済1の始めの年は、1年目から50年目までで入れてください。")},
        {[](PlanTexts& t) { t.repayments[0].toYear = QStringLiteral("0"); },
         QStringLiteral("繰上返済1の終わりの年は、1年目から50年目までで入れてください。")},
        {[&](PlanTexts& t) { t.repayments[1].timing = after; },
         QStringLiteral("繰上返済2は、第1回から第419回までの返済の後にしてください。")},
        {[&](PlanTexts& t) {
             t.repayments[1].timing = after;
             t.repayments[1].afterPayment = QStringLiteral("0");
         },
         QStringLiteral("繰上返済2は、第1回から第419回までの返済の後にしてください。")},
        {[&](PlanTexts& t) {
             t.years = QStringLiteral("10");
             t.repayments[1].timing = after;
             t.repayments[1].afterPayment = QStringLiteral("500");
         },
         QStringLiteral("繰上返済2は、第1回から第119回までの返済の後にしてください。")},
        {[](PlanTexts& t) {
             t.scenario = QStringLiteral("steps");
             t.stepRise = t.stepCap = QStringLiteral("1");
             t.stepEvery = QStringLiteral("0");
         },
         QStringLiteral("金利が上がる間隔は、1年から50年までで入れてください。")},
        {[](PlanTexts& t) {
             t.scenario = QStringLiteral("steps");
             t.stepRise = t.stepCap = QStringLiteral("1");
             t.stepFrom.clear();
         },
         QStringLiteral("金利が上がり始める年は、1年目から50年目までで入れてください。")},
        {[](PlanTexts& t) {
             t.rateType = QStringLiteral("period");
             t.afterRate = QStringLiteral("1");
             t.fixedYears.clear();
         },
         QStringLiteral("固定期間は、1年から50年までで入れてください。")},
    };
    for (const auto& [make, sentence] : cases) {
        PlanTexts texts = Typed();
        make(texts);
        const auto read = ReadPlan(texts);
        ASSERT_TRUE(std::holds_alternative<QStringList>(read)) << sentence.toStdString();
        EXPECT_EQ(std::get<QStringList>(read), QStringList{sentence});
    }
}

// A field the plan needs and the user has not reached yet is not wrong: the
// plan says what it needs to be worked out; a field typed wrong still says
// how to write it.
TEST(PlanTexts, AFieldNotYetTypedSaysWhatIsNeeded)
{
    const auto steps = [](PlanTexts& t) {
        t.scenario = QStringLiteral("steps");
        t.stepRise.clear();
        t.stepCap.clear();
    };
    const std::vector<std::pair<std::function<void(PlanTexts&)>, QStringList>> cases = {
        {steps, {QStringLiteral("金利の上げ幅と金利の上限を入れると計算します。")}},
        {[&](PlanTexts& t) {
             steps(t);
             t.stepRise = QStringLiteral("x");
         },
         {QStringLiteral("金利の上限を入れると計算します。"),
          QStringLiteral("金利の上げ幅は、「1.475」のように％で、小数第3位までで入れてください。")}},
        {[](PlanTexts& t) { t.loan = QStringLiteral("  "); }, {QStringLiteral("借入額を入れると計算します。")}},
        {[](PlanTexts& t) { t.table.clear(); }, {QStringLiteral("金利の表を入れると計算します。")}},
        {[](PlanTexts& t) {
             t.rateType = QStringLiteral("period");
             t.afterRate.clear();
         },
         {QStringLiteral("固定期間後の金利を入れると計算します。")}},
    };
    for (const auto& [make, sentences] : cases) {
        PlanTexts texts = Typed();
        make(texts);
        const auto read = ReadPlan(texts);
        ASSERT_TRUE(std::holds_alternative<QStringList>(read)) << sentences.join(u' ').toStdString();
        EXPECT_EQ(std::get<QStringList>(read), sentences);
    }
}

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
        {QByteArray(good).replace("\"version\": 3", "\"version\": 4"),
         QStringLiteral("このファイルは新しい版のヌモリカで作られたため、この版では読めません。")},
        {QByteArray(good).replace("\"version\": 3", "\"version\": \"3\""), damaged},
        {QByteArray(good).replace("\"version\": 3", "\"version\": 0"), damaged},
        {QByteArray(good).replace("\"version\": 3", "\"version\": 1.5"), damaged},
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
    ASSERT_TRUE(first.contains("\"version\": 3"));
    first.replace("\"version\": 3", "\"version\": 1").replace("\"unpaidInterest\": \"next\",", "");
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
    EXPECT_FALSE(WriteWholeFile("new", folder.filePath(QStringLiteral("missing/plans.numorika-plans"))));
    QDir(folder.path()).mkdir(QStringLiteral("taken.numorika-plans"));
    EXPECT_FALSE(WriteWholeFile("new", folder.filePath(QStringLiteral("taken.numorika-plans"))));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old"));
}

TEST(PlanCsv, HoldsEveryRowWithItsKindInCodePage932)
{
    PlanTexts texts = Typed();
    texts.repayments = {{QStringLiteral("after"),
                         QStringLiteral("6"),
                         {},
                         {},
                         {},
                         {},
                         QStringLiteral("100万"),
                         QStringLiteral("shorten")}};
    const Plan plan = std::get<Plan>(ReadPlan(texts));
    const PlanOutcome outcome = RunPlan(plan);
    const std::optional<QByteArray> bytes = PlanCsvBytes(plan, outcome);
    ASSERT_TRUE(bytes);
    const QList<QByteArray> lines = bytes->split('\n');
    ASSERT_EQ(lines.size(), outcome.rows.size() + 2);
    EXPECT_EQ(lines.back(), QByteArray());
    // "回数,返済日,…" in code page 932: 回 is 0x89F1.
    EXPECT_TRUE(lines[0].startsWith("\x89\xf1\x90\x94,"));
    // Under the 5年ルール, the 未払利息 column says how the plan pays it.
    EXPECT_EQ(lines[0].split(',')[6], *ToCp932(QStringLiteral("未払利息（次の返済から先に払う）")));
    Plan last = plan;
    last.unpaidInterest = UnpaidInterest::AtLastPayment;
    EXPECT_EQ(PlanCsvBytes(last, RunPlan(last))->split(',')[6],
              *ToCp932(QStringLiteral("未払利息（最終回にまとめて払う）")));
    Plan fixed = plan;
    fixed.rates.type = RateType::Fixed;
    EXPECT_EQ(PlanCsvBytes(fixed, RunPlan(fixed))->split(',')[6], *ToCp932(QStringLiteral("未払利息")));
    EXPECT_EQ(lines[1],
              QByteArray("1,2025/1/31,0.5%,") + QByteArray::number(outcome.rows[0].payment) + ","
                  + QByteArray::number(outcome.rows[0].principal) + "," + QByteArray::number(outcome.rows[0].interest)
                  + ",0," + QByteArray::number(outcome.rows[0].balance) + ",\r");
    EXPECT_TRUE(lines[6].endsWith(",\x83{\x81[\x83i\x83X\r")); // ボーナス, the 6th payment (June)
    EXPECT_TRUE(lines[7].startsWith("6,2025/6/30,"));
    EXPECT_TRUE(lines[7].endsWith(",\x8cJ\x8f\xe3\x95\xd4\x8d\xcf\r")); // 繰上返済
    for (const QByteArray& line : lines.mid(0, lines.size() - 1))
        EXPECT_EQ(line.count(','), 8) << line.toStdString();
}

TEST(PlanCsv, RatesAreWrittenShort)
{
    EXPECT_EQ(PercentText(1475), QStringLiteral("1.475%"));
    EXPECT_EQ(PercentText(500), QStringLiteral("0.5%"));
    EXPECT_EQ(PercentText(3000), QStringLiteral("3%"));
    EXPECT_EQ(PercentText(0), QStringLiteral("0%"));
}

} // namespace
