// Curve styles and point marks: the mark sides and cone angles across the
// wraps of the rule, the colour and fill of a curve, joined points, and the
// marks as drawn on the plot window and on paper.
#include "tests/plot/content/drawfixture.h"

#include "options/plotoptions.h"
#include "plot/frame/state.h"

#include <cmath>

namespace {

using namespace contenttest;
using plot::content::marksides;
using plot::content::setcurstyle;

// The nearest float to pi prints as 3.141592741, the end angle of the Circle call that
// MarkShapesOnTheWindow expects, so a double constant would shift the expected angles in their
// last digits.
constexpr float Pi = 3.1415927f;

TEST(MarkSides, AcrossTheWrapsOfTheRule)
{
    // Take the curve number modulo 18: remainders 2 to 17 give that many sides (20 gives 2, 35
    // gives 17) and remainder 1 gives 1000 (19, 37, 55). Remainder 0 is not uniform: curve 18
    // gives 18, but 36 and 54 give 1000.
    const struct {
        int curve;
        float sides;
    } rows[] = {{1, 1000}, {2, 2}, {3, 3}, {17, 17}, {18, 18}, {19, 1000}, {20, 2},
                {35, 17},  {36, 1000}, {37, 1000}, {38, 2}, {54, 1000}, {55, 1000}, {56, 2}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.curve);
        EXPECT_EQ(marksides(row.curve), row.sides);
    }
}

TEST(MarkSides, ConeAngles)
{
    // The start is Pi / sides - Pi / 2 and the end -(Pi / sides + Pi / 2), so the cone spans 2 *
    // Pi / sides around -Pi / 2. Three sides give -Pi / 6 to -5 * Pi / 6. With 1000 sides the span
    // is about 0.0063, under the 0.01 that counts as a full circle. Zero sides must give the same
    // angles as 1000 instead of dividing by zero.
    const struct {
        const char *name;
        float sides;
        float start, end;
        bool full;
    } rows[] = {
        {"half disc", 2, 0, -Pi, false},
        {"120 degrees", 3, Pi / 3 - Pi / 2, -(Pi / 3 + Pi / 2), false},
        {"20 degrees", 18, Pi / 18 - Pi / 2, -(Pi / 18 + Pi / 2), false},
        {"1000 sides", 1000, Pi / 1000 - Pi / 2, -(Pi / 1000 + Pi / 2), true},
        {"no colour change yet", 0, Pi / 1000 - Pi / 2, -(Pi / 1000 + Pi / 2), true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        plot::content::setmarkangles(row.sides);
        EXPECT_FLOAT_EQ(pc.markstart, row.start);
        EXPECT_FLOAT_EQ(pc.markend, row.end);
        EXPECT_EQ(std::fabs(pc.markstart - pc.markend) < 0.01f, row.full);
        // Full rows stay out of this check because one of them has 0 sides, which would divide by
        // zero here. Both angles are zero or negative, so the difference of their absolute values
        // is the span: 5 * Pi / 6 - Pi / 6 = 2 * Pi / 3 for three sides.
        if (!row.full) {
            EXPECT_NEAR(std::fabs(pc.markend) - std::fabs(pc.markstart), 2 * Pi / row.sides, 1e-5)
                << "the cone spans 360 degrees over the sides";
        }
    }
}

class Styles : public Drawing {
protected:
    void SetUp() override
    {
        Drawing::SetUp();
        curves(40, 2);
    }

    // Pixels of the colour within 5 of (x, y).
    static int count(const QImage &image, int x, int y, std::int32_t colour)
    {
        // The area is a square of 11 by 11 pixels, corners included, and it is not clipped to the
        // image, so callers pick points at least 5 pixels inside the edges.
        int n = 0;
        for (int j = y - 5; j <= y + 5; ++j)
            for (int i = x - 5; i <= x + 5; ++i)
                n += rgbat(image, i, j) == colour ? 1 : 0;
        return n;
    }
};

TEST_F(Styles, PaletteColoursAndConesByCurve)
{
    // The colour and the cone are chosen separately: curve 20 has its own palette colour but
    // shares the two-sided cone of curve 2, and black and white changes the colour of curve 5
    // while its cone keeps five sides.
    const struct {
        const char *name;
        int curve;
        std::int16_t coloropt;
        std::int16_t reccolor;
        const char *blackwhite;
        std::int32_t colour;
        float sides;
    } rows[] = {
        {"automatic: curve c takes entry c", 2, 0, 0, "", 0x800000, 2},
        {"automatic: curve 20 the cone of curve 2", 20, 0, 0, "", 0xA09E5F, 2},
        {"palette number of the record", 3, 1, 139, "", 0x3F85CD, 3},
        {"a stored number 140..150 is black", 4, 1, 145, "", 0, 4},
        {"black and white: entry 0", 5, 0, 0, "O", 0x3475BF, 5},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        cv.coloropt = row.coloropt;
        cv.reccolor[row.curve] = row.reccolor;
        cv.blackwhite = QString::fromLatin1(row.blackwhite);
        // setcurstyle takes the curve from this shared field, not from an argument, so the field
        // must be set before the call.
        surfaces::drz.curcurve = row.curve;
        setcurstyle(0);
        EXPECT_EQ(pf.su.curcolor, row.colour);
        EXPECT_FLOAT_EQ(pc.markstart, Pi / row.sides - Pi / 2);
        EXPECT_EQ(surfaces::drz_getforecolor(191, Window), row.colour);
    }
}

TEST_F(Styles, BaseColoursNarrowTheConeAtEachChange)
{
    // With option 2 the cone follows the number of colour changes, not the curve number. Clearing
    // runstate puts both the count and the last colour at 0, which is why a first black curve is
    // no change.
    cv.coloropt = 2;
    pf.runstate = {};
    // Red sits in the low byte of a colour, so 255 is red and 0xFF0000 blue. The count goes up
    // only when a curve's colour differs from that of the curve before: black, red, red, blue
    // gives 0, 1, 1, 2.
    const struct {
        int curve;
        std::int16_t number;
        std::int32_t colour;
        int count;
    } rows[] = {
        {1, 3, 0, 0},          // black, as the last colour starts: no change
        {2, 0, 255, 1},        // red
        {3, 0, 255, 1},        // red again
        {4, 2, 0xFF0000, 2},   // blue
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.curve);
        cv.reccolor[row.curve] = row.number;
        surfaces::drz.curcurve = row.curve;
        setcurstyle(0);
        EXPECT_EQ(pf.su.curcolor, row.colour);
        EXPECT_EQ(pf.runstate.colorcount, row.count);
        EXPECT_EQ(pf.runstate.lastcolor, row.colour);
    }
    // Sets the start angle to 0, the two-sided value, so that the checks below can tell that
    // setcurstyle computed it again. The third change gives Pi / 3 - Pi / 2, about -0.52, where
    // five sides would give about -0.94.
    plot::content::setmarkangles(2);
    const float twosided = pc.markstart;
    surfaces::drz.curcurve = 5;
    cv.reccolor[5] = 1;
    setcurstyle(0);
    EXPECT_FLOAT_EQ(pc.markstart, Pi / 3 - Pi / 2) << "the third change, not curve 5's sides";
    EXPECT_NE(pc.markstart, twosided);
    cv.blackwhite = QStringLiteral("O");
    setcurstyle(0);
    EXPECT_EQ(pf.su.curcolor, 255) << "black and white takes base colour 0, red";
}

TEST_F(Styles, AColourOutsideTheTableKeepsTheStyle)
{
    cv.coloropt = 2;
    cv.reccolor[2] = 17;
    surfaces::drz.curcurve = 2;
    // A marker value: the call must throw before it stores a colour, so 123 has to be still there
    // afterwards.
    pf.su.curcolor = 123;
    EXPECT_THROW(setcurstyle(0), runtime::vberror);
    EXPECT_EQ(pf.su.curcolor, 123);
}

TEST_F(Styles, OddCurvesHollowEvenCurvesSolid)
{
    previewpaper();
    plot::frame::pf.printready = QStringLiteral("O");
    options::plotopts.surfaceopt = QStringLiteral("O");
    for (int curve : {1, 2}) {
        SCOPED_TRACE(curve);
        surfaces::drz.curcurve = curve;
        setcurstyle(0);
        // Fill style 1 is transparent and 0 is solid.
        EXPECT_EQ(surfaces::drz_getfillstyle(191, Window), curve == 1 ? 1 : 0);
        EXPECT_EQ(surfaces::drz.curvecolor[curve][Window], pf.su.curcolor);
        EXPECT_EQ(viewer.Image1.FillStyle(), curve == 1 ? 1 : 0) << "the paper takes the same fill style";
    }
    // The loop ends on curve 2, so this reads what the even curve left behind.
    EXPECT_EQ(surfaces::drz.paperprops[4], pc.palette[2]) << "an even curve gives paper its fill colour";
}

TEST_F(Styles, JoinedPoints)
{
    // Only when both corners are "o" does prevfound decide whether a point is joined to the one
    // before. Otherwise any point after the first is joined, as the row with one corner shows by
    // ignoring its "n". Point 1 is not joined in either case, even with prevfound "o".
    const struct {
        const char *name;
        const char *corner1, *corner2, *prevfound;
        std::int32_t i;
        int joined;
    } rows[] = {
        {"point 1", "", "", "o", 1, 0},
        {"point 2", "", "", "n", 2, 1},
        {"one corner only", "o", "", "n", 2, 1},
        {"selection, none before", "o", "o", "n", 5, 0},
        {"selection, one before", "o", "o", "o", 5, 1},
        {"selection, point 1", "o", "o", "o", 1, 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        pf.mfcorner1 = QString::fromLatin1(row.corner1);
        pf.su.mfcorner2 = QString::fromLatin1(row.corner2);
        pc.prevfound = QString::fromLatin1(row.prevfound);
        EXPECT_EQ(plot::content::joinprev(row.i), row.joined);
    }
}

TEST_F(Styles, MarkShapesOnTheWindow)
{
    at(2, 1, 50, 60);
    pf.su.curcolor = 255;
    plot::content::setmarkangles(2);
    // Mark 1 is a cone and passes its two angles to Circle, mark 2 is a box reaching 2 units each
    // way from the point, and mark 3 is a circle of radius 3 without angles. Mark 4 adds no call
    // to the list.
    const struct {
        std::int16_t mark;
        std::vector<QString> calls;
    } rows[] = {
        {1, frametest::lines({"Circle 50,60,3,255,0,-3.141592741,1"})},
        {2, frametest::lines({"Line 48,58,52,62,255,B"})},
        {3, frametest::lines({"Circle 50,60,3,255,,,"})},
        {4, {}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.mark);
        options::plotopts.pointmark = row.mark;
        windowCalls.clear();
        plot::content::marquesw(Window);
        EXPECT_EQ(windowCalls, row.calls);
    }
    plot::content::setmarkangles(1000);
    options::plotopts.pointmark = 1;
    windowCalls.clear();
    plot::content::marquesw(Window);
    EXPECT_EQ(windowCalls, frametest::lines({"Circle 50,60,3,255,,,"})) << "a full circle for curve 1's cone";
}

TEST_F(Styles, SquareMarkOnPaperIsCentredAbsoluteOrRelative)
{
    previewpaper();
    surfaces::drz.curcurve = 2;
    cv.curblock = 1;
    cv.curpoint = 1;
    // The indexes are point, block and curve, matching curpoint, curblock and curcurve set above.
    cv.paperptx(1, 1, 2) = 40;
    cv.paperpty(1, 1, 2) = 30;
    pc.prncolor = 7;
    options::plotopts.pointmark = 2;
    plot::content::marquesp();
    // With a polar plot the mark is centred on the printer's current position instead of the
    // stored paper point. The box reaches 3 units each way: 40,30 gives 37,27 to 43,33, then
    // 100,80 gives 97,77 to 103,83.
    options::plotopts.polarplot = QStringLiteral("O");
    surfaces::prz_currentx(100, 0, 0);
    surfaces::prz_currenty(80, 0, 0);
    plot::content::marquesp();
    EXPECT_EQ(linesOf(paperCalls), frametest::lines({"Line 37,27,43,33,7,B", "Line 97,77,103,83,7,B"}));
}

// What a person sees of the marks: curve 1 (odd) draws a ring, curve 2 (even)
// a disc in the window's fill colour; a light grey curve is marked in black
// on the window and in its own colour on paper.
TEST_F(Styles, HollowOddFilledEvenAndNearGreyInAPicture)
{
    previewpaper();
    plot::frame::pf.printready = QStringLiteral("O");
    options::plotopts.pointmark = 3;
    // The curve pass gives the window the curve's fill colour.
    surfaces::drz_fillcolor(191, Window, surfaces::colorpair{0, pc.palette[2]});
    const struct {
        int curve;
        float x;
    } rows[] = {{1, 40}, {2, 80}};
    for (const auto &row : rows) {
        surfaces::drz.curcurve = row.curve;
        setcurstyle(0);
        at(row.curve, 1, row.x, 50);
        plot::content::marquesw(Window);
    }
    const std::int32_t grey = 0xC0C0C0;
    // The sum is 0xC0C2B4, close to light grey without being equal to it. It is set by hand
    // because setcurstyle would replace it with a palette colour.
    pf.su.curcolor = grey + 500;  // near grey
    at(3, 1, 120, 50);
    plot::content::marquesw(Window);
    pc.prncolor = grey;
    cv.paperptx(1, 1, 3) = 120;
    cv.paperpty(1, 1, 3) = 50;
    plot::content::marquesp();

    // The marks are 40 pixels apart, so the squares that count() searches do not overlap. The
    // centre pixel tells a ring from a disc, and the counts only ask for more than 4 pixels, which
    // leaves room for how the outline is rasterised.
    const QImage window = savedwindow(QStringLiteral("marks"));
    const std::int32_t white = 0xFFFFFF;
    EXPECT_EQ(rgbat(window, 40, 50), white) << "the odd curve's mark is hollow";
    EXPECT_GT(count(window, 40, 50, pc.palette[1]), 4) << "its ring";
    EXPECT_EQ(rgbat(window, 80, 50), pc.palette[2]) << "the even curve's mark is filled";
    EXPECT_GT(count(window, 120, 50, 0), 4) << "near grey is marked in black";
    EXPECT_EQ(count(window, 120, 50, grey + 500), 0);
    const QImage paper = savedpaper(QStringLiteral("papermark"));
    EXPECT_GT(count(paper, 120, 50, grey), 4) << "on paper the grey stays";
    EXPECT_EQ(count(paper, 120, 50, 0), 0);
}

} // namespace
