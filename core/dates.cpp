#include "dates.h"

#include "steps.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>
#include <charconv>

namespace {

constexpr int FirstYear = 100;
constexpr int LastYear = 9999;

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
    return static_cast<int>(static_cast<unsigned>(date.month()));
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
// Patterns with anything but numeric fields, or locales with other digits,
// keep the locale's formatter.
class DateFormatter {
public:
    explicit DateFormatter(const QLocale& locale)
        : locale_(locale), pattern_(ShortDatePattern(locale)), numeric_(locale.zeroDigit() == QLatin1StringView("0"))
    {
        for (qsizetype i = 0; i < pattern_.size() && numeric_;) {
            const QChar c = pattern_[i];
            qsizetype run = 1;
            while (i + run < pattern_.size() && pattern_[i + run] == c)
                ++run;
            if (c == u'y' || c == u'M' || c == u'd')
                numeric_ = (c == u'y') ? run == 4 : run <= 2;
            else
                numeric_ = !c.isLetter() && c != u'\'';
            pieces_.append({c, run});
            i += run;
        }
        numeric_ = numeric_ && pattern_.size() <= 32; // fits the formatting buffer
    }

    void Append(QString& text, const Date& date) const
    {
        const int year = static_cast<int>(date.year());
        const int month = static_cast<int>(static_cast<unsigned>(date.month()));
        const int day = static_cast<int>(static_cast<unsigned>(date.day()));
        if (!numeric_) {
            text += locale_.toString(QDate(year, month, day), pattern_);
            return;
        }
        char16_t buffer[64];
        char16_t* end = buffer;
        for (const Piece& piece : pieces_) {
            switch (piece.character.unicode()) {
            case u'y': end = WritePadded(end, year, 4); break;
            case u'M': end = WritePadded(end, month, piece.count); break;
            case u'd': end = WritePadded(end, day, piece.count); break;
            default: end = std::fill_n(end, piece.count, piece.character.unicode()); break;
            }
        }
        text += QStringView(buffer, end);
    }

private:
    static bool IsAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

    struct Piece {
        QChar character;
        qsizetype count;
    };

    // value is 1-9999 (a year, month or day); width is 1, 2 or 4.
    static char16_t* WritePadded(char16_t* out, int value, qsizetype width)
    {
        const int digits = value >= 1000 ? 4 : value >= 100 ? 3 : value >= 10 ? 2 : 1;
        char16_t* const end = out + std::max<qsizetype>(width, digits);
        for (char16_t* at = end; at != out; value /= 10)
            *--at = char16_t(u'0' + value % 10);
        return end;
    }

    QLocale locale_;
    QString pattern_;
    bool numeric_;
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

void AppendDateText(QString& text, const Date& date)
{
    SystemDateFormatter().Append(text, date);
}
