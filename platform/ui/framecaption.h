#pragma once
// The caption band of a frame, which the layout does not scale: its fonts
// keep their size while the places of the controls shrink.
#include "platform/ui/controls.h"

namespace ui {

// The height of the caption's band at the top of the frame, in twips: a
// control placed higher in the frame is drawn over the caption.
double captionheight(const Frame &frame);

} // namespace ui
