#pragma once
// The companion library's windows of the plot frame: the long-operation
// notice shown while a plot of many points is drawn, and the selection window
// shown while the y scale asks for its kind of axis. Both stay on screen
// without waiting for an answer, so a script needs no action for them; the
// selection window's question (showsel4) is modal and answered by a button.
#include "platform/companion/question.h"

#include <cstdint>

class QWidget;

namespace companion {

// messagei: mode 1 opens the notice (langcode 65 English, any other code
// French), naming curve of curves when curve is above 0, else the plot as a
// whole; mode 0 closes it. work is the caller's work variable, left as it
// is. Returns the notice's handle (non-zero) when opened, 0 when closed.
std::int32_t messagei(std::int16_t langcode, std::int16_t mode, std::int32_t curve,
                      std::int32_t curves, std::int16_t &work);

// showsel: mode 1 opens the selection window (langcode the language letter's
// character code, 70 "F" French), placed for a screen scrwidth pixels wide;
// mode 0 closes it. kind and work are the caller's selection state, left as
// they are. Returns the window's handle when opened, 0 when closed.
std::int32_t showsel(std::int16_t kind, std::int16_t langcode, std::int16_t scrwidth,
                     std::int16_t mode, std::int16_t &work);

// True when the selection window last opened speaks French: the questions
// asked with it (showsel1 to showsel4) speak its language.
bool selectionfrench();

// The question of the selection window: keep the linear y axis, take a
// semilogarithmic one, or abandon the plot. A form, showsel4, driven through
// its buttons under a script (commande1 linear, commande2 semilog,
// commande3 abandon).
class SemilogQuestion : public ThreeButtonQuestion {
public:
    // commande1 linear (0), commande2 semilog (1), commande3 abandon (9); 0
    // until a button was pressed.
    SemilogQuestion();
    void setLanguage(bool french);
};

// showsel4: asks the question modally in the language of the selection
// window last opened. 0 linear axis (also when closed without a choice),
// 1 semilogarithmic, 9 abandon. kind and work are left as they are.
std::int16_t showsel4(std::int16_t kind, std::int16_t &work);

// The windows now shown, nullptr when closed.
QWidget *busynoticewindow();
QWidget *selectionwindow();

} // namespace companion
