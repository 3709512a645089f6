#include "scheduletext.h"

#include "dates.h"
#include "conversions.h"
#include "messages.h"

#include <QStringView>

#include <algorithm>
#include <string_view>

void AppendHeader(QString& scheduleText)
{
    scheduleText += QStringLiteral("返済年月日\t返済金額\t元金返済額\t利息額\t返済後残高\t\r\n");
    scheduleText += QStringLiteral("----------\t--------\t----------\t------\t----------\r\n");
}

void AppendRow(QString& scheduleText, const QDate& paymentDate, Number payment, Number principalPart,
               Number interest, Number balance)
{
    // The numbers are written as ASCII and appended at once: a schedule has
    // up to a thousand rows.
    char numbers[4 * MaxTextLength + 8];
    char* end = numbers;
    const auto put = [&end](std::string_view separator, Number number) {
        end = std::copy(separator.begin(), separator.end(), end);
        end = WriteText(end, number);
    };
    put("\t", payment);
    put("\t\t", principalPart);
    put("\t\t", interest);
    put("\t", balance);
    end = std::copy_n("\r\n", 2, end);
    AppendDateText(scheduleText, paymentDate);
    scheduleText += QLatin1StringView(numbers, end - numbers);
}

QString CsvText(const QString& scheduleText)
{
    // One scan: a tab pair becomes one comma, any other tab a comma.
    QString csv(scheduleText.size() + 2, Qt::Uninitialized);
    QChar* out = csv.data();
    const QStringView text(scheduleText);
    qsizetype from = 0;
    for (;;) {
        const qsizetype tab = text.indexOf(u'\t', from);
        const qsizetype runEnd = tab < 0 ? text.size() : tab;
        out = std::copy(text.begin() + from, text.begin() + runEnd, out);
        if (tab < 0)
            break;
        *out++ = u',';
        from = (tab + 1 < text.size() && text[tab + 1] == u'\t') ? tab + 2 : tab + 1;
    }
    *out++ = u'\r';
    *out++ = u'\n';
    csv.truncate(out - csv.constData());
    return csv;
}
