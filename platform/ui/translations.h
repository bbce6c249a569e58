// The language of the platform's own dialogs (open, save, font, colour,
// print): Qt's texts, in French where the system has Qt's French texts.
#pragma once

namespace ui {

// French loads Qt's own French texts, where the system has them; English
// takes them away again. True when French texts are in use afterwards.
bool dialogsInFrench(bool french);
// True while the platform's own dialogs speak French.
bool frenchDialogs();

} // namespace ui
