#include "scheduletext.h"

#include "conversions.h"
#include "cp932.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <cstring>

const QString HeadingRule = QStringLiteral("----------\t--------\t----------\t------\t----------");

namespace {

const QString HeaderText =
    QStringLiteral("返済年月日\t返済金額\t元金返済額\t利息額\t返済後残高\t\r\n") + HeadingRule + QStringLiteral("\r\n");

// How many tabs stand in the view for each of a row's four commas.
constexpr std::array<int, 4> TabsForComma = {1, 2, 2, 1};

// The schedule text as code page 932, tabs as commas, without the file's
// closing CR LF, into `out`, which has room for two bytes a UTF-16 unit; gives
// the end of what it wrote, or nullptr when the system cannot convert. Code
// page 932 holds ASCII as it is, and a schedule is mostly digits, so only the
// runs of other characters go through the converter.
char* WriteCsvBytes(char* out, QStringView text)
{
    const char16_t* in = text.utf16();
    const char16_t* const end = in + text.size();
    while (in != end) {
        char16_t c = *in;
        if (c >= 0x80) {
            const char16_t* const runEnd = std::find_if(in, end, [](char16_t u) { return u < 0x80; });
            const std::optional<QByteArray> converted = ToCp932(QStringView(in, runEnd));
            if (!converted)
                return nullptr;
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
    return out;
}

// The header in code page 932, converted once.
const std::optional<QByteArray>& HeaderBytes()
{
    static const std::optional<QByteArray> bytes = [] {
        std::optional<QByteArray> converted = CsvBytes(HeaderText);
        if (converted)
            converted->chop(2); // the file's end
        return converted;
    }();
    return bytes;
}

} // namespace

ScheduleText::ScheduleText(const DateFormatter& dates) : dates_(&dates)
{
}

void ScheduleText::reserve(int rows)
{
    constexpr int RowLength = 48; // the longest row of a real schedule, with room to spare
    text_.reserve(text_.size() + HeaderText.size() + qsizetype(rows) * RowLength);
    CsvRoom(2 * HeaderText.size() + qsizetype(rows) * RowLength);
}

char* ScheduleText::CsvRoom(qsizetype bytes)
{
    if (csv_.size() - csvSize_ < bytes)
        csv_.resize(std::max(csvSize_ + bytes, 2 * csv_.size()));
    return csv_.data() + csvSize_;
}

void ScheduleText::AppendConverted(QStringView text)
{
    char* const start = CsvRoom(2 * text.size()); // CP932 needs at most 2 bytes a unit
    if (const char* end = WriteCsvBytes(start, text))
        csvSize_ += end - start;
    else
        convertible_ = false;
}

void ScheduleText::AppendHeader()
{
    text_ += HeaderText;
    const std::optional<QByteArray>& bytes = HeaderBytes();
    if (!bytes) {
        convertible_ = false;
        return;
    }
    std::copy(bytes->begin(), bytes->end(), CsvRoom(bytes->size()));
    csvSize_ += bytes->size();
}

void ScheduleText::AppendRow(const Date& paymentDate, Number payment, Number principalPart, Number interest,
                             Number balance)
{
    // Written once as the file's ASCII, straight into the file's bytes, then
    // widened into the view's text, each comma becoming its tabs. A date the
    // locale writes with other characters goes in first, on its own.
    constexpr int RowRoom = DateFormatter::MaxDateTextLength + 4 * (MaxTextLength + 1) + 2;
    char* row = CsvRoom(RowRoom);
    char* end = dates_->Write(row, paymentDate);
    if (!end) {
        const qsizetype dateStart = text_.size();
        dates_->Append(text_, paymentDate);
        AppendConverted(QStringView(text_).sliced(dateStart));
        row = end = CsvRoom(RowRoom);
    }
    for (const Number number : {payment, principalPart, interest, balance}) {
        *end++ = ',';
        end = WriteText(end, number);
    }
    *end++ = '\r';
    *end++ = '\n';
    const qsizetype length = end - row;
    csvSize_ += length;

    const qsizetype textStart = text_.size();
    text_.resize(textStart + length + 2); // two of the commas become two tabs
    char16_t* out = reinterpret_cast<char16_t*>(text_.data()) + textStart;
    int comma = 0;
    for (const char* in = row; in != end; ++in) {
        if (*in != ',') {
            *out++ = static_cast<char16_t>(*in);
            continue;
        }
        *out++ = u'\t';
        if (TabsForComma[comma++] == 2)
            *out++ = u'\t';
    }
}

std::optional<QByteArray> ScheduleText::csvBytes() const
{
    if (!convertible_)
        return std::nullopt;
    QByteArray bytes = csv_.first(csvSize_);
    return bytes.append("\r\n", 2);
}

std::optional<QByteArray> CsvBytes(const QString& scheduleText)
{
    QByteArray bytes(2 * scheduleText.size() + 2, Qt::Uninitialized); // CP932 needs at most 2 bytes a unit
    char* end = WriteCsvBytes(bytes.data(), scheduleText);
    if (!end)
        return std::nullopt;
    end = std::copy_n("\r\n", 2, end);
    bytes.truncate(end - bytes.constData());
    return bytes;
}
