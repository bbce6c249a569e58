// One polar curve: points placed around the centre at their sector angles,
// their marks, and the window and printer polygons closed on point 1.
#include "tests/plot/content/contentfixture.h"
#include "tests/plot/content/drawfixture.h"

#include "dataset/state.h"
#include "options/plotoptions.h"
#include "plot/frame/surface.h"

#include <cmath>

namespace {

using namespace contenttest;
using surfaces::drz;

constexpr float HalfPi = 1.5707964f;

// Places one curve around a window centre of (100,80) with round scales, so that expected points
// can be worked out by hand: a radius of 10 is 20 window pixels or 30 paper units.
class PolarCurve : public Drawing {
protected:
    void SetUp() override
    {
        Drawing::SetUp();
        options::plotopts = {};
        options::plotopts.pointmark = 3;
        cv.polarcentre[Window][1] = 100;
        cv.polarcentre[Window][2] = 80;
        pf.winyscale[Window] = 2;
        pf.su.paperyscale = 3;
        pf.prnpolarx = 500;
        pf.prnpolary = 400;
        pf.su.paperscalew = 1280;
        pf.sc.scalew = 640;
        // The height ratio 1200 / 480 = 2.5 differs on purpose from the width ratio 2: a printer
        // polygon stretched on y by the height ratio would miss its expected vertices.
        pf.su.paperscaleh = 1200;
        pf.sc.scaleh = 480;
        // Four sectors: right, up, left, down.
        cv.sectorangle.redim(1, 4);
        // Window y grows downwards, so sector 2, a quarter turn on, lies above the centre: radius
        // 10 gives (100,60).
        for (int k = 1; k <= 4; ++k)
            cv.sectorangle[k] = float(k - 1) * HalfPi;
    }

    // Curve 1 of the radii given, coefficient coef.
    void load(const std::vector<float> &radii, float coef = 1)
    {
        curves(1, std::max<int>(1, int(radii.size())));
        dataset::ds.storedpoints.redim(0, 1);
        dataset::ds.storedpoints[1] = std::int32_t(radii.size());
        cv.curvepoints[1] = std::int32_t(radii.size());
        cv.ycoef[1] = coef;
        for (std::size_t k = 0; k < radii.size(); ++k)
            cv.pointtab(2, int(k) + 1, 1, 1) = radii[k];
        drz.curcurve = 1;
        drz.winpoly[Window].redim(0, 1);
        drz.prnpoly.redim(0, 1);
        // A closed polygon needs one vertex more than its points; the largest curve loaded here
        // has six, and indices up to 8 leave room for seven. Having the array before the draw also
        // lets a test put a marker value in it.
        drz.prnpoly[1].redim(0, 8);
    }

    void draw()
    {
        int g = Window;
        plot::content::courbe3(g, 0);
    }

    QPointF win(int k) const { return {cv.winptx(k, 1, 1), cv.winpty(k, 1, 1)}; }
    // Paper positions are offsets from the paper centre, not places on the sheet: sector 1 at
    // radius 10 gives (30,0). The centre (500,400) comes in with the printer polygon.
    QPointF paper(int k) const { return {cv.paperptx(k, 1, 1), cv.paperpty(k, 1, 1)}; }
    const runtime::DynArray<QPoint> &poly() const { return drz.winpoly[Window][1]; }

    // The tolerance absorbs the rounding of the angles: the cosine of a float quarter turn is
    // close to 0 but not exactly 0.
    static void near(QPointF got, QPointF want)
    {
        EXPECT_NEAR(got.x(), want.x(), 1e-3);
        EXPECT_NEAR(got.y(), want.y(), 1e-3);
    }
};

TEST_F(PolarCurve, PointsAroundTheCentre)
{
    // Each distance is radius * coefficient * window scale 2, so radius 5 with coefficient 2 gives
    // 20 pixels, as 10 with 1 does. A negative radius goes through the centre: -5 in the upward
    // sector ends 10 pixels below it, at (100,90).
    const struct {
        const char *name;
        std::vector<float> radii;
        float coef;
        std::vector<QPointF> window;
    } rows[] = {
        {"each sector", {10, 10, 10, 10}, 1, {{120, 80}, {100, 60}, {80, 80}, {100, 100}}},
        {"zero radius on the centre", {0, 5}, 1, {{100, 80}, {100, 70}}},
        {"zero coefficient on the centre", {7, 5}, 0, {{100, 80}, {100, 80}}},
        {"negative radius on the other side", {-10, -5}, 1, {{80, 80}, {100, 90}}},
        {"coefficient", {5}, 2, {{120, 80}}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        load(row.radii, row.coef);
        draw();
        for (std::size_t k = 0; k < row.window.size(); ++k) {
            SCOPED_TRACE(k + 1);
            near(win(int(k) + 1), row.window[k]);
        }
        EXPECT_EQ(drz.wincurves[Window], dataset::ds.ncurves);
    }
}

TEST_F(PolarCurve, PolygonsClosedOnThePointOne)
{
    const struct {
        const char *name;
        std::vector<float> radii;
        std::vector<QPoint> window;  // vertices 1..
    } rows[] = {
        {"one point: no vertex", {10}, {}},
        {"two points: 1, 2, 1", {10, 10}, {{120, 80}, {100, 60}, {120, 80}}},
        {"three points", {10, 10, 10}, {{120, 80}, {100, 60}, {80, 80}, {120, 80}}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        load(row.radii);
        // The paper has to be chosen before the draw, since without it the printer polygon keeps
        // its former contents.
        previewpaper();
        draw();
        const auto &p = poly();
        if (row.window.empty()) {
            // Either the array has no elements or its vertex 1 still has the default value; the
            // size is tested first so that an empty array is not indexed.
            EXPECT_TRUE(p.size() == 0 || p[1] == QPoint()) << "no polygon vertex";
            continue;
        }
        for (std::size_t v = 0; v < row.window.size(); ++v)
            EXPECT_EQ(p[int(v) + 1], row.window[v]) << "vertex " << v + 1;
        // The printer polygon: f = 1280 / 640 on both axes around the paper centre.
        const auto &prn = drz.prnpoly[1];
        // The paper offset 30 is doubled and added to the centre: (560,400) for point 1 and
        // (500,340) for point 2.
        EXPECT_EQ(prn[1], QPoint(500 + 2 * 30, 400));
        EXPECT_EQ(prn[2], QPoint(500, 400 - 2 * 30));
        EXPECT_EQ(prn[int(row.radii.size()) + 1], prn[1]);
    }
}

TEST_F(PolarCurve, MarksOfKindThreeWhenNoneIsChosen)
{
    const struct {
        const char *name;
        std::int16_t mark;
        const char *call;
    } rows[] = {{"none chosen: rounds", 0, "Circle"}, {"squares kept", 2, "Line"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        windowCalls.clear();
        options::plotopts.pointmark = row.mark;
        load({10, 10, 10});
        draw();
        EXPECT_EQ(callsOf(windowCalls, row.call).size(), 3u) << "one mark a point";
        // The chosen kind is written back to the options: after a draw with 0 they hold 3, while 2
        // stays 2.
        EXPECT_EQ(options::plotopts.pointmark, row.mark == 0 ? 3 : row.mark);
    }
}

TEST_F(PolarCurve, WithoutPaperThePaperTablesStayAsTheyWere)
{
    load({10, 10});
    // Marker values that the draw could not produce by chance, to show that nothing is written
    // without paper. The second half repeats the draw with paper and finds the tables filled.
    cv.paperptx(1, 1, 1) = 11;
    cv.paperpty(2, 1, 1) = 22;
    drz.prnpoly[1][1] = QPoint(7, 7);
    draw();
    EXPECT_EQ(cv.paperptx(1, 1, 1), 11);
    EXPECT_EQ(cv.paperpty(2, 1, 1), 22);
    EXPECT_EQ(drz.prnpoly[1][1], QPoint(7, 7));
    previewpaper();
    draw();
    near(paper(1), {30, 0});
    near(paper(2), {0, -30});
}

TEST_F(PolarCurve, PointsBeyondTheLastSectorAreNotPlaced)
{
    load({10, 10, 10, 10, 10, 10});
    // Six radii meet four sector angles. The -1 must survive because point 5 has no angle to be
    // placed at.
    cv.winptx(5, 1, 1) = -1;
    draw();
    near(win(4), {100, 100});
    EXPECT_EQ(cv.winptx(5, 1, 1), -1) << "no angle for point 5";
    EXPECT_EQ(cv.curpoint, 5) << "the walk stopped after the fourth point";
}

} // namespace
