#pragma once

// A 128-bit integer, for a product of two amounts (each below 2^40) that
// must be divided exactly: GCC's and Clang's own, on every system the
// program builds for.
__extension__ typedef __int128 WideInteger;
