#pragma once

#include <boost/multiprecision/cpp_int.hpp>

// A whole number of any size, for a product of two amounts that must be
// divided exactly and for the instalment's exact check: Boost's cpp_int,
// header-only, which keeps numbers of a few words without allocating.
using WideInteger = boost::multiprecision::cpp_int;
