#pragma once
// What the options dialog uses of the subsystems built after it: the font
// dialog of the plot window and the curve selection of the read-out and zoom
// part. app/wiring.cpp fills the hooks once those subsystems are in; every
// hook starts with a working default, so callers call without testing and
// `links = {}` restores the defaults.
#include "options/layout.h"
#include "platform/runtime/hooks.h"

#include <cstdint>
#include <functional>

namespace options::dialog {

namespace plain {
// The curve selection without the plot window's own: curves first..last
// (0 and 0 every curve, last 0 the single curve first) marked in the
// pipeline's selection table and counted.
void selcurves(std::int16_t &first, std::int16_t &last);
// A refused entry sends the user back to the dialog: it is hidden, which
// ends the modal show it is in, and shown modally again; the caller goes on
// once that nested show has ended too.
void reshow();
} // namespace plain

struct DialogLinks {
    static constexpr runtime::OptionalHook optional[] = {
        {"reshow", "the dialog's own routine; the hook lets a test count the returns to the dialog"},
    };

    // --- not built yet: the plot window --------------------------------------
    // The font dialog of the plot texts; nothing until the plot window is in.
    std::function<void()> presfont = [] {};
    // The curves of the plot chosen on OK in the curve list.
    std::function<void(std::int16_t &first, std::int16_t &last)> selcurves = plain::selcurves;

    // --- options ---------------------------------------------------------------
    // The dialog shown again modally after a refused entry.
    std::function<void()> reshow = plain::reshow;
};

inline DialogLinks links;

} // namespace options::dialog
