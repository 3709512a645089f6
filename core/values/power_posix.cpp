/*
 * Raises one Number to another with std::pow in double, the result passing through
 * Number::Checked.
 */
#include "power.h"

#include <cmath>

Number Power(Number base, Number exponent)
{
    return Number::Checked(std::pow(base.value(), exponent.value()));
}
