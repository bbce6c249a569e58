// Histogram bars: every kind, orientation and thickness edge case on the
// plot window and on paper, the stacking rules, and a stacked histogram seen
// on the window and on the preview picture, which must show the same stacks.
#include "tests/plot/content/drawfixture.h"

#include "options/plotoptions.h"

namespace {

using namespace contenttest;
using frametest::lines;

// Sets up a plot whose base line, left edges and colours are known, so a test needs only a point,
// a pattern and a thickness to predict each line. The helpers draw one bar and return just the
// lines of that bar.
class Bars : public Drawing {
protected:
    void SetUp() override
    {
        // The base fixture goes first, since everything after it overwrites plot state for these
        // tests.
        Drawing::SetUp();
        previewpaper();
        curves(2, 3);
        // The frame puts the base line of the window and of the stacks together.
        pf.fp.winbottom[Window] = 150;
        // Paper bars start from this value and window bars from winbottom, so a test that moves
        // the base line for both has to set both.
        pf.plotbottom = 150;
        // The window's left edge (20) differs from the paper's (30), so a horizontal bar that
        // started from the wrong one would show in its first coordinate.
        pf.sc.plotleft = 20;
        pf.paperleft = 30;
        pf.su.curcolor = 255;
        pc.prncolor = 255;
        // With "O" here each bar would shrink to a single line and pattern and thickness would
        // have no effect.
        options::plotopts.thinline = QStringLiteral("N");
    }

    // Point 1 of curve 1: window (50, 100), paper x 70; horizontal bars
    // read its window x as their tip.
    void point(float x = 50, float y = 100)
    {
        at(1, 1, x, y);
        // The paper has its own x table. Its 70 stays the same whatever x is passed in, while the
        // y of 100 serves both surfaces.
        cv.paperptx(1, 1, 1) = 70;
    }

    void style(const char *pattern, int thickness)
    {
        // Read as UTF-8 because some French pattern names have accents; another decoding would
        // give a text that matches no pattern and draws nothing.
        options::plotopts.fillpattern = QString::fromUtf8(pattern);
        pf.sc.thickness = std::int16_t(thickness);
    }

    std::vector<QString> window(bool vertical)
    {
        // The recorder adds up calls, so it is emptied first; otherwise the lines of an earlier
        // bar would be compared too.
        windowCalls.clear();
        if (vertical)
            plot::content::histovw(1, 1, 1);
        else
            plot::content::histohw(1, 1, 1);
        return linesOf(windowCalls);
    }

    std::vector<QString> paper(bool vertical)
    {
        // Emptied for the same reason as the window's list, and separately from it, so a test may
        // mix both surfaces.
        paperCalls.clear();
        if (vertical)
            plot::content::histovp2(1, 1, 1);
        else
            plot::content::histohp2(1, 1, 1);
        return linesOf(paperCalls);
    }
};

// A solid bar of thickness 2 takes three strokes, at offsets 0, 1 and 2. The odd one runs
// backwards with both ends shifted by one: 101 to 151 in a vertical bar, 49 to 19 in a horizontal
// one.
TEST_F(Bars, WindowBarsOfEveryKind)
{
    const struct {
        const char *name;
        bool vertical;
        const char *pattern;
        // Horizontal longitudinal bars have thresholds of their own: 1 draws nothing, 3 the axis,
        // 5 adds lines at 2 and 4, and 16 adds 4, 8 and 12 but none at 16. A vertical bar already
        // draws its axis at 1 and its line at 2 with thickness 3.
        int thickness;
        // The tip is at 100, so 107 makes a bar 7 long with cross lines at 103 and 106, and 102
        // one of 2 units, too short for the first cross line. Horizontal rows keep 150, which they
        // do not use.
        float bottom;  // the base line of vertical bars
        std::vector<QString> calls;
    } rows[] = {
        {"vertical solid: strokes alternate", true, "plein", 2, 150,
         lines({"Line 50,150,50,100,255", "Line 51,101,51,151,255", "Line 52,150,52,100,255"})},
        {"vertical solid, thickness 0", true, "solid", 0, 150, {}},
        {"vertical longitudinal, thickness 1: the axis", true, "longitudinal lines", 1, 150,
         lines({"Line 50,150,50,100,255"})},
        {"vertical longitudinal, thickness 3: a line at 2", true, "hachures longitudinales", 3, 150,
         lines({"Line 50,150,50,100,255", "Line 50,100,52,100,255", "Line 52,100,52,150,255",
                "Line 52,150,50,150,255"})},
        {"vertical lateral, 7 long: lines 3 and 6 from the tip", true, "hachures latérales", 2, 107,
         lines({"Line 50,107,50,100,255", "Line 50,100,52,100,255", "Line 50,103,52,103,255",
                "Line 50,106,52,106,255", "Line 50,107,52,107,255", "Line 52,107,52,100,255"})},
        {"vertical lateral, 2 long: none", true, "lateral side lines", 2, 102,
         lines({"Line 50,102,50,100,255", "Line 50,100,52,100,255", "Line 50,102,52,102,255",
                "Line 52,102,52,100,255"})},
        {"vertical lateral, thickness 0", true, "lateral side lines", 0, 102,
         lines({"Line 50,102,50,100,255", "Line 50,100,50,100,255", "Line 50,102,50,102,255",
                "Line 50,102,50,100,255"})},
        {"vertical, another pattern", true, "pointillé", 5, 150, {}},
        // Horizontal bars run from plotleft (20) to x 50 at y 100 and widen upward.
        {"horizontal solid", false, "plein", 2, 150,
         lines({"Line 20,100,50,100,255", "Line 49,99,19,99,255", "Line 20,98,50,98,255"})},
        {"horizontal longitudinal, thickness 1: nothing", false, "longitudinal lines", 1, 150, {}},
        {"horizontal longitudinal, thickness 3: the axis only", false, "longitudinal lines", 3, 150,
         lines({"Line 20,100,50,100,255"})},
        {"horizontal longitudinal, thickness 5", false, "longitudinal lines", 5, 150,
         lines({"Line 20,100,50,100,255", "Line 50,100,50,98,255", "Line 50,98,20,98,255",
                "Line 20,98,20,100,255", "Line 50,100,50,96,255", "Line 50,96,20,96,255",
                "Line 20,96,20,100,255"})},
        {"horizontal longitudinal, thickness 16: every 4", false, "longitudinal lines", 16, 150,
         lines({"Line 20,100,50,100,255", "Line 50,100,50,96,255", "Line 50,96,20,96,255",
                "Line 20,96,20,100,255", "Line 50,100,50,92,255", "Line 50,92,20,92,255",
                "Line 20,92,20,100,255", "Line 50,100,50,88,255", "Line 50,88,20,88,255",
                "Line 20,88,20,100,255"})},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        point();
        style(row.pattern, row.thickness);
        // Replaces the base line from SetUp; the lateral rows need short bars to reach their edge
        // cases.
        pf.fp.winbottom[Window] = row.bottom;
        EXPECT_EQ(window(row.vertical), row.calls);
    }
}

// Thickness 5 and a pattern that otherwise draws nothing are used on purpose: both must give the
// same one line from the base or left edge to the tip.
TEST_F(Bars, SingleLinesWhateverThePattern)
{
    options::plotopts.thinline = QStringLiteral("O");
    point();
    for (const char *pattern : {"plein", "pointillé"}) {
        SCOPED_TRACE(pattern);
        style(pattern, 5);
        EXPECT_EQ(window(true), lines({"Line 50,150,50,100,255"}));
        EXPECT_EQ(window(false), lines({"Line 20,100,50,100,255"}));
        EXPECT_EQ(paper(true), lines({"Line 70,150,70,100,255"}));
        EXPECT_EQ(paper(false), lines({"Line 30,100,70,100,255"}));
    }
}

// The direction of widening follows the sign of the upper end of the range. With plotx2 = -1 the
// line at offset 2 falls at 50 - 2 = 48 and not at 52.
TEST_F(Bars, NegativeRangesWidenTheOtherWay)
{
    point();
    style("longitudinal lines", 3);
    pf.plotx2 = -1;
    EXPECT_EQ(window(true), lines({"Line 50,150,50,100,255", "Line 50,100,48,100,255", "Line 48,100,48,150,255",
                                   "Line 48,150,50,150,255"}))
        << "every x negative: to the left";
    style("plein", 1);
    // plotx2 is still -1 here. The second stroke lies at y 101, where a positive range would give
    // 99.
    pf.ploty2 = -1;
    EXPECT_EQ(window(false), lines({"Line 20,100,50,100,255", "Line 49,101,19,101,255"}))
        << "every y negative: downward";
}

// Paper bars do not repeat the window's strokes. Solid ones are closed rectangles at offsets 1 to
// the thickness, not alternating lines, and a horizontal longitudinal bar of thickness 3 gets its
// line at 2, which the window leaves out.
TEST_F(Bars, PaperBarsOfEveryKind)
{
    const struct {
        const char *name;
        bool vertical;
        const char *pattern;
        int thickness;
        // In the lateral row the bar is 50 long, so cross lines run from 103 to 148 in steps of 3,
        // sixteen in all. The next would be 151, past the base line at 150, which gets a line of
        // its own.
        std::vector<QString> calls;
    } rows[] = {
        {"vertical solid: nested rectangles, the axis each time", true, "plein", 2,
         lines({"Line 70,150,70,100,255", "Line 70,100,71,100,255", "Line 71,100,71,150,255",
                "Line 71,150,70,150,255", "Line 70,150,70,100,255", "Line 70,100,72,100,255",
                "Line 72,100,72,150,255", "Line 72,150,70,150,255"})},
        {"horizontal solid: the axis once", false, "plein", 2,
         lines({"Line 30,100,70,100,255", "Line 70,100,70,99,255", "Line 70,99,30,99,255",
                "Line 30,99,30,100,255", "Line 70,100,70,98,255", "Line 70,98,30,98,255",
                "Line 30,98,30,100,255"})},
        {"horizontal longitudinal, thickness 3: the line at 2 too", false, "longitudinal lines", 3,
         lines({"Line 30,100,70,100,255", "Line 70,100,70,98,255", "Line 70,98,30,98,255",
                "Line 30,98,30,100,255"})},
        {"vertical lateral", true, "lateral side lines", 1,
         lines({"Line 70,150,70,100,255", "Line 70,100,71,100,255", "Line 70,103,71,103,255",
                "Line 70,106,71,106,255", "Line 70,109,71,109,255", "Line 70,112,71,112,255",
                "Line 70,115,71,115,255", "Line 70,118,71,118,255", "Line 70,121,71,121,255",
                "Line 70,124,71,124,255", "Line 70,127,71,127,255", "Line 70,130,71,130,255",
                "Line 70,133,71,133,255", "Line 70,136,71,136,255", "Line 70,139,71,139,255",
                "Line 70,142,71,142,255", "Line 70,145,71,145,255", "Line 70,148,71,148,255",
                "Line 70,150,71,150,255", "Line 71,150,71,100,255"})},
        {"another pattern", true, "pointillé", 2, {}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        point();
        style(row.pattern, row.thickness);
        EXPECT_EQ(paper(row.vertical), row.calls);
    }
}

// Adds stacking to the bar setup. The settings of Bars still hold, including thinline "N", so
// patterns are drawn here too.
class Stacked : public Bars {
protected:
    void SetUp() override
    {
        Bars::SetUp();
        options::plotopts.stackplot = QStringLiteral("O");
        // Both curves get the same number of points, matching curves(2, 3), so each point of curve
        // 2 has a partner below it.
        cv.curvepoints[1] = 3;
        cv.curvepoints[2] = 3;
    }
};

TEST_F(Stacked, BarsStandOnTheCurveBelowAndSnapToCurve1)
{
    // Thickness 2 draws the axis stroke alone in both directions.
    style("longitudinal lines", 2);
    // The tables take the point first and the curve last, while at() takes the curve first. Curve
    // 1's point is (50, 40) here, and the stack top for curve 2 at that point is 120.
    cv.winptx(1, 1, 1) = 50;
    cv.winpty(1, 1, 1) = 40;
    cv.stacktop(1, 1, 2) = 120;
    const struct {
        const char *name;
        bool vertical;
        // "O" stands for named graduations. Then 52 is moved to 50 because it is within a tenth
        // (up to 55), while 60 keeps its place.
        const char *nonnum;
        // For horizontal bars the limit is 40 * 1.1 = 44: y 42 and y 30 are both drawn at 40, the
        // test having no lower bound, and 50 stays where it is.
        float x, y;
        std::vector<QString> calls;
    } rows[] = {
        // Vertical: from curve 1's stack top; across at curve 1's x only
        // with named graduations and within a tenth of it.
        {"vertical, same x", true, "", 50, 100, lines({"Line 50,120,50,100,255"})},
        {"vertical, near x, numbers", true, "", 52, 100, lines({"Line 52,150,52,100,255"})},
        {"vertical, near x, names", true, "O", 52, 100, lines({"Line 50,150,50,100,255"})},
        {"vertical, far x, names", true, "O", 60, 100, lines({"Line 60,150,60,100,255"})},
        // Horizontal: from curve 1's x; across at curve 1's y when at most
        // 1.1 times it.
        {"horizontal, near y", false, "", 80, 42, lines({"Line 50,40,80,40,255"})},
        {"horizontal, above", false, "", 80, 30, lines({"Line 50,40,80,40,255"})},
        {"horizontal, far y", false, "", 80, 50, lines({"Line 50,50,80,50,255"})},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        pf.nonnum = QString::fromLatin1(row.nonnum);
        at(2, 1, row.x, row.y);
        windowCalls.clear();
        if (row.vertical)
            plot::content::histovw(2, 1, 1);
        else
            plot::content::histohw(2, 1, 1);
        EXPECT_EQ(linesOf(windowCalls), row.calls);
    }
}

// An x of 0 in the curve below counts as a missing point. Its y of 60 does not attract the bar
// either, since 90 is above 60 * 1.1 = 66.
TEST_F(Stacked, NoPointBelowMeansTheAxis)
{
    style("longitudinal lines", 2);
    cv.winptx(2, 1, 1) = 0;
    cv.winpty(2, 1, 1) = 60;
    at(2, 2, 80, 90);
    plot::content::histohw(2, 1, 2);
    EXPECT_EQ(linesOf(windowCalls), lines({"Line 20,90,80,90,255"}));
    // Drawing changes the point table, so later code that reads this x finds 20 and can no longer
    // tell that the point was missing.
    EXPECT_FLOAT_EQ(cv.winptx(2, 1, 1), 20) << "the stored x of the curve below becomes plotleft";
    cv.paperptx(2, 1, 2) = 95;
    paperCalls.clear();
    plot::content::histohp2(2, 1, 2);
    EXPECT_EQ(linesOf(paperCalls), lines({"Line 30,90,95,90,255"})) << "on paper the axis too";
}

// The same stacks on the window and on the preview picture: curve 1 red from
// the base line, curve 2 blue on top of it.
TEST_F(Stacked, WindowAndPreviewShowTheSameStacks)
{
    style("plein", 10);
    // Both base lines move from 150 to 180 together; if one stayed behind, the two pictures would
    // have different first bars.
    pf.fp.winbottom[Window] = 180;
    pf.plotbottom = 180;
    const float xs[] = {30, 80, 130};
    // Since y grows downward, smaller numbers are higher. The low values are the tops of curve 1
    // and, through stacktop, the starting heights of curve 2.
    const float low[] = {120, 100, 110}, high[] = {80, 60, 90};
    // Colours have blue in the high byte: 255 is pure red and 0xFF0000 pure blue.
    const std::int32_t colours[] = {255, 0xFF0000};
    for (int c = 1; c <= 2; ++c) {
        pf.su.curcolor = colours[c - 1];
        pc.prncolor = colours[c - 1];
        for (int k = 1; k <= 3; ++k) {
            at(c, k, xs[k - 1], c == 1 ? low[k - 1] : high[k - 1]);
            cv.paperptx(k, 1, c) = xs[k - 1];
            // Curve 2 needs this before it is drawn; it is what makes its bar start at low and not
            // at the base line. The x values of both curves are equal, as that start requires.
            if (c == 2)
                cv.stacktop(k, 1, 2) = low[k - 1];
            plot::content::histovw(c, 1, k);
            plot::content::histovp2(c, 1, k);
        }
    }
    const QImage window = savedwindow(QStringLiteral("stackwindow"));
    const QImage paper = savedpaper(QStringLiteral("stackpaper"));
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // The bars are 10 thick and widen to the right, so 5 past the axis is the middle of the
        // bar, clear of its edges.
        const int x = int(xs[k]) + 5;
        // For the first point this gives (180 + 120) / 2 = 150 inside curve 1's bar and (120 + 80)
        // / 2 = 100 inside curve 2's; the sample 5 above the top is then at y 75.
        const int lowmiddle = int(180 + low[k]) / 2, highmiddle = int(low[k] + high[k]) / 2;
        for (const QImage *image : {&window, &paper}) {
            EXPECT_EQ(rgbat(*image, x, lowmiddle), 255) << "curve 1's bar";
            EXPECT_EQ(rgbat(*image, x, highmiddle), 0xFF0000) << "curve 2's bar on top of it";
            EXPECT_EQ(rgbat(*image, x, int(high[k]) - 5), 0xFFFFFF) << "nothing above the stack";
        }
    }
}

TEST(PlotOptions, ResetAndTopMargin)
{
    // Every option is first given a value that differs from the one expected after the reset, or
    // is left empty, so a field the reset forgets would fail its check.
    options::plotopts = {};
    options::plotopts.histoplot = QStringLiteral("O");
    options::plotopts.thinline = QStringLiteral("N");
    options::plotopts.stackplot = QStringLiteral("O");
    options::plotopts.advisedonce = QStringLiteral("o");
    options::plotopts.fillpattern = QStringLiteral("plein");
    pf.sc.histdir = QStringLiteral("histhori");
    pf.sc.thickness = 7;
    pf.printopt = QStringLiteral("o");
    EXPECT_TRUE(plot::content::resetplotopts().isEmpty());
    const options::PlotOptions &o = options::plotopts;
    EXPECT_EQ(o.histoplot, QStringLiteral("N"));
    EXPECT_EQ(o.thickline, QStringLiteral("N"));
    EXPECT_EQ(o.scatterplot, QStringLiteral("N"));
    // The reset does not clear all styles: the single line becomes the one in force, with the
    // others at "N" and the histogram direction vertical.
    EXPECT_EQ(o.thinline, QStringLiteral("O"));
    EXPECT_EQ(pf.sc.histdir, QStringLiteral("histvert"));
    for (const QString *flag : {&o.linehisto, &o.stackplot, &o.threedplot, &o.surfaceopt, &o.polarplot})
        EXPECT_EQ(*flag, QStringLiteral("N"));
    EXPECT_EQ(pf.sc.thickness, 0);
    EXPECT_TRUE(o.advisedonce.isEmpty());
    EXPECT_TRUE(pf.printopt.isEmpty());
    EXPECT_EQ(o.fillpattern, QStringLiteral("plein")) << "the pattern is not a style option it resets";

    // The rows fit the larger of n * sizefactor and plottop: 16 * 1.5 = 24 beats 10, 16 loses to
    // 30, and at 24 both are equal.
    const struct {
        int n;
        float sizefactor, plottop, margin;
    } rows[] = {{16, 1.5f, 10, 24}, {16, 1, 30, 30}, {24, 1, 24, 24}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.plottop);
        pf.sizefactor = row.sizefactor;
        pf.plottop = row.plottop;
        EXPECT_FLOAT_EQ(plot::content::scaledmargin(row.n), row.margin);
    }
    // This test has no fixture to clean up after it, so it restores the shared plot state and
    // options itself.
    pf = {};
    options::plotopts = {};
}

} // namespace
