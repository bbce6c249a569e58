#pragma once
// The in-memory curves and the drawing aids: sizing and allocating the point
// tables, loading the points of a data set into them, the variation plot,
// the filter codes of the points, and the small services the plot frame and
// the plot content call for every point or curve (weights, running totals,
// stacking, curve colours, polar angles, point identification, date parts).
// Each family has a header of its own named after its file. The shared
// state is in plot/curves/state.h.
#include "plot/curves/aids.h"
#include "plot/curves/filters.h"
#include "plot/curves/links.h"
#include "plot/curves/loading.h"
#include "plot/curves/memory.h"
#include "plot/curves/points.h"
#include "plot/curves/polar.h"
#include "plot/curves/state.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
