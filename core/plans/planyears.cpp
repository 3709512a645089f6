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

QStringList PlanYearTexts(const PlanOutcome& outcome, const PlanYear& year)
{
    QStringList texts{QStringLiteral("%1年").arg(year.year), GroupedText(year.paid), GroupedText(year.interest),
                      GroupedText(year.yearEndBalance)};
    if (!outcome.deduction)
        return texts;
    const QString none = QStringLiteral("―");
    const std::optional<DeductionYear>& d = year.deduction;
    texts << (d ? GroupedText(d->base) : none) << (d ? GroupedText(d->Total()) : none);
    if (outcome.deduction->cappedByTaxes)
        texts << (d ? GroupedText(d->fromIncomeTax) : none) << (d ? GroupedText(d->fromResidentTax) : none);
    return texts;
}
