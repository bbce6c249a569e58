#pragma once
// The listing program "progintero": a data set's general record, curves,
// points, weights, names and comments on the listing page (the plot
// window's picture used as a text page) and on the printer, the listings of
// the two statistics sets, and the catalogue "paramfile" of the data files
// of a folder. The pieces that make one line are separate, so that the
// texts can be checked without a window.
#include "dataset/records.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace listing {

struct InteroState {
    // Lines of a screen page, pagelines(20) at the start of a run.
    std::int16_t pagelen = 0;
    // The weight text of the point being listed.
    QString weighttext;
    // True while a run lists a data set: the jump of the prompt window then
    // counts the curves of that set.
    bool running = false;
    // The listed set's number of curves (its general record) and the point
    // counts of its curve records, 1..ncurves.
    std::int16_t listedcurves = 0;
    std::vector<std::int32_t> listedpoints;
};

inline InteroState li;

// --- the frame ---------------------------------------------------------------
// The command "progintero".
void progintero();
// The plot window's picture made a cleared text page of 80 x 30 cells.
void listpage();
// Prints a line on the page, each tab moving on to the next print zone;
// mode as drz_print's for the last piece (0 ends the line, 1 stays on it).
void printtabbed(const QString &line, int mode);
// The pause between two sections: text in the prompt window, its Cancel
// button hidden, the print button enabled when printable; afterwards
// lastreply holds the answer box. False when the run is to end (the
// display is then closed).
bool enterpause(const QString &text, bool printable, bool rich = false);
// Lines of a page: Int(Int(n * scrheight / 640) * 8 / plotfontsize).
std::int16_t pagelines(std::int16_t n);
// Takes away the filter warning when the filter left one.
void hidefilterwarn();
// What the prompt window's jump asks while a set is listed: its curves and
// the points of its curves 1..n; otherwise the curves in memory.
int jumpcurves();
long jumppoints(int curves);

// --- general data and curves ---------------------------------------------------
// The general page, once per record of member 3.
void listgeneral();
// text in bold, in RGB(5, 0, 128); flag 1 stays on the line.
void boldvalue(const QString &text, int flag);
// A name of at most 10 characters dotted to 30, of 11 to 20 dotted to 20.
QString padname(const QString &name);
// The rows of the general page: label and value, and whether the row ends
// its line.
struct GeneralRow {
    QString label;
    QString value;
    bool endsline = true;
};
std::vector<GeneralRow> generalrows();
// The two pieces of the screen line of curve k (k < count), the running
// total taken after it.
QStringList curvepieces(int k, const dataset::curverec &curve, long total, int screenwidth);
// The curves page (one line per curve, the total last); false when the run
// is to end.
bool listcurves();
void printgeneral();
void printcurves();

// --- points and weights ------------------------------------------------------
// The screen line of the point in ds.pointbuf (record msg.listfrom).
QString pointline(bool dated);
// The abscissa of a point as the listing shows it.
QString abscissatext(double x, bool dated);
void printpoint();
// The weights page; false when the run is to end.
bool listweights();
// Printed lines a page holds before a new one starts.
float papercapacity(bool portrait, float fontsize);

// --- names, comments, statistics sets -------------------------------------------
bool listnames();
void listcomments();
void printnames();
void printcomments();
// The comment text cut in chunks of width characters (one empty chunk for
// an empty text).
QStringList commentchunks(const QString &text, int width);
// The statistics listings; false when the file choice is to come back.
bool listdeseas();
bool listlinrelat();

// --- the catalogue -------------------------------------------------------------------
// The command "paramfile".
void paramfile();
// The screen and file lines of an entry.
QString catalogueline(const QString &name, const QString &title, int curves);
QString cataloguefileline(const QString &name, const QString &title, int curves);

} // namespace listing
