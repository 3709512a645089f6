#pragma once

#include <QString>

// A term in months as years and months, as every window writes it:
// "2年7ヶ月", "35年0ヶ月".
QString YearsAndMonths(int months);
