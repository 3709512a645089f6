#include "attempt.h"
#include "conversions.h"
#include "pmt.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

TEST(Pmt, MatchesSpreadsheetPmt)
{
    EXPECT_DOUBLE_EQ(Pmt(0, 12, -120).value(), 10);
    EXPECT_NEAR(Pmt(0.01, 12, -120).value(), 10.6618546414, 1e-9);
    // Spreadsheet PMT(0.0175/12, 420, -13500000).
    EXPECT_EQ(ToText(Pmt(0.0175 / 12, 420, -13500000)), QStringLiteral("43007.9757338719"));
    // A fraction of a period is allowed.
    EXPECT_NEAR(Pmt(0.01, 1.5, -100).value(), 67.5006909915, 1e-9);
}

TEST(Pmt, FailsWithoutAFiniteResult)
{
    const std::tuple<double, double, double> cases[] = {
        {0, 0, -100},      // no periods, no interest
        {0.01, 0, -100},   // no periods
        {0, 0, 0},         // 0 / 0
        {1e300, 1e10, -1}, // the growth factor overflows
        {-2, 0.5, -100},   // negative base to a fractional power
    };
    for (const auto& [rate, periods, presentValue] : cases) {
        EXPECT_FALSE(Attempt([rate = rate, periods = periods, presentValue = presentValue] {
            return Pmt(rate, periods, presentValue);
        })) << rate
            << " " << periods;
    }
}

} // namespace
