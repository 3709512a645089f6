#include "power.h"

#include <cmath>

// The Windows C runtime's pow is off by a few units in the last place; the
// x87 one, rounded once to double, gives what the Linux C library gives on
// every input the tests try.
Number Power(Number base, Number exponent)
{
    const long double power =
        std::pow(static_cast<long double>(base.value()), static_cast<long double>(exponent.value()));
    return Number::Checked(static_cast<double>(power));
}
