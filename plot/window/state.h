#pragma once
// pw: the pipeline and window state, the flags of the plotting pipeline and
// of the plot window. What the libraries built before it read lives in the
// state of its first reader (surfaces::drz, plot::frame::pf,
// plot::content::pc). A test resets it with plot::window::pw = {}.
#include "platform/runtime/array.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace plot::window {

struct PipelineState {

    // --- shared by the pipeline and the plot window ---------------------------------
    // "OO" while the presentation text is shown in the main plot window,
    // "OOO" once it was clicked away (it is never shown again).
    QString presstate;
    // 1 once the main plot window was sized for plots; 0 again after a
    // plot window is closed.
    std::int16_t winsized = 0;
    // The screen width and plot font size seen at the last set-up of the
    // plot picture, and the values before their last change.
    std::int16_t lastscrwidth = 0, prevscrwidth = 0;
    std::int16_t lastfontsize = 0, prevfontsize = 0;

    // --- the plot window form, its waits, repaint and click ---------------------------
    // 1 while the end-of-plot wait shows the window: its picture repaints
    // only then.
    std::int16_t paintok = 0;
    // "o" after the right-button close of the plot (or the fractal box's
    // close), "n" after any other mouse-up; "o" in nextwindow when the wait
    // is to continue the plot in the next window.
    QString rightclosed, nextwindow;
    // Per plot window: "o" once sized and set up, the divisor of mouse y
    // positions, the number of curves drawn by its last pass.
    runtime::Array<QString, 0, 16> winready;
    runtime::Array<float, 0, 16> winyfactor{};
    runtime::Array<std::int16_t, 0, 16> windrawcount{};
    // "o" while a choice of the fractal option box waits for the next click,
    // and the answers of that box (element 1 zoom off, 2 reference point).
    QString fracpending;
    runtime::Array<std::int16_t, 0, 5> tboxanswers{};
    // The read-out's notice of a zero scale in a redisplayed graph, put
    // before question 271 by the next click; empty otherwise.
    QString anomalytext;

    // --- the plotting pipeline and the plot preparation -------------------------------
    // "o" once a Julia or Mandelbrot picture was drawn or set up in this
    // program run: the file option then offers "m" and makes it the default.
    QString modelinmem;
    // The data filter stored in the data set (item 13 of the general record:
    // "o", "1", "2", "3" when one is stored).
    QString filteropt;
    // "o" once the semilogarithmic axis was noted for this plot.
    QString semilognoted;
    // "o" when member 5 held a tuning for the current screen width and font.
    QString tuningfound;
    // The data file of the previous plot: another file drops the tunings
    // typed in the options form.
    QString lastdatafile;
    // "1" when bit 2 of item 21 is set (the key F of the plot window).
    QString keyoption;
    // Lines of the plot on the 25 x 80 grid (item 10); its columns (item 11)
    // are the frame's pf.fp.graphcols, which the graduations read.
    std::int16_t graphlines = 0;
    // The names of the non-numeric variable (1..min(count, 25)).
    runtime::DynArray<QString> varnames;
    // Text cells of the plot window (pixels) and their second copies.
    std::int16_t cellw = 8, cellh = 8, cellw2 = 8, cellh2 = 8;
    // The screen width the layout was made for.
    std::int16_t plotscrwidth = 0;
    // The plot area's width as the layout first made it.
    float plotwidth0 = 0;
    // The five axis-crossing values of the plot, 1..5.
    runtime::Array<float, 0, 5> crossvals{};
    // The left margin of the presentation text, in blanks.
    float leftpad = 0;

    // --- the entry of a new data set --------------------------------------------------
    // The suggestion mode of the abscissae and dates: "inter" the same point
    // of the curve before, "intra" the point before, "" none.
    QString guessmode;
    // "O" when the weight of every point is typed.
    QString pointweights;
    // The date option typed (1..4, 0 without dates), its mask (111, 110,
    // 100, 11) and the position of the period (0..3).
    std::int16_t dateoption = 0, datemask = 0, dateperiod = 0;
    // "o" when a refused answer must be asked again.
    QString askagain;
    // The weight records written by this entry.
    std::int32_t weightrecno = 0;
    // "o" from the making of a new data set's files until its general
    // record is written: a run abandoned in between removes them.
    QString entryopen;

    // --- the plot-window keys --------------------------------------------------------
    // The last mouse position over a plot picture, in the picture's units.
    float mousex = 0, mousey = 0;
    // "o" while the Feigenbaum recording is on (shared by every plot
    // window), and the three abscissae it records.
    QString feigenon;
    runtime::Array<float, 1, 3> feigenvals{};

    // --- the mouse selection, the zoom and the curve list ------------------------------
    // Picture positions of the last press and release, and the corners in
    // plot units (day numbers on a date axis).
    float selx1 = 0, sely1 = 0, selx2 = 0, sely2 = 0;
    double zoomx1 = 0, zoomx2 = 0, zoomy1 = 0, zoomy2 = 0;
    std::int32_t zoomday1 = 0, zoomday2 = 0;
    // "o" once the fractal option box returned its result 2, and the
    // reference point of the picture in plot units.
    QString zoompreset;
    double fracrefx = 0, fracrefy = 0;
    // The character codes of the drawn curves' names of each window, kept
    // by the last hover over the list spot while the graph was current
    // (positions 1..2501; an empty table until then).
    runtime::Array<std::vector<std::int16_t>, 0, 16> winnamecodes;
};

inline PipelineState pw;

// The weight of every point is typed.
inline bool weightstyped() { return pw.pointweights == u"O"; }
// A Julia or Mandelbrot picture was drawn or set up in this program run.
inline bool fractaldrawn() { return pw.modelinmem == u"o"; }
// The wait is to continue the plot in the next window.
inline bool tonextwindow() { return pw.nextwindow == u"o"; }
// A refused answer must be asked again.
inline bool askagain() { return pw.askagain == u"o"; }

} // namespace plot::window
