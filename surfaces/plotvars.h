#pragma once
// Variables of the subsystems not built yet (the plot window and pipeline,
// the plot content, the options form) that the drawing layer reads. Each one
// is marked with its owner and moves into that owner's state when it
// arrives; variables of owners that exist are read from those owners (the
// shell's modword, the layout's screen width, the plot frame's bounds in
// plot/frame/state.h, the in-memory curves in plot/curves/state.h, the
// pipeline in plot/window/state.h, the plot options in options/plotoptions.h).
#include "platform/runtime/array.h"

#include <QPoint>
#include <QString>

namespace surfaces {

struct PlotVars {
    // Owner: the plot content (not built yet): the filled areas of the curves.
    runtime::DynArray<runtime::Array<long, 0, 16>> curvecolor;  // [curve][window]
    runtime::Array<int, 0, 16> wincurves;
    runtime::Array<int, 0, 16> winfillstyle;  // fill style 0..7 of each window's filled areas
    // Polygon points in device units: winpoly[window][curve][point], prnpoly[curve][point].
    runtime::Array<runtime::DynArray<runtime::DynArray<QPoint>>, 0, 16> winpoly;
    runtime::DynArray<runtime::DynArray<QPoint>> prnpoly;
    long surfc1 = 0, surfc2 = 0;
    int curcurve = 0;
};

inline PlotVars plotvars;

} // namespace surfaces
