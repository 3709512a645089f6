#include "scheduledocument.h"

#include "conversions.h"
#include "dates.h"
#include "datetexts.h"
#include "fonts.h"
#include "loanyears.h"
#include "schedulechart.h"
#include "yen.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <array>

namespace {

const QString Title = QStringLiteral("返済予定表");

struct Column {
    QString heading;
    qreal width; // in points, of the 510 between A4's margins
    Qt::Alignment alignment;
};

// The widths add up to 510 (40 + 86 + 96 + 96 + 86 + 106), the divisor in Layout::Cells, so
// widening one column means narrowing another or the line outgrows the area. The order is that of
// the texts PaintRow and PaintTotals hand to PaintLine.
const std::array<Column, 6> Columns = {{
    {QStringLiteral("回数"), 40, Qt::AlignRight},
    {QStringLiteral("返済年月日"), 86, Qt::AlignHCenter},
    {QStringLiteral("返済金額"), 96, Qt::AlignRight},
    {QStringLiteral("元金"), 96, Qt::AlignRight},
    {QStringLiteral("利息"), 86, Qt::AlignRight},
    {QStringLiteral("残高"), 106, Qt::AlignRight},
}};

// ShadingLegend calls these two tints blue and yellow in words, so a change of hue here needs a
// change of text there.
const QColor BonusShade(0xe6, 0xee, 0xf8);
const QColor ExtraShade(0xfb, 0xf0, 0xd0);
const QColor HeadingShade(0xe8, 0xe8, 0xe8);

// The rows a page holds, from its first.
struct PageRows {
    // An index into the schedule's rows. The count is 0 on a page that carries only the headings
    // and the totals.
    qsizetype first = 0;
    qsizetype count = 0;
};

// What every part of the document is laid out with, in the device's
// pixels: `pt` is a point.
class Layout {
public:
    // The painter must already have begun on its device, since the resolution and the fonts are
    // taken from that device. The painter is kept by reference and has to outlive the layout.
    Layout(QPainter& painter, const QRectF& area) : painter_(painter), area_(area)
    {
        // On a 600 DPI device a point is 600 / 72 = 8.33 pixels, which makes a 13 point row about
        // 108 pixels high.
        pt = painter.device()->logicalDpiY() / 72.0;
        const QString family = ScheduleFont().family();
        body = Font(family, 9);
        small = Font(family, 8);
        title = Font(family, 16);
        rowHeight = 13 * pt;
        footerHeight = 18 * pt;
    }

    QFont Font(const QString& family, qreal points) const
    {
        QFont font(family);
        font.setPointSizeF(points);
        // Binding the font to the device makes its point size resolve at the printer's resolution
        // instead of the screen's.
        return QFont(font, painter_.device());
    }
    const QRectF& area() const { return area_; }
    qreal tableBottom() const { return area_.bottom() - footerHeight; }
    // The rows that fit under headings placed at `top`.
    qsizetype RowsFrom(qreal top) const
    {
        // One row height goes to the headings and the fraction is dropped: with 400 points between
        // `top` and the table's bottom, (400 - 13) / 13 gives 29 rows. The minimum of 1 lets
        // Paginate advance even where no room is left.
        return std::max<qsizetype>(1, (tableBottom() - top - rowHeight) / rowHeight);
    }
    // The cells of a line at `top`, column by column.
    QList<QRectF> Cells(qreal top) const
    {
        QList<QRectF> cells;
        // The columns stretch or shrink with the printable width, while the padding of 4 points on
        // either side stays fixed. In an area 1020 pixels wide the scale is 2, and the first
        // column takes 80 pixels before padding.
        const qreal scale = area_.width() / 510;
        qreal x = area_.left();
        for (const Column& column : Columns) {
            cells.append(QRectF(x, top, column.width * scale, rowHeight).adjusted(4 * pt, 0, -4 * pt, 0));
            x += column.width * scale;
        }
        return cells;
    }

    qreal pt = 1;
    QFont body, small, title;
    qreal rowHeight = 0;
    qreal footerHeight = 0;

private:
    QPainter& painter_;
    QRectF area_;
};

QString Term(const LoanInputs& inputs)
{
    return Grouped(inputs.years.value()) + QStringLiteral("年") + ToText(inputs.months) + QStringLiteral("ヶ月");
}

QString DateInJapanese(const Date& date)
{
    return FullDateText(int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())));
}

// An amount as the loan had it, and as it is after a repayment changed it.
QString Changed(double before, double after)
{
    // Exact comparison is enough here: when nothing changed, TermLines passes the same stored
    // value twice.
    return after == before ? Yen(before) : Yen(before) + QStringLiteral(" → ") + Yen(after);
}

bool HasBonus(const CompletedSchedule& schedule)
{
    return std::any_of(schedule.rows.begin(), schedule.rows.end(), [](const ScheduleRow& row) { return row.bonus; });
}

// The terms, two columns of label and value. Where a repayment lowered the
// instalments, the old and the new; the totals are the rows' own.
QList<std::pair<QString, QString>> TermLines(const CompletedSchedule& schedule)
{
    const CalculatedLoan& loan = schedule.loan;
    const Instalments old = loan.instalments;
    const Instalments now = schedule.changed ? schedule.changed->instalments : old;
    const double annualNow =
        schedule.changed ? now.monthly.value() * 12 + now.bonus.value() * 2 : loan.annualTotal.value();
    return {
        {QStringLiteral("借入金額"), Yen(loan.inputs.loanAmount.value())},
        {QStringLiteral("うちボーナス返済分"), Yen(loan.inputs.bonusPortion.value())},
        {QStringLiteral("年利"), ToText(loan.inputs.ratePercent) + QStringLiteral("％")},
        {QStringLiteral("返済期間"), Term(loan.inputs)},
        {QStringLiteral("返済回数"), GroupedText(PaymentCount(schedule.rows)) + QStringLiteral("回")},
        {QStringLiteral("初回返済日"), DateInJapanese(schedule.firstPayment)},
        {QStringLiteral("毎月の返済額"), Changed(old.monthly.value(), now.monthly.value())},
        {QStringLiteral("ボーナス時の返済額"), Changed(old.bonus.value(), now.bonus.value())},
        {QStringLiteral("ボーナス返済月"), HasBonus(schedule) ? QStringLiteral("6月・12月") : QStringLiteral("なし")},
        {QStringLiteral("年間返済額"), Changed(loan.annualTotal.value(), annualNow)},
        {QStringLiteral("総返済額"), Yen(schedule.totals.payment)},
        {QStringLiteral("利息の合計"), Yen(schedule.totals.interest)},
    };
}

// What the page says beyond the terms, a line each.
QStringList NoteLines(const CompletedSchedule& schedule)
{
    QStringList lines;
    if (!schedule.note.isEmpty())
        lines.append(schedule.note);
    if (schedule.changed)
        lines.append(QStringLiteral("第%1回から、毎月の返済額 %2、ボーナス時の返済額 %3")
                         .arg(schedule.changed->fromRow)
                         .arg(Yen(schedule.changed->instalments.monthly.value()),
                              Yen(schedule.changed->instalments.bonus.value())));
    if (schedule.cutShort)
        lines.append(CutShortText(schedule));
    return lines;
}

// What the shading means, where there is any.
QString ShadingLegend(const CompletedSchedule& schedule)
{
    const bool extra =
        std::any_of(schedule.rows.begin(), schedule.rows.end(), [](const ScheduleRow& row) { return row.extra; });
    // Colours are named only when both kinds of row occur; with one kind, "the shaded rows" is
    // clear enough. Without either the text is empty.
    if (HasBonus(schedule) && extra)
        return QStringLiteral("青の網掛けはボーナス時の返済を含む回、黄は繰上返済です。");
    if (HasBonus(schedule))
        return QStringLiteral("網掛けの行は、ボーナス時の返済を含む回です。");
    if (extra)
        return QStringLiteral("網掛けの行は、繰上返済です。");
    return {};
}

// The title, the date and the terms; gives where the chart goes.
qreal PaintFirstPageHead(QPainter& painter, const Layout& layout, const CompletedSchedule& schedule,
                         const QDate& madeOn)
{
    const QRectF& area = layout.area();
    const qreal pt = layout.pt;
    painter.setFont(layout.title);
    painter.drawText(QRectF(area.left(), area.top(), area.width(), 26 * pt), Qt::AlignHCenter | Qt::AlignVCenter,
                     Title);
    painter.setFont(layout.body);
    painter.drawText(QRectF(area.left(), area.top() + 26 * pt, area.width(), 14 * pt), Qt::AlignRight,
                     QStringLiteral("作成日 ")
                         + QLocale(QLocale::Japanese).toString(madeOn, QStringLiteral("yyyy年M月d日")));
    const QList<std::pair<QString, QString>> lines = TermLines(schedule);
    const qsizetype half = (lines.size() + 1) / 2;
    const qreal top = area.top() + 46 * pt;
    const qreal columnWidth = (area.width() - 30 * pt) / 2;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const qreal left = area.left() + (i < half ? 0 : columnWidth + 30 * pt);
        const QRectF line(left, top + (i % half) * 15 * pt, columnWidth, 15 * pt);
        painter.setPen(QColor(0xb0, 0xb0, 0xb0));
        painter.drawLine(line.bottomLeft(), line.bottomRight());
        // Back to black after the grey rule, for this line's text and for the notes and legend
        // that follow the loop.
        painter.setPen(Qt::black);
        painter.drawText(line.adjusted(2 * pt, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, lines[i].first);
        painter.drawText(line.adjusted(0, 0, -2 * pt, 0), Qt::AlignRight | Qt::AlignVCenter, lines[i].second);
    }
    // Six lines of 15 points starting at 46 put this at 142 points below the area's top. Each note
    // then moves it down by 17.
    qreal below = top + half * 15 * pt + 6 * pt;
    for (const QString& note : NoteLines(schedule)) {
        painter.drawText(QRectF(area.left(), below, area.width(), 15 * pt), Qt::AlignLeft | Qt::AlignVCenter, note);
        below += 17 * pt;
    }
    painter.setFont(layout.small);
    painter.drawText(QRectF(area.left(), below, area.width(), 12 * pt), Qt::AlignLeft | Qt::AlignVCenter,
                     ShadingLegend(schedule));
    // The legend's line is counted even when its text is empty. Without notes the chart therefore
    // starts 160 points below the area's top.
    return below + 18 * pt;
}

qreal PaintChart(QPainter& painter, const Layout& layout, const CompletedSchedule& schedule, qreal top)
{
    // With the 12 points of gap below it, the chart moves the first page's table down by 182
    // points, which Paginate takes into account through its `firstTop`.
    const qreal height = 170 * layout.pt;
    const ChartData data = ChartDataOf(schedule);
    PaintScheduleChart(painter, QRectF(layout.area().left(), top, layout.area().width(), height), data,
                       PaperChartColors(), layout.small, layout.pt);
    return top + height + 12 * layout.pt;
}

// The text in its cell; an amount wider than its column (of a loan in the
// exponent form, say) is set smaller rather than cut or run into the next.
void PaintCell(QPainter& painter, const QRectF& cell, Qt::Alignment alignment, const QString& text)
{
    // Measured with the painter's current font, so the caller has to set the font before painting
    // a cell.
    const qreal width = painter.fontMetrics().horizontalAdvance(text);
    if (width <= cell.width()) {
        painter.drawText(cell, alignment | Qt::AlignVCenter, text);
        return;
    }
    const QFont font = painter.font();
    QFont smaller = font;
    // The size shrinks by the ratio of the widths: 9 point text 120 pixels wide in a cell of 90
    // becomes 6.75 points. This needs a font sized in points, as Layout::Font makes them; one
    // sized in pixels reports -1.
    smaller.setPointSizeF(font.pointSizeF() * cell.width() / width);
    painter.setFont(smaller);
    painter.drawText(cell, alignment | Qt::AlignVCenter, text);
    // Put back so that the next cell starts from the normal size again.
    painter.setFont(font);
}

void PaintLine(QPainter& painter, const Layout& layout, qreal top, const QStringList& texts)
{
    const QList<QRectF> cells = layout.Cells(top);
    // Fewer texts than columns leave the last cells blank, as PaintTotals does with the balance.
    // More than six would run past the cells.
    for (qsizetype i = 0; i < texts.size(); ++i)
        PaintCell(painter, cells[i], Columns[size_t(i)].alignment, texts[i]);
}

void PaintHeadings(QPainter& painter, const Layout& layout, qreal top)
{
    const QRectF band(layout.area().left(), top, layout.area().width(), layout.rowHeight);
    painter.fillRect(band, HeadingShade);
    QStringList headings;
    for (const Column& column : Columns)
        headings.append(column.heading);
    // The rows and the totals set no font themselves and rely on this one. The footer switches to
    // the small font, so the headings must come first on every page.
    painter.setFont(layout.body);
    PaintLine(painter, layout, top, headings);
    painter.setPen(QPen(Qt::black, 0.75 * layout.pt));
    painter.drawLine(band.bottomLeft(), band.bottomRight());
}

void PaintRow(QPainter& painter, const Layout& layout, qreal top, const ScheduleRow& row)
{
    // The shade goes down before the text, which it would otherwise cover. A row marked both extra
    // and bonus gets the extra shade.
    if (row.bonus || row.extra)
        painter.fillRect(QRectF(layout.area().left(), top, layout.area().width(), layout.rowHeight),
                         row.extra ? ExtraShade : BonusShade);
    PaintLine(painter, layout, top,
              {row.extra ? QStringLiteral("繰上") : QString::number(row.number), DateText(row.date),
               Grouped(row.payment.value()), Grouped(row.principal.value()), Grouped(row.interest.value()),
               Grouped(row.balance.value())});
}

void PaintTotals(QPainter& painter, const Layout& layout, qreal top, const ScheduleTotals& totals)
{
    painter.setPen(QPen(Qt::black, 0.75 * layout.pt));
    painter.drawLine(QPointF(layout.area().left(), top), QPointF(layout.area().right(), top));
    const QList<QRectF> cells = layout.Cells(top);
    // The label is centred over the first two columns together, and PaintLine is given empty
    // strings for them.
    painter.drawText(cells[0].united(cells[1]), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("合計"));
    PaintLine(painter, layout, top,
              {QString(), QString(), Grouped(totals.payment), Grouped(totals.principal), Grouped(totals.interest)});
}

void PaintFooter(QPainter& painter, const Layout& layout, int page, int pages)
{
    const QRectF& area = layout.area();
    // The footer uses 12 of the 18 points that Layout reserves, leaving 6 points between it and
    // the table's bottom.
    const QRectF footer(area.left(), area.bottom() - 12 * layout.pt, area.width(), 12 * layout.pt);
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 0.5 * layout.pt));
    painter.drawLine(footer.topLeft(), footer.topRight());
    painter.setPen(Qt::black);
    painter.setFont(layout.small);
    painter.drawText(footer, Qt::AlignLeft | Qt::AlignBottom, Title);
    painter.drawText(footer, Qt::AlignRight | Qt::AlignBottom, QStringLiteral("%1 / %2").arg(page).arg(pages));
}

// The rows of each page, the first page's table starting at `firstTop`;
// the totals row needs a row's room after the last.
QList<PageRows> Paginate(const Layout& layout, qsizetype rows, qreal firstTop)
{
    QList<PageRows> pages;
    qsizetype next = 0;
    for (;;) {
        // The first page starts below the chart and the others at the top of the area.
        // PrintScheduleDocument has to place its tables at the same heights, or the counts no
        // longer fit.
        const qsizetype room = layout.RowsFrom(pages.isEmpty() ? firstTop : layout.area().top());
        const qsizetype count = std::min(room, rows - next);
        pages.append({next, count});
        next += count;
        // A full page has no row left for the totals, so the loop goes on even when the rows are
        // used up. With room for 10, 9 rows end on this page, while 10 rows add a page with a
        // count of 0. No rows at all still give one page.
        if (next == rows && count < room)
            return pages;
    }
}

} // namespace

int PrintScheduleDocument(QPagedPaintDevice& device, const CompletedSchedule& schedule, const QDate& madeOn)
{
    QPainter painter;
    // Nothing has been drawn yet, and the 0 tells the caller that the device did not start.
    if (!painter.begin(&device))
        return 0;
    // Drawing starts at (0, 0), so only the size of the page's paint rectangle is used and not its
    // offset on the sheet.
    const QRectF area(QPointF(0, 0), device.pageLayout().paintRectPixels(device.logicalDpiY()).size());
    const Layout layout(painter, area);
    painter.setPen(Qt::black);
    qreal top = PaintFirstPageHead(painter, layout, schedule, madeOn);
    top = PaintChart(painter, layout, schedule, top);
    const QList<PageRows> pages = Paginate(layout, schedule.rows.size(), top);
    for (qsizetype page = 0; page < pages.size(); ++page) {
        // Starting the painter has already opened the first page, and there `top` still stands
        // below the chart.
        if (page > 0) {
            device.newPage();
            top = area.top();
        }
        PaintHeadings(painter, layout, top);
        // The headings leave a pen of 0.75 points behind; the rows are drawn with the plain one.
        painter.setPen(Qt::black);
        for (qsizetype i = 0; i < pages[page].count; ++i) {
            // Moving down before painting skips the headings' line. After the loop `top` is at the
            // last row, or at the headings if there was none, so the totals go one row below it.
            top += layout.rowHeight;
            PaintRow(painter, layout, top, schedule.rows[pages[page].first + i]);
        }
        if (page + 1 == pages.size())
            PaintTotals(painter, layout, top + layout.rowHeight, schedule.totals);
        PaintFooter(painter, layout, int(page + 1), int(pages.size()));
    }
    painter.end();
    return int(pages.size());
}
