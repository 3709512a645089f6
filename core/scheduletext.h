#pragma once

#include "date.h"
#include "dateformatter.h"
#include "number.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The schedule as the view shows it: columns separated by tabs, every line
// ending in CR LF. The double tabs after the payment and the principal keep
// the narrow number columns under their wider headings. A schedule looks up
// its date formatter once and passes it to every row.
void AppendHeader(QString& scheduleText);
void AppendRow(QString& scheduleText, const Date& paymentDate, Number payment, Number principalPart,
               Number interest, Number balance, const DateFormatter& dates = CurrentDateFormatter());

// The schedule as hensai.csv holds it, in code page 932: tab pairs collapsed,
// tabs turned into commas, and one more CR LF so that the file ends with an
// empty line. Nothing when the system cannot convert to code page 932.
std::optional<QByteArray> CsvBytes(const QString& scheduleText);
