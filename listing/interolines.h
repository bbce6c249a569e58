#pragma once
// The lines of the listing page: the page itself, the general record, the
// curves, the points and the weights, on the screen and on the printer.
#include "dataset/records.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace listing {

// --- the page ------------------------------------------------------------------
// The plot window's picture made a cleared text page of 80 x 30 cells.
void listpage();
// Prints a line on the page, each tab moving on to the next print zone;
// mode as drz_print's for the last piece (0 ends the line, 1 stays on it).
// A piece that does not fit behind what the line holds starts the next
// line, and one wider than the page is wrapped onto further lines, indented.
void printtabbed(const QString &line, int mode);
// Prints a whole line on the printer, wrapped onto further lines, indented,
// where it does not fit the page's width.
void printwrapped(const QString &line);
// The pause between two sections: text in the prompt window, its Cancel
// button hidden, the print button enabled when printable; afterwards
// lastreply holds the answer box. False when the run is to end (the
// display is then closed).
bool enterpause(const QString &text, bool printable, bool rich = false);
// The listing is being printed (msg.printlist "o").
bool printrequested();
// The "press enter" pause, its print button enabled unless the listing is
// being printed already.
bool pressenter();
// Lines of a page: Int(Int(n * scrheight / 640) * 8 / plotfontsize).
std::int16_t pagelines(std::int16_t n);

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

} // namespace listing
