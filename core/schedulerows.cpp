/*
 * Reads rows back out of the view's text. The heading rule is the anchor: what stands before it is
 * passed over, and each line after it is split at its tabs and its amounts parsed. Dates are
 * counted on from the first payment date rather than parsed, so the caller must pass the date the
 * text was made with. Reading ends at the first line that is no row and keeps the rows before it.
 */
#include "schedulerows.h"

#include "conversions.h"
#include "dates.h"
#include "schedule.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace {

const QString HeadingRule = QStringLiteral("----------\t--------\t----------\t------\t----------");

// The lines after the headings' rule.
QList<QStringView> PaymentLines(QStringView scheduleText)
{
    const qsizetype rule = scheduleText.indexOf(HeadingRule + QStringLiteral("\r\n"));
    if (rule < 0)
        return {};
    // The 2 skips the rule's own CR LF. The lines are views into the caller's text and must not
    // outlive it.
    return scheduleText.sliced(rule + HeadingRule.size() + 2).split(u"\r\n", Qt::SkipEmptyParts);
}

// An amount as the schedule writes it: plain ASCII, "." before a fraction,
// an exponent from 1E+15 up, and at most MaxTextLength characters.
std::optional<Number> AmountOf(QStringView text)
{
    std::array<char, MaxTextLength> ascii;
    // The copy below writes one char per UTF-16 unit, so a longer text would overrun the array.
    if (text.size() > qsizetype(ascii.size()))
        return std::nullopt;
    const char* const end = ascii.data() + text.size();
    // A plain cast would cut U+0131 down to the digit 1; the question mark makes the parse fail
    // instead.
    std::transform(text.begin(), text.end(), ascii.begin(),
                   [](QChar c) { return c.unicode() < 0x80 ? char(c.unicode()) : '?'; });
    double amount = 0;
    const std::from_chars_result read = std::from_chars(ascii.data(), end, amount);
    // The number must fill the whole text: 12x stops at the x and is refused, as is an empty
    // piece.
    if (read.ec != std::errc() || read.ptr != end)
        return std::nullopt;
    return Number(amount);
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
    for (const QStringView line : PaymentLines(scheduleText)) {
        // Skipping empty parts makes a double tab count as one separator, which leaves the date
        // and four amounts.
        const QList<QStringView> pieces = line.split(u'\t', Qt::SkipEmptyParts);
        if (pieces.size() != 5)
            break;
        const std::optional<Number> payment = AmountOf(pieces[1]), principal = AmountOf(pieces[2]),
                                    interest = AmountOf(pieces[3]), balance = AmountOf(pieces[4]);
        if (!payment || !principal || !interest || !balance)
            break; // no line of a schedule
        ScheduleRow row;
        row.number = int(rows.size()) + 1;
        row.dateText = pieces[0].toString();
        row.date = date;
        // The month alone decides, so June and December are marked even for a loan without a bonus
        // instalment.
        row.bonusMonth = IsBonusMonth(MonthOf(date));
        row.payment = *payment;
        row.principal = *principal;
        row.interest = *interest;
        row.balance = *balance;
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
