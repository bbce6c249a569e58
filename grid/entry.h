#pragma once
// Point entry from the grid window: a series of points typed at the end of
// the set, and the members and counts the grid keeps.
#include <cstdint>

namespace grid {

// Starts an entry series at the end of the set; during a series it only
// gives the focus to the entry box.
void addpoints();
// A series is open.
bool entryopen();
// Ends an open series as a cancel does: the finished points are kept (none
// finished: the set stays as it was). For the ways out of the window.
void closeentry();
// Writes the last grid row (rows - 1): record, x, y, curve and point.
void putgridrow(int rows, std::int32_t record, float x, float y, std::int16_t curve, std::int32_t point);
// The members of the open set opened as the grid keeps them (all six).
void reopenmembers();
// storedpoints, weightcount, weightfirst and nweights from the curve records.
void refreshcounts();

} // namespace grid
