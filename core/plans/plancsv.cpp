#include "plancsv.h"

#include "cp932.h"
#include "plantexts.h"

QString PlanRateText(int rate)
{
    QString fraction = QStringLiteral("%1").arg(rate % 1000, 3, 10, QLatin1Char('0'));
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    return QString::number(rate / 1000) + (fraction.isEmpty() ? QString() : QLatin1Char('.') + fraction)
        + QLatin1Char('%');
}

std::optional<QByteArray> PlanCsvBytes(const PlanOutcome& outcome)
{
    QString text = QStringLiteral("回数,返済日,金利,返済額,うち元金,うち利息,未払利息,残高,区分\r\n");
    for (const PlanRow& row : outcome.rows) {
        const QString kind = row.repayment ? QStringLiteral("繰上返済")
            : row.bonus                    ? QStringLiteral("ボーナス")
                                           : QString();
        text += QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8,%9\r\n")
                    .arg(row.number)
                    .arg(PlanDateText(row.date), PlanRateText(row.rate))
                    .arg(row.payment)
                    .arg(row.principal)
                    .arg(row.interest)
                    .arg(row.unpaid)
                    .arg(row.balance)
                    .arg(kind);
    }
    return ToCp932(text);
}
