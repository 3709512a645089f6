#pragma once

#include "date.h"
#include "dateformatter.h"
#include "number.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The schedule twice over, built row by row in one pass: the text the view
// shows, and the bytes hensai.csv holds.
//
// The text has its columns separated by tabs and every line ending in CR LF;
// the double tabs after the payment and the principal keep the narrow number
// columns under their wider headings. The file holds the same in code page
// 932, tab pairs collapsed, tabs turned into commas, and one more CR LF so
// that it ends with an empty line: what CsvBytes makes of the text.
class ScheduleText {
public:
    // Starts empty. A schedule looks up its date formatter once and passes it
    // to every row.
    explicit ScheduleText(const DateFormatter& dates = CurrentDateFormatter());

    // Makes room for this many rows at once.
    void reserve(int rows);

    void AppendHeader();
    void AppendRow(const Date& paymentDate, Number payment, Number principalPart, Number interest, Number balance);

    const QString& text() const { return text_; }
    // Nothing when the system cannot convert to code page 932.
    std::optional<QByteArray> csvBytes() const;

private:
    // Room for this many more bytes of the file, where they go.
    char* CsvRoom(qsizetype bytes);
    void AppendConverted(QStringView text);

    const DateFormatter* dates_;
    QString text_;
    QByteArray csv_; // sized ahead: the first csvSize_ bytes hold the file so far
    qsizetype csvSize_ = 0;
    bool convertible_ = true;
};

// The second heading line: the rule under the column names, which the rows
// follow.
extern const QString HeadingRule;

// Any schedule text as hensai.csv holds it (see ScheduleText); nothing when
// the system cannot convert to code page 932.
std::optional<QByteArray> CsvBytes(const QString& scheduleText);
