#include "dateformatter.h"

#include "cp932.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>

namespace {

const QString PlainPattern = QStringLiteral("yyyy/MM/dd");

// A character that may stand between the numbers of a date in hensai.csv:
// no comma or tab (they would split the columns), no letter, digit, control
// or bidirectional mark, and one that code page 932 holds.
bool IsPlainSeparator(QChar c)
{
    if (c == u',' || c == u'\t' || c.isLetterOrNumber() || c.category() == QChar::Other_Control
        || c.category() == QChar::Other_Format)
        return false;
    if (c.unicode() < 0x80)
        return true;
    const std::optional<QByteArray> bytes = ToCp932(QStringView(&c, 1));
    return bytes && *bytes != "?";
}

// ASCII digits and plain separators only, as a date must be to survive the
// file unchanged.
bool IsPlainDateText(const QString& text)
{
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return (c >= u'0' && c <= u'9') || IsPlainSeparator(c); });
}

// Every field of two digits, so that each part of the pattern shows.
const QDate ProbeDate(2007, 12, 28);

// The locale and pattern that dates are written with.
struct DateForm {
    QLocale locale;
    QString pattern;
};

DateForm DateFormOf(const QLocale& locale)
{
    static const QRegularExpression yearField(QStringLiteral("y+"));
    const QString pattern = locale.dateFormat(QLocale::ShortFormat).replace(yearField, QStringLiteral("yyyy"));
    if (IsPlainDateText(locale.toString(ProbeDate, pattern)))
        return {locale, pattern};
    return {QLocale::c(), PlainPattern};
}

struct DateParts {
    int year;
    int month;
    int day;
};

DateParts PartsOf(const Date& date)
{
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

// No pattern character writes more than two characters ("M" may give "12").
constexpr int MaxPatternLength = DateFormatter::MaxDateTextLength / 2;

// value is 0-99.
char* WriteTwoDigits(char* out, int value)
{
    out[0] = static_cast<char>('0' + value / 10);
    out[1] = static_cast<char>('0' + value % 10);
    return out + 2;
}

// A month or a day (1-31), at least `width` digits (1 or 2).
char* WriteMonthOrDay(char* out, int value, int width)
{
    if (width == 2 || value >= 10)
        return WriteTwoDigits(out, value);
    *out = static_cast<char>('0' + value);
    return out + 1;
}

// A year of 1-9999 in four digits.
char* WriteYear(char* out, int year)
{
    return WriteTwoDigits(WriteTwoDigits(out, year / 100), year % 100);
}

} // namespace

QString ShortDatePattern(const QLocale& locale)
{
    return DateFormOf(locale).pattern;
}

// Patterns of numeric fields and ASCII separators are written by Write, with
// ASCII digits; any other goes through the locale's formatter.
DateFormatter::DateFormatter(const QLocale& source) : source_(source)
{
    DateForm form = DateFormOf(source);
    locale_ = std::move(form.locale);
    pattern_ = std::move(form.pattern);
    ascii_ = locale_.zeroDigit() == QLatin1StringView("0") && pattern_.size() <= MaxPatternLength;
    for (qsizetype i = 0; i < pattern_.size() && ascii_;) {
        const QChar c = pattern_[i];
        qsizetype run = 1;
        while (i + run < pattern_.size() && pattern_[i + run] == c)
            ++run;
        if (c == u'y' || c == u'M' || c == u'd')
            ascii_ = (c == u'y') ? run == 4 : run <= 2;
        else // other letters and quotes are format codes; keep to plain separators
            ascii_ = c.unicode() < 0x80 && !c.isLetter() && c != u'\'';
        pieces_.append({static_cast<char>(c.unicode()), int(run)});
        i += run;
    }
}

char* DateFormatter::Write(char* out, const Date& date) const
{
    if (!ascii_)
        return nullptr;
    const DateParts parts = PartsOf(date);
    for (const Piece& piece : pieces_) {
        switch (piece.character) {
        case 'y': out = WriteYear(out, parts.year); break;
        case 'M': out = WriteMonthOrDay(out, parts.month, piece.count); break;
        case 'd': out = WriteMonthOrDay(out, parts.day, piece.count); break;
        default: // a separator, mostly of one character
            for (int i = 0; i < piece.count; ++i)
                *out++ = piece.character;
            break;
        }
    }
    return out;
}

void DateFormatter::Append(QString& text, const Date& date) const
{
    char ascii[MaxDateTextLength];
    if (const char* end = Write(ascii, date)) {
        text += QLatin1StringView(ascii, end - ascii);
        return;
    }
    const DateParts parts = PartsOf(date);
    text += locale_.toString(QDate(parts.year, parts.month, parts.day), pattern_);
}

const DateFormatter& CurrentDateFormatter()
{
    static DateFormatter formatter{QLocale()};
    if (const QLocale current; current != formatter.source())
        formatter = DateFormatter(current);
    return formatter;
}
