#pragma once
// What the options dialog uses of the subsystems built after it: the font
// dialog of the plot window. app/wiring.cpp fills the hooks once that
// subsystem is in; every hook starts with a working default, so callers
// call without testing and `links = {}` restores the defaults.
#include "options/layout.h"

#include <functional>

namespace options::dialog {

struct DialogLinks {
    // --- not built yet: the plot window --------------------------------------
    // The font dialog of the plot texts; nothing until the plot window is in.
    std::function<void()> presfont = [] {};

    // --- options ---------------------------------------------------------------
    // The dialog hidden and shown again modally after a refused entry.
    std::function<void()> reshow = [] { options::showoptions(1); };
};

inline DialogLinks links;

} // namespace options::dialog
