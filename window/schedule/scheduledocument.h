#pragma once

#include "completedschedule.h"

#include <QDate>

class QPagedPaintDevice;

// The schedule on paper, as a Japanese bank prints a 返済予定表: on the first
// page the title, the date it was made, the loan's terms and the chart; then
// the payments, a row each with its number, under column headings repeated
// on every page, bonus payments shaded, and a totals row after the last;
// the title and "n / N" at the foot of every page. Pages break between
// rows. Gives the number of pages, 0 when the device would not start.
int PrintScheduleDocument(QPagedPaintDevice& device, const CompletedSchedule& schedule, const QDate& madeOn);
