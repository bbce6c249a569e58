#pragma once
// The grid run: choosing or creating the data set, opening its members,
// giving a new set its general record and its blank comments, preparing the
// grid and showing the window until a way out ends the run.
#include <QString>

#include <cstdint>

namespace grid {

// The grid on a data set: an empty path asks for the file (or, with fromgrid
// "liaison", takes the set the link left open); a path is the start-up case.
void run_grid(const QString &path);
// The steps after the opening: the counts, a new set's general record and
// comments, the loading and the opening page. False when the run ends there.
bool setupgrid();
// gridedit from the read-only state; tells a loaded window; asks the
// command loop to refresh its editing commands.
void setgridedit();
void fillgridwords();
void fixedheader();
void gridcolor();
// Adds each curve's stored count to npointrecs and raises maxstored.
void recountpoints();
void weightlist();
// "1 : " and the 40-character name of each curve, nothing between; "" on error.
QString curvelist();

} // namespace grid
