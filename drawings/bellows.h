#pragma once
// The bellows calculator: the command "progbalg", which takes the bellows'
// dimensions from the companion's dialog, derives its geometry, prints its
// checks and runs the writers of the models chosen; and the writers of the
// developed model (lines file, frames layer, rib-link file) and the compact
// model's rib-link file. Their values live in dwg.bel.
#include <QString>

#include <cstdint>

namespace drawings {

// Codes a writer leaves in its rc: 0 done, 9 cancelled or no file chosen,
// 1508 the output-file question answered "annul".
inline constexpr int WriterDone = 0;
inline constexpr int WriterCancelled = 9;
inline constexpr int WriterSkipped = 1508;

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

// The developed model: the pattern over the total length (the file is left
// open), the pattern between the frames (the file is closed) and the
// rib-link file (1 written, 0 given up).
void developlines(int ncorner, int nlines, int &rc);
void developframes(int ncorner, int nlines, int &rc);
int developpct();
// The compact model: the strip over the total length (the file is left
// open) and between the frames (the file is closed).
void compactlines(int ncorner, int nlines, int &rc);
void compactframes(int ncorner, int nlines, int &rc);
// The overlap model: the pattern symmetric about the x axis with half
// faces and overlap strips at its edges, over the total length and
// between the frames.
void overlaplines(int ncorner, int nlines, int &rc);
void overlapframes(int ncorner, int nlines, int &rc);
// The compact model's rib-link file (1 written, 0 given up).
int compactpct();

} // namespace drawings
