// Runs one short schedule under the locale of its environment, saving
// hensai.csv into the folder named by its argument, and prints the view's
// text as UTF-8: lets a test try locales that a process takes only at start.
#include "fieldnames.h"
#include "loan.h"
#include "memoryfieldstore.h"
#include "schedulecommand.h"

#include <QString>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2)
        return 2;
    MemoryFieldStore form = FormWith(
        {QStringLiteral("15"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("0")});
    ShowSchedule(form, {QString::fromLocal8Bit(argv[1])});
    const QByteArray view = form.text(Field::hensaihyo).toUtf8();
    return std::fwrite(view.constData(), 1, view.size(), stdout) == size_t(view.size()) ? 0 : 1;
}
