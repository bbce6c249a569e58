#pragma once
// Editing from the grid: the update of one field of a point record from an
// edited cell, and the routines of the add and delete buttons.
#include <QString>

#include <cstdint>
#include <optional>

namespace grid {

// The field of Grid1's current cell (columns 1 to 4) of the point record
// asked for, rewritten in place in the main file after the questions.
void editcell();

// The record of curve `curve`'s point `point`: the stored counts of the
// curves before it, plus point.
std::int32_t recordof(std::int16_t curve, std::int32_t point);

// --- point entry ----------------------------------------------------------------------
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

// --- weights -------------------------------------------------------------------------
void addweight();
void delweight();
// The weight cell's double-click.
void weightcell();
// The record of member 7 of curve's weight at abscissa x with that weight; 0
// when there is none.
std::int32_t matchweight(std::int16_t curve, float x, float weight);
// Changes the weight of record `record` of member 7.
void changeweight(std::int16_t curve, std::int32_t record, float x);
// Removes weight record `record` of curve's weights from member 7: the later
// records move down one place, the last one is left stale.
void removeweight(std::int16_t curve, std::int32_t record);
// A weight value asked under text; 0 when the box was closed or the user
// cancelled (cancel flag then set).
float askweight(const QString &text);

// --- record deletion -----------------------------------------------------------------
// Deletes the point record of the selected row.
void delrecord();

} // namespace grid
