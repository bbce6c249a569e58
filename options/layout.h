#pragma once
// Form layout: every form is designed for a 1024 x 768 screen in twips and is
// fitted to the working screen here. The reference size of each form, the
// design geometry of its controls saved on its first layout, the re-layout
// state shared by the forms the user may resize, and the prompt window's own
// layout with its control table.
//
// The prompt window's code (messages) and the main window's (shell) are built
// before this library: they reach fitf3, mapf3ctls, f3ctltab and fitform
// through hooks of their own that app/ fills with these functions.
#include "platform/runtime/array.h"

#include <QString>

#include <cstdint>

namespace ui {
class Control;
class Form;
} // namespace ui

namespace options {

// Form numbers that carry a reference size or saved geometry.
constexpr int LastForm = 13;
// The saved design geometry holds at most this many controls a form.
constexpr int LastControl = 200;

// Short-name codes of the prompt window's controls (row 2 of f3ctltab).
enum F3Code {
    f3richtxt = 0, f3img1 = 1, f3cde1 = 2, f3cde2, f3cde3, f3cde4, f3cde5, f3cde6,
    f3text1m = 8, f3text1p = 9, f3check1 = 10, f3text2 = 11, f3nothg2 = 12
};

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

// --- the layout engine --------------------------------------------------------
// Mode 0 at a form's initialisation, 1 from its Paint after a user resize
// (any other non-zero mode as 1, leaving layoutstate alone).
void fitform(ui::Form &form, int mode);
// Gives the form its reference size and its controls their design geometry
// (saved on the first call for the form number).
void resetgeom(ui::Form &form, int n);

// The reference sizes and form utilities: forms.h; the prompt window's
// layout: prompt.h. Both included below.

// --- control scaling: the property times factor (word names the caller) --------
void scalectlwidth(ui::Control &control, float factor, const QString &word);
void scalectlheight(ui::Control &control, float factor, const QString &word);
void scalectltop(ui::Control &control, float factor, const QString &word);
void scalectlleft(ui::Control &control, float factor, const QString &word);

} // namespace options

#include "options/forms.h"
#include "options/prompt.h"
