#pragma once
// The screen's pointer while the grid reads or scans its rows.
#include "platform/ui/screen.h"

namespace grid {

inline void hourglass()
{
    ui::Screen::setMousePointer(ui::vbHourglass);
}
inline void defaultpointer()
{
    ui::Screen::setMousePointer(ui::vbDefault);
}

} // namespace grid
