#pragma once

#include "steps.h"

#include <gtest/gtest.h>

#include <optional>

// Runs f as a step and gives its value, or nothing when the step failed;
// the step's failure and pendingError must agree.
template <typename F>
auto Attempt(F f) -> std::optional<decltype(f())>
{
    pendingError = 0;
    std::optional<decltype(f())> result;
    Step([&] { result = f(); });
    EXPECT_EQ(result.has_value(), pendingError == 0);
    return result;
}
