#pragma once
// Form layout: every form is designed for a 1024 x 768 screen in twips and is
// fitted to the working screen here. This header holds the layout engine and
// includes the rest of the layout: its state (layoutstate.h), the control
// scaling (scaling.h), the reference sizes and form utilities (forms.h) and
// the prompt window's own layout (prompt.h).
//
// The prompt window's code (messages) and the main window's (shell) are built
// before this library: they reach fitf3, mapf3ctls, f3ctltab and fitform
// through hooks of their own that app/ fills with these functions.
#include "options/forms.h"
#include "options/layoutstate.h"
#include "options/prompt.h"
#include "options/scaling.h"

namespace options {

// Mode 0 at a form's initialisation, 1 from its Paint after a user resize
// (any other non-zero mode as 1, leaving layoutstate alone).
void fitform(ui::Form &form, int mode);
// What the form's controls draw inside their places (texts, check marks,
// menus, the toolbar's pictures) grown with the screen from the design, as
// the initial layout pass grows them; for a form that places its controls
// by a routine of its own.
void scaleparts(ui::Form &form);
// Gives the form its reference size and its controls their design geometry
// (saved on the first call for the form number).
void resetgeom(ui::Form &form, int n);

} // namespace options
