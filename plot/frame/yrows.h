#pragma once
// The y graduation rows of a driver's case, and the y exponent they are
// printed with.
#include "plot/frame/framepass.h"

namespace plot::frame {

// yexponent, ypower and the window's log kind from ymaxabs.
void setyexponent();

// The y graduation rows of the case, after the x axis of the case.
void yrows(int window, int windowflag, int recordingflag, DriverCase dc);

} // namespace plot::frame
