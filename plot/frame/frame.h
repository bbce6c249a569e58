#pragma once
// The plot frame's routines that the drivers, the curve passes, the plot
// window and the shell call: the paper output and the helpers of a drawing
// pass, the point-table and numeric helpers, the plot-type flags, the speed
// benchmark and the angle functions, the graduation values and the texts of
// the graduation labels, the y rows and exponent, each family in a header of
// its own named after the file that holds it. The shared state is in
// plot/frame/state.h.
#include "plot/frame/axes.h"
#include "plot/frame/datelabels.h"
#include "plot/frame/gradvalues.h"
#include "plot/frame/labels.h"
#include "plot/frame/numeric.h"
#include "plot/frame/passhelpers.h"
#include "plot/frame/state.h"
#include "plot/frame/xgrads.h"
#include "plot/frame/yrows.h"

#include <QString>

#include <cstdint>
#include <limits>
#include <optional>
