#include "scheduleprinter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// The view's lines; the text ends every line with CR LF.
QStringList LinesOf(const QString& viewText)
{
    QStringList lines = viewText.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The heading lines, the column titles and their rule, where the text holds
// a schedule: repeated on every page after the first.
QStringList HeadingsOf(const QStringList& lines)
{
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].startsWith(QStringLiteral("返済年月日\t")))
            return {lines[i], lines[i + 1]};
    }
    return {};
}

// The lines of each page: the first takes the text from its start, the
// others the headings and then as many lines as fit.
QList<QStringList> Paginate(const QStringList& lines, const QStringList& headings, int linesPerPage)
{
    QList<QStringList> pages;
    qsizetype next = 0;
    while (next < lines.size()) {
        QStringList page = pages.isEmpty() ? QStringList() : headings;
        const qsizetype room = std::max<qsizetype>(1, linesPerPage - page.size());
        page += lines.mid(next, room);
        next += room;
        pages.append(page);
    }
    return pages;
}

// Where each tab-separated piece of a line starts, in the screen's pixels:
// a tab moves on to the next stop, a stop every half inch, as in the view.
QList<qreal> PieceStarts(const QStringList& pieces, const QFontMetricsF& screenMetrics, qreal stop)
{
    QList<qreal> starts;
    qreal x = 0;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            x = (std::floor(x / stop + 1e-9) + 1) * stop;
        starts.append(x);
        x += screenMetrics.horizontalAdvance(pieces[i]);
    }
    return starts;
}

} // namespace

int PrintSchedule(QPrinter& printer, const QString& viewText, const QFont& font, const QPaintDevice& screen)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return 0;
    painter.setFont(QFont(font, painter.device()));
    const qreal lineHeight = painter.fontMetrics().lineSpacing();
    const QRectF paper(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    const QRectF footer(paper.left(), paper.bottom() - lineHeight, paper.width(), lineHeight);
    const int linesPerPage = std::max(1, int((paper.height() - 2 * lineHeight) / lineHeight));

    const QFontMetricsF screenMetrics(font, &screen);
    const qreal stop = screen.logicalDpiX() / 2.0; // 720 twips, as in the view
    const qreal scale = qreal(painter.device()->logicalDpiX()) / screen.logicalDpiX();
    const qreal ascent = painter.fontMetrics().ascent();
    const QStringList lines = LinesOf(viewText);
    const QList<QStringList> pages = Paginate(lines, HeadingsOf(lines), linesPerPage);
    for (qsizetype number = 0; number < pages.size(); ++number) {
        if (number > 0)
            printer.newPage();
        qreal y = paper.top();
        for (const QString& line : pages[number]) {
            const QStringList pieces = line.split(u'\t');
            const QList<qreal> starts = PieceStarts(pieces, screenMetrics, stop);
            for (qsizetype i = 0; i < pieces.size(); ++i)
                painter.drawText(QPointF(paper.left() + starts[i] * scale, y + ascent), pieces[i]);
            y += lineHeight;
        }
        painter.drawText(footer, Qt::AlignHCenter | Qt::AlignVCenter,
                         QStringLiteral("%1 / %2").arg(number + 1).arg(pages.size()));
    }
    painter.end();
    return int(pages.size());
}
