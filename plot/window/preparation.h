#pragma once
// The plot preparation between the loading of the points and the driver:
// axis questions, bounds, layout, x origin, scales, date era and tunings.
#include <QString>

#include <cstdint>

namespace plot::window {

// --- the plot preparation ------------------------------------------------------------
// Every step between the loading of the points and the plot window; false
// when the run is to stop (the cancel flag says why).
bool prepareplot();
// The significant figures: mode 0 both axes, 1 y only, 2 x only; the answer
// is "annul" in messages::msg.answer when the user cancelled.
void askdigits(std::int16_t mode);
// -1 when the x data lie on one side of 0 in a narrow range, else 0.
std::int16_t narrowx();
// 1 when the bounds look like numbered categories (x 1..blockdim, at most
// 25 of them, y from 0 up), else 0.
std::int16_t iscategory();
// The tunings of member 5 at tuningpath for the current screen width and
// plot font size; message 171 when none matches.
void loadtunings();
// The year range of a date axis from the day numbers of its bounds:
// "actuel", "actuel+" or "histo".
QString dateeraof(double x1, double x2);

} // namespace plot::window
