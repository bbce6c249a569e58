#pragma once
// What the scale computations use of the subsystems built after the plot
// frame: the weighting of the plotting pipeline, its polar y scale and the
// top margin of the plot content. app/wiring.cpp fills these once those
// subsystems are in; each default is the plain form, so the scales also work
// alone, and scalelinks = {} restores them.
#include "messages/progress.h"
#include "plot/curves/state.h"
#include "plot/frame/state.h"

#include <algorithm>
#include <cstdint>
#include <functional>

namespace plot::frame {

struct ScaleLinks {
    // The weight mode of the pass: per-curve factors or per-point weights.
    std::function<void(int mode)> setweightmode = [](int) {};
    // The weight factor of point k of curve c at cv.curblock, cv.curpoint;
    // without weighting the curve factor.
    std::function<float(int curve, std::int32_t point)> weightfactor = [](int curve, std::int32_t) {
        return plot::curves::cv.ycoef[curve];
    };
    // The y range and scale of a polar plot window.
    std::function<void(int window)> reportjumps = [](int) {};
    // The top margin: the larger of n x sizefactor and the current plottop.
    std::function<float(int n)> scaledmargin = [](int n) {
        return std::max(float(n) * pf.sizefactor, pf.plottop);
    };
    // The progress line of the scans of long curves.
    std::function<void(std::int32_t total, std::int32_t point, std::int32_t callno,
                       std::int16_t curve)>
        showprogress = messages::ifprgri;
};

inline ScaleLinks scalelinks;

} // namespace plot::frame
