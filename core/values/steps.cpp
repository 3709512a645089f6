/*
 * Holds the per-thread error number that Step sets, starting at 0 in each thread.
 */
#include "steps.h"

thread_local int pendingError = 0;
