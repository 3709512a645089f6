#include "scheduletext.h"

#include "conversions.h"
#include "cp932.h"

#include <QStringView>

#include <algorithm>
#include <string_view>

void AppendHeader(QString& scheduleText)
{
    scheduleText += QStringLiteral("返済年月日\t返済金額\t元金返済額\t利息額\t返済後残高\t\r\n");
    scheduleText += QStringLiteral("----------\t--------\t----------\t------\t----------\r\n");
}

void AppendRow(QString& scheduleText, const Date& paymentDate, Number payment, Number principalPart,
               Number interest, Number balance, const DateFormatter& dates)
{
    // Written as ASCII and appended at once: a schedule has up to a thousand
    // rows. A date the locale writes with other characters goes first.
    char row[DateFormatter::MaxDateTextLength + 4 * MaxTextLength + 8];
    char* end = dates.Write(row, paymentDate);
    if (!end) {
        dates.Append(scheduleText, paymentDate);
        end = row;
    }
    const auto put = [&end](std::string_view separator, Number number) {
        end = std::copy(separator.begin(), separator.end(), end);
        end = WriteText(end, number);
    };
    put("\t", payment);
    put("\t\t", principalPart);
    put("\t\t", interest);
    put("\t", balance);
    end = std::copy_n("\r\n", 2, end);
    scheduleText += QLatin1StringView(row, end - row);
}

std::optional<QByteArray> CsvBytes(const QString& scheduleText)
{
    // One scan. Code page 932 holds ASCII as it is, and a schedule is mostly
    // digits, so only the runs of other characters go through the converter.
    QByteArray bytes(2 * scheduleText.size() + 2, Qt::Uninitialized); // CP932 needs at most 2 bytes a unit
    char* out = bytes.data();
    const auto* in = reinterpret_cast<const char16_t*>(scheduleText.constData());
    const auto* const end = in + scheduleText.size();
    while (in != end) {
        char16_t c = *in;
        if (c >= 0x80) {
            const char16_t* const runEnd = std::find_if(in, end, [](char16_t u) { return u < 0x80; });
            const std::optional<QByteArray> converted = ToCp932(QStringView(in, runEnd));
            if (!converted)
                return std::nullopt;
            out = std::copy(converted->begin(), converted->end(), out);
            in = runEnd;
            continue;
        }
        ++in;
        if (c == u'\t') { // a tab pair becomes one comma, any other tab a comma
            c = u',';
            if (in != end && *in == u'\t')
                ++in;
        }
        *out++ = static_cast<char>(c);
    }
    out = std::copy_n("\r\n", 2, out);
    bytes.truncate(out - bytes.constData());
    return bytes;
}
