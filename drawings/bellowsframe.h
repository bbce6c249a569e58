#pragma once
// What the bellows model writers share: the text console they list their
// lines on, the listing of the lines with one coloured check per line and
// its page pauses, and the writing of a lines-file header, a layer and a
// rib-link file. Each model keeps its own geometry, checks and texts.
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace drawings::bellows {

// A point of a pattern and a line from its first point to its second.
struct Point {
    double x = 0;
    double y = 0;
};
inline Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
inline Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
inline Point operator*(double w, Point u) { return {w * u.x, w * u.y}; }
struct Segment {
    Point first;
    Point second;
};

// Line i of the lines table set to the two points and the side tag.
void setline(int i, Point first, Point second, const QString &side = QString());
inline void setsegment(int i, Segment s, const QString &side = QString()) { setline(i, s.first, s.second, side); }

// Console colours (red in the low byte).
inline constexpr long Blue = 0xFF0000;
inline constexpr long Red = 255;
inline constexpr long Black = 0;
// A listing pauses after this many console lines.
inline constexpr int PageLines = 20;

// The text console, surface 11 of the plot window.
void conprint(const QString &text);
void concls();
void concolor(long colour);

// The catalogue message n in the current language.
QString msg(int n);
// The general text of a single or of a double.
QString gen(float value);
QString gen(double value);
// The text of a number with n decimals.
QString fix(double value, int decimals);

// The check of one line: the text of its check line (after its message),
// whether it shows blue, and its line for the diagnostic file (none when
// null). A line without a check prints no check line; counted is what the
// line's block adds to the console counter before its empty line.
struct Check {
    QString text;
    bool blue = false;
    QString diag;
    int message = 1421;
    bool shown = true;
    int counted = 3;
};

// The steps every layer of a model takes: the lines table sized to nlines
// and filled by the layer's geometry, the lines' equations, the layer's
// eleven lines of figures, then the two detail lines and the check of each
// line, each check on channel 9 too, with a page pause every 20 console
// lines. marked puts " *** " before the figures of the detail lines. False
// when the user cancelled at a pause (every file is then closed).
bool layerlines(int nlines, const std::function<void()> &geometry, const std::function<void()> &figures,
                const std::function<Check(int line)> &check, bool marked = true);

// The eleven lines of bellows figures that open a listing: heading, the
// half extra widths, three lengths (already as texts), the two angles.
void figures(const QString &heading, const QString (&lengths)[3], const QString (&angles)[2]);

// The word before the figures of a line's check: the top face, or a side
// for every other line, in the user's language.
QString sideword(bool top);

// The edge check of lines that carry no side tag ("top" only is the top
// word) and of the edges: d rounded to single, blue within 0.0001.
Check lengthcheck(double length, double expected, const QString &word);

// Writes each text as one line to the file.
void writelines(int file, const QStringList &lines);
// "* created on : " with the date and the time.
QString createdline();
// The first seven header lines of a bellows file; form is the model's
// "forme ..." word.
QStringList headhead(const QString &form);
// The layer head of a lines file: "**", "* " and the caption, the colour
// line, "**".
QStringList layerhead(const QString &caption, const QString &colour);
// The record of line i of the lines table: its two points in fixed 4.
QString linerecord(int i);

// The eighteen header lines of a model's lines file: form is its "forme
// ..." word, nblines the lines of both layers, diagonal the text after
// "Diagonal=" and model its "Model=" word.
QStringList linesheader(const QString &form, int nblines, const QString &diagonal, const QString &model);

// After the output question: the file choice of a lines writer with the
// camera's name and suffix proposed, the file opened as fileno1. False
// when given up (rc 9, the operation ended).
bool openlinesfile(const QString &suffix, int &rc);

// The start of a lines writer's file once its lines are listed: when the
// user cancelled at a pause (listed false) rc is WriterCancelled; else the
// output question (askoutput) and the file choice (openlinesfile). True
// when the file is open for the header and the layer.
bool openlisted(bool listed, const QString &suffix, int &rc);

// The end of a frames writer: the frames layer written, the file closed
// and its path shown; when the user cancelled at a pause (listed false)
// the file, whose header announces both layers, is deleted and rc is 9.
void endframes(bool listed, const QStringList &layer, int &rc);

// The edge labels of lines 6..13 of a thirteen-line pattern ("*line 1-2o").
QString edgelabel(int i);

// The output question 1415 of a lines writer: true to go on. Otherwise rc
// is 9 (cancelled, the operation ended) or 1508 ("annul", the user skips
// the model).
bool askoutput(int &rc);

// Where each rib of a section starts and ends along its centre line, folds
// 1..nfolds of dwg.bel: rib 1 starts at the first step, each later one the
// next step after the end of the rib before it, a rib being ribwidth long;
// each position rounded to single as the rib-link files take it.
struct RibPlace {
    float start = 0;
    float end = 0;
};
std::vector<RibPlace> ribplaces(bool top);

// A rib-link file of a model: its proposed name, model word and form
// word; sections lists, per section, its section line, its steps (top or
// side), its centre length, whether odd folds are summits and whether the
// record carries the complementary fraction first.
struct PctSection {
    const char *line;
    bool top;
    bool oddsummit;
    bool complement;
};
// 1 written, 0 given up (operation ended, errpoint 9). drawingdir is the
// folder to start from; the file choice moves it to the chosen folder.
// directclose closes the file by its number alone, not through the table
// of open files.
int writepct(const QString &propname, const QString &model, const QString &form, const PctSection (&sections)[4],
             QString &drawingdir, bool directclose);

// a / b, with the runtime's errors: 11 for a division by zero, 6 for 0 / 0.
double divide(double a, double b);

} // namespace drawings::bellows
