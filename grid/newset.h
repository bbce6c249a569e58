#pragma once
// What the grid and the web services do alike to a set that has no general
// record yet: the record's layout and the dates question; and the flags
// that say which set a run writes.
#include "dataset/records.h"
#include "dataset/state.h"

#include <QString>

namespace grid {

// 25 comment lines of 80 columns, shifts "t", five digits on each axis, no
// curve names.
void newsetlayout(dataset::generalrec &g);
// The dates question (message 425, title 426, "n" offered). An empty answer
// asks message 97: Yes asks again, No counts the operation and gives false,
// as the input box's close box does.
bool askdates(QString &answer);

// Drops the members of a new set that holds nothing yet and marks the set
// for removal at shut-down, so that its folder is as before the grid.
void dropnewmembers();

// The open set's general record says the set holds weights.
bool weighted();

// Which set a run writes: the data set's own tests.
using dataset::makingset;
using dataset::updatingset;

} // namespace grid
