#include "dates.h"

#include "steps.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>
#include <charconv>

namespace {

constexpr int FirstYear = 100;
constexpr int LastYear = 9999;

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

int FullYear(int year)
{
    if (year >= 0 && year <= 29)
        return 2000 + year;
    if (year >= 30 && year <= 99)
        return 1900 + year;
    return year;
}

} // namespace

Date MakeDate(qint16 year, qint16 month, qint16 day)
{
    const int fullYear = FullYear(year);
    if (fullYear < FirstYear || fullYear > LastYear || month < 1 || month > 12 || day < 1 || day > 31)
        Fail(StepError::InvalidCall);
    const Date date{std::chrono::year(fullYear), std::chrono::month(month), std::chrono::day(day)};
    if (!date.ok())
        Fail(StepError::InvalidCall);
    return date;
}

int MonthOf(const Date& date)
{
    return PartsOf(date).month;
}

Date AddMonth(const Date& date)
{
    if (!date.ok())
        Fail(StepError::InvalidCall);
    Date next = date + std::chrono::months(1);
    if (!next.ok()) // the target month is shorter: its last day
        next = std::chrono::year_month_day_last(next.year(), std::chrono::month_day_last(next.month()));
    if (static_cast<int>(next.year()) > LastYear)
        Fail(StepError::Overflow);
    return next;
}

QString ShortDatePattern(const QLocale& locale)
{
    static const QString fallback = QStringLiteral("yyyy/MM/dd");
    if (locale.language() == QLocale::C)
        return fallback;
    QString pattern = locale.dateFormat(QLocale::ShortFormat);
    if (pattern.contains(u',') || pattern.contains(u'\t'))
        return fallback;
    static const QRegularExpression yearField(QStringLiteral("y+"));
    return pattern.replace(yearField, QStringLiteral("yyyy"));
}

namespace {

// A short date pattern split once into its fields, so that a schedule of a
// thousand rows need not go through the locale's formatter for every date.
// Only patterns of numeric fields and ASCII separators (with ASCII digits)
// are written here; any other keeps the locale's formatter.
class DateFormatter {
public:
    explicit DateFormatter(const QLocale& locale)
        : locale_(locale), pattern_(ShortDatePattern(locale)),
          ascii_(locale.zeroDigit() == QLatin1StringView("0") && pattern_.size() <= MaxPatternLength)
    {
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

    char* Write(char* out, const Date& date) const
    {
        if (!ascii_)
            return nullptr;
        const DateParts parts = PartsOf(date);
        for (const Piece& piece : pieces_) {
            switch (piece.character) {
            case 'y': out = WritePadded(out, parts.year, 4); break;
            case 'M': out = WritePadded(out, parts.month, piece.count); break;
            case 'd': out = WritePadded(out, parts.day, piece.count); break;
            default: out = std::fill_n(out, piece.count, piece.character); break;
            }
        }
        return out;
    }

    QString LocaleText(const Date& date) const
    {
        const DateParts parts = PartsOf(date);
        return locale_.toString(QDate(parts.year, parts.month, parts.day), pattern_);
    }

private:
    // No pattern character writes more than two characters ("M" may give "12").
    static constexpr int MaxPatternLength = MaxDateTextLength / 2;

    struct Piece {
        char character;
        int count;
    };

    // value is 1-9999 (a year, month or day); width is 1, 2 or 4.
    static char* WritePadded(char* out, int value, int width)
    {
        const int digits = value >= 1000 ? 4 : value >= 100 ? 3 : value >= 10 ? 2 : 1;
        char* const end = out + std::max(width, digits);
        for (char* at = end; at != out; value /= 10)
            *--at = static_cast<char>('0' + value % 10);
        return end;
    }

    QLocale locale_;
    QString pattern_;
    bool ascii_;
    QList<Piece> pieces_;
};

const DateFormatter& SystemDateFormatter()
{
    static const DateFormatter formatter(QLocale::system());
    return formatter;
}

} // namespace

QString DateText(const Date& date)
{
    QString text;
    AppendDateText(text, date);
    return text;
}

char* WriteDateText(char* out, const Date& date)
{
    return SystemDateFormatter().Write(out, date);
}

void AppendDateText(QString& text, const Date& date)
{
    char ascii[MaxDateTextLength];
    if (const char* end = WriteDateText(ascii, date))
        text += QLatin1StringView(ascii, end - ascii);
    else
        text += SystemDateFormatter().LocaleText(date);
}
