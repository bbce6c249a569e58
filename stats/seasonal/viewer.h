#pragma once
// The viewer (form 5) as the deseasonalisation reaches it: the form made by
// the drawing layer's registry, its text box Texte1 that shows the results,
// and its preparation for the module word, which the viewer's owner does.
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace stats::seasonal {

// The viewer, made by the registry's maker of form 5; error 91 when no
// viewer is registered.
ui::Form &viewer();
// The viewer's text box; error 91 when it has none.
ui::TextBox &viewertext();

// Prepares the viewer for the module word ("statistic3": text only).
void setviewer();

} // namespace stats::seasonal
