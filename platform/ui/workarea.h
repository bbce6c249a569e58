#pragma once
// The work area: the part of the screen that windows may take, the panels
// of the desktop left out, in twips (the system's SPI_GETWORKAREA).

namespace ui {

double workAreaWidth();
double workAreaHeight();

} // namespace ui
