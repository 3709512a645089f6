#include "scheduletext.h"

#include "dates.h"
#include "conversions.h"
#include "messages.h"

void AppendHeader(QString& scheduleText)
{
    scheduleText += QStringLiteral("返済年月日\t返済金額\t元金返済額\t利息額\t返済後残高\t\r\n");
    scheduleText += QStringLiteral("----------\t--------\t----------\t------\t----------\r\n");
}

void AppendRow(QString& scheduleText, const QDate& paymentDate, Number payment, Number principalPart,
               Number interest, Number balance)
{
    const QLatin1String tab("\t"), tabTab("\t\t");
    scheduleText += DateText(paymentDate) + tab + ToText(payment) + tabTab + ToText(principalPart) + tabTab
        + ToText(interest) + tab + ToText(balance) + Message::CrLf;
}

QString CsvText(const QString& scheduleText)
{
    QString csv = scheduleText;
    csv.replace(QStringLiteral("\t\t"), QStringLiteral("\t"));
    csv.replace(u'\t', u',');
    return csv + Message::CrLf;
}
