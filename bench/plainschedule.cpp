/*
 * Takes a finished schedule apart once, in the constructor, and puts it together again on each
 * Write. The two header lines are kept ready in both encodings, and the rows as date characters
 * and integers, so Write only copies and formats digits.
 */
#include "plainschedule.h"

#include "scheduletext.h"

#include <QStringList>

#include <algorithm>
#include <charconv>
#include <stdexcept>

PlainSchedule::PlainSchedule(const QString& scheduleText)
{
    QStringList lines = scheduleText.split(QStringLiteral("\r\n"));
    lines.removeLast(); // after the last CR LF
    const QString header = lines[0] + QStringLiteral("\r\n") + lines[1] + QStringLiteral("\r\n");
    headerText_ = header.toStdU16String();
    const QByteArray headerBytes = CsvBytes(header).value();
    headerBytes_ = headerBytes.left(headerBytes.size() - 2).toStdString(); // without the file's end
    for (qsizetype i = 2; i < lines.size(); ++i) {
        // Some columns are set apart by two tabs; skipping the empty parts leaves the date and
        // four numbers.
        const QStringList columns = lines[i].split(u'\t', Qt::SkipEmptyParts);
        Row row{};
        const QByteArray date = columns.at(0).toLatin1();
        if (date.size() != 10 || columns.size() != 5)
            throw std::invalid_argument("not a plain row");
        std::copy(date.begin(), date.end(), row.date.begin());
        for (int n = 0; n < 4; ++n) {
            bool whole = false;
            row.numbers[n] = columns.at(n + 1).toLongLong(&whole);
            if (!whole)
                throw std::invalid_argument("not a whole number");
        }
        rows_.push_back(row);
    }
}

PlainSchedule::Written PlainSchedule::Write() const
{
    Written written;
    std::u16string& text = written.text;
    std::string& bytes = written.bytes;
    // Both buffers at their full size first, then written through pointers.
    constexpr std::size_t MaxRow = 10 + 4 * 20 + 6 + 2;
    // A row of text needs at most 98 characters: ten of date, four numbers of up to 20 (the sign
    // included), six tabs and CR LF. The CSV row, with four commas, needs fewer.
    text.resize(headerText_.size() + rows_.size() * MaxRow);
    bytes.resize(headerBytes_.size() + rows_.size() * MaxRow + 2);
    char16_t* out = std::copy(headerText_.begin(), headerText_.end(), text.data());
    char* csv = std::copy(headerBytes_.begin(), headerBytes_.end(), bytes.data());
    constexpr int tabs[] = {1, 2, 2, 1};
    for (const Row& row : rows_) {
        char* const start = csv;
        csv = std::copy(row.date.begin(), row.date.end(), csv);
        for (const long long number : row.numbers) {
            *csv++ = ',';
            csv = std::to_chars(csv, csv + 20, number).ptr;
        }
        *csv++ = '\r';
        *csv++ = '\n';
        int comma = 0;
        // The view's row is the CSV row with its commas widened to 1, 2, 2 and 1 tabs: in
        // 2025/01/31,10,20,30,40 two tabs come before 20 and before 30. CR LF is copied along.
        for (const char* c = start; c != csv; ++c) {
            if (*c == ',')
                out = std::fill_n(out, tabs[comma++], u'\t');
            else
                *out++ = static_cast<char16_t>(*c);
        }
    }
    *csv++ = '\r';
    *csv++ = '\n';
    text.resize(out - text.data());
    bytes.resize(csv - bytes.data());
    return written;
}
