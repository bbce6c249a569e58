#pragma once
// The main window's toolbar and background picture kept in step with the
// window: one toolbar action by word, one button shown or hidden, and the
// picture placed under the toolbar. The window's initialisation, its Resize
// and the language buttons call them through the shell's hooks.
#include <QString>

namespace shell {

// "init": button 13 disabled without the fractal companion, the toolbar and
// its button 10 shown, then the language buttons; "setwidth": the window
// widened to 1.1 times a toolbar wider than it, else the toolbar as wide as
// the window; "resize": the toolbar as wide as the window's inside;
// "setf2": Image1 right under the toolbar, over the height left; "refresh":
// the toolbar repainted; any other word nothing.
void majtoolbar(const QString &word);
// Button n (1-based) of form 2's toolbar shown (visible not 0) or hidden;
// another form number, or a button the toolbar does not have, changes
// nothing and reports nothing.
void showtoolbtn(int form, int button, int visible);
// "f2load": Image1 stretched over the window's full width at left 0, under
// the toolbar; any other word nothing.
void fitf2image(const QString &word);
// The fractal companion "korvin6b.dll" is in the system folder: its bitmap
// rendering can be offered.
bool fractallibpresent();

} // namespace shell
