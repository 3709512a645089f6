// libFuzzer target: arbitrary bytes, split at newlines into the eight input
// fields, run through the calculation and the schedule.
#include "calculation.h"
#include "fieldnames.h"
#include "memoryfieldstore.h"
#include "schedule.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QTemporaryDir directory; // hensai.csv lands here, never beside the fuzzer
    static const QString inputs[] = {Field::Text1_1, Field::Text3, Field::Text12, Field::Text5_0,
                                     Field::Text7,   Field::Text9, Field::Text10, Field::Text11};

    const QList<QByteArray> parts = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)).split('\n');
    MemoryFieldStore form;
    for (qsizetype i = 0; i < parts.size() && i < qsizetype(std::size(inputs)); ++i)
        form.setText(inputs[i], QString::fromUtf8(parts[i]));

    Calculate(form);
    ShowSchedule(form, directory.path());
    return 0;
}
