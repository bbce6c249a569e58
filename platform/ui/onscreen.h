// Keeping a window of the program whole on the screen.
#pragma once

class QWidget;

namespace ui {

// Keeps a shown top-level window that is no form (a notice of the
// companion library) whole inside the screen's available area, its frame
// included, as a form keeps itself: placed now, and again once the window
// manager has framed it.
void keepinside(QWidget &window);

} // namespace ui
