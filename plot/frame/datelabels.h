#pragma once
// The date graduation labels: years and days, on the window and on paper.

namespace plot::frame {

// --- date graduation labels -----------------------------------------------------------
// The year label of fp.datelabel (window) or fp.paperdatelabel (paper) in the
// year pattern kind 0..4; another kind prints nothing.
void yearlabel(int kind);
void yearlabelprn(int kind);
void daylabel();
void daylabelprn();

} // namespace plot::frame
