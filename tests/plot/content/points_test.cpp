// Segments and points: pointline in each mode (at once, progressive,
// sparing, relative after absolute), and the point sparing of winpoint and
// prnpoint, read from the calls the window and the preview picture recorded.
#include "tests/plot/content/drawfixture.h"

#include "options/plotoptions.h"

namespace {

using namespace contenttest;
using frametest::lines;
using plot::content::pointline;

class Points : public Drawing {
protected:
    // The drawing calls only (the refreshes of the progressive mode are not
    // recorded by the picture).
    std::vector<QString> drawn() const
    {
        // The filter keeps the order and the full text of the calls, so one comparison checks
        // coordinates, colour and sequence.
        return frametest::only(windowCalls, [](const QString &c) {
            return c.startsWith(u"Line ") || c.startsWith(u"PSet ");
        });
    }
};

TEST_F(Points, ModesAtOnceAndNone)
{
    const struct {
        const char *name;
        int mode;
        std::vector<QString> calls;
    } rows[] = {
        {"at once", 0, lines({"Line 10,20,30,40,255"})},
        {"sparing with no level draws", 3, lines({"Line 10,20,30,40,255"})},
        {"mode 2 draws nothing", 2, {}},
        {"mode 4 draws nothing", 4, {}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        windowCalls.clear();
        pointline(row.mode, 0, 10, 20, 30, 40, 255, 0);
        EXPECT_EQ(drawn(), row.calls);
    }
    EXPECT_EQ(pc.curproc, QStringLiteral("pointline"));
}

TEST_F(Points, RelativeAfterAbsoluteStartsAtItsEnd)
{
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        // A step of 100 is longer than the segment of 5, so the progressive mode sets one dot a
        // unit from the start, at (30,21), and closes with a line to the end.
        pf.speedcount = 100;
        windowCalls.clear();
        pointline(0, 0, 10, 20, 30, 20, 255, 0);
        // The second argument 1 makes the last pair an offset from where the previous segment
        // ended: (30,20) + (0,5) = (30,25). Both modes must leave the pen there, or the next
        // relative segment would start in the wrong place.
        pointline(mode, 1, 0, 0, 0, 5, 255, 0);
        if (mode == 0)
            EXPECT_EQ(drawn(), lines({"Line 10,20,30,20,255", "Line 30,20,30,25,255"}));
        else
            EXPECT_EQ(drawn(), lines({"Line 10,20,30,20,255", "PSet 30,21,255", "Line 30,21,30,25,255"}));
        EXPECT_FLOAT_EQ(surfaces::drz_posy(191, Window), 25);
    }
}

// The first dot lies one unit from the start, the next ones a step further each, and every dot
// after the first is joined to the one before. A closing line is added when the last dot falls
// short of the whole-number length: 10.7 counts as 10, so 9 to 10 is drawn, while the upward row
// has a dot on its end at 4 and needs none.
TEST_F(Points, ProgressiveSteps)
{
    const struct {
        const char *name;
        std::int32_t speed;
        float x2, y2;
        std::vector<QString> calls;
    } rows[] = {
        // A length of 10.7 in steps of 4: dots at 1, 5 and 9, lines 1-5, 5-9, 9-10.
        {"non-whole length", 4, 10.7f, 0,
         lines({"PSet 1,0,255", "PSet 5,0,255", "Line 1,0,5,0,255", "PSet 9,0,255", "Line 5,0,9,0,255",
                "Line 9,0,10,0,255"})},
        {"upward: y decreases on the window", 3, 0, -4,
         lines({"PSet 0,-1,255", "PSet 0,-4,255", "Line 0,-1,0,-4,255"})},
        {"zero length: not even a dot", 4, 0, 0, {}},
        {"shorter than one unit", 4, 0.6f, 0.6f, {}},
        {"a speed of 0 steps by 1", 0, 3, 0,
         lines({"PSet 1,0,255", "PSet 2,0,255", "Line 1,0,2,0,255", "PSet 3,0,255", "Line 2,0,3,0,255"})},
        {"a speed above 32767 steps by 32767", 100000, 5, 0, lines({"PSet 1,0,255", "Line 1,0,5,0,255"})},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        pf.speedcount = row.speed;
        windowCalls.clear();
        pointline(1, 0, 0, 0, row.x2, row.y2, 255, 0);
        EXPECT_EQ(drawn(), row.calls);
    }
}

TEST_F(Points, ProgressiveDrawsNothingOnceCancelled)
{
    pf.speedcount = 1;
    // The mark is set before the call, so not even the first of the dots along these 20 units may
    // appear.
    messages::markcancelled();
    pointline(1, 0, 0, 0, 20, 0, 255, 0);
    EXPECT_TRUE(drawn().empty());
}

// Each axis is compared with the level by itself, not the length: (99,99) is about 140 long and
// left out at level 100, whereas (0,-100) reaches the level on one axis and is drawn. Equal to the
// level counts as long enough, as (0,5) at level 5 shows.
TEST_F(Points, SparingLeavesOutShortSegments)
{
    const struct {
        const char *name;
        std::int16_t level;
        int mode;
        float dx, dy;
        bool drawn;
    } rows[] = {
        {"level 5, offset (3, -4)", 5, 0, 3, -4, false},
        {"level 5, offset (6, 0), progressive asked", 5, 1, 6, 0, true},
        {"level 5, offset (0, 5)", 5, 0, 0, 5, true},
        {"level 100, offset (99, 99)", 100, 0, 99, 99, false},
        {"level 100, offset (0, -100)", 100, 0, 0, -100, true},
        {"level 33 does not overflow", 33, 0, 32, 0, false},
    };
    // At this speed a progressive segment would record a dot for each unit; the single Line call
    // expected below shows that a sparing level overrides the mode asked for.
    pf.speedcount = 1;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        options::plotopts.turbolevel = row.level;
        for (int relative : {0, 1}) {
            windowCalls.clear();
            // The relative call passes the offset itself, the absolute one adds it to (50,50);
            // both describe the same segment and must be spared alike.
            if (relative == 1)
                pointline(row.mode, 1, 0, 0, row.dx, row.dy, 255, 0);
            else
                pointline(row.mode, 0, 50, 50, 50 + row.dx, 50 + row.dy, 255, 0);
            EXPECT_EQ(drawn().size(), row.drawn ? 1u : 0u) << "relative " << relative;
            for (const QString &call : drawn())
                EXPECT_TRUE(call.startsWith(u"Line ")) << "drawn at once: " << call.toStdString();
        }
    }
}

// Distances count from the last point drawn: (105,95) is 5 away from (100,100) on both axes and is
// dropped, (105,120) is 20 away on y and is kept, and (130,121) is 25 away from that one on x.
TEST_F(Points, PointSparingKeepsTheFirstAndTheDistantPoints)
{
    previewpaper();
    curves(1, 1);
    // Forgetting the last positions makes (100,100) count as the first point. Window and paper
    // have their own, lastwinx and lastprny among them.
    pf.runstate = {};
    options::plotopts.turbolevel = 10;
    options::plotopts.pointmark = 4;
    int graph = Window;
    const struct {
        float x, y;
        bool drawn;
    } rows[] = {
        {100, 100, true},   // the first point of the surface
        {105, 95, false},   // close on both axes
        {105, 120, true},   // far on y
        {106, 121, false},
        {130, 121, true},   // far on x
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.x);
        windowCalls.clear();
        paperCalls.clear();
        plot::content::winpoint(graph, 0, 0, row.x, row.y, 255);
        plot::content::prnpoint(0, 0, row.x, row.y, 255);
        EXPECT_EQ(windowCalls.size(), row.drawn ? 1u : 0u);
        EXPECT_EQ(paperCalls.size(), row.drawn ? 1u : 0u);
    }
    EXPECT_FLOAT_EQ(pf.runstate.lastwinx, 130);
    EXPECT_FLOAT_EQ(pf.runstate.lastprny, 121);
}

// 2.5 goes to 2 and 3.5 to 4. A first argument of 1 adds the mark, a square reaching 3 units
// either side of (10,20) on paper and 2 units either side of (50,60) on the window.
TEST_F(Points, PaperPointsRoundHalvesToEvenAndDrawTheirMark)
{
    previewpaper();
    curves(2, 1);
    surfaces::drz.curcurve = 2;
    cv.curblock = 1;
    cv.curpoint = 1;
    // The point's place is also put in the paper table, under point 1, block 1 and curve 2,
    // matching the current indices set above.
    cv.paperptx(1, 1, 2) = 10;
    cv.paperpty(1, 1, 2) = 20;
    options::plotopts.pointmark = 2;
    pc.prncolor = 9;
    plot::content::prnpoint(0, 0, 2.5f, 3.5f, 9);
    plot::content::prnpoint(1, 0, 10.4f, 19.6f, 9);
    EXPECT_EQ(paperCalls, lines({"PSet 2,4,9", "PSet 10,20,9", "Line 7,17,13,23,9,B"}));
    int graph = Window;
    at(2, 1, 50, 60);
    pf.su.curcolor = 9;
    windowCalls.clear();
    plot::content::winpoint(graph, 1, 0, 50, 60, 9);
    EXPECT_EQ(windowCalls, lines({"PSet 50,60,9", "Line 48,58,52,62,9,B"}));
}

} // namespace
