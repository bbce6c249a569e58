#pragma once
// Where the next text printed on a window surface begins, for the callers
// that lay out lines of their own to fit its width.

namespace surfaces {

// The surface's CurrentX in its scale (0 without such a surface).
float drz_getcurrentx(int code, int index);

} // namespace surfaces
