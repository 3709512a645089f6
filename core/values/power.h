#pragma once

#include "number.h"

// base raised to exponent; fails the step when that has no finite real value.
// Linux and Windows give the same instalments: the tests compare both builds'
// results on the inputs they try.
Number Power(Number base, Number exponent);
