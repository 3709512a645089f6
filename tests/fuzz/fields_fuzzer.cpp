// libFuzzer target: arbitrary bytes framed into a locale and the eight input
// fields, run through the calculation and the schedule.
//
// Framing: the first byte picks the locale; then each field is a two-byte
// little-endian length and that many bytes of UTF-8, so that a field can hold
// anything a paste can put there, line breaks included. Missing bytes leave
// the remaining fields with their designed texts.
#include "calculation.h"
#include "fieldnames.h"
#include "memoryfieldstore.h"
#include "schedulecommand.h"

#include <QByteArrayView>
#include <QLocale>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

// Plain ASCII dates, a decimal comma, and two locales with their own digits
// and bidirectional marks.
const QLocale& PickLocale(uint8_t choice)
{
    static const QLocale locales[] = {QLocale::c(), QLocale(QStringLiteral("ja_JP")), QLocale(QStringLiteral("de_DE")),
                                      QLocale(QStringLiteral("fa_IR")), QLocale(QStringLiteral("ar_EG"))};
    return locales[choice % std::size(locales)];
}

// Takes the next length-prefixed field off the front of `input`.
QByteArrayView NextField(QByteArrayView& input)
{
    if (input.size() < 2) {
        input = {};
        return {};
    }
    const qsizetype length = qMin<qsizetype>(uint8_t(input[0]) | uint8_t(input[1]) << 8, input.size() - 2);
    const QByteArrayView field = input.sliced(2, length);
    input = input.sliced(2 + length);
    return field;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QTemporaryDir directory; // hensai.csv lands here, never beside the fuzzer
    static const QString inputs[] = {Field::Text1_1, Field::Text3, Field::Text12, Field::Text5_0,
                                     Field::Text7,   Field::Text9, Field::Text10, Field::Text11};
    if (size == 0)
        return 0;
    QLocale::setDefault(PickLocale(data[0]));

    QByteArrayView input(reinterpret_cast<const char*>(data) + 1, qsizetype(size) - 1);
    MemoryFieldStore form;
    for (const QString& field : inputs) {
        if (input.isEmpty())
            break;
        form.setText(field, QString::fromUtf8(NextField(input)));
    }
    Calculate(form);
    ShowSchedule(form, {directory.path()});
    return 0;
}
