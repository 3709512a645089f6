#include "paymentnumber.h"

int PaymentInMonth(const QDate& firstPayment, int year, int month)
{
    return (year - firstPayment.year()) * 12 + month - firstPayment.month() + 1;
}
