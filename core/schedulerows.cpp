#include "schedulerows.h"

#include "conversions.h"
#include "dates.h"
#include "schedule.h"

#include <QStringList>

namespace {

const QString HeadingRule = QStringLiteral("----------\t--------\t----------\t------\t----------");

// The lines after the headings' rule.
QStringList PaymentLines(const QString& scheduleText)
{
    QStringList lines = scheduleText.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    const qsizetype rule = lines.indexOf(HeadingRule);
    return rule < 0 ? QStringList() : lines.mid(rule + 1);
}

} // namespace

bool HoldsSchedule(const QString& scheduleText)
{
    return scheduleText.contains(HeadingRule + QStringLiteral("\r\n"));
}

QList<ScheduleRow> RowsOf(const QString& scheduleText, const Date& firstPayment)
{
    QList<ScheduleRow> rows;
    Date date = firstPayment;
    for (const QString& line : PaymentLines(scheduleText)) {
        const QStringList pieces = line.split(u'\t', Qt::SkipEmptyParts);
        if (pieces.size() != 5)
            break;
        ScheduleRow row;
        row.number = int(rows.size()) + 1;
        row.dateText = pieces[0];
        row.date = date;
        row.bonusMonth = IsBonusMonth(MonthOf(date));
        try {
            row.payment = ToNumber(pieces[1]);
            row.principal = ToNumber(pieces[2]);
            row.interest = ToNumber(pieces[3]);
            row.balance = ToNumber(pieces[4]);
        } catch (const StepFailure&) {
            break; // no line of a schedule
        }
        rows.append(row);
        try {
            date = AddMonth(date);
        } catch (const StepFailure&) {
            // Past 9999-12-31 the schedule repeats its last date, and so do we.
        }
    }
    return rows;
}

ScheduleTotals TotalsOf(const QList<ScheduleRow>& rows)
{
    ScheduleTotals totals;
    for (const ScheduleRow& row : rows) {
        totals.payment += row.payment.value();
        totals.principal += row.principal.value();
        totals.interest += row.interest.value();
    }
    return totals;
}
