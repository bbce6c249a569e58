// Thick bands: the direction digit and side of a segment, the strokes of
// each pattern for the edge cases of thickness and length, and the window
// and paper sinks that draw them.
#include "tests/plot/content/drawfixture.h"

#include "plot/content/bands.h"

#include "options/plotoptions.h"

#include <cmath>

namespace {

using namespace contenttest;
using frametest::lines;
using plot::content::BandStroke;
using plot::content::thickband;

// Strokes as text: "A x1,y1 x2,y2" absolute, "D ..." the direct stroke,
// "R dx,dy" relative, rounded to 0.01.
class ListSink : public plot::content::BandSink {
public:
    // Collects what thickband sends in order of arrival. A relative stroke keeps only its x2 and
    // y2, read as an offset from where the pen stands; its start point and direct flag never reach
    // the text, so a test cannot see them.
    void stroke(const BandStroke &s) override
    {
        // Adding 0.0 turns a negative zero into a plain one, so an offset such as 0 * -1 prints
        // "0" and not "-0". Rounding also hides the remainder of vertical segments, whose angle is
        // 1.57 and whose cosine is therefore about 0.0008.
        auto n = [](float v) { return QString::number(std::round(double(v) * 100) / 100 + 0.0); };
        if (s.relative)
            strokes.push_back(QStringLiteral("R %1,%2").arg(n(s.x2), n(s.y2)));
        else
            strokes.push_back(QStringLiteral("%1 %2,%3 %4,%5")
                                  .arg(s.direct ? QStringLiteral("D") : QStringLiteral("A"))
                                  .arg(n(s.x1), n(s.y1), n(s.x2), n(s.y2)));
    }
    // The count goes up before it is compared: with cancelafter = 1 the first question is answered
    // no (1 > 1) and the second yes (2 > 1).
    bool cancelled() override { return ++asked > cancelafter; }
    std::vector<QString> strokes;
    int asked = 0;
    int cancelafter = 1000;
};

// Digit 0 covers the right side from 45 degrees up to a shallow fall, 1 a steep rise, 2 left or
// left and up, 3 left and down, 4 a steep fall. 45 degrees still gives 0 and 46 gives 1.
TEST(BandDirection, DigitsDegreesAndVectors)
{
    const struct {
        const char *name;
        float cx, cy;  // from P = (0, 0), y down
        char digit;
        bool draws;
        // Whole degrees, rounded: atan(5 / 10) is 26.57, so 27, which gives 360 - 27 = 333 for the
        // shallow fall and 180 + 27 = 207 for both sloping left rows. Those two are told apart by
        // their digit alone.
        int deg;
    } rows[] = {
        {"coincident", 0, 0, '1', false, 0},
        {"straight up", 0, -5, '1', true, 90},
        {"straight down", 0, 5, '4', true, 270},
        {"right, level", 5, 0, '0', true, 0},
        {"45 degrees up right", 10, -10, '0', true, 45},
        {"46 degrees up right", 10, -10.355303f, '1', true, 46},
        {"left, level", -5, 0, '2', true, 180},
        {"left and up", -10, -5, '2', true, 207},
        {"left and down", -10, 5, '3', true, 207},
        {"right, shallow down", 10, 5, '0', true, 333},
        {"right, steep down", 5, 10, '4', true, 297},
        // Ends that give no angle draw nothing, as coincident ones.
        {"an end that is no number", std::nanf(""), 3, '1', false, 0},
        {"infinite on both axes", INFINITY, INFINITY, '1', false, 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const plot::content::BandDirection d = plot::content::banddirection(0, 0, row.cx, row.cy);
        EXPECT_EQ(d.digit, row.digit);
        EXPECT_EQ(d.draws, row.draws);
        // A segment that draws nothing has no angle, so the 0 in its row is a filler and is not
        // compared.
        if (row.draws) {
            EXPECT_EQ(d.deg, row.deg);
        }
    }
    // Vertical segments use the literal 1.57 and not an exact half pi, and both stored factors are
    // negated sine and cosine. Strokes are offset with these values, so a more exact angle would
    // change the results in the last digits.
    const plot::content::BandDirection up = plot::content::banddirection(0, 0, 0, -5);
    EXPECT_FLOAT_EQ(up.rad, 1.57f);
    EXPECT_FLOAT_EQ(up.sv, -std::sin(1.57f));
    const plot::content::BandDirection down = plot::content::banddirection(0, 0, 0, 5);
    EXPECT_FLOAT_EQ(down.rad, -1.57f);
    EXPECT_FLOAT_EQ(down.cv, -std::cos(-1.57f));
}

// The last two digits decide. From 0 or 1 the side becomes -1 when they are "41" and is 1
// otherwise; from -1 it stays while they are equal and returns to 1 when they differ, as in
// "4110".
TEST(BandDirection, SideFromTheHistory)
{
    const struct {
        const char *name;
        int side;
        // The current segment's digit is already the last character here, since thickband extends
        // the history before the side is chosen.
        const char *history;
        int next;
    } rows[] = {
        {"first segment", 0, "0", 1},
        {"first segment after a steep fall and rise", 0, "41", -1},
        {"plus stays plus", 1, "00", 1},
        {"plus turns on 41", 1, "0041", -1},
        {"minus stays on equal digits", -1, "4111", -1},
        {"minus turns back on a change", -1, "4110", 1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(plot::content::bandside(row.side, QString::fromLatin1(row.history)), row.next);
    }
}

// Longitudinal lines lie 2 apart at thickness 5 (2 and 4) and 4 apart at 16 (4, 8, 12, 16).
// Lateral cross lines are counted back from C: with length 7 they fall at 7 - 3 = 4 and 7 - 6 = 1,
// and the next would lie before P.
TEST(BandStrokes, PatternsAndTheirEdgeCases)
{
    const struct {
        const char *name;
        const char *pattern;
        // Thickness 0 empties the solid and longitudinal patterns, but the lateral one still sends
        // all its strokes, with a width of 0.
        int thickness;
        float cx, cy;
        // Order matters because relative strokes build on the one before. In the solid row each k
        // gives the segment, k up, 10 back and k down, which brings the pen back to P for the next
        // k.
        std::vector<QString> strokes;
    } rows[] = {
        // A level segment to the right: offsets go up the screen (y - k).
        {"solid, 2 nested parallelograms", "plein", 2, 10, 0,
         lines({"A 0,0 10,0", "R 0,-1", "R -10,0", "R 0,1", "A 0,0 10,0", "R 0,-2", "R -10,0", "R 0,2"})},
        {"solid, thickness 0", "solid", 0, 10, 0, {}},
        {"longitudinal, thickness 0", "longitudinal lines", 0, 10, 0, {}},
        {"longitudinal, thickness 5: lines at 1, 2, 4", "hachures longitudinales", 5, 10, 0,
         lines({"D 0,0 10,0", "A 10,0 10,-2", "R -10,0", "R 0,2", "A 10,0 10,-4", "R -10,0", "R 0,4"})},
        {"longitudinal, thickness 16: lines at 1, 4, 8, 12, 16", "longitudinal lines", 16, 10, 0,
         lines({"D 0,0 10,0", "A 10,0 10,-4", "R -10,0", "R 0,4", "A 10,0 10,-8", "R -10,0", "R 0,8",
                "A 10,0 10,-12", "R -10,0", "R 0,12", "A 10,0 10,-16", "R -10,0", "R 0,16"})},
        {"lateral, 7 units: cross lines 3 and 6 inside C", "hachures latérales", 2, 7, 0,
         lines({"A 0,0 7,0", "R 0,-2", "A 4,0 4,-2", "A 1,0 1,-2", "A 0,0 0,-2", "A 0,-2 7,-2"})},
        {"lateral, shorter than 3 units", "lateral side lines", 2, 2, 0,
         lines({"A 0,0 2,0", "R 0,-2", "A 0,0 0,-2", "A 0,-2 2,-2"})},
        {"lateral, thickness 0", "lateral side lines", 0, 7, 0,
         lines({"A 0,0 7,0", "R 0,0", "A 4,0 4,0", "A 1,0 1,0", "A 0,0 0,0", "A 0,0 7,0"})},
        {"another pattern text", "pointillé", 5, 10, 0, {}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ListSink sink;
        QString history;
        int side = 0;
        // True means the band was not cancelled, not that something was drawn: the empty rows and
        // the unknown pattern return true as well.
        EXPECT_TRUE(thickband(0, 0, row.cx, row.cy, row.thickness, QString::fromUtf8(row.pattern), history,
                              side, sink));
        EXPECT_EQ(sink.strokes, row.strokes);
        EXPECT_EQ(history, QStringLiteral("0")) << "the digit is kept whatever is drawn";
        EXPECT_EQ(side, 1);
    }
}

// One history and one side are passed through four calls, so each expectation depends on the calls
// before it and the order cannot be changed.
TEST(BandStrokes, SidesAndHistoryRunFromSegmentToSegment)
{
    ListSink sink;
    QString history = QStringLiteral("4");
    int side = 0;
    // Straight up after a steep fall: the band goes on the other side (+x).
    EXPECT_TRUE(thickband(0, 10, 0, 0, 1, QStringLiteral("plein"), history, side, sink));
    EXPECT_EQ(history, QStringLiteral("41"));
    EXPECT_EQ(side, -1);
    EXPECT_EQ(sink.strokes, lines({"A 0,10 0,0", "R 1,0", "R 0,10", "R -1,0"}));
    // Coincident points: digit 1, nothing drawn, the side untouched.
    sink.strokes.clear();
    // The coincident pair still adds its digit 1. The next rise then ends the history in "11",
    // equal digits that keep the side at -1.
    EXPECT_TRUE(thickband(5, 5, 5, 5, 1, QStringLiteral("plein"), history, side, sink));
    EXPECT_EQ(history, QStringLiteral("411"));
    EXPECT_EQ(side, -1);
    EXPECT_TRUE(sink.strokes.empty());
    // Up again: equal digits keep the side; a level segment turns it back.
    EXPECT_TRUE(thickband(0, 10, 0, 0, 1, QStringLiteral("plein"), history, side, sink));
    EXPECT_EQ(side, -1);
    EXPECT_TRUE(thickband(0, 0, 10, 0, 1, QStringLiteral("plein"), history, side, sink));
    // The last two digits are now "10"; they differ, so the side goes from -1 back to 1.
    EXPECT_EQ(history, QStringLiteral("41110"));
    EXPECT_EQ(side, 1);
}

TEST(BandStrokes, ACancellationEndsTheBand)
{
    ListSink sink;
    sink.cancelafter = 1;
    QString history;
    int side = 0;
    // Thickness 5 would give 5 * 4 = 20 strokes. The sink is asked after each parallelogram, not
    // before, so the second answer stops the band at 8 strokes with a false result.
    EXPECT_FALSE(thickband(0, 0, 10, 0, 5, QStringLiteral("plein"), history, side, sink));
    EXPECT_EQ(sink.strokes.size(), 8u) << "two parallelograms, then the answer";
}

class Bands : public Drawing {};

// Thickness 3 gives the direct line and one offset line at 2. The relative strokes arrive here as
// absolute ends: from (30, 48) the offset -20,0 starts with the dot at 29 and ends at 10.
TEST_F(Bands, WindowSinkDrawsThroughPointlineButTheFirstLongitudinalStroke)
{
    pf.su.curcolor = 255;
    pf.speedcount = 100;
    plot::content::WindowBandSink sink(1);
    QString history;
    int side = 0;
    thickband(10, 50, 30, 50, 3, QStringLiteral("longitudinal lines"), history, side, sink);
    // Other recorded calls are dropped, so the comparison covers the drawing and its order but not
    // the state changes around it.
    const std::vector<QString> calls = frametest::only(windowCalls, [](const QString &c) {
        return c.startsWith(u"Line ") || c.startsWith(u"PSet ");
    });
    // The first stroke is one straight line; the others grow progressively
    // (a dot at their first unit, then the rest).
    EXPECT_EQ(calls, lines({"Line 10,50,30,50,255", "PSet 30,49,255", "Line 30,49,30,48,255", "PSet 29,48,255",
                            "Line 29,48,10,48,255", "PSet 10,49,255", "Line 10,49,10,50,255"}));
}

TEST_F(Bands, PaperSinkDrawsInThePaperColour)
{
    previewpaper();
    // An unusual colour number, so that the 77 in every expected line can be traced to prncolor.
    pc.prncolor = 77;
    plot::content::PaperBandSink sink(QStringLiteral("plein"));
    QString history;
    int side = 0;
    surfaces::prz_currentx(0, 0, 0);
    thickband(10, 50, 30, 50, 1, QStringLiteral("plein"), history, side, sink);
    EXPECT_EQ(linesOf(paperCalls), lines({"Line 10,50,30,50,77", "Line 30,50,30,49,77", "Line 30,49,10,49,77",
                                          "Line 10,49,10,50,77"}));
}

} // namespace
