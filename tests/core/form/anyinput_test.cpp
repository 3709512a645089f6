/*
 * Feeds random field texts to Calculate and then to ShowSchedule on the same form, and checks what
 * the form shows after each. Result fields must hold a number or the error message, and the view a
 * known message or a table within the row limit. When there is a table, the CSV file must match
 * it. The generator has a fixed seed and the inputs go into the failure messages, so a failing
 * round can be found again.
 */
#include "calculation.h"
#include "conversions.h"
#include "fieldnames.h"
#include "memoryfieldstore.h"
#include "messages.h"
#include "schedulecommand.h"
#include "steps.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <random>

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

namespace {

using namespace Field;
using namespace Qt::StringLiterals;

// Texts a user might type, paste or fumble: numbers in every form the
// program reads and many it does not.
class NearNumbers {
public:
    explicit NearNumbers(unsigned seed) : random_(seed) {}

    // Plain values are favoured so that many rounds get as far as a schedule: all eight fields
    // take the plain branch in about 0.85 × 0.9^5 × 0.8^2 = 0.32 of the rounds.
    QString Amount() { return Chance(0.8) ? Digits(1, 9) : Any(); }
    QString Rate() { return Chance(0.85) ? Digits(1, 2) + u'.' + Digits(1, 2) : Any(); }
    QString Small(int low, int high) { return Chance(0.9) ? QString::number(Between(low, high)) : Any(); }

    QString Any()
    {
        switch (Between(0, 11)) {
        case 0: return QString();
        case 1: return Sign() + Digits(1, 20);
        case 2: return Sign() + Digits(0, 6) + u'.' + Digits(0, 6);
        case 3: return Digits(1, 4) + u'e' + Sign() + Digits(1, 3);
        case 4: return Grouped();
        case 5: return FullWidth(Sign() + Digits(1, 8) + u'.' + Digits(1, 3));
        case 6: return Blanks() + Digits(1, 6) + Blanks();
        case 7: return Digits(300, 5000);                                 // too large, or very long
        // Gives 1e-301 down to 1e-401, on both sides of the smallest double, about 4.9e-324.
        case 8: return u"0."_s + QString(Between(300, 400), u'0') + u'1'; // too small
        case 9:
            // The last text is a single NUL character, not an empty string.
            return Pick({u"エラー"_s, u"abc"_s, u"0x10"_s, u"inf"_s, u"-nan"_s, u"1.2.3"_s, u"1,00"_s, u"😀"_s, u"\t"_s,
                         u"１e"_s, u"−"_s, u"."_s, u"+-1"_s, QString(1, QChar(0))});
        case 10: return Garbage();
        default: return Digits(1, 3) + Pick({u","_s, u"."_s, u"e"_s, u"E+"_s, u" "_s}) + Digits(0, 4);
        }
    }

private:
    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    // Between includes both ends, hence the - 1; the list must not be empty.
    QString Pick(std::initializer_list<QString> texts) { return *(texts.begin() + Between(0, int(texts.size()) - 1)); }
    // The empty text is listed twice, so a third of the draws have no sign. The last two are the
    // Unicode minus and the full-width hyphen.
    QString Sign() { return Pick({QString(), QString(), u"-"_s, u"+"_s, u"\u2212"_s, u"－"_s}); }
    QString Blanks() { return Pick({QString(), u" "_s, u"\t"_s, u"\u3000"_s, u"  "_s}); }

    QString Digits(int least, int most)
    {
        QString digits;
        for (int n = Between(least, most); n > 0; --n)
            digits += QChar(u'0' + Between(0, 9));
        return digits;
    }

    QString Grouped()
    {
        QString text = Digits(1, 3);
        // Both bounds are drawn separately, so 0.8 × 0.8 = 64% of the groups are set to exactly
        // three digits; the others range over 1 to 3, 3 to 5 or 1 to 5.
        for (int groups = Between(1, 4); groups > 0; --groups)
            text += u',' + Digits(Chance(0.8) ? 3 : 1, Chance(0.8) ? 3 : 5);
        return text;
    }

    static QString FullWidth(const QString& text)
    {
        QString wide;
        // Printable ASCII has full-width twins 0xFEE0 higher: '1' is U+0031 and becomes U+FF11.
        // Anything else, such as the Unicode minus, stays as it is.
        for (QChar c : text)
            wide += (c.unicode() > 0x20 && c.unicode() < 0x7F) ? QChar(c.unicode() + 0xFEE0) : c;
        return wide;
    }

    QString Garbage()
    {
        QString text;
        // Stopping at 0xD7FF keeps out surrogates, so each unit is a whole character.
        for (int n = Between(1, 12); n > 0; --n)
            text += QChar(char16_t(Between(1, 0xD7FF)));
        return text;
    }

    // The engine gives the same sequence everywhere, but the standard distributions do not, so one
    // seed can produce other texts with another standard library.
    std::mt19937 random_;
};

#ifdef _WIN32
QString FromCp932(const QByteArray& bytes)
{
    // The first call only measures, and returns 0 if a byte sequence is invalid; the second fills
    // the buffer.
    const int length = MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, bytes.constData(), int(bytes.size()), nullptr, 0);
    EXPECT_TRUE(length > 0 || bytes.isEmpty()) << "not code page 932";
    std::wstring wide(size_t(length), L'\0');
    MultiByteToWideChar(932, 0, bytes.constData(), int(bytes.size()), wide.data(), length);
    return QString::fromWCharArray(wide.data(), length);
}
#else
QString FromCp932(const QByteArray& bytes)
{
    iconv_t cd = iconv_open("UTF-8", "CP932");
    // Three bytes for each input byte is enough: a one-byte half-width katakana takes three in
    // UTF-8, the worst case.
    QByteArray out(bytes.size() * 3 + 4, Qt::Uninitialized);
    char* in = const_cast<char*>(bytes.constData());
    size_t inLeft = bytes.size();
    char* next = out.data();
    size_t outLeft = out.size();
    const size_t result = iconv(cd, &in, &inLeft, &next, &outLeft);
    iconv_close(cd);
    EXPECT_NE(result, size_t(-1)) << "not code page 932";
    return QString::fromUtf8(out.constData(), next - out.constData());
}
#endif

// The program's own ToNumber decides what a number is. pendingError is cleared first so that an
// earlier failure is not counted against this text.
bool IsNumberText(const QString& text)
{
    pendingError = 0;
    Number ignored;
    Step(ignored, [&] { return ToNumber(text); });
    return pendingError == 0;
}

void CheckResults(const FieldStore& form, const std::string& inputs)
{
    for (const QString& field : {Text2, Text4, Text6_1, Text8}) {
        const QString text = form.text(field);
        EXPECT_TRUE(text == Message::Error || IsNumberText(text))
            << field.toStdString() << "=" << text.toStdString() << inputs;
    }
}

void CheckScheduleAndFile(const FieldStore& form, const QString& csvPath, const std::string& inputs)
{
    // With either of these messages there is no table, so no file is looked for.
    const QString view = form.text(hensaihyo);
    if (view == Message::ErrorLine || view == Message::BonusLimit)
        return;
    ASSERT_TRUE(view.startsWith(u"返済年月日\t"_s)) << view.left(80).toStdString() << inputs;
    // Two heading lines, and then at most MaxScheduleRows payments.
    EXPECT_LE(view.count(u"\r\n"_s), 2 + MaxScheduleRows) << inputs;
    QFile file(csvPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << inputs;
    QString expected = view;
    // Doubled tabs are folded before tabs become commas; the other way round they would leave
    // empty CSV columns. The file also ends with one line break more than the view.
    expected.replace(u"\t\t"_s, u"\t"_s).replace(u'\t', u',');
    EXPECT_EQ(FromCp932(file.readAll()), expected + u"\r\n"_s) << inputs;
}

TEST(AnyInput, NeverCrashesAndShowsOnlyWhatTheProgramSays)
{
    QTemporaryDir directory;
    const QString csvPath = directory.filePath(u"hensai.csv"_s);
    NearNumbers next(20261222);
    for (int round = 0; round < 5000; ++round) {
        MemoryFieldStore form;
        const QString inputs[] = {next.Rate(),   next.Small(0, 40),    next.Small(0, 13),  next.Amount(),
                                  next.Amount(), next.Small(0, 10050), next.Small(-1, 14), next.Small(-1, 33)};
        // The names below are paired with the inputs by position, so both lists must keep the same
        // order and length.
        const QString* field = inputs;
        for (const QString& name : {Text1_1, Text3, Text12, Text5_0, Text7, Text9, Text10, Text11})
            form.setText(name, *field++);
        std::string shown = " inputs:";
        for (const QString& input : inputs)
            shown += " [" + input.left(40).toStdString() + "]";

        // Otherwise a file left by an earlier round could be read in place of this round's.
        QFile::remove(csvPath);
        Calculate(form);
        CheckResults(form, shown);
        const QString view = form.text(hensaihyo);
        EXPECT_TRUE(view == Message::ScheduleTitle || view == Message::BonusLimit) << shown;

        ShowSchedule(form, {directory.path()});
        CheckResults(form, shown);
        CheckScheduleAndFile(form, csvPath, shown);
    }
}

} // namespace
