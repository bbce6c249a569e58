#pragma once
// The compact bellows model's writers: the strip over the total length (the
// file is left open) and between the frames (the file is closed).

namespace drawings {

void compactlines(int ncorner, int nlines, int &rc);
void compactframes(int ncorner, int nlines, int &rc);

} // namespace drawings
