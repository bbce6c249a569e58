/*
 * Letters and digits pass through unchanged, F1 to F12 are shifted by a fixed offset, and the
 * remaining keys are looked up in one table that both directions scan. A key or code that none of
 * these steps covers gives 0.
 */
#include "platform/ui/keys.h"

namespace ui {

namespace {

struct KeyPair {
    int qt;
    int code;
};

// The order matters for the way back: Return and Enter share code 13, and qtKeyOf takes the first
// match, so 13 becomes Key_Return.
constexpr KeyPair namedKeys[] = {
    {Qt::Key_Backspace, vbKeyBack}, {Qt::Key_Tab, vbKeyTab}, {Qt::Key_Return, vbKeyReturn},
    {Qt::Key_Enter, vbKeyReturn}, {Qt::Key_Shift, vbKeyShift}, {Qt::Key_Control, vbKeyControl},
    {Qt::Key_Alt, vbKeyMenu}, {Qt::Key_Escape, vbKeyEscape}, {Qt::Key_Space, vbKeySpace},
    {Qt::Key_PageUp, vbKeyPageUp}, {Qt::Key_PageDown, vbKeyPageDown}, {Qt::Key_End, vbKeyEnd},
    {Qt::Key_Home, vbKeyHome}, {Qt::Key_Left, vbKeyLeft}, {Qt::Key_Up, vbKeyUp},
    {Qt::Key_Right, vbKeyRight}, {Qt::Key_Down, vbKeyDown}, {Qt::Key_Insert, vbKeyInsert},
    {Qt::Key_Delete, vbKeyDelete},
};

} // namespace

int keyCodeOf(int qtKey)
{
    // Letters and digits share their codes with Qt; a letter's code is its
    // capital whatever the shift state.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;
    // F5 lies 4 above F1, so it gives 112 + 4 = 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return vbKeyF1 + (qtKey - Qt::Key_F1);
    for (const KeyPair &pair : namedKeys) {
        if (pair.qt == qtKey)
            return pair.code;
    }
    return 0;
}

int qtKeyOf(int keyCode)
{
    // Capitals only: 'a' (97) ends at 0, while 'p' (112) is the code of F1.
    if ((keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= '0' && keyCode <= '9'))
        return keyCode;
    if (keyCode >= vbKeyF1 && keyCode <= vbKeyF12)
        return Qt::Key_F1 + (keyCode - vbKeyF1);
    for (const KeyPair &pair : namedKeys) {
        if (pair.code == keyCode)
            return pair.qt;
    }
    return 0;
}

// The bits add up, so Shift with Alt gives 1 | 4 = 5; other modifiers, such as Meta, are dropped.
int shiftOf(Qt::KeyboardModifiers modifiers)
{
    int shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= 1;
    if (modifiers & Qt::ControlModifier)
        shift |= 2;
    if (modifiers & Qt::AltModifier)
        shift |= 4;
    return shift;
}

} // namespace ui
