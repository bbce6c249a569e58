// Keeping a window of the program whole on the screen.
#pragma once

class QWidget;

namespace ui {

// Keeps a shown top-level window that is no form (a notice of the
// companion library) whole inside the screen's available area, its frame
// included, as a form keeps itself: placed now, and again once the window
// manager has framed it.
void keepinside(QWidget &window);

// Puts a box or dialog of ours where the user looks: its frame centred on
// the window it belongs to (owner when it is shown, else the active window
// or the one shown last), or on the screen when no window of ours is shown,
// and whole inside the screen's available area.
void centreon(QWidget &box, const QWidget *owner);

// Makes every dialog of the platform's (the message and input boxes, the
// common dialogs) come centred on its owner and active: installed once, for
// the whole run.
void placedialogs();

// The form comes centred on the window it belongs to (the owner given to
// its Show, else the active window or the one shown last) each time it is
// shown from hidden, as a box of ours does.
void centreonshow(QWidget &form);

} // namespace ui
