// The script's real input: a click of the pointer and key strokes sent
// through the display server (xdotool on an X display), so that they meet
// what a person's input meets on the way to the program: the window
// manager, the focus, a grab, a modal window, a widget standing over the
// one aimed at. The offscreen platform has no such way: the lines fail there.
#pragma once

#include <QString>

class QWidget;

namespace ui::realinput {

// Clicks the left button at the centre of the widget as it stands on the
// screen. Empty when the click was sent, else why it could not be.
QString click(QWidget *widget, const QString &what);
// Presses the keys named in xdotool's words ("alt+f", "Return", "Tab", "l").
QString keys(const QString &names);
// While the last click has not come to its widget yet, or the last key to
// a widget of the program.
bool onItsWay();
// Why the last input failed: the click came to another widget. Empty
// otherwise; reading it clears it.
QString takeFault();
// What the input still on its way is, for the message of one that never
// came.
QString aim();

} // namespace ui::realinput
