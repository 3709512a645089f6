#include "planyears.h"

#include "yen.h"

#include <algorithm>

QList<PlanYear> PlanYears(const PlanOutcome& outcome)
{
    QList<PlanYear> years;
    if (outcome.rows.isEmpty())
        return years;
    const PlanRow& first = outcome.rows.front();
    int from = first.date.year();
    // The year one moved in, before the first payment's; never a year
    // already deducted.
    if (outcome.deduction && !outcome.deduction->years.isEmpty())
        from = std::min(from, std::max(outcome.deduction->years.front().year, outcome.deductionCountedFrom));
    qint64 balance = first.balance + first.principal;
    qsizetype next = 0;
    for (int year = from; year <= outcome.rows.back().date.year(); ++year) {
        PlanYear row{year, 0, 0, 0, std::nullopt};
        for (; next < outcome.rows.size() && outcome.rows[next].date.year() == year; ++next) {
            row.paid += outcome.rows[next].payment;
            row.interest += outcome.rows[next].interest;
            balance = outcome.rows[next].balance;
        }
        row.yearEndBalance = balance;
        if (outcome.deduction)
            for (const DeductionYear& deducted : outcome.deduction->years)
                if (deducted.year == year)
                    row.deduction = deducted;
        years << row;
    }
    return years;
}

QStringList PlanYearHeadings(const PlanOutcome& outcome)
{
    QStringList headings{QStringLiteral("年"), QStringLiteral("返済額"), QStringLiteral("うち利息"),
                         QStringLiteral("年末残高")};
    if (outcome.deduction) {
        headings << QStringLiteral("控除の対象額") << QStringLiteral("控除額");
        if (outcome.deduction->cappedByTaxes)
            headings << QStringLiteral("うち所得税") << QStringLiteral("うち住民税");
    }
    return headings;
}

namespace {

QStringList YearCells(const PlanOutcome& outcome, const PlanYear& year, QString (*amount)(qint64), const QString& none)
{
    QStringList cells{QString::number(year.year), amount(year.paid), amount(year.interest),
                      amount(year.yearEndBalance)};
    if (!outcome.deduction)
        return cells;
    const std::optional<DeductionYear>& d = year.deduction;
    cells << (d ? amount(d->base) : none) << (d ? amount(d->Total()) : none);
    if (outcome.deduction->cappedByTaxes)
        cells << (d ? amount(d->fromIncomeTax) : none) << (d ? amount(d->fromResidentTax) : none);
    return cells;
}

QString Plain(qint64 yen)
{
    return QString::number(yen);
}

} // namespace

QStringList PlanYearTexts(const PlanOutcome& outcome, const PlanYear& year)
{
    QStringList texts = YearCells(outcome, year, GroupedText, QStringLiteral("―"));
    texts[0] += u'年';
    return texts;
}

QStringList PlanYearFields(const PlanOutcome& outcome, const PlanYear& year)
{
    return YearCells(outcome, year, Plain, QString());
}
