// What the display server and the window manager have made of a top-level
// window, asked of the server itself. Qt's own view of a window runs behind
// the server's: a window Qt calls visible is mapped only once the window
// manager has framed and placed it, and a move the program asks for is
// made when the server gets to it. A click or a key aimed by Qt's view
// before then lands on whatever stands there on the screen.
//
// On a platform with no display server to ask (offscreen) a window stands
// as Qt says, and the waits return at once.
#pragma once

class QWidget;

namespace ui::mapping {

// True when the window is mapped (framed first by the window manager, where
// one runs) at the place Qt gives it on the screen, and Qt counts the frame
// the manager says it put around it.
bool placed(const QWidget &window);

// Makes Qt count the window's frame again where it counts another than the
// window manager put around it. Qt counts a frame after a notice that the
// window was configured or moved; counted while the window stood unframed
// (just shown, or between two showings), it stays so until the next one,
// which a window the manager frames where it stood never gets.
void recountFrame(QWidget &window);

// Before the program unmaps a window it has just shown: waits, for a short
// while at most, until the window manager has taken the showing in hand.
// Unmapped before then, a window is mapped by the manager all the same and
// then let go of: it stays on the screen without a frame, and showing it
// again asks the manager nothing.
void awaitManaged(const QWidget &window);

// Before the program maps again a window it has just unmapped: waits, for a
// short while at most, until the window manager has let go of it and taken
// it out of its frame. Mapped before then, the window comes onto the screen
// with no frame when the manager drops the frame it stood in.
void awaitReleased(const QWidget &window);

} // namespace ui::mapping
