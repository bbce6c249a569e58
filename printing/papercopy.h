#pragma once
// A plot already drawn in its window copied to paper (the printer or the
// preview picture), and the footer and the paper line under a plot.
#include <cstdint>

namespace printing {

enum class PaperTarget { Printer, Preview };

// Puts the current graph on the paper output of the pass (the caller set
// paperout to the target): a picture plot as a stretched copy, a surface or
// polar plot by its own pass, an in-program fractal image pixel by pixel,
// any other plot by the repaint dispatcher. During a preview it then shows
// the viewer and returns once the viewer is closed.
void copyplot(PaperTarget target);

// The loop bounds and steps of the pixel copy for the plot mode.
struct PixelLoops {
    std::int16_t pixxstart = 0, pixxend = 0, pixystart = 0, pixyend = 0;
    float pixxstep = 0, pixystep = 0;
};
inline PixelLoops pixloops;

// Sets pixloops for the plot mode in curmodule (any other mode leaves them)
// and, during a preview, rescales them to the preview picture.
void fracrect();
// The pixel table of plot window `window` (its plane window - 1) copied to
// paper over the loops of fracrect.
void copyfracpixels(int window);
// The footer under a plot on paper: the product title, the date and time.
void prnow(int y, int pass);
// The paper's current line below the plot, for the information lines.
void setprintline(float factor);

} // namespace printing
