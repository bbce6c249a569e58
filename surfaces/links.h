#pragma once
// What the drawing layer uses of the subsystems built after it: the layout
// engine's screen and the options form. app/wiring.cpp fills the hooks at
// start. Every hook starts with a working default, so callers call without
// testing and `links = {}` restores the defaults.
#include <functional>

namespace surfaces {

namespace plain {
// The real screen's width in pixels.
int scrwidth();
} // namespace plain

struct SurfaceLinks {
    // --- options (layout engine) -----------------------------------------------
    // The layout's screen width in pixels (the measured screen, or the size
    // the resolution option chose); default the real screen.
    std::function<int()> scrwidth = plain::scrwidth;

    // --- the options form ---------------------------------------------------------
    // Grows the option tables before the options form (code 7) loads: the
    // options dialog's growoptslots, which owns those tables' rows; wired by
    // the options dialog's wiring in app/wiring.cpp.
    std::function<void(int code)> growoptslots = [](int) {};
};

inline SurfaceLinks links;

} // namespace surfaces
