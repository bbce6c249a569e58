#pragma once
// dwg: the line drawings' state, "drawing" (drawings).
// Shared state of the line drawings: the lines table and its per-line tables,
// the border, link and rib tables, the reader state of the drawing files and
// the header values they leave behind. One instance, drawings::dwg; a test
// resets the subsystem with dwg = {}.
//
// Tables keep the bounds the drawing routines declare: the per-line tables
// run 0..nlines (element 0 is no line of the file), the section tables
// 0..ncurves with the sections from 1, the name lists from 1. An index
// outside them is error 9.
#include "platform/runtime/array.h"

#include <QSet>
#include <QString>

#include <vector>

#include <cstdint>

namespace drawings {

// One straight line: its two end points, its equation and where it belongs.
struct linerec {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    float slope = 0;
    float intercept = 0;
    // Without border tags 1 main and 0 secondary line; with them the tag code.
    std::int16_t linetype = 0;
    double length = 0;
    QString equation;
    QString layer;  // the layer name, "" when none
    QString side;   // bellows model writers: "top", "side", "overl", "overl-side"
};

// The width of the attribute of a link, padded with blanks.
inline constexpr int AttrWidth = 15;

// One link between two lines, as read from its link text.
struct linkrec {
    float pct1 = 0;  // fraction of the first line's length
    float pct2 = 0;  // fraction of the second line's length
    QString attr = QString(AttrWidth, u' ');
    std::int16_t line1 = 0;
    std::int16_t line2 = 0;
    std::int16_t voletpos = 0;  // place in its flap run (bellows runs)
};

// What the readers of the drawing files carry from one line to the next.
struct readerrec {
    // The lines file.
    std::int16_t nread = 0;      // line records accepted in the current file
    std::int16_t noverflow = 0;  // accepted beyond the table, not stored
    std::int16_t nstored = 0;    // stored in the lines table
    std::int16_t cursect = 0;    // number of the current section, 0 before any
    std::int16_t cursectidx = 0; // its index in the section tables
    std::int16_t nlayers = 0;    // names in layernames
    // The names of layernames 1..nlayers, so that a marker's name is found
    // without a search of every name before it.
    QSet<QString> layerset;
    // The names the validation pass counted in its file before reading it:
    // layernames is sized for them at the first and cut to nlayers at the
    // end, instead of growing by one name at a time. 0 outside the pass.
    int layerroom = 0;
    // The type the label comment just read gives the record after it (a
    // file saved from typed lines labels each one "*main line" or
    // "*secondary line"): 1 main, 0 secondary, -1 no label.
    std::int16_t pendinglabel = -1;
    // The label's type of each stored record 1..nstored, -1 for none.
    std::vector<std::int16_t> labels;
    // The rib-link file.
    QString lastattr;            // the last attribute met
    std::int16_t nattrs = 0;     // attribute changes so far
    QString currec;              // the record without tabs and attribute
    // The flaps of the rib links.
    QString volet;               // flap key of the last link, "c1:c2"
    QString prevvolet;           // flap key of the link before it
    std::int16_t voletrun = 0;   // place of the last link in its run of equal keys
};

// Sizes the drawing routines declare.
inline constexpr int MaxLinkTexts = 1000;
inline constexpr int MaxLinkLayers = 100;
inline constexpr int MaxAttrNames = 100;
inline constexpr int SectionPoints = 1000;     // points 0..1000 of a section
inline constexpr int MaxSectionNumber = 15;
inline constexpr int PointFilePoints = 32766;  // points 0..32766 of a point file

// The bellows values: what the bellows dialog gave, the geometry derived from
// it and the texts of the run. They stay after a run until the next run sets
// them again (the bellows-script command reads shapedflag, the output-file
// choice bellowsmodel). Lengths in millimetres, angles in radians.
struct bellowsrec {
    // The dialog's values (elements 1..12), options (1..6) and rib steps
    // (1..nfolds; the tables hold 36 folds).
    runtime::Array<float, 0, 12> values{};
    runtime::Array<std::int16_t, 0, 6> options{};
    runtime::Array<float, 0, 36> ribsteptop{};
    runtime::Array<float, 0, 36> ribstepsid{};
    // Stored from the dialog.
    float rearwidth = 0;
    float rearheight = 0;
    std::int16_t nfolds = 0;
    float sidespacing = 0;
    float ribwidth = 0;
    double cenlentop = 0;   // centre lengths over the total length
    double cenlensid = 0;
    double extralentop = 0; // the parts beyond the front frame
    double extralensid = 0;
    // Derived, in the order the calculator computes them.
    float overlaplen = 0;
    float wff = 0;          // side of the square front frame
    float empatx = 0;       // half the extra width of the rear frame
    float empaty = 0;
    double cenlentopfrm = 0;
    double cenlensidfrm = 0;
    double cornlentopfrm = 0;
    double cornlensidfrm = 0;
    double alphaxrad = 0;
    double alphayrad = 0;
    float extraempatx = 0;
    float extraempaty = 0;
    float empatxdif = 0;
    float empatydif = 0;
    float empatxex = 0;
    float empatyex = 0;
    float wffxex = 0;
    float wffyex = 0;
    float wffxdif = 0;
    float wffydif = 0;
    float alphax = 0;       // degrees, for the diagnostic file
    float alphay = 0;
    float cornshiftx = 0;
    float rearwidthadj = 0;
    float cornshifty = 0;
    float rearheightadj = 0;
    double rearwidthext = 0;
    double rearheightext = 0;
    double cornlentop = 0;
    double cornlensid = 0;
    double extracorntop = 0;
    double extracornsid = 0;
    // Texts and flags.
    QString cameraname;
    QString drawingdir;     // the drawing working folder of the run
    QString bellowsmodel;   // "develop", "compact" or "overlap"
    QString shapeword = QStringLiteral("cut-off");
    std::int16_t shapedflag = 0;
    // The lines file a model's lines writer leaves open for its frames writer.
    QString outpath;
    std::int16_t openrc = 0;
};

struct DrawingState {
    // --- the lines of the run -------------------------------------------------
    runtime::DynArray<linerec> linetab;        // 0..nlines
    runtime::DynArray<QString> eqtext;         // equation text of each line
    runtime::DynArray<std::int16_t> bordtag;   // 0 none, 1 bord, 2 bordsup, 3 bordinf
    runtime::DynArray<QString> docvectors;     // document-object statements
    runtime::DynArray<QString> doclines;
    runtime::DynArray<QString> docentities;
    runtime::DynArray<QString> simplelines;    // simple-script statement
    runtime::DynArray<QString> typedlines;     // label and text of a typed line

    // --- borders (dimensioned only for a width above 0) -----------------------
    runtime::DynArray<linerec> border1tab;
    runtime::DynArray<linerec> border2tab;
    runtime::DynArray<linerec> border3tab;     // the median line: nothing fills it
    runtime::DynArray<QString> bord1vectors, bord1lines, bord1entities, bord1simple;
    runtime::DynArray<QString> bord2vectors, bord2lines, bord2entities, bord2simple;
    runtime::DynArray<QString> bord3vectors, bord3lines, bord3entities, bord3simple;

    // --- links ----------------------------------------------------------------
    runtime::Array<QString, 0, MaxLinkTexts> linktexts;  // 1..nlinks
    runtime::DynArray<linkrec> linktab;                   // 0..nlinks
    runtime::DynArray<linerec> linklinetab;               // 0..nlinks
    // By link layer, then link: 0..nlayers x 0..nlinks.
    runtime::DynArray<runtime::DynArray<QString>> linkdocvectors, linkdoclines, linkdocentities, linksimple;
    runtime::Array<QString, 0, MaxLinkLayers> linklayernames;
    runtime::Array<float, 0, 2> relvalues;                // comparisons 1 and 2
    runtime::Array<std::int16_t, 0, 2> relops;
    runtime::Array<QString, 1, MaxAttrNames> attrnames;   // attributes in order of change

    // --- rib links of bellows -------------------------------------------------
    runtime::DynArray<linerec> ribline1tab;  // 0..nlinks, side of the first line
    runtime::DynArray<linerec> ribline2tab;  // side of the second line
    // By family (1, 2), then link: 0..2 x 0..nlinks.
    runtime::DynArray<runtime::DynArray<QString>> ribdocvectors, ribdoclines, ribdocentities, ribsimple;
    std::int16_t opnrb = 0;  // tested links with no rib side kept
    std::int16_t anorb = 0;  // with one
    std::int16_t clsrb = 0;  // with two

    // --- sections and layers of the lines file --------------------------------
    runtime::DynArray<std::int16_t> sectnumbers;            // 1..ncurves
    runtime::DynArray<QString> sectnames;
    runtime::DynArray<runtime::DynArray<float>> sectptx;    // [section][0..1000]
    runtime::DynArray<runtime::DynArray<float>> sectpty;
    std::int16_t nsections = 0;
    runtime::DynArray<QString> layernames;                  // 1..readstate.nlayers
    std::int16_t haslayers = 0;   // 1 once a layer marker was met
    QString curlayer;             // the layer of the records being read
    std::int16_t readstarted = 0; // 0: the next record starts a new file
    readerrec readstate;

    // --- the point file -------------------------------------------------------
    runtime::DynArray<float> gcodeptx;  // 0..32766, points from 1
    runtime::DynArray<float> gcodepty;

    // --- the run's scalars ----------------------------------------------------
    QString inputkind;             // "n/a" typed, "adoc" lines file, "dxf" point file
    std::int16_t bordermode = 1;   // 1 border tags, 2 main/secondary lines
    std::int16_t bordtagcount = 0;
    QString linklayers;            // "%" relation, "atr" attributes, "n"/"N" one layer
    QString propname;              // file name proposed for the output
    std::int16_t fileno1 = 0;
    std::int16_t fileno2 = 0;
    std::int16_t nmainlines = 0;   // lines with linetype 1 or more (countlines)
    std::int16_t curveno = 0;      // the curve sectcurves is writing

    // --- the drawing scripts -------------------------------------------------
    runtime::DynArray<QString> scrcomments;  // 1..6n+20, the comment block
    runtime::DynArray<QString> scrprogram;   // 1..b+40, the program head
    runtime::Array<QString, 1, 2> inputfiles;  // 1 the lines file, 2 the rib-link file
    // 1 in a bellows-script run with links: the links have rib lines and the
    // scripts get the diagonals layer.
    std::int16_t hasriblines = 0;

    // --- the last lines-file header read --------------------------------------
    QString lineunit;
    QString linestype;
    float diagonal = 0;
    QString linesshape;
    QString linesmodel;
    QString linescamera;

    // --- the last rib-link header read ----------------------------------------
    float pctinterrib = 0;
    QString pctmodel;
    QString pcttype;
    QString pctshape;

    // --- the bellows calculator -----------------------------------------------
    bellowsrec bel;
};

inline DrawingState dwg;

} // namespace drawings
