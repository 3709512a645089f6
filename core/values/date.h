#pragma once

#include <chrono>

// A calendar date without time of day. It keeps its year, month and day as
// they are, so a schedule that walks a thousand months never converts them.
using Date = std::chrono::year_month_day;
