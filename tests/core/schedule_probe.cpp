// Runs one short schedule under the locale of its environment, saving
// hensai.csv into the folder named by its argument, and prints the view's
// text as UTF-8: lets a test try locales that a process takes only at start.
#include "fieldnames.h"
#include "memoryfieldstore.h"
#include "schedule.h"

#include <QString>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2)
        return 2;
    MemoryFieldStore form;
    form.setText(Field::Text1_1, QStringLiteral("15"));
    form.setText(Field::Text3, QStringLiteral("0"));
    form.setText(Field::Text12, QStringLiteral("1"));
    form.setText(Field::Text5_0, QStringLiteral("100"));
    form.setText(Field::Text7, QStringLiteral("0"));
    ShowSchedule(form, {QString::fromLocal8Bit(argv[1])});
    const QByteArray view = form.text(Field::hensaihyo).toUtf8();
    return std::fwrite(view.constData(), 1, view.size(), stdout) == size_t(view.size()) ? 0 : 1;
}
