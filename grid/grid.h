#pragma once
// The grid (module GRILLZ): the grid run, the pages and rows of the grid
// window, navigation, and the rules every way out of the grid applies. The
// state is grid::grid (grid/state.h); the window is grid::Feuille8.
#include "grid/state.h"

#include <QString>

#include <cstdint>

namespace grid {

// --- the grid run ---------------------------------------------------------------------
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
// The spreadsheet link: rows of a worksheet read over DDE into a data set.
void run_ddelink();

// --- pages and rows ----------------------------------------------------------------------
void pagesetup(std::int32_t n);
void gridrows();
void pagecount(std::int32_t n);
void navstate(std::int32_t n);
void navoff();
void navon();
void sliderrange();
void gridheaders(const QString &pair);
void trackwidth(int k, const QString &text);
// Writes point record `record` into grid row `row` and advances the row; a
// row beyond the grid grows it.
void loadrow(std::int32_t record, std::int32_t &row);
void clearrow(std::int32_t r);
void cleargrid();
void firstpage();
void gridlayout(int kind);
void placelabels(int kind);

// --- navigation -----------------------------------------------------------------------------
void gridnav(const QString &word);
void gofirst();
void golast();
void steppage(int n, int button);

// --- ways out -------------------------------------------------------------------------------
// The shift letters of a new grid set ("t") decided from the data's bounds.
void resolveshifts();
// Offers to delete a set that never received data.
void dropemptyset();
// The shift letter for a spread: "n" when |max - min| >= |min| or max = min, else "o".
QString shiftletter(double min, double max);
// The clipboard text of a copy of columns c1..c2 of rows r1..r2 (either end
// first): the header line, then one line per row with its record number.
QString copytext(int c1, int c2, int r1, int r2);

// The data's bounds the point entry keeps (double precision).
struct GridBounds {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    QString xshift, yshift;
};
inline GridBounds bounds;

} // namespace grid
