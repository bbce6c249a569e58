#pragma once
// Yielding to the message queue and the clocks of the runtime and kernel.
#include <cstdint>

namespace runtime {

// Lets pending events (paints, clicks, timers) run, as a wait loop of the
// system expects; returns 0. Does nothing without an application object.
int DoEvents();

// Milliseconds since the machine started, wrapping like the kernel's 32-bit
// counter (the system declares it as a signed Long, so it turns negative
// after 24.8 days); callers take differences.
std::int32_t GetTickCount();

// Blocks the calling thread for the given milliseconds.
void Sleep(std::int32_t milliseconds);

// Seconds since local midnight, with fractions, in single precision.
float Timer();

// The local date and time as a day count from 30 December 1899 with the time
// of day as fraction (the platform's date value); Date without the time.
// Format takes these values with date and time patterns.
double Now();
double Date();

} // namespace runtime
