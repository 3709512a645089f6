#pragma once

#include "number.h"

// The level payment at the end of each of `periods` periods (a fraction
// allowed) that repays presentValue at `rate` per period with nothing left
// over, like a spreadsheet's PMT with future value 0. The amount lent is
// passed negative, so the payment comes out positive. Zero periods fail.
Number Pmt(Number rate, Number periods, Number presentValue);
