#pragma once
// The bellows calculator's command and the geometry it derives: the camera
// name from the dialog's codes and the derived values of dwg.bel.
#include <QString>

namespace drawings {

// The command "progbalg".
void run_bellowscalc();

// The camera name kept from the dialog's codes (elements 1..255): letters,
// digits and "_" only, since the name becomes part of file names and of
// header lines.
QString cameraname(const QString &typed);

// The derived values of dwg.bel from the stored dialog values, in their
// order; the frame-level check is printed right after cornlensidfrm. A
// division by zero or an overflow is a run-time error.
void derivebellows();

// x / pi * 180 as a single, with pi rounded to single precision.
float todegrees(double x);

} // namespace drawings
