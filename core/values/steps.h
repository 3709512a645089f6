#pragma once

#include "number.h"

// The error number of the thread a command runs on (the window's, in the
// program): 0 while clear. Each command clears it when it starts and looks
// at it only at its check points, so failures between two check points pile
// up silently.
extern thread_local int pendingError;

// Runs one step of a command: a computation that stores one value. If anything
// inside it fails, the step ends there without storing, pendingError is set
// and the command carries on with its next step.
//
// This form runs a body that stores the value itself, into a field's text.
template <typename Body>
void Step(Body&& body)
{
    try {
        body();
    } catch (const StepFailure& failure) {
        pendingError = static_cast<int>(failure.error);
    }
}

// This form stores into a kept value, and only once the value is complete,
// so a failed computation leaves the target exactly as it was.
template <typename T, typename Compute>
void Step(T& target, Compute&& compute)
{
    Step([&] {
        T value = compute();
        target = value;
    });
}

// Fails the running step.
[[noreturn]] inline void Fail(StepError error)
{
    throw StepFailure{error};
}
