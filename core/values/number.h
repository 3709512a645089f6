#pragma once

#include <cmath>
#include <compare>

// Why a step failed. The values are kept for debugging only; the user never
// sees them.
enum class StepError {
    InvalidCall = 5,
    Overflow = 6,
    TypeMismatch = 13,
    FileAccess = 75,
};

// Thrown by anything inside a step that cannot produce its value; the step
// runner catches it (see steps.h).
struct StepFailure {
    StepError error;
};

// An amount or count of the repayment logic: a double whose every arithmetic
// result must be finite. Overflow, 0 / 0, x / 0 and powers with no real value
// (see power.h) fail the step they happen in instead of spreading inf or NaN. A
// default-constructed Number is "unassigned" and counts as 0.
class Number {
public:
    constexpr Number() = default;
    constexpr Number(double value) : value_(value) {}

    constexpr double value() const { return value_; }

    friend Number operator+(Number a, Number b) { return Checked(a.value_ + b.value_); }
    friend Number operator-(Number a, Number b) { return Checked(a.value_ - b.value_); }
    friend Number operator*(Number a, Number b) { return Checked(a.value_ * b.value_); }
    friend Number operator/(Number a, Number b) { return Checked(a.value_ / b.value_); }
    friend Number operator-(Number a) { return Number(-a.value_); }
    // Comparing never fails.
    constexpr auto operator<=>(const Number&) const = default;

    // A result of the logic's arithmetic: it fails the step unless finite.
    static Number Checked(double result)
    {
        if (!std::isfinite(result))
            throw StepFailure{StepError::Overflow};
        return Number(result);
    }

private:
    double value_ = 0.0;
};
