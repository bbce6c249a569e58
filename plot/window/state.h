#pragma once
// Flags of the plotting pipeline and of the plot window that the drawing
// layer and the plot frame, built before them, read. Header-only for that
// reason; the plot window adds its other members here. A test resets them
// with plot::window::pw = {}.
#include <QString>

namespace plot::window {

struct PipelineState {
    // "o" when the variations between successive points are plotted (point
    // tables doubled, no closing points for surfaces), "n" when they cannot
    // be, "" while still possible.
    QString variationopt;
    // "o" while the paint handler of the plot window redraws it.
    QString repainting;

    // --- the end of a plot run -----------------------------------------------------
    // "o" while the window keeps its picture: a pass stops after the frame.
    QString persistimg;
    // 1 once the wait of the plot window is over.
    std::int16_t plotdone = 0;
    // "en1": the P key prints the extra plot window of the current graph.
    QString pkeymode;
};

inline PipelineState pw;

} // namespace plot::window
