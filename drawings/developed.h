#pragma once
// The developed bellows model's writers, and the rib-link files that the
// developed and the compact model share the writing of.

namespace drawings {

// The pattern over the total length (the file is left open), the pattern
// between the frames (the file is closed) and the rib-link file (1 written,
// 0 given up).
void developlines(int ncorner, int nlines, int &rc);
void developframes(int ncorner, int nlines, int &rc);
int developpct();
// The compact model's rib-link file (1 written, 0 given up).
int compactpct();

} // namespace drawings
