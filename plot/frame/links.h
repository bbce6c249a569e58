#pragma once
// What the scale computations use of the subsystems built after the plot
// frame: the weighting of the plotting pipeline, its polar y scale and the
// top margin of the plot content. app/wiring.cpp fills these once those
// subsystems are in; each default is the plain form, so the scales also work
// alone, and scalelinks = {} restores them.
#include "messages/progress.h"
#include "plot/curves/state.h"
#include "plot/frame/state.h"
#include "platform/runtime/hooks.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>

namespace plot::frame {

struct ScaleLinks {
    static constexpr runtime::OptionalHook optional[] = {
        {"showprogress", "the default is the progress line of the messages, linked below the frame; the hook "
                         "lets a benchmark or a test leave it out"},
    };

    // The weight mode of the pass: per-curve factors or per-point weights.
    std::function<void(int mode)> setweightmode = [](int) {};
    // The weight factor of point k of curve c at cv.curblock, cv.curpoint;
    // without weighting the curve factor.
    std::function<float(int curve, std::int32_t point)> weightfactor = [](int curve, std::int32_t) {
        return plot::curves::cv.ycoef[curve];
    };
    // The one weight factor of every point of curve c, or none when its
    // points take weights of their own (then weightfactor per point): a scan
    // reads it once per curve.
    std::function<std::optional<float>(int curve)> curvefactor = [](int curve) {
        return std::optional<float>(plot::curves::cv.ycoef[curve]);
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

// --- the plot drivers and the end of a plot run ------------------------------------
// What the nine drivers and printfin call of the plot content, the plot
// window, the options dialog and printing. Until those are wired each hook
// skips its step (the wait of the plot window ends at once, the print
// question asks nothing), so a run goes from its first pass through its full
// pass to the end-of-plot question alone; driverlinks = {} restores them.

// The options form's preset before it is shown: the option button of the
// information choice (13 "tout", 14 "axes", 15 "rien", 0 none of them), the
// grid box (1 ticked, 0 unticked, -1 left as it is) and "3 D" (Option10).
struct OptionsPreset {
    int infochoice = 0;
    int grid = -1;
    bool threed = false;
};

struct DriverLinks {
    // --- plot content ------------------------------------------------------------
    // The curve pass, the information line (window and paper), the comment
    // lines, the background picture.
    std::function<void(int &window, int windowflag, int recordingflag)> courbes = [](int &, int, int) {};
    std::function<void(int &window, int windowflag, int recordingflag)> lastlin = [](int &, int, int) {};
    std::function<void(int rows, int recordingflag)> lastlinp = [](int, int) {};
    std::function<void(int freerows, int freecols, int offer, int recordingflag)> editcomments =
        [](int, int, int, int) {};
    std::function<void(int &window, int recordingflag)> drawbackpic = [](int &, int) {};
    // The device context of the current graph's picture, taken again.
    std::function<void()> getwindc = [] {};
    // The stored colour grid of a model picture, drawn into window's picture.
    std::function<void(int window)> drawcolorgrid = [](int) {};

    // --- plot window ---------------------------------------------------------------
    // Shows the current graph's window and waits for the user.
    std::function<void()> endgraph = [] {};
    // Releases the device contexts of the current graph's picture.
    std::function<void()> releasewindc = [] {};
    // The current graph's scales into the per-window tables.
    std::function<void()> savewinscales = [] {};
    // The plotting pipeline, as the command "progentry" runs it.
    std::function<void(const QString &path)> progentry = [](const QString &) {};
    // The plot area of a stored window, the sector angles of a polar plot.
    std::function<void(int window)> plotarea = [](int) {};
    std::function<void(int sectors)> polarsectors = [](int) {};
    // The seconds counted by the window's timer during the wait.
    std::function<void(std::int32_t ticks)> waitticks = [](std::int32_t ticks) {
        plot::curves::cv.tickcount = ticks;
    };

    // --- options dialog ---------------------------------------------------------------
    std::function<void(const OptionsPreset &preset)> presetoptions = [](const OptionsPreset &) {};

    // --- printing -------------------------------------------------------------------------
    // The print question and set-up (a failure sets pf.errpoint 119090 or
    // 119030), the end of the printed document.
    std::function<void()> askprint = [] {};
    std::function<void()> enddoc = [] {};
};

inline DriverLinks driverlinks;

} // namespace plot::frame
