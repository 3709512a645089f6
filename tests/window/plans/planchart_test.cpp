// The plans' chart: the balance and the monthly payment it draws for each
// plan, and each plan in its colour on light and dark backgrounds.
#include "planchart.h"
#include "planschedule.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPalette>

namespace {

Plan Rising()
{
    Plan plan;
    plan.loan = 30'000'000;
    plan.bonusPart = 6'000'000;
    plan.firstPayment = QDate(2025, 4, 30);
    plan.rates.type = RateType::Variable;
    plan.rates.scenario = RateScenario::Table;
    plan.rates.first = 500;
    plan.rates.table = {{6, 6500}};
    PlannedRepayment repayment;
    repayment.afterPayment = 100;
    repayment.amount = 2'000'000;
    plan.repayments = {repayment};
    return plan;
}

TEST(PlanChart, DrawsTheBalanceAfterEveryLineAndTheMonthlyPaymentAsSteps)
{
    const PlanOutcome outcome = RunPlan(Rising());
    const ChartLines lines = PlanChartLines(outcome);
    ASSERT_EQ(lines.balances.size(), outcome.rows.size() + 1);
    EXPECT_EQ(lines.balances.front(), QPointF(0, 30'000'000));
    for (qsizetype i = 0; i < outcome.rows.size(); ++i)
        EXPECT_EQ(lines.balances[i + 1], QPointF(outcome.rows[i].number, double(outcome.rows[i].balance)));
    EXPECT_EQ(lines.balances.back().y(), 0);

    // Each monthly payment lies on the step it falls in; a step starts only
    // where the payment changes; the bonus payments and the repayment are
    // not steps of their own.
    ASSERT_GE(lines.instalments.size(), 3);
    EXPECT_EQ(lines.instalments.back().x(), outcome.rows.back().number);
    for (qsizetype i = 1; i + 1 < lines.instalments.size(); ++i)
        EXPECT_NE(lines.instalments[i].y(), lines.instalments[i - 1].y()) << i;
    for (const PlanRow& row : outcome.rows) {
        if (row.bonus || row.repayment)
            continue;
        qsizetype step = 0;
        while (step + 1 < lines.instalments.size() - 1 && lines.instalments[step + 1].x() < row.number)
            ++step;
        EXPECT_EQ(lines.instalments[step].y(), double(row.payment)) << row.number;
    }
    // Under the 5年ルール the payment changes at the reviews: payment 61 starts a step.
    EXPECT_TRUE(lines.instalments.contains(QPointF(60, double(outcome.rows[60].payment))));
}

TEST(PlanChart, DrawsEachPlanInItsColourOnLightAndDark)
{
    const PlanOutcome outcome = RunPlan(Rising());
    for (const bool dark : {false, true}) {
        QPalette palette;
        palette.setColor(QPalette::Window, dark ? QColor(0x20, 0x20, 0x20) : Qt::white);
        palette.setColor(QPalette::WindowText, dark ? Qt::white : Qt::black);
        QList<ChartedPlan> plans;
        for (int plan = 0; plan < 3; ++plan) {
            Plan changed = Rising();
            changed.loan -= plan * 5'000'000;
            plans << ChartedPlan{QStringLiteral("プラン%1").arg(QChar(u'A' + plan)), PlanColour(plan, dark),
                                 RunPlan(changed)};
        }
        QImage image(900, 320, QImage::Format_RGB32);
        image.fill(palette.color(QPalette::Window));
        {
            QPainter painter(&image);
            PaintPlanChart(painter, image.rect(), plans, palette);
        }
        for (int plan = 0; plan < 3; ++plan) {
            // Each plan's colour, in both panels.
            const QRgb colour = PlanColour(plan, dark).rgb();
            int left = 0;
            int right = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixel(x, y) == colour)
                        ++(x < image.width() / 2 ? left : right);
            EXPECT_GT(left, 100) << "plan " << plan << (dark ? " dark" : " light");
            EXPECT_GT(right, 100) << "plan " << plan << (dark ? " dark" : " light");
        }
        EXPECT_NE(PlanColour(0, dark), PlanColour(1, dark));
        EXPECT_NE(PlanColour(1, dark), PlanColour(2, dark));
    }
}

} // namespace
