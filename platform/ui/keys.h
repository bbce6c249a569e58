// The platform's key codes (KeyDown's keyCode) and shift mask from Qt's keys,
// and back, for the form's key handling and the script driver.
#pragma once

#include <Qt>

namespace ui {

// A few key codes the system's code compares with.
enum KeyCodes {
    vbKeyBack = 8, vbKeyTab = 9, vbKeyReturn = 13, vbKeyShift = 16, vbKeyControl = 17,
    vbKeyMenu = 18, vbKeyEscape = 27, vbKeySpace = 32, vbKeyPageUp = 33, vbKeyPageDown = 34,
    vbKeyEnd = 35, vbKeyHome = 36, vbKeyLeft = 37, vbKeyUp = 38, vbKeyRight = 39,
    vbKeyDown = 40, vbKeyInsert = 45, vbKeyDelete = 46, vbKeyF1 = 112, vbKeyF12 = 123
};

// 0 for a key the platform has no code for.
int keyCodeOf(int qtKey);
int qtKeyOf(int keyCode);
int shiftOf(Qt::KeyboardModifiers modifiers);

} // namespace ui
