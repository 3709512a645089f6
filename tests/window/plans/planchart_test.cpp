// The plans' chart: the balance and the monthly payment it draws for each
// plan, each plan in its colour on light and dark backgrounds, and where
// its parts fall as a user sees them: the lines inside their panels, the
// values on their grid lines, the years under their payments, the legend
// below, and a payback mark only where a plan's costs come back.
#include "comparison.h"
#include "drawing.h"
#include "pdftext.h"
#include "planchart.h"
#include "planprintout.h"
#include "planschedule.h"
#include "planstart.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QTemporaryDir>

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

// The chart as the window shows it, on white with black words, `size`
// in the window's units, grabbed at the screen's density.
QImage Shown(const QList<ChartedPlan>& plans, SecondPanel second, QSize size = {900, 320})
{
    PlanChart chart;
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    chart.setPalette(palette);
    chart.resize(size);
    chart.SetPlans(plans, second);
    return chart.grab().toImage();
}

// The grid: black at a fifth on white.
bool Grid(QRgb pixel)
{
    const int grey = qGray(pixel);
    return drawing::Ink(pixel) == false && std::abs(qRed(pixel) - qBlue(pixel)) < 4 && grey > 190 && grey < 220;
}

// One panel as the eye finds it: the plot between its grid's top and
// bottom lines, from the grid's left end to its right.
struct SeenPanel {
    QRect area;
    QRect plot;
    QList<drawing::Run> grid;
};

SeenPanel See(const QImage& image, const QRect& area)
{
    SeenPanel seen{area, {}, drawing::Rows(image, area, Grid, area.width() / 5)};
    if (seen.grid.size() < 2)
        return seen;
    // Each grid line's longest stretch: a word's smoothed edge may be of
    // its grey too, and the plans' lines cross it.
    int left = area.right();
    int right = area.left();
    for (const drawing::Run& gridLine : seen.grid) {
        drawing::Run longest{0, -1};
        for (const drawing::Run& run :
             drawing::Columns(image, QRect(area.left(), gridLine.first, area.width(), 1), Grid, 1, 3))
            if (run.last - run.first > longest.last - longest.first)
                longest = run;
        left = std::min(left, longest.first);
        right = std::max(right, longest.last);
    }
    seen.plot = QRect(QPoint(left, seen.grid.front().first), QPoint(right, seen.grid.back().last));
    return seen;
}

// Three new loans of different terms, the longest 35 years.
QList<ChartedPlan> ThreeLoans()
{
    const std::pair<qint64, int> loans[] = {{30'000'000, 35}, {24'000'000, 25}, {20'000'000, 30}};
    QList<ChartedPlan> plans;
    for (int p = 0; p < 3; ++p) {
        Plan plan;
        plan.loan = loans[p].first;
        plan.years = loans[p].second;
        plan.firstPayment = QDate(2025, 4, 27);
        plan.rates.first = 1500;
        plans << ChartedPlan{QStringLiteral("プラン%1").arg(QChar(u'A' + p)), PlanColour(p, false), RunPlan(plan)};
    }
    return plans;
}

// Each panel's title above it and each value on its grid line at its
// left; each year under its payment and the legend below them; every
// plan's line inside the plot, the balance from the loan down to 0 at the
// plan's last payment, the monthly payment from the first to the last.
TEST(PlanChart, DrawnEachPartInItsPlace)
{
    const QList<ChartedPlan> plans = ThreeLoans();
    const QImage image = Shown(plans, SecondPanel::Instalments);
    const qreal ratio = image.devicePixelRatio();
    const int line = int(QFontMetrics(QApplication::font()).height() * ratio);
    const int slack = int(3 * ratio);
    const int half = image.width() / 2;
    // The legend: the last line of words, at the foot.
    const QList<drawing::Run> lines = drawing::Rows(image, image.rect(), drawing::Ink);
    ASSERT_FALSE(lines.isEmpty());
    const QList<drawing::Run> legend{lines.back()};
    EXPECT_GT(legend.front().first, image.height() - 2 * line);
    for (const bool left : {true, false}) {
        SCOPED_TRACE(left ? "残高" : "毎月の返済額");
        const SeenPanel panel = See(image, QRect(left ? 0 : half, 0, half, image.height()));
        ASSERT_GE(panel.grid.size(), 3);
        const QRect plot = panel.plot;
        ASSERT_GT(plot.width(), half * 3 / 4);

        // Left of the plot: the title, then one value for each grid line,
        // centred on it, none touching the next.
        const QList<drawing::Run> values =
            drawing::Rows(image, QRect(panel.area.left(), 0, plot.left() - panel.area.left() - 1, plot.bottom() + line),
                          drawing::Ink);
        ASSERT_EQ(values.size(), panel.grid.size() + 1);
        EXPECT_GE(values.front().first, 0);
        for (qsizetype g = 0; g < panel.grid.size(); ++g)
            EXPECT_NEAR(values[g + 1].Middle(), panel.grid[g].Middle(), line / 4.0) << "value " << g;

        // Under the plot: a line of years, above the legend; 10年, 20年 and
        // 30年 of 35, each centred under its payment.
        const QRect under(plot.left(), plot.bottom() + 2, panel.area.right() - plot.left(),
                          legend.front().first - plot.bottom() - 2);
        const QList<drawing::Run> yearLine = drawing::Rows(image, under, drawing::Ink);
        ASSERT_EQ(yearLine.size(), 1) << "the years on one line between the plot and the legend";
        EXPECT_LT(legend.front().first - yearLine[0].last, line) << "the plot down to the years, the legend under them";
        EXPECT_LT(yearLine[0].first - plot.bottom(), line) << "the years just under the plot";
        const QList<drawing::Run> years = drawing::Columns(
            image, QRect(under.left(), yearLine[0].first, under.width(), yearLine[0].last + 1 - yearLine[0].first),
            drawing::Ink, 1, line / 2);
        ASSERT_EQ(years.size(), 3);
        for (int y = 0; y < 3; ++y)
            EXPECT_NEAR(years[y].Middle(), plot.left() + plot.width() * 120.0 * (y + 1) / 420, line / 3.0) << y;

        // Each plan's line within the plot, from its start to its last payment.
        for (qsizetype p = 0; p < plans.size(); ++p) {
            SCOPED_TRACE(plans[p].name.toStdString());
            const QRect drawn =
                drawing::Bounds(image, QRect(panel.area.left(), 0, panel.area.width(), legend.front().first - 2),
                                drawing::Exactly(plans[p].colour));
            ASSERT_FALSE(drawn.isEmpty());
            EXPECT_TRUE(plot.adjusted(-slack, -slack, slack, slack).contains(drawn));
            EXPECT_NEAR(drawn.left(), plot.left(), slack);
            const int payments = plans[p].outcome.rows.back().number;
            EXPECT_NEAR(drawn.right(), plot.left() + plot.width() * payments / 420.0, slack);
            if (left) {
                EXPECT_NEAR(drawn.bottom(), plot.bottom(), slack) << "down to 0";
                EXPECT_LT(drawn.top(), plot.center().y()) << "from the loan";
            }
        }
        // A's 3,000万円 is the balance axis's top.
        if (left) {
            EXPECT_NEAR(
                drawing::Bounds(image, plot.adjusted(-slack, -slack, slack, slack), drawing::Exactly(plans[0].colour))
                    .top(),
                plot.top(), slack);
        }
    }
}

// A holder's loan under way, 全期間固定 1.5 %, 300 payments left, and its
// refinancings at `rates`, each made by 「A を借り換える」 with 登記費用 of
// 150,000円.
Comparison Refinanced(const QStringList& rates)
{
    PlanTexts a;
    a.status = QStringLiteral("underway");
    a.underWay.monthlyBalance = QStringLiteral("25,000,000");
    a.firstPayment = QStringLiteral("2027/2/27");
    a.underWay.paymentsLeft = QStringLiteral("300");
    a.underWay.monthlyInstalment = QStringLiteral("99,987");
    a.rate = QStringLiteral("1.5");
    PlanSet plans{a, std::nullopt, std::nullopt};
    const Plan typed = *Compare(plans).plans[0].plan;
    for (qsizetype r = 0; r < rates.size(); ++r) {
        PlanTexts b = RefinancingOf(typed);
        b.rate = rates[r];
        b.registration = QStringLiteral("150000");
        plans[r + 1] = b;
    }
    return Compare(plans);
}

// What a plan has paid so far: a dashed line and its words where a plan's
// costs come back, at that payment, and nothing for A or for a plan whose
// costs never do.
TEST(PlanChart, DrawnPaybackMarkOnlyWhereCostsComeBack)
{
    const Comparison both = Refinanced({QStringLiteral("1.2"), QStringLiteral("1.7")});
    ASSERT_EQ(both.second, SecondPanel::PaidSoFar);
    ASSERT_TRUE(both.plans[1].paidBack);
    ASSERT_FALSE(both.plans[2].paidBack) << "dearer, so never";
    const Comparison never = Refinanced({QStringLiteral("1.7")});
    for (const Comparison* comparison : {&both, &never}) {
        const bool back = comparison == &both;
        SCOPED_TRACE(back ? "B's costs come back" : "no plan's come back");
        const QImage image = Shown(ChartedPlans(*comparison, false), comparison->second);
        const int half = image.width() / 2;
        const SeenPanel panel = See(image, QRect(half, 0, half, image.height()));
        ASSERT_GE(panel.grid.size(), 3);
        const QRect inside = panel.plot.adjusted(1, 1, -1, -1);
        // A dashed line runs down the plot, in ink as dark as the words.
        const QList<drawing::Run> marks = drawing::Columns(image, inside, drawing::Ink, inside.height() / 3);
        if (!back) {
            EXPECT_EQ(drawing::Count(image, inside, drawing::Ink), 0) << "no mark and no words in the plot";
            continue;
        }
        ASSERT_EQ(marks.size(), 1);
        const int payments = comparison->plans[0].outcome->rows.back().number;
        EXPECT_NEAR(marks[0].Middle(),
                    inside.left() + inside.width() * double(both.plans[1].paidBack->months) / payments,
                    2 * image.devicePixelRatio());
        // Its words at the plot's top, beside it.
        const QRect words = drawing::Bounds(image, inside.adjusted(0, 0, 0, -inside.height() / 2), drawing::Ink);
        EXPECT_GT(words.width(), 10 * marks[0].last - 10 * marks[0].first);
        EXPECT_LT(std::min(std::abs(words.left() - marks[0].last), std::abs(words.right() - marks[0].first)),
                  8 * image.devicePixelRatio());
    }
}

// Page 1 as a reader sees it: the chart under the figures, its titles,
// values, years, mark and legend in words the size of the page's other
// words, within the page's margins, above its foot.
TEST(PlanChart, DrawnOnPaperAtThePagesTextSize)
{
    const Comparison comparison = Refinanced({QStringLiteral("1.2"), QStringLiteral("1.7")});
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("plans.pdf"));
    ASSERT_TRUE(SavePlansPdf(pdf, comparison, QDate(2027, 1, 4)));
    const QList<PlacedWord> words = PlacedWords(pdf, 1);
    const auto first = [&](const QString& text) {
        for (const PlacedWord& word : words)
            if (word.text == text)
                return word;
        ADD_FAILURE() << "no " << text.toStdString() << " on page 1";
        return PlacedWord{};
    };
    const PlacedWord chartTitle = first(QStringLiteral("残高"));
    const PlacedWord lastFigures = first(QStringLiteral("諸費用を取り戻す時期"));
    double left = 1e9;
    double right = 0;
    double foot = 0;
    QList<double> heights;
    for (const PlacedWord& word : words) {
        left = std::min(left, word.left);
        right = std::max(right, word.right);
        foot = std::max(foot, word.top);
        if (word.top < chartTitle.top)
            heights << word.Height();
    }
    std::sort(heights.begin(), heights.end());
    ASSERT_GT(heights.size(), 50);
    const double usual = heights[heights.size() / 2];
    EXPECT_GT(chartTitle.top, lastFigures.bottom + usual) << "the chart below the figures";
    QStringList seen;
    for (const PlacedWord& word : words) {
        if (word.top < chartTitle.top || word.top >= foot)
            continue;
        seen << word.text;
        EXPECT_NEAR(word.Height(), usual, usual / 4) << word.text.toStdString();
        EXPECT_GE(word.left, left) << word.text.toStdString();
        EXPECT_LE(word.right, right) << word.text.toStdString();
        EXPECT_LT(word.bottom, foot - usual) << word.text.toStdString();
    }
    for (const char* part : {"これまでの支払額（諸費用を含む）", "プランBが取り戻す", "10年", "0万円", "プランC"})
        EXPECT_TRUE(seen.contains(QString::fromUtf8(part))) << part << " in the chart";
    EXPECT_FALSE(seen.contains(QStringLiteral("プランCが取り戻す"))) << "C's costs never come back";
    // The legend under the years.
    const auto legend = std::find_if(words.rbegin(), words.rend(),
                                     [](const PlacedWord& word) { return word.text == QStringLiteral("プランC"); });
    ASSERT_NE(legend, words.rend());
    EXPECT_GT(legend->top, first(QStringLiteral("10年")).bottom);
}

} // namespace
