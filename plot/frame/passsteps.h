#pragma once
// The pieces of the frame steps that framepass.cpp shares with the y rows and
// the x graduations of the same library: the sign tests of a driver case and
// the y graduation rows.
#include "plot/frame/framepass.h"
#include "plot/frame/state.h"

namespace plot::frame {

// The lower y bound is the bottom (A), the upper one lies above 0 (B).
inline bool signA()
{
    return pf.ploty1 >= 0 && pf.y1neg != -1;
}
inline bool signB()
{
    return pf.ploty2 > 0 && pf.y2neg != -1;
}

// The x sign test of the case's digit.
bool digitholds(DriverCase dc);

// The driver's mode name, "prog" with the case's digit and letter.
QString modename(DriverCase dc);

// The y graduation rows of the case, after the x axis of the case.
void yrows(int window, int windowflag, int recordingflag, DriverCase dc);

// --- the end of a plot run, shared by every driver ---
// printfin, unless a repaint runs the driver.
void endofpass();
// After printfin: true when the driver starts its pass again (a weighted
// follow-up pass, the full pass after the options, another copy); false
// when the run is over. A run that ends without a chained command goes back
// to the command loop cancelled.
bool passagain();

} // namespace plot::frame
