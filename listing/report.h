#pragma once
// The report page of the check: its lines drawn on the plot window's
// picture, page by page.
namespace listing {

// The plot window set up as a report page: its ok button shown, enabled
// and default, placed at 0.8 of the screen; the picture in pixels; the
// plot frame 0 hidden.
void reportwin();
// Clears the plot picture and prints lines first to last, each in its
// colour.
void showlines(int first, int last);
// Empties lines first to last (0 for 1 and 0 for 50), colour "0".
void clearlines(int first, int last);
// The page protocol: ok enabled, window hidden, P key on, lines first to
// last drawn, the window shown modally until its ok button hides it.
// False when the run is to end (testflag 2).
bool showpage(int first, int last);

} // namespace listing
