#include "planprintout.h"

#include "datetexts.h"
#include "fonts.h"
#include "palette.h"
#include "paper.h"
#include "planchart.h"
#include "planrows.h"
#include "planwords.h"
#include "planyears.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPalette>

namespace {

const QString Title = QStringLiteral("返済プラン比較");

class Pages {
public:
    Pages(QPagedPaintDevice& device, QPainter& painter, int count) : device_(device), painter_(painter), count_(count)
    {
        page_ = painter.viewport();
        // Line spacing is 1.3 times the font height, fixed here even if the painter's font changes
        // later.
        line_ = painter.fontMetrics().height() * 13 / 10;
    }

    int Line() const { return line_; }
    const QRect& Page() const { return page_; }
    // Four lines go to the title with its gap, the headings and the foot, and one more stays free.
    // A page 60 lines high holds 55 rows.
    int RowsOnAPage() const { return (page_.height() - 4 * line_) / line_ - 1; }

    void Foot()
    {
        const QString foot = QStringLiteral("%1　%2 / %3").arg(Title).arg(number_).arg(count_);
        painter_.drawText(QRect(page_.left(), page_.bottom() - line_, page_.width(), line_), Qt::AlignCenter, foot);
    }

    bool Next()
    {
        // The foot has to be drawn before newPage(), after which the painter works on the
        // following page. The last page has no Next(), so PrintPlans() calls Foot() for it.
        Foot();
        ++number_;
        return device_.newPage();
    }

private:
    QPagedPaintDevice& device_;
    QPainter& painter_;
    int count_;
    int number_ = 1;
    QRect page_;
    int line_;
};

void Text(QPainter& painter, int x, int y, const QString& text)
{
    // Callers give the top of the line, but drawText() expects the baseline.
    painter.drawText(x, y + painter.fontMetrics().ascent(), text);
}

// A sentence wrapped to the page's width, `indent` in; moves `y` past it.
void Paragraph(QPainter& painter, const Pages& pages, const QString& text, int& y, int indent = 0)
{
    const QRect page = pages.Page();
    const QRect area(page.left() + indent, y, page.width() - indent, page.height());
    const QRect used = painter.boundingRect(area, Qt::TextWordWrap, text);
    painter.drawText(area, Qt::TextWordWrap, text);
    y += used.height() + pages.Line() - painter.fontMetrics().height();
}

// Above the figures, as on the screen: the verdict in bold, what decides it.
void VerdictOf(QPainter& painter, const Pages& pages, const Comparison& comparison, int& y)
{
    if (!comparison.headline.isEmpty()) {
        const QFont normal = painter.font();
        QFont bold = normal;
        bold.setBold(true);
        painter.setFont(bold);
        Paragraph(painter, pages, comparison.headline, y);
        painter.setFont(normal);
    }
    for (const QString& reason : comparison.reasons)
        Paragraph(painter, pages, reason, y);
    y += pages.Line() / 2;
}

// A plan on paper: its column of the comparison, and how the chart draws it.
struct PrintedPlan {
    int column = 0;
    const ComparedPlan* compared = nullptr;
    ChartedPlan charted;

    const PlanOutcome& Outcome() const { return charted.outcome; }
};

QList<PrintedPlan> PrintedPlans(const Comparison& comparison)
{
    QList<PrintedPlan> printed;
    for (int column = 0; column < 3; ++column)
        if (comparison.plans[column].HasFigures())
            printed << PrintedPlan{column, &comparison.plans[column], ChartedOf(comparison, column, false)};
    return printed;
}

void TermsOf(QPainter& painter, const Pages& pages, const Comparison& comparison, const QList<PrintedPlan>& plans,
             int& y)
{
    const int line = pages.Line();
    const QRect page = pages.Page();
    const ComparedPlan& a = comparison.plans[0];
    for (const PrintedPlan& plan : plans) {
        painter.setPen(plan.charted.colour);
        Text(painter, page.left(), y, plan.charted.name);
        painter.setPen(Qt::black);
        y += line;
        const Plan* against = plan.column > 0 && a.HasFigures() ? &*a.plan : nullptr;
        for (const QString& terms : TermsTexts(*plan.compared->plan, against))
            Paragraph(painter, pages, terms, y, line);
        y += line / 2;
    }
}

// The figures side by side, a column for each plan.
void FiguresOf(QPainter& painter, const Pages& pages, const Comparison& comparison, const QList<PrintedPlan>& plans,
               int& y)
{
    const int line = pages.Line();
    const QRect page = pages.Page();
    const int labelWidth = page.width() / 4;
    const int column = (page.width() - labelWidth) / std::max<int>(int(plans.size()), 1);
    const QStringList labels = ResultLabels(comparison.againstLoanUnderWay);
    for (qsizetype p = 0; p < plans.size(); ++p)
        painter.drawText(QRect(page.left() + labelWidth + int(p) * column, y, column, line), Qt::AlignRight,
                         plans[p].charted.name);
    y += line;
    const ComparedPlan& a = comparison.plans[0];
    QList<QStringList> figures;
    for (const PrintedPlan& plan : plans)
        figures << ResultTexts(plan.Outcome(), plan.column == 0 || !a.HasFigures() ? nullptr : &*a.outcome,
                               plan.compared->refinancesA, plan.compared->paidBack);
    for (qsizetype r = 0; r < labels.size(); ++r) {
        if (!comparison.ShowsRow(int(r)))
            continue;
        // A figure too wide for its column goes on two lines, what is in
        // brackets under it, as on the screen.
        bool twoLines = false;
        for (QStringList& plan : figures)
            if (painter.fontMetrics().horizontalAdvance(plan[r]) > column - line / 2 && plan[r].contains(u'（')) {
                plan[r].replace(u'（', QStringLiteral("\n（"));
                twoLines = true;
            }
        Text(painter, page.left(), y, labels[r]);
        for (qsizetype p = 0; p < figures.size(); ++p) {
            // A large last payment in bold and red, as on the screen.
            const bool lump = r == kLumpRow && LumpStandsOut(plans[p].Outcome());
            painter.save();
            if (lump) {
                QFont bold = painter.font();
                bold.setBold(true);
                painter.setFont(bold);
                painter.setPen(WarningColour(false));
            }
            painter.drawText(QRect(page.left() + labelWidth + int(p) * column, y, column, twoLines ? 2 * line : line),
                             Qt::AlignRight | Qt::AlignTop, figures[p][r]);
            painter.restore();
        }
        y += twoLines ? 2 * line : line;
    }
}

int FirstPage(QPainter& painter, const Pages& pages, const Comparison& comparison, const QList<PrintedPlan>& plans,
              const QDate& madeOn)
{
    const QRect page = pages.Page();
    const int line = pages.Line();
    int y = page.top();
    QFont big = painter.font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    {
        const QFont normal = painter.font();
        painter.setFont(big);
        Text(painter, page.left(), y, Title);
        painter.setFont(normal);
    }
    painter.drawText(QRect(page.left(), y, page.width(), line), Qt::AlignRight,
                     QStringLiteral("作成日 ") + FullDateText(madeOn));
    y += 2 * line;
    TermsOf(painter, pages, comparison, plans, y);
    VerdictOf(painter, pages, comparison, y);
    FiguresOf(painter, pages, comparison, plans, y);
    y += line;
    QList<ChartedPlan> charted;
    for (const PrintedPlan& plan : plans)
        charted << plan.charted;
    QPalette paper;
    paper.setColor(QPalette::WindowText, Qt::black);
    paper.setColor(QPalette::Window, Qt::white);
    const int chartHeight = std::min(page.bottom() - 2 * line - y, page.width() / 2);
    // The chart is drawn as on a screen of 96 dots an inch, scaled to the
    // page, so that its lines and words keep their weight on paper.
    const qreal scale = painter.device()->logicalDpiX() / 96.0;
    painter.save();
    painter.translate(page.left(), y);
    painter.scale(scale, scale);
    QFont chartFont(ScheduleFont().family());
    chartFont.setPixelSize(12);
    painter.setFont(chartFont);
    PaintPlanChart(painter, QRect(0, 0, int(page.width() / scale), int(chartHeight / scale)), charted, paper,
                   comparison.second);
    painter.restore();
    return y;
}

// A plan's schedule lines on paper: its rows, then its totals.
qsizetype Lines(const PrintedPlan& plan)
{
    return plan.Outcome().rows.size() + 1;
}

void SchedulePage(QPainter& painter, const Pages& pages, const PrintedPlan& plan, qsizetype from, qsizetype to)
{
    const QRect page = pages.Page();
    const int line = pages.Line();
    int y = page.top();
    painter.setPen(plan.charted.colour);
    Text(painter, page.left(), y, plan.charted.name + QStringLiteral("の返済予定表"));
    painter.setPen(Qt::black);
    y += 2 * line;
    // Widths in parts of the page: the amounts wide enough for 999億円.
    static const int parts[] = {5, 13, 7, 12, 12, 12, 11, 14, 8};
    int total = 0;
    for (int part : parts)
        total += part;
    const auto cells = [&](const QStringList& texts, int top) {
        int x = page.left();
        for (qsizetype c = 0; c < texts.size(); ++c) {
            const int width = page.width() * parts[c] / total;
            const Qt::Alignment align = c == 1 || c == 8 ? Qt::AlignHCenter : Qt::AlignRight;
            painter.drawText(QRect(x, top, width - line / 3, line), align | Qt::AlignVCenter, texts[c]);
            x += width;
        }
    };
    cells(PlanScheduleHeadings(), y);
    painter.drawLine(page.left(), y + line, page.right(), y + line);
    y += line;
    const QList<PlanRow>& rows = plan.Outcome().rows;
    for (qsizetype r = from; r < to; ++r) {
        // The totals after the last row, under a rule.
        if (r == rows.size()) {
            painter.drawLine(page.left(), y, page.right(), y);
            cells(PlanTotalsTexts(plan.Outcome()), y);
            break;
        }
        const PlanRow& row = rows[r];
        if (row.bonus || row.repayment)
            painter.fillRect(QRect(page.left(), y, page.width(), line),
                             row.repayment ? QColor(0xe8, 0xe8, 0xe8) : QColor(0xf4, 0xf4, 0xf4));
        cells(PlanRowTexts(row), y);
        y += line;
    }
}

// A plan's years on paper, from `from` to before `to`, under their
// headings: the year a column as wide as two of the amounts' halves.
void YearsPage(QPainter& painter, const Pages& pages, const PrintedPlan& plan, const QList<PlanYear>& years,
               qsizetype from, qsizetype to)
{
    const QRect page = pages.Page();
    const int line = pages.Line();
    int y = page.top();
    painter.setPen(plan.charted.colour);
    Text(painter, page.left(), y, plan.charted.name + QStringLiteral("の年ごとの返済"));
    painter.setPen(Qt::black);
    y += 2 * line;
    const QStringList headings = PlanYearHeadings(plan.Outcome());
    const int width = page.width() / int(headings.size());
    const auto cells = [&](const QStringList& texts, int top) {
        for (qsizetype c = 0; c < texts.size(); ++c)
            painter.drawText(QRect(page.left() + int(c) * width, top, width - line / 3, line),
                             (c == 0 ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter, texts[c]);
    };
    cells(headings, y);
    painter.drawLine(page.left(), y + line, page.right(), y + line);
    y += line;
    for (qsizetype r = from; r < to; ++r) {
        cells(PlanYearTexts(plan.Outcome(), years[r]), y);
        y += line;
    }
}

qsizetype PagesFor(qsizetype lines, int rowsOnAPage)
{
    return (lines + rowsOnAPage - 1) / rowsOnAPage;
}

} // namespace

int PrintPlans(QPagedPaintDevice& device, const Comparison& comparison, const QDate& madeOn)
{
    const QList<PrintedPlan> plans = PrintedPlans(comparison);
    QPainter painter;
    if (plans.isEmpty() || !painter.begin(&device))
        return 0;
    QFont font(ScheduleFont().family());
    font.setPointSizeF(9);
    painter.setFont(QFont(font, &device));
    const int rowsOnAPage = Pages(device, painter, 0).RowsOnAPage();
    // Each plan's schedule, then its years.
    int count = 1;
    for (const PrintedPlan& plan : plans)
        count += int(PagesFor(Lines(plan), rowsOnAPage) + PagesFor(PlanYears(plan.Outcome()).size(), rowsOnAPage));
    Pages pages(device, painter, count);
    FirstPage(painter, pages, comparison, plans, madeOn);
    for (const PrintedPlan& plan : plans) {
        for (qsizetype from = 0; from < Lines(plan); from += rowsOnAPage) {
            if (!pages.Next())
                return 0;
            SchedulePage(painter, pages, plan, from, std::min<qsizetype>(from + rowsOnAPage, Lines(plan)));
        }
        const QList<PlanYear> years = PlanYears(plan.Outcome());
        for (qsizetype from = 0; from < years.size(); from += rowsOnAPage) {
            if (!pages.Next())
                return 0;
            YearsPage(painter, pages, plan, years, from, std::min<qsizetype>(from + rowsOnAPage, years.size()));
        }
    }
    pages.Foot();
    return painter.end() ? count : 0;
}

bool SavePlansPdf(const QString& path, const Comparison& comparison, const QDate& madeOn)
{
    return WritePdf(path, Title, [&](QPagedPaintDevice& device) { return PrintPlans(device, comparison, madeOn); });
}
