#pragma once
// The entry of a new data set (the file options "S" and "NS") and the
// layout questions that every "P" run asks again: the steps the plotting
// pipeline and the plot preparation call at their places.
#include <QString>

#include <cstdint>

namespace plot::window {

// How an entry step ends: go on, ask the file option again, or stop the
// run (the cancel flag says why).
enum class EntryStep { Go, Back, Stop };

// The files of a new saved data set: the save dialog, the base path and
// the member paths. Back when nothing was chosen and the user goes on.
EntryStep createset();
// The questions before the loading: the number of curves, the layout, the
// counts and options of each curve (each where its run asks it).
EntryStep entryquestions();
// The loading of a typed data set: the dates question, the points, the
// names of the named variable.
EntryStep typeddata();
// After the shift questions: the weights and names of an "NS" run, the
// headers of a new "S" set, the changes of a "P" run. False when stopped.
bool entryheaders();
// An "S" entry left before its general record was written: its files are
// removed and datafile emptied, so that no later regrouping or opening
// takes the half-made set for a data set.
void abandonentry();

// The digits of the date parts asked: 1 -> 111, 2 -> 110, 3 -> 100,
// 4 -> 11, else 0 (hundreds the year, tens the month, units the day).
std::int16_t datemask(int option);
// A name chosen in the save dialog with ".xy" at its end.
QString withxy(const QString &path);

} // namespace plot::window
