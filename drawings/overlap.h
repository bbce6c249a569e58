#pragma once
// The overlap bellows model's writers: the pattern symmetric about the x
// axis with half faces and overlap strips at its edges, over the total
// length (the file is left open) and between the frames (the file is
// closed).

namespace drawings {

void overlaplines(int ncorner, int nlines, int &rc);
void overlapframes(int ncorner, int nlines, int &rc);

} // namespace drawings
