#pragma once
// The mouse over a plot picture: the read-out of the cursor position, the
// rubber band, the curve list of a crowded plot, the selection rectangle
// with its zoom, and the curve selection the options dialog asks for; each
// in the header named after its file.
#include "plot/window/band.h"
#include "plot/window/readout.h"
#include "plot/window/zoom.h"

#include <array>
