// A plan's schedule as CSV in code page 932, for a spreadsheet.
#include "cp932.h"
#include "plancsv.h"
#include "planreader.h"
#include "planschedule.h"
#include "qstringprinter.h"
#include "testplans.h"

#include <gtest/gtest.h>

namespace {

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

} // namespace
