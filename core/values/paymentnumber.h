#pragma once

#include <QDate>

// The number of the monthly payment that falls in `month` (1-12) of
// `year`, counting the payment on `firstPayment` as 1, whatever the day:
// 0 or less before the first, more than the term after the last.
int PaymentInMonth(const QDate& firstPayment, int year, int month);
