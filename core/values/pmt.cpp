/*
 * Works out a level loan payment from its closed formula.
 */
#include "pmt.h"

#include "power.h"

Number Pmt(Number rate, Number periods, Number presentValue)
{
    // At rate 0 growth is 1, so the formula below would divide by zero.
    if (rate == 0)
        return -presentValue / periods;
    const Number growth = Power(1 + rate, periods);
    return -presentValue * growth * rate / (growth - 1);
}
