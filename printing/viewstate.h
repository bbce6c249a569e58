#pragma once
// The state of the viewer window and the print preview, header-only: the
// deseasoning fills the page count it printed, the model database the pick
// and count of the models it lists, and the preview and viewer read them.
#include <QString>

#include <cstdint>

namespace printing {

struct ViewerState {
    // "o" while a preview waits for its print button, "of" once that button
    // printed; empty otherwise.
    QString previewflag;
    // True once the viewer window closed or unloaded: a waiting preview ends.
    bool viewerclosed = false;
    // The number of result pages (1..3) the last deseasoning printed.
    std::int16_t deaspages = 0;
    // The model picked in the model database's list, 0 when none.
    std::int16_t dbmdlpick = 0;
    // The number of models in the model database's list.
    std::int16_t dbmdlcount = 0;
};

inline ViewerState vws;

} // namespace printing
