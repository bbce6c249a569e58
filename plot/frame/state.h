#pragma once
// pf: the plot frame's state, "plot frame" (plot/frame).
// Shared state of the plot frame: the bounds, layout and label values of the
// plot being built, the per-window copies the repaints read, the print and
// preview requests of the pass and the run state of the drawing routines.
// Header-only, needing only Qt Core, so that the drawing layer, built before
// the plot frame, reads it. One instance, plot::frame::pf; a
// test resets it with pf = {}.
#include "plot/curves/state.h"
#include "platform/runtime/array.h"

#include <QString>

#include <cstdint>

namespace plot::frame {

// State kept by the drawing routines for the whole program run; every field
// is 0 or empty at start and written only by its own routine.
struct runstaterec {
    // The base colours in use (the curve style).
    std::int16_t colorcount = 0;
    std::int32_t lastcolor = 0;
    // The last window and paper point of the curve point routines.
    float lastwinx = 0, lastwiny = 0;
    float lastprnx = 0, lastprny = 0;
    // Counters of the curve titles and comment lines.
    std::int16_t titlecount = 0, titlewin = 0;
    std::int16_t ptitlecount = 0, ptitlewin = 0, ptitlecol = 0;
    std::int16_t filtmarks = 0;
    // The paper background conversion flag.
    QString prnbackdone;
    // "o" once the orientation question said the print dialog's module is
    // missing: it says so once per run.
    QString prndlgnote;
    // The weight scan of pointweight for the curve being drawn.
    std::int32_t weightcursor = 0;
    float lastweight = 0;
    // --- the polar driver ---
    // "o" once the polar driver showed its notice of an unreadable comment
    // member in this program run.
    QString polarnotice;
};

// The first window 3-D axis of a driver pass.
struct AxisLine {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};


// The scale computations: the scales and their copies, the plot area they
// fill, the option flags they read, the per-window tables the repaints read
// and the zoom record the plot window copies into them.
struct ScaleState {
    double xscale = 0, yscale = 0;
    double xscale0 = 0, yscale0 = 0;
    double paperxscale = 0;
    double xmin = 0, xmax = 0;  // the loaded x bounds
    double ymin = 0, ymax = 0;  // the weighted y bounds before any logarithm
    // The logical size of the plot picture and the page.
    std::int16_t scalew = 0, scaleh = 0;
    float plotleft = 0, plotbottom = 0;
    float sizefactor0 = 1, plotheight0 = 0;
    float labelchars = 0;       // characters reserved for the y labels
    float plotfill = 0;         // share of the area without axes
    std::int16_t ybarroom = 0;  // room kept free at the top of the y scale
    std::int16_t thickness = 2; // line thickness and bar width
    QString histdir;            // "histvert" or "histhori"
    QString infoaxes;           // "O" when axes and graduations are drawn
    QString xshift, yshift;     // "O" (any case): the axis starts at its origin
    QString xorgatmin;          // "O": the shifted x origin is the bound nearest 0
    float xshiftval = 0;

    // Per plot window 0..16.
    runtime::Array<double, 0, 16> winxscale{}, graphxcat{}, graphycat{};
    runtime::Array<float, 0, 16> graphxmax{}, graphymax{};
    runtime::Array<float, 0, 16> winplotwidth{}, winplotheight{}, winplottop{};
    runtime::Array<QString, 0, 16> winnonnum, winnonnumaxis, winxshift, winyshift;

    // The last mouse zoom, copied into the window tables by the plot window.
    double zoomxscale = 0, zoomxcat = 0, zoomyscale = 0, zoomycat = 0;
    float zoomxmax = 0, zoomymax = 0, zoomyorigin = 0;
    double zoomx1 = 0, zoomx2 = 0, zoomy1 = 0, zoomy2 = 0;  // the ranges the zoom plots
    float zoomplotwidth = 0, zoomplotheight = 0, zoomplottop = 0;
    QString zoomnonnum, zoomnonnumaxis, zoomxshift, zoomyshift;
    QString zoompending;  // "o" once a zoom computed its x scale

    // The y range of each curve, 0..ncurves, as last measured.
    runtime::DynArray<float> curveymin, curveymax;
    float prevymin = 0, prevymax = 0;
    // The semilogarithmic axis: the question still to ask ("n") or answered
    // ("o"), message 987 shown ("o").
    QString semilogasked, lowyshown;
    // The logarithms of the loaded y, logtab(offset, block, curve), valid
    // while semilogmode is "semilog"; pointtab keeps the loaded values, so a
    // loaded 1 or -1 (logarithm 0) is never lost among the zeros.
    plot::curves::Table<float, 3> logtab;
    // The shortcuts of the y scale: "o" to rescan a weighted pass, the
    // fractal state of the centre module, the end-of-plot run word.
    QString rescaley, fracstate, runon;
};

// The surface set-up of a pass and the label spacing.
struct SurfaceState {
    float picscalew = 0, picscaleh = 0;
    std::int16_t polypoints = 0;
    QString polybufok, picrescaled, paperready;
    float paperscalew = 0, paperscaleh = 0;
    std::int32_t paperhdc = 0;
    float paperxratio = 0, paperyratio = 0;
    double paperyscale = 0;
    std::int16_t gradscrwidth = 0;
    float widthfactor = 0;
    std::int16_t datekind = 0;
    std::int16_t infocols = 0;
    std::int32_t curcolor = 0;  // colour of the curve being drawn
    QString answer;     // "annul" when the options form was cancelled
    QString mfcorner2;  // "o" while a mouse-zoom rectangle is in force
    QString keepscales; // "o" while a curve selection has scales of its own
    QString fixedscale, cumulopt, autoback, backpicopt;
    // The engine of Julia and Mandelbrot images: "delfi" the companion's
    // bitmap renderer (also when empty), "vb" the program's own pixel loop.
    QString fracengine;
    std::int16_t bigbackpic = 0;
    // The radius the window's height and its width each leave the polar
    // rings (the rings take the smaller): a page of other proportions than
    // the screen fits its rings from both.
    float ringtall = 0, ringwide = 0;

    // Label spacing and positions.
    std::int16_t namedcells = 0, freerows = 0;
    float namedrowstep = 1, xlabelcols = 10;
    std::int16_t ylabelstart = 1;
    float xtickstep = 0, xlabelstep = 0, xlabelstart = 0;
    float prnylabeladjust = 0;
    std::int16_t textfontsize = 8;
    float rowsperunit = 0;
    QString xgradside;
};


// --- the frame steps of a driver pass: axes, geometry, rows, x graduations ---
// The date of one date label (window copy datelabel, paper copy
// paperdatelabel); the prog2 and prog3 modes store the year less 1900.
struct datelabelrec {
    std::int32_t year = 0;
    QString monthd;  // String*3, month name of a day label
    std::int32_t day = 0;
    QString monthy;  // String*3, month name of a year label
};

struct FramePassState {
    // Reference font sizes of the label margins, and the extra characters of
    // the paper y-label margin in portrait.
    std::int16_t winfontref = 12, prnfontref = 12, prnlabelextra = 0;
    // The top of the low band of the prog2b window, set by its driver.
    float lowbandtop = 0;
    // The y axis inside an x range across 0 (and the blue axis of a model
    // picture); the y axis below plotheight; the window copies of the axes.
    float yaxisx = 0, yaxisfoot = 16;
    // The highest and lowest paper rows of the y ticks of the pass, which the
    // paper y axis spans.
    float papertickstop = 0, papertickbottom = 0;
    runtime::Array<float, 0, 16> winbottom{}, winleft{};
    // The y exponent: the largest magnitude, 10 ^ yexponent (1 semilog),
    // the window copies and the label of a shifted y origin.
    double ymaxabs = 0;
    float ypower = 1;
    runtime::Array<double, 0, 16> winypower{};
    runtime::Array<QString, 0, 16> winlogkind;
    float yshiftlabel = 0;
    // The value of the row nearest to 0 and the label shift in rows of a
    // zero-line plot.
    double yalign = 0;
    float xaxisrow = 0;
    // The paper row pad of the y labels, set by the drivers.
    std::int16_t prnrowpad = 6;
    // The x exponent's power and its window copies (0 on a date axis).
    float xpower = 0;
    runtime::Array<double, 0, 16> winxpower{};
    // Where the last x graduation ended, on the window and on paper.
    float xlabelend = 0, xlabelendp = 0;
    float xlabelend2 = 0, xlabelend2p = 0, xlabelend3 = 0;
    float infoshift = 0, leftcols = 0, axisleftcol = 0;
    // Layout of the plot window read by the x graduations: text columns of
    // the graph, window units per column at the right and left ends, the
    // reach of the grid below a top x axis.
    std::int16_t graphcols = 80;
    float colunits = 8, leftcolunits = 8, gridfoot2 = 0;
    // The year range of a date axis: "actuel", "actuel+" or "histo".
    QString dateera;
    datelabelrec datelabel, paperdatelabel;
};

using WindowTable = runtime::Array<double, 0, 16>;

struct FrameState {
    // --- bounds and origins of the plot being built ---------------------------
    float plotx1 = 0, plotx2 = 0;
    float ploty1 = 0, ploty2 = 0;  // logarithms on a semilogarithmic axis
    float xorigin = 0, yorigin = 0;
    // -1 when a logarithm took the sign of the lower (upper) y bound.
    std::int16_t y1neg = 0, y2neg = 0;
    // "semilog" for a logarithmic y axis.
    QString semilogmode;

    // --- the plot area in window units and text cells -------------------------
    float plotwidth = 0, plotheight = 0;
    float plottop = 0, plotbottom = 0;
    float paperleft = 0;
    // The paper's x distances from its y axis over the window's: below 1
    // when the page's labels push the axis right of the window's place, so
    // that the plot still ends where the window's does.
    float paperxfactor = 1;
    // How far the paper's y axis at the right end stands left of the place
    // counted from the screen's columns, to leave its labels room on the
    // page; the x passes run as far as from that place.
    float paperaxismove = 0;
    std::int16_t plotrows = 0, plotcols = 0;
    std::int16_t wincols = 0;
    std::int16_t freecols = 0;
    float sizefactor = 1;
    float colratio = 0;
    // Bottom margin of the y scale kept for histogram bars.
    std::int16_t margeyo = 0;

    // --- per plot window 0..16 -------------------------------------------------
    WindowTable winyscale{};
    runtime::Array<float, 0, 16> winyorigin{};
    // The x origin and xdates of each window, as the preparation of its plot
    // left them ("O"/"o" when x holds day numbers).
    runtime::Array<float, 0, 16> winxorigin{};
    runtime::Array<QString, 0, 16> winxdates;

    // --- the named variable and the significant-figures codes -----------------
    QString nonnum;      // "O" when the data set has a named variable
    QString nonnumaxis;  // its axis, "X" or "Y"
    std::int16_t nonnumcount = 0;
    std::int16_t xdigits = 5, ydigits = 5;
    std::int16_t xexponent = 0, yexponent = 0;

    // --- the current graduation ---------------------------------------------------
    double xgradval = 0;   // x value, already divided by 10 ^ xexponent
    double gradvalue = 0;  // y value
    QString namedlabel;    // the current named label, or ""
    // Named labels by label number 0..25 and window, kept for when the
    // comment member cannot be read.
    runtime::Array<runtime::Array<QString, 0, 16>, 0, 25> labelcache;
    QString labelerrshown;  // "o" once namedxlabel showed its notice
    QString semilogone;     // "o" once a semilogarithmic value was set to 1
    runtime::Array<QString, 0, 16> winsemilogone;
    float yoriginval = 0;   // the y origin in graduation units
    // Where the origin label was printed, on the window and on paper.
    float originlabelx = 0, originlabely = 0;
    float originlabelpx = 0, originlabelpy = 0;
    float originlabelval = 0;
    // 1 once a preview pass fitted the paper font to a y label.
    std::int16_t fontfitted = 0;

    // --- the pass: paper output, line widths, axes --------------------------------
    QString printopt;     // "o" print, "O" print set by the preview
    QString previewflag;  // "o" preview wanted, "of" the previewed plot is printed
    float prnaxiswidth = 0;
    std::int16_t prncurvewidth = 0;
    float yrowfactor = 1;            // scale of the spacing of the y rows
    std::int16_t yrowoffset = 0;     // row offset of the y graduations
    std::int16_t ylabelrowshift = 0; // 1 for curves, 0 for a model picture
    std::int32_t axiscolor = 0;      // the window axis lines of the pass
    std::int16_t gridcols = 0;       // columns the horizontal lines span
    float paperright = 0;            // right end of the x axis on paper
    // The 3-D axes: the axis being drawn ("y", "y/x", "x"), the window axes
    // of this pass, the paper axes since start and the paper ribbon colour.
    QString axistag;
    std::int16_t axis3dcount = 0;
    std::int16_t paperaxis3dcount = 0;
    AxisLine firstaxis3d;
    // The paper y axis of this pass under the 3-D option, drawn again over
    // the x axis' ribbon that crosses it (its length 0 until drawn).
    AxisLine paperyaxis3d;
    std::int32_t ribboncolor = 0;
    // Weighted follow-up passes still to run (2 before the first).
    std::int16_t weightpasses = 0;
    // The resume marker of a failed print question or set-up.
    std::int32_t errpoint = 0;

    // --- companion windows ----------------------------------------------------------
    // The long-operation notice's handle and work variable.
    std::int32_t busynotice = 0;
    std::int16_t busyarea = 0;
    // "o" while the selection window of the y scale is open; its state.
    QString selopen;
    std::int16_t selmode = 0;
    std::int16_t selstate = 0;
    std::int32_t selhandle = 0;

    // --- the plot run and its windows -------------------------------------------------
    QString curmodule;   // the plot mode of the driver ("prog1a" .. "prog4d")
    QString viewmode;    // "pictur" while a stored graph is shown again, "previsu" in a preview
    std::int16_t viewgraph = 0;
    std::int16_t ngraphs = 0;
    QString optshown;    // "o" once the options form was opened for this plot
    QString plotseq;     // "o" while the end-of-plot step replays passes
    std::int16_t msgdone = 0;
    std::int16_t clickanswer = 0;
    QString stagefr, stageen;
    QString portrait;    // printer orientation word
    // The speed figure of the benchmark, then the chosen speed factor.
    std::int32_t speedcount = 0;

    QString passkind;        // "final" in the last drawing pass

    // --- the drivers' pass and the end of a plot run ----------------------------------
    QString cursubmodule;            // the routine at work, for error texts
    std::int16_t prnfontunderline = 0;  // the paper font is underlined (1)
    // 1 while redrawplot runs a driver: the pass ends before the end of the run.
    std::int16_t redrawing = 0;
    // "o" once the options of the plot are taken: the pass draws everything.
    QString curvepass;
    // "o" while further printed copies are drawn; the copies drawn (those
    // asked are the print set-up's prncopies).
    QString copyrun;
    std::int16_t copiesdone = 0;
    // The pass-choice dialog's items: 0 weighted values, 1 weight histogram,
    // 2 no weighted display; 1 chosen, 0 not, -1 unavailable.
    runtime::Array<std::int16_t, 0, 2> passchoice{};
    // The upper-case answer of the end-of-plot question ("X" ends the program).
    QString plotchoice;

    // --- layout values read by the information line, titles and pictures ---
    std::int16_t winrows = 0;       // text rows of the plot window

    runstaterec runstate;

    // --- read by the plot content ------------------------------------------------------
    // "o" once the first corner of a mouse selection rectangle is set (the
    // second is su.mfcorner2).
    QString mfcorner1;
    // "o" for a plot window whose last pass drew only the points inside a
    // mouse selection: its copy on paper draws that selection again.
    runtime::Array<QString, 0, 16> winselection;

    ScaleState sc;
    SurfaceState su;
    // The frame steps of a driver pass.
    FramePassState fp;

    // --- the polar driver and the redisplay of a stored graph ---
    // The polar centre on the window and on paper (printer pixels), the
    // sectors of each window (plotx2 rounded), the kind and name of the
    // picture of the graph being shown again.
    float polarx = 0, polary = 0;
    float prnpolarx = 0, prnpolary = 0;
    runtime::Array<std::int16_t, 0, 16> sectorcount{};
    QString pickind, picname;

    // --- the plot window's flags that the frame passes read (set by the
    // plot window and the pipeline) ---
    // "o" while the paint handler of the plot window redraws it.
    QString repainting;
    // "o" while the window keeps its picture: a pass stops after the frame.
    QString persistimg;
    // 1 once the wait of the plot window is over.
    std::int16_t plotdone = 0;
    // "en1": the P key prints the extra plot window of the current graph.
    QString pkeymode;
    // The redisplay of a stored graph: the bounds of each plot window as its
    // last pass left them; "o" when the number of graphs was set back to its
    // largest value after an anomaly; "o" when the next window shown must
    // take its size again.
    runtime::Array<float, 0, 16> winx1{}, winx2{}, winy1{}, winy2{};
    QString ngraphsreset;
    QString plotresize;

    // --- the answers of the print set-up, read while drawing on paper ---
    // "O" once the colour question was answered: it is not asked again.
    QString printready;
    // The answer to the colour question: "O" colour printer, "N" black and
    // white, empty when not asked.
    QString colorprn;
    // The copies chosen in the last print dialog.
    std::int16_t prncopies = 0;
};

inline FrameState pf;

// The tests of the frame's flags, each compared as its setters store it.

// The data set has a named (non-numeric) variable.
inline bool namedvariable() { return pf.nonnum == u"O"; }
// The y axis starts at its origin.
inline bool yatorigin() { return pf.sc.yshift == u"O"; }
// The paint handler of the plot window is redrawing it.
inline bool inpaint() { return pf.repainting == u"o"; }
// The printer is in portrait orientation.
inline bool portraitpaper() { return pf.portrait == u"O"; }
// The plot is to be printed (asked by the user).
inline bool printwanted() { return pf.printopt == u"o"; }
// The plot is to be printed, as the preview asked.
inline bool printfrompreview() { return pf.printopt == u"O"; }
// The selection window of the y scale is open.
inline bool selectionopen() { return pf.selopen == u"o"; }
// The curves are plotted cumulated.
inline bool cumulative() { return pf.su.cumulopt == u"O"; }
// The colour question was answered: it is not asked again.
inline bool colouranswered() { return pf.printready == u"O"; }
// A semilogarithmic value was set to 1.
inline bool semilogsetone() { return pf.semilogone == u"o"; }
// The axes and their graduations are drawn.
inline bool axesdrawn() { return pf.sc.infoaxes == u"O"; }
// The printer prints in colour.
inline bool colourprinter() { return pf.colorprn == u"O"; }
// The options of the plot are taken: the pass draws everything.
inline bool fullpass() { return pf.curvepass == u"o"; }
// The options form was opened for this plot.
inline bool optionsshown() { return pf.optshown == u"o"; }
// The picture was rescaled to the surface.
inline bool picrescaled() { return pf.su.picrescaled == u"o"; }
// The paper surface is set up.
inline bool paperready() { return pf.su.paperready == u"o"; }
// Further printed copies are being drawn.
inline bool extracopies() { return pf.copyrun == u"o"; }
// The next window shown must take its size again.
inline bool resizewanted() { return pf.plotresize == u"o"; }
// The x axis starts at its origin.
inline bool xatorigin() { return pf.sc.xshift == u"O"; }
// The printer is in landscape orientation.
inline bool landscapepaper() { return pf.portrait == u"N"; }
// The plot is to be previewed before printing.
inline bool previewwanted() { return pf.previewflag == u"o"; }
// A background picture is chosen.
inline bool backpicture() { return pf.su.backpicopt == u"O"; }
// The window keeps its picture: a pass stops after the frame.
inline bool keepsimage() { return pf.persistimg == u"o"; }
// The texts of the named variable stand on the x axis, or on the y axis.
inline bool namesonx() { return pf.nonnumaxis == u"X"; }
inline bool namesony() { return pf.nonnumaxis == u"Y"; }

} // namespace plot::frame
