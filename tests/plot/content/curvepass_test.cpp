// One curve on the plot window (coordinates, semilogarithmic axis, the
// surface polygon and its overflow), the batched thin runs against one call
// per segment, the regression lines, the colour-grid geometry and the
// surface fill's conditions.
#include "tests/plot/content/drawfixture.h"

#include "plot/content/curvewalk.h"

#include "dataset/state.h"
#include "options/plotoptions.h"
#include "plot/frame/surface.h"
#include "plot/window/state.h"
#include "shell/state.h"

#include <cmath>
#include <limits>
#include <optional>
#include <random>

namespace {

using namespace contenttest;
using surfaces::drz;

// The number of pixels in which two pictures of the same size differ.
int differingpixels(const QImage &a, const QImage &b)
{
    int differ = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differ += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return differ;
}

class CurvePass : public Drawing {
protected:
    void SetUp() override
    {
        Drawing::SetUp();
        smallplot();
        pc.curscatter = pc.curhisto = pc.cursurface = pc.curlinehisto = pc.curstack = pc.cur3d = QStringLiteral("N");
        pf.sc.thickness = 2;
        pf.sc.scaleh = 480;
    }

    // Curve c of the points given, every point table of n points room.
    void load(const std::vector<std::vector<QPointF>> &data)
    {
        points(int(data.size()), data);
        drz.curcurve = 1;
    }

    void draw(int c, int drawflag = 1)
    {
        drz.curcurve = c;
        int g = Window;
        plot::content::courbe2(g, drawflag, 0);
    }

    QPointF win(int k, int c = 1) const { return {cv.winptx(k, 1, c), cv.winpty(k, 1, c)}; }
};

TEST_F(CurvePass, CoordinatesByPlotType)
{
    const struct {
        const char *name;
        QString histo, semilog;
        std::int16_t negative;
        float coef;
        QPointF point, expected;
    } rows[] = {
        {"linear: y grows upwards", "N", "", 0, 1, {5, 4}, {20, 138}},
        {"linear, negative point mirrored", "N", "", -1, 1, {5, 4}, {20, 162}},
        {"linear, coefficient 2", "N", "", 0, 2, {5, 4}, {20, 126}},
        {"histogram: curve 2 shifted by the thickness", "O", "", 0, 1, {5, 4}, {22, 138}},
        {"semilog: the logarithm of |y| scaled", "N", "semilog", 0, 1, {5, std::exp(2.0)}, {20, 144}},
        {"semilog, negative point below the base line", "N", "semilog", -1, 1, {5, std::exp(2.0)}, {20, 156}},
        {"semilog, magnitude 1 on the base line", "N", "semilog", 0, 1, {5, 1}, {20, 150}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        load({{row.point}, {row.point}});
        const int c = row.histo == u"O" ? 2 : 1;
        pc.curhisto = row.histo;
        pf.semilogmode = row.semilog;
        pf.sc.logtab = {};
        cv.ycoef[c] = row.coef;
        cv.ynegpoint(1, 1, c) = row.negative;
        draw(c, 0);
        EXPECT_NEAR(win(1, c).x(), row.expected.x(), 1e-3);
        EXPECT_NEAR(win(1, c).y(), row.expected.y(), 1e-3);
    }
}

TEST_F(CurvePass, SemilogPassesLeaveThePointsAsLoaded)
{
    load({{{1, 100}, {2, -50}, {3, 1}}});
    pf.semilogmode = QStringLiteral("semilog");
    cv.ynegpoint(2, 1, 1) = -1;
    draw(1, 0);
    const QPointF first = win(1);
    draw(1, 0);
    EXPECT_EQ(win(1), first);
    // Drawn twice, the curve gives the same picture.
    stopRecording();
    ui::PictureBox &picture = windows[Window]->Image1;
    surfaces::drz_cls(191, Window);
    const QImage blank = picture.image().copy();
    draw(1);
    const QImage once = picture.image().copy();
    surfaces::drz_cls(191, Window);
    draw(1);
    EXPECT_EQ(picture.image(), once);
    EXPECT_NE(once, blank) << "something was drawn";
    EXPECT_FLOAT_EQ(cv.pointtab(2, 1, 1, 1), 100);
    EXPECT_FLOAT_EQ(cv.pointtab(2, 2, 1, 1), -50);
    EXPECT_FLOAT_EQ(cv.pointtab(2, 3, 1, 1), 1);
}

TEST_F(CurvePass, ComputingOnlyDrawsNothing)
{
    load({{{1, 1}, {2, 5}, {3, 2}}});
    draw(1, 0);
    EXPECT_TRUE(windowCalls.empty());
    EXPECT_NEAR(win(3).y(), 144, 1e-3);
}

TEST_F(CurvePass, SelectionRectangleJoinsThePointsInside)
{
    load({{{1, 1}, {2, 2}, {3, 3}, {4, 4}}});
    cv.inzoom(1, 1, 1) = 1;
    cv.inzoom(3, 1, 1) = 1;
    cv.inzoom(4, 1, 1) = 1;
    pf.mfcorner1 = pf.su.mfcorner2 = QStringLiteral("o");
    surfaces::drz_drawwidth(191, Window, 2);  // the unbatched path, one call per step
    draw(1);
    EXPECT_EQ(linesOf(windowCalls), frametest::lines({"Line 12,147,16,141,0", "Line 16,141,18,138,0"}));
}

TEST_F(CurvePass, SurfacePolygonClosedAlongTheBaseLine)
{
    load({{{0, 0}, {5, 10}, {10, 0}}});
    pc.cursurface = pc.polyfill = QStringLiteral("O");
    pf.fp.winbottom[Window] = 150;
    pf.su.polypoints = 3;
    drz.winpoly[Window].redim(0, 1);
    draw(1);
    const auto &poly = plot::frame::polyslot(Window, 1);
    const std::vector<QPoint> expected = {{10, 150}, {20, 120}, {30, 150}, {30, 150}, {10, 150}};
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(poly[k], expected[std::size_t(k - 1)]);
    }
}

TEST_F(CurvePass, OverflowingVertexMovedOntoTheEdge)
{
    const struct {
        const char *name;
        std::vector<QPointF> points;
        int vertex;
        QPoint expected;
    } rows[] = {
        // Point 2 lies far right: moved to x = 640 along its level segment.
        {"current point moved to the edge", {{0, 0}, {20000, 0}}, 2, {640, 150}},
        // The first point's x closes every vertex run: moving the current
        // point cannot mend it, the second overflow saturates it.
        {"first point saturated", {{20000, 0}, {20001, 0}}, 4, {32767, 150}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        load({row.points});
        pc.cursurface = pc.polyfill = QStringLiteral("O");
        pf.fp.winbottom[Window] = 150;
        pf.su.polypoints = 3;
        drz.winpoly[Window].redim(0, 1);
        draw(1);
        EXPECT_EQ(plot::frame::polyslot(Window, 1)[row.vertex], row.expected);
        EXPECT_EQ(messages::ops.cancelflag, QStringLiteral("N"));
    }
}

// A noisy curve on a small window: the batched runs give the picture of one
// call per segment and point.
TEST_F(CurvePass, BatchedRunsGiveTheSamePixels)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<float> noise(-40, 40);
    std::vector<QPointF> points;
    for (int k = 0; k < 200000; ++k)
        points.push_back({k * 90.0 / 200000, 25 + noise(random)});
    load({points});
    pf.sc.xscale = 2;
    pf.sc.yscale = 1;
    stopRecording();
    const struct {
        const char *name;
        int width, style, mode;
    } pens[] = {{"wide", 2, 0, 13}, {"dashed", 1, 2, 13}, {"xor", 1, 0, 7}};
    ui::PictureBox &picture = windows[Window]->Image1;
    draw(1);
    const QImage batched = picture.image().copy();
    for (const auto &pen : pens) {
        SCOPED_TRACE(pen.name);
        surfaces::drz_cls(191, Window);
        picture.setDrawWidth(pen.width);
        picture.setDrawStyle(pen.style);
        picture.setDrawMode(pen.mode);
        std::vector<QString> calls;
        picture.setRecorder(&calls);
        load({std::vector<QPointF>(points.begin(), points.begin() + 50)});
        draw(1);
        picture.setRecorder(nullptr);
        EXPECT_EQ(linesOf(calls).size(), 49u);
    }
    // One call per segment with a thin pen: a wide pen made a step a stroke.
    picture.setDrawWidth(1);
    picture.setDrawStyle(0);
    picture.setDrawMode(13);
    surfaces::drz_cls(191, Window);
    load({points});
    // Draw the same curve step by step through the plain primitives.
    for (std::int32_t i = 1; i <= 200000; ++i) {
        const float x = float(10 + points[std::size_t(i - 1)].x() * 2);
        const float y = float(150 - points[std::size_t(i - 1)].y() * 1);
        surfaces::drz_pset(191, Window, x, y, 1, 1, 0);
        if (i > 1) {
            const float px = float(10 + points[std::size_t(i - 2)].x() * 2);
            const float py = float(150 - points[std::size_t(i - 2)].y() * 1);
            surfaces::drz_line(191, Window, px, py, x, y, 0, 0, 0, QString());
        }
    }
    const QImage single = picture.image();
    EXPECT_EQ(differingpixels(batched, single), 0);
}

// Inside a complete selection rectangle the batched runs join each point
// inside to the last point inside before it, as the plain primitives do.
TEST_F(CurvePass, BatchedRunsJoinThePointsInsideTheSelection)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<float> noise(-40, 40);
    std::bernoulli_distribution inside(0.7);
    const int n = 5000;
    std::vector<QPointF> points;
    for (int k = 0; k < n; ++k)
        points.push_back({k * 90.0 / n, 25 + noise(random)});
    load({points});
    std::vector<bool> flags;
    for (int k = 1; k <= n; ++k) {
        flags.push_back(inside(random));
        cv.inzoom(k, 1, 1) = flags.back() ? 1 : 0;
    }
    pf.sc.yscale = 1;
    pf.mfcorner1 = pf.su.mfcorner2 = QStringLiteral("o");
    stopRecording();
    ui::PictureBox &picture = windows[Window]->Image1;
    surfaces::drz_cls(191, Window);
    draw(1);
    const QImage batched = picture.image().copy();
    EXPECT_EQ(cv.winptx.heldbytes(), 0u) << "the batched walk keeps no window coordinates";
    surfaces::drz_cls(191, Window);
    std::optional<QPointF> last;
    for (int k = 1; k <= n; ++k) {
        if (!flags[std::size_t(k - 1)])
            continue;
        const QPointF at(10 + points[std::size_t(k - 1)].x() * 2, 150 - points[std::size_t(k - 1)].y());
        surfaces::drz_pset(191, Window, float(at.x()), float(at.y()), 1, 1, 0);
        if (last)
            surfaces::drz_line(191, Window, float(last->x()), float(last->y()), float(at.x()), float(at.y()), 0, 0, 0,
                               QString());
        last = at;
    }
    const QImage single = picture.image();
    EXPECT_EQ(differingpixels(batched, single), 0);
}

// The plain thin curve (no selection rectangle) is walked a slice at a
// time; with a rectangle around every point the same curve goes step by
// step. Both give the same pixels and leave the loop cursor on the last
// point, across the pacer's slices, the blocks of 32766 points and the
// slices of the batched runs, with mirrored points and a curve factor.
TEST_F(CurvePass, APlainThinCurveGivesThePixelsAndCursorOfTheStepByStepWalk)
{
    constexpr int Slice = int(plot::content::walk::ThinRun::SlicePoints);
    const struct {
        const char *name;
        int points;
        float coef;
        bool mirrored;
    } rows[] = {
        {"one point", 1, 1, false},
        {"two points", 2, 1, false},
        {"a pacer slice and one point", 1026, 1, true},
        {"past the first block, factor 0.5", 40000, 0.5f, true},
        {"past a batched slice", Slice + 3, 1, false},
    };
    std::mt19937 random(5);
    std::uniform_real_distribution<float> noise(-40, 40);
    std::bernoulli_distribution flip(0.2);
    stopRecording();
    ui::PictureBox &picture = windows[Window]->Image1;
    pf.sc.xscale = 2;
    pf.sc.yscale = 1;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<QPointF> points;
        for (int k = 0; k < row.points; ++k)
            points.push_back({k * 90.0 / row.points, 60 + noise(random)});
        load({points});
        cv.ycoef[1] = row.coef;
        for (int k = 1; k <= row.points; ++k) {
            const int b = (k - 1) / plot::curves::BlockPoints + 1;
            cv.ynegpoint(k - (b - 1) * plot::curves::BlockPoints, b, 1) = row.mirrored && flip(random) ? -1 : 0;
        }
        const auto cursor = [] { return std::vector<int>{cv.curblock, cv.curpoint, cv.prevblock, cv.prevpoint}; };
        surfaces::drz_cls(191, Window);
        draw(1);
        const QImage plain = picture.image().copy();
        const std::vector<int> plaincursor = cursor();
        for (int k = 1; k <= row.points; ++k) {
            const int b = (k - 1) / plot::curves::BlockPoints + 1;
            cv.inzoom(k - (b - 1) * plot::curves::BlockPoints, b, 1) = 1;
        }
        pf.mfcorner1 = pf.su.mfcorner2 = QStringLiteral("o");
        surfaces::drz_cls(191, Window);
        draw(1);
        pf.mfcorner1.clear();
        pf.su.mfcorner2.clear();
        EXPECT_EQ(plaincursor, cursor());
        const QImage stepped = picture.image();
        EXPECT_EQ(differingpixels(plain, stepped), 0);
        const QImage blank = [&] {
            surfaces::drz_cls(191, Window);
            return picture.image().copy();
        }();
        EXPECT_NE(plain, blank) << "something was drawn";
    }
}

// Point sets at the edges of the plain thin walk's placing give the pixels
// of drz_pset and drz_line of each point and segment (of the walk step by
// step for NaNs) at the window
// coordinates of the plot, rounded to singles: no point, one point, NaNs,
// a curve crossing the picture from outside it, a curve of one pixel
// column, and points whose window coordinates in doubles lie just below a
// half pixel, which only their rounding to singles takes to the half.
TEST_F(CurvePass, APlainThinCurveGivesThePixelsOfItsPointsAndSegmentsAtTheEdges)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::mt19937 random(3);
    std::uniform_real_distribution<float> noise(-40, 40);
    std::vector<QPointF> column, halves;
    for (int k = 0; k < 300; ++k)
        column.push_back({40, 30 + noise(random)});
    // Just off a half: 300 + x and 150 - y lie a single's step of x or y
    // below k + 0.5 in doubles, a fraction of their own step, so that
    // their rounding to singles takes them to the half, a pixel further.
    for (int k = 0; k < 100; ++k)
        halves.push_back({std::nextafter(k + 0.5f, 0.0f), std::nextafter(k % 20 + 0.5f, 100.0f)});
    for (const QPointF &p : {halves[1], halves[21]}) {
        ASSERT_NE(qRound(300 + p.x()), qRound(float(300 + p.x())));
        ASSERT_NE(qRound(150 - p.y()), qRound(float(150 - p.y())));
    }
    const struct {
        const char *name;
        std::vector<QPointF> points;
        float left;
        double xscale, yscale;
        // Against the walk step by step: a NaN's pixel lies nowhere, and
        // the batched runs join it as they join every point, which single
        // lines do not.
        bool stepped = false;
    } rows[] = {
        {"no point", {}, 10, 2, 3},
        {"one point", {{40, 20}}, 10, 2, 3},
        {"NaNs among the points", {{10, 10}, {20, nan}, {30, 15}, {nan, 20}, {50, 5}, {60, 25}}, 10, 2, 3, true},
        {"crossing the picture from outside it", {{-200, -100}, {45, 30}, {400, 300}, {-50, 90}, {70, 10}}, 10, 2, 3},
        {"one pixel column", column, 10, 2, 3},
        {"window coordinates just off a half", halves, 300, 1, 1},
    };
    stopRecording();
    ui::PictureBox &picture = windows[Window]->Image1;
    pf.xorigin = pf.yorigin = 0;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        load({row.points});
        pf.sc.plotleft = row.left;
        pf.sc.xscale = row.xscale;
        pf.sc.yscale = row.yscale;
        surfaces::drz_cls(191, Window);
        draw(1);
        const QImage plain = picture.image().copy();
        if (row.stepped) {
            // A rectangle around every point: the walk step by step.
            for (int k = 1; k <= int(row.points.size()); ++k)
                cv.inzoom(k, 1, 1) = 1;
            pf.mfcorner1 = pf.su.mfcorner2 = QStringLiteral("o");
            surfaces::drz_cls(191, Window);
            draw(1);
            pf.mfcorner1.clear();
            pf.su.mfcorner2.clear();
            EXPECT_EQ(differingpixels(plain, picture.image()), 0);
            continue;
        }
        surfaces::drz_cls(191, Window);
        std::optional<QPointF> last;
        for (const QPointF &p : row.points) {
            const float x = float(row.left + float(p.x()) * row.xscale);
            const float y = float(150 - float(p.y()) * row.yscale);
            surfaces::drz_pset(191, Window, x, y, 1, 1, 0);
            if (last)
                surfaces::drz_line(191, Window, float(last->x()), float(last->y()), x, y, 0, 0, 0, QString());
            last = QPointF(x, y);
        }
        EXPECT_EQ(differingpixels(plain, picture.image()), 0);
    }
}

// The window coordinates stay in the tables only for the walks that read
// them again (one call per step, marks, computing only); a curve drawn
// through the batched runs alone lets go of those of an earlier pass.
TEST_F(CurvePass, WindowCoordinatesAreKeptOnlyWhereTheyAreReadAgain)
{
    const struct {
        const char *name;
        int width;
        std::int16_t mark;
        int drawflag;
        bool kept;
    } rows[] = {
        {"thin curve, batched", 1, 0, 1, false},
        {"wide pen, one call per step", 2, 0, 1, true},
        {"marks", 1, 1, 1, true},
        {"computing only", 1, 0, 0, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        load({{{1, 1}, {2, 5}, {3, 2}}});
        // An earlier pass that kept them.
        draw(1, 0);
        ASSERT_NEAR(win(3).y(), 144, 1e-3);
        cv.pointtab(2, 3, 1, 1) = 4;
        surfaces::drz_drawwidth(191, Window, row.width);
        options::plotopts.pointmark = row.mark;
        windowCalls.clear();
        draw(1, row.drawflag);
        EXPECT_EQ(windowCalls.empty(), row.drawflag == 0);
        if (row.kept) {
            EXPECT_NEAR(win(3).x(), 16, 1e-3);
            EXPECT_NEAR(win(3).y(), 138, 1e-3) << "written again by this pass";
        } else {
            EXPECT_EQ(cv.winptx.heldbytes() + cv.winpty.heldbytes(), 0u);
            EXPECT_EQ(win(3), QPointF(0, 0));
        }
        surfaces::drz_drawwidth(191, Window, 1);
    }
}

// A long thin curve is drawn a slice at a time as its walk goes, each slice
// starting at the point the one before ended at (the test above finds the
// same pixels as point by point), never in one call at its end.
TEST_F(CurvePass, ALongThinCurveIsDrawnInSlicesAlongItsWalk)
{
    constexpr std::size_t Slice = plot::content::walk::ThinRun::SlicePoints;
    const struct {
        const char *name;
        std::size_t points;
        std::size_t calls;
    } cases[] = {
        {"shorter than a slice", Slice - 1, 1},
        {"exactly a slice", Slice, 1},
        {"one point more", Slice + 1, 2},
        {"two slices and a bit", 2 * (Slice - 1) + 5, 3},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        std::vector<QPointF> points;
        for (std::size_t k = 0; k < row.points; ++k)
            points.push_back({double(k) * 90.0 / double(row.points), 25.0 + double(k % 7)});
        load({points});
        std::vector<QString> calls;
        ui::PictureBox &picture = windows[Window]->Image1;
        picture.setRecorder(&calls);
        draw(1);
        picture.setRecorder(nullptr);
        const auto polylines = frametest::only(calls, [](const QString &c) { return c.startsWith(u"Polyline "); });
        EXPECT_EQ(polylines.size(), row.calls);
        // The last slice ends at the curve's last point: the drawing
        // position is left there.
        const QPointF last = points.back();
        EXPECT_FLOAT_EQ(float(picture.CurrentX()), float(10 + last.x() * 2));
        EXPECT_FLOAT_EQ(float(picture.CurrentY()), float(150 - last.y() * 3));
    }
}

TEST_F(CurvePass, RegressionLines)
{
    const struct {
        const char *name;
        QString dates;
        std::vector<QPointF> points;
        bool determined;
        QString note;
    } rows[] = {
        {"numeric axis", "", {{0, 1}, {2, 5}}, true, "+200.00%"},
        {"dates one year apart", "o", {{0, 100}, {365, 110}}, true, "+10.00%"},
        {"dates from 0", "o", {{0, 0}, {365, 110}}, true, "n/d"},
        {"one abscissa: undetermined", "", {{3, 1}, {3, 5}}, false, "n/d"},
        {"no point", "", {}, false, ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        load({row.points});
        cv.curvepoints[1] = std::int32_t(row.points.size());
        cv.xdates = row.dates;
        pf.sc.xmin = 0;
        pf.sc.xmax = 400;
        ui::Script::instance().reset();
        plot::content::drregression();
        EXPECT_EQ(pc.regrdone, 1);
        EXPECT_EQ(pc.regrcoefs[1].determined, row.determined);
        EXPECT_EQ(pc.regrtext[1], row.note);
    }
}

TEST_F(CurvePass, RegressionInsideTheZoomSpansOnlyItsAbscissae)
{
    load({{{0, 1}, {1, 3}, {2, 5}, {3, 7}}});
    cv.inzoom(2, 1, 1) = 1;
    cv.inzoom(3, 1, 1) = 1;
    pf.mfcorner1 = pf.su.mfcorner2 = QStringLiteral("o");
    pf.sc.xmax = 3;
    plot::content::drregression();
    const auto &line = pc.regrcoefs[1];
    EXPECT_DOUBLE_EQ(line.x1, 1);
    EXPECT_DOUBLE_EQ(line.x2, 2);
    EXPECT_DOUBLE_EQ(line.y1, 3);
    EXPECT_DOUBLE_EQ(line.y2, 5);
}

TEST_F(CurvePass, GridGeometryByPlotMode)
{
    const struct {
        const char *mode;
        std::int16_t xstart, xend;
        float xstep;
        std::int16_t ystart, yend;
        float ystep;
        const char *scaled;
    } rows[] = {
        {"prog1a", 64, 300, 0.9f, 400, 1, -400.0f / 480, "n"},
        {"prog1b", 64, 300, 0.9f, 400, 200, 80.0f / 480, "n"},
        {"prog1c", 64, 300, 0.9f, 200, 1, -1, "o"},
        {"prog2a", 64, 1, -0.1f, 400, 1, -400.0f / 480, "n"},
        {"prog2b", 64, 1, -0.1f, 400, 200, 80.0f / 480, "n"},
        {"prog2c", 64, 1, -0.1f, 200, 1, -1, "o"},
        {"prog3a", 1, 300, 1, 400, 1, -400.0f / 480, "n"},
        {"prog3b", 1, 300, 1, 400, 200, 80.0f / 480, "n"},
        {"prog3c", 1, 300, 1, 200, 1, -1, "o"},
    };
    pc.fracwidth = 300;
    pc.fracheight = 200;
    pf.fp.winleft[Window] = 64;
    pf.fp.winbottom[Window] = 400;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.mode);
        pf.curmodule = QString::fromLatin1(row.mode);
        int w = Window;
        plot::content::gridgeometry(w);
        EXPECT_EQ(pc.gridxstart, row.xstart);
        EXPECT_EQ(pc.gridxend, row.xend);
        EXPECT_NEAR(pc.gridxstep, row.xstep, 1e-5);
        EXPECT_EQ(pc.gridystart, row.ystart);
        EXPECT_EQ(pc.gridyend, row.yend);
        EXPECT_NEAR(pc.gridystep, row.ystep, 1e-5);
        EXPECT_EQ(pc.gridyscaled, QString::fromLatin1(row.scaled));
    }
}

// The options dialog's resolution buttons may lower the screen height after
// the image was computed: every row of the table is still drawn once, none
// repeats another's colour.
TEST_F(CurvePass, GridDrawsEveryRowOfItsTableWhateverTheScreenHeightNow)
{
    pc.fracwidth = 2;
    pc.fracheight = 4;
    pc.fracpixels.redim({Window, 4, 2});
    for (int j = 0; j <= 4; ++j)
        for (int i = 0; i <= 2; ++i)
            pc.fracpixels(Window - 1, j, i) = 100 * i + j;
    shell::shell.scrwidth = 2;
    shell::shell.scrheight = 2;
    pf.curmodule = QStringLiteral("prog3c");
    int w = Window;
    plot::content::drawcolorgrid(w);
    QStringList colours;
    for (const QString &call : frametest::only(windowCalls, [](const QString &c) { return c.startsWith(u"PSet"); }))
        colours << call.section(u',', -1);
    // Columns 1 and 2, rows 4 down to 1 of the table.
    EXPECT_EQ(colours, QStringList({QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103"),
                                    QStringLiteral("104"), QStringLiteral("201"), QStringLiteral("202"),
                                    QStringLiteral("203"), QStringLiteral("204")}));
}

TEST_F(CurvePass, ZeroGridStepDrawsNothingAndEnds)
{
    pc.fracwidth = 3;
    pc.fracheight = 3;
    pc.fracpixels.redim({Window, 3, 3});
    pf.fp.winleft[Window] = 0;
    pf.fp.winbottom[Window] = 100;
    pf.curmodule = QStringLiteral("prog2a");
    int w = Window;
    plot::content::drawcolorgrid(w);
    EXPECT_TRUE(frametest::only(windowCalls, [](const QString &c) { return c.startsWith(u"PSet"); }).empty());
    pf.curmodule = QStringLiteral("prog9z");
    plot::content::drawcolorgrid(w);
    EXPECT_TRUE(frametest::only(windowCalls, [](const QString &c) { return c.startsWith(u"PSet"); }).empty());
}

TEST_F(CurvePass, SurfaceFillOnlyAfterTheLastCurveOfAFilledType)
{
    const struct {
        const char *name;
        int curcurve;
        const char *code;
        bool fills;
    } rows[] = {
        {"last curve of a surface", 3, "S", true},
        {"polar", 3, "P", true},
        {"a curve before the last", 2, "S", false},
        {"background picture suffix", 3, "SB", false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        pc.donecurve = 3;
        drz.curcurve = row.curcurve;
        drz.wincurves[Window] = 0;
        options::plotopts.plotcode[Window] = QString::fromLatin1(row.code);
        int w = Window;
        plot::content::fillsurface(w, 0);
        // fillpolygons walks the window's curves: it leaves curcurve past them.
        EXPECT_EQ(drz.curcurve == 1, row.fills);
    }
}

} // namespace
