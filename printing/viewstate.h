#pragma once
// The state of the viewer window and the print preview, header-only: the
// deseasoning fills the pages it shows, the model database the pick and the
// count of the models it lists, and the viewer reads them. The preview's
// flag itself is the plot frame's previewflag, which the paper output reads.
#include <QString>

#include <array>
#include <cstdint>

namespace printing {

struct ViewerState {
    // -1 once the viewer was closed; 0 when it opens for a preview. A waiting
    // surface or polar preview ends when it turns -1.
    std::int16_t viewerclosed = 0;
    // The three pages of the last deseasoning's results (pages 1..3 at 0..2),
    // empty when none ran in this program run.
    std::array<QString, 3> deaspages;
    // The record number picked with the viewer's select button, 0 when none.
    std::int16_t dbmdlpick = 0;
    // The number of records of the model database.
    std::int16_t dbmdlcount = 0;
};

inline ViewerState vws;

} // namespace printing
