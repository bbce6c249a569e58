#pragma once
// Variables of the plot subsystems, the options and the shell that the
// drawing layer reads. Those subsystems are built on top of this one, so
// their variables that it reads are declared here and they write them here.
// The plot frame, the in-memory curves, the pipeline and the plot options
// keep theirs in their own header-only states (plot/frame/state.h,
// plot/curves/state.h, plot/window/state.h, options/plotoptions.h).
#include "platform/runtime/array.h"

#include <QPoint>
#include <QString>

#include <functional>

namespace surfaces {

struct PlotVars {
    // Plot content: the filled areas of the curves.
    runtime::DynArray<runtime::Array<long, 0, 16>> curvecolor;  // [curve][window]
    runtime::Array<int, 0, 16> wincurves;
    runtime::Array<int, 0, 16> winfillstyle;  // brush code of each window's filled areas
    // Polygon points in device units: winpoly[window][curve][point], prnpoly[curve][point].
    runtime::Array<runtime::DynArray<runtime::DynArray<QPoint>>, 0, 16> winpoly;
    runtime::DynArray<runtime::DynArray<QPoint>> prnpoly;
    long surfc1 = 0, surfc2 = 0;
    int curcurve = 0;
    // Options and layout.
    int scrwidth = 0;
    QString borderline;                      // "solid" when filled areas are outlined
    // Grows the option tables before the options form (code 7) loads.
    std::function<void(int code)> growoptslots;
    // Shell.
    QString modword;
};

inline PlotVars plotvars;

} // namespace surfaces
