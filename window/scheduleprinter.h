#pragma once

#include <QFont>
#include <QString>

class QPaintDevice;
class QPrinter;

// Prints what the schedule view shows, as it shows it: the same font, and
// each column at the tab stop (every half inch) where the view, laid out on
// `screen`, puts it, so that the columns line up on paper as on the screen.
// Pages break between lines; every page after the first starts with the two
// heading lines again, and each carries its number, "n / total", at its
// foot. Gives the number of pages printed, 0 when the printer would not
// start.
int PrintSchedule(QPrinter& printer, const QString& viewText, const QFont& font, const QPaintDevice& screen);
