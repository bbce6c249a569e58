#pragma once
// The layout's state for the run: the reference size of each form, the design
// geometry of its controls saved on its first layout, the re-layout state of
// the forms the user may resize, and the prompt window's control table.
#include "platform/runtime/array.h"

#include <cstdint>

namespace options {

// Form numbers that carry a reference size or saved geometry.
constexpr int LastForm = 13;
// The saved design geometry holds at most this many controls a form.
constexpr int LastControl = 200;

struct LayoutState {
    // Slot 0 the reference size at 1024 x 768, slot 1 the size on the working
    // screen: fdimx[n][slot], fdimy[n][slot], in twips.
    runtime::Array<runtime::Array<float, 0, 1>, 0, LastForm> fdimx;
    runtime::Array<runtime::Array<float, 0, 1>, 0, LastForm> fdimy;
    // 0 the prompt window's size variant asked for (1 large), 1 the one applied.
    runtime::Array<std::int16_t, 0, 1> f3v2;
    // 0 a layout is due at the next repaint, 1 a repaint layout runs, 2 done.
    std::int16_t layoutstate = 0;
    // Design geometry by form number and control index, kept for the run.
    runtime::Array<runtime::Array<float, 0, LastControl>, 0, LastForm> ctlwidths, ctlheights,
        ctllefts, ctltops;
    runtime::Array<std::int16_t, 0, LastForm> ctlsaved;
    // How many controls the form had when its geometry was saved: controls
    // loaded later at run time have no design geometry to be given back.
    runtime::Array<std::int16_t, 0, LastForm> ctlcount;
    // The prompt window's controls: f3ctltab[1][index] 1 laid out, 0 left
    // alone; f3ctltab[2][code] the control index of a short-name code.
    runtime::Array<runtime::DynArray<std::int16_t>, 0, 2> f3ctltab;
};

inline LayoutState lay;

} // namespace options
