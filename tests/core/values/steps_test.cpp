/*
 * Checks that a failing step leaves its target alone and sets pendingError without stopping the
 * steps after it.
 */
#include "conversions.h"
#include "steps.h"

#include <gtest/gtest.h>

namespace {

TEST(Step, FailedStepStoresNothingAndLaterStepsRun)
{
    // pendingError is shared, so a value left by earlier code would satisfy the last check.
    pendingError = 0;
    Number target = 7;
    bool laterStepRan = false;
    Step(target, [&] { return ToNumber(QString()); });
    Step([&] { laterStepRan = true; });
    EXPECT_EQ(target.value(), 7);
    EXPECT_TRUE(laterStepRan);
    EXPECT_NE(pendingError, 0);
}

} // namespace
