#include "incometax.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

// 所得税法第89条 as its 速算表 writes it (from 2015): up to `upTo` yen of
// 課税所得, the rate in percent and the amount taken off.
struct Bracket {
    qint64 upTo;
    int percent;
    qint64 less;
};

constexpr std::array<Bracket, 7> kBrackets{{
    {1'949'000, 5, 0},
    {3'299'000, 10, 97'500},
    {6'949'000, 20, 427'500},
    {8'999'000, 23, 636'000},
    {17'999'000, 33, 1'536'000},
    {39'999'000, 40, 2'796'000},
    {std::numeric_limits<qint64>::max(), 45, 4'796'000},
}};

} // namespace

qint64 IncomeTax(qint64 taxableIncome)
{
    const qint64 income = std::max<qint64>(taxableIncome, 0) / 1000 * 1000;
    for (const Bracket& bracket : kBrackets)
        if (income <= bracket.upTo)
            return std::max<qint64>(income * bracket.percent / 100 - bracket.less, 0);
    return 0;
}

qint64 ResidentTaxRoom(qint64 taxableIncome, int percent, qint64 cap)
{
    return std::min(std::max<qint64>(taxableIncome, 0) * percent / 100, cap);
}
