// The surface set-up: the polygon buffer sizes and their one dimensioning
// per run, the rescale to the picture, the paper measured from the preview,
// the scale step of the drivers, the equal scales, the colours, the date
// option and the wide-screen label room.
#include "surfaces/state.h"
#include "tests/plot/frame/framefixture.h"

#include "dataset/state.h"
#include "platform/gdi/dc.h"
#include "plot/frame/links.h"
#include "plot/frame/surface.h"
#include "shell/shellcmds.h"
#include "surfaces/state.h"

namespace {

using frametest::Frame;
using plot::curves::cv;
using plot::frame::pf;

// Fixture for the surface tests. The polygon tables run from index 0 to maxcurves, so the 4 curves
// set here give the size of 5 that the tests expect, and the paper ratios are worked out against
// the logical 400 by 300.
class Surface : public Frame {
protected:
    void SetUp() override
    {
        Frame::SetUp();
        plot::frame::scalelinks = {};
        shell::cmds = {};
        plot::curves::cv.maxcurves = 4;
        cv.curgraph = 0;
        pf.sc.scalew = 400;
        pf.sc.scaleh = 300;
        options::plotopts.surfaceopt = QStringLiteral("O");
    }
    // The links are cleared because a test may have stored a callback there that refers to its own
    // local variables; left in place, a later call would reach a variable that no longer exists.
    void TearDown() override
    {
        plot::frame::scalelinks = {};
        shell::cmds = {};
        Frame::TearDown();
    }
};

// inipoly takes cv.maxpoints, doubles it when variationopt is o, then caps the result at 10000. So
// 4000 with variations gives 8000, while 5001 would give 10002 and is cut. The figure is worked
// out again at each call.
TEST_F(Surface, PolygonPointsPerCurveAreCappedAt10000)
{
    const struct {
        const char *name;
        std::int32_t points;
        const char *variation;
        int expected;
    } rows[] = {
        {"10000 points", 10000, "", 10000},
        {"10001 points", 10001, "", 10000},
        {"5000 with variations", 5000, "o", 10000},
        {"5001 with variations", 5001, "o", 10000},
        {"4000 with variations", 4000, "o", 8000},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        cv.maxpoints = row.points;
        surfaces::drz.variationopt = QString::fromLatin1(row.variation);
        plot::frame::inipoly(0);
        EXPECT_EQ(pf.su.polypoints, row.expected);
    }
}

TEST_F(Surface, BuffersAreDimensionedOnceAndPointsOnFirstNeed)
{
    cv.maxpoints = 300;
    pf.su.answer = QStringLiteral("annul");
    plot::frame::inipoly(0);
    EXPECT_TRUE(pf.su.polybufok.isEmpty()) << "a cancelled options form dimensions nothing";
    EXPECT_EQ(surfaces::drz.winpoly[0].size(), 0);

    // With the answer cleared the same call goes ahead, so a cancelled form doesn't block a later
    // attempt. One call for window 0 also dimensions the table of window 16.
    pf.su.answer.clear();
    plot::frame::inipoly(0);
    EXPECT_EQ(pf.su.polybufok, QStringLiteral("o"));
    for (int w : {0, 16})
        EXPECT_EQ(surfaces::drz.winpoly[w].size(), 5);
    EXPECT_EQ(surfaces::drz.curvecolor.size(), 5);
    EXPECT_EQ(surfaces::drz.winpoly[0][2].size(), 0) << "no points before the curve needs them";

    // polyslot makes the point array of one curve when it is first asked for, with three more
    // slots than cv.maxpoints: 300 points give 303. Curve 1 stays at size 0 below because only
    // curve 2 was asked for.
    auto &points = plot::frame::polyslot(0, 2);
    EXPECT_EQ(points.size(), 303);
    points[5] = QPoint(7, 8);
    plot::frame::inipoly(0);
    EXPECT_EQ(plot::frame::polyslot(0, 2)[5], QPoint(7, 8)) << "kept for the whole run";
    EXPECT_EQ(surfaces::drz.winpoly[0][1].size(), 0);
}

// inipoly makes window 5 on the first call and finds it there on the second, so made stays at 1.
// Fill style 4 copies the curve colour to both surface colours; style 1 sets surfc1 to 0.
TEST_F(Surface, FillColoursAndAMissingWindowMade)
{
    pf.su.curcolor = 0x00FF00;
    options::plotopts.fillstyle = 4;
    plot::frame::inipoly(5);
    EXPECT_EQ(made[5], 1);
    EXPECT_EQ(windows[5]->Image1.FillColor(), 0x00FF00);
    EXPECT_EQ(surfaces::drz.surfc1, 0x00FF00);
    EXPECT_EQ(surfaces::drz.surfc2, 0x00FF00);
    options::plotopts.fillstyle = 1;
    plot::frame::inipoly(5);
    EXPECT_EQ(made[5], 1);
    EXPECT_EQ(surfaces::drz.surfc1, 0) << "transparent fill";
}

TEST_F(Surface, RescaleToThePicture)
{
    const struct {
        const char *name;
        const char *surface, *engine, *view;
        bool rescaled;
        double yscale;
    } rows[] = {
        {"surface plot", "O", "", "", true, 1},
        {"pixel-engine model, no surface", "", "vb", "", true, 1},
        {"stored graph shown again", "O", "", "pictur", true, 2},
        {"companion-rendered model", "", "delfi", "", false, 2},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // Clearing pf.su and winpoly makes each row a fresh run. Otherwise polybufok, once o,
        // would keep the buffers of an earlier row and the size check at the end of the loop would
        // see them.
        pf.su = {};
        surfaces::drz.winpoly = {};
        options::plotopts.surfaceopt = QString::fromLatin1(row.surface);
        dataset::ds.modelplot = QStringLiteral("O");
        pf.su.fracengine = QString::fromLatin1(row.engine);
        pf.viewmode = QString::fromLatin1(row.view);
        pf.sc.sizefactor0 = 1.6f;
        pf.sc.plotheight0 = 400;
        pf.sc.yscale0 = 2;
        pf.sc.yscale = 2;
        pf.sizefactor = 1.6f;
        pf.plotheight = 400;
        pf.sc.scaleh = 400;
        // The factor is picture height over pf.sc.scaleh, 200 / 400 = 0.5, so a size factor of 1.6
        // becomes 0.8. yscale is halved from 2 to 1 as well, except when a stored graph is shown
        // again, where it keeps its value.
        plot::frame::inipoly(0);
        // Plot window 0's picture is 200 pixels high, half the logical 400.
        EXPECT_EQ(pf.su.picrescaled, QString::fromLatin1(row.rescaled ? "o" : ""));
        EXPECT_FLOAT_EQ(pf.sizefactor, row.rescaled ? 0.8f : 1.6f);
        EXPECT_FLOAT_EQ(pf.plotheight, row.rescaled ? 200 : 400);
        EXPECT_EQ(pf.sc.yscale, row.yscale);
        EXPECT_EQ(surfaces::drz.winpoly[0].size(), row.surface[0] ? 5 : 0);
    }
    plot::frame::restorescales();
    EXPECT_FLOAT_EQ(pf.sizefactor, 1.6f);
    EXPECT_FLOAT_EQ(pf.plotheight, 400);
    EXPECT_EQ(pf.winyscale[0], 2);
    EXPECT_EQ(pf.su.picrescaled, QStringLiteral("n"));
}

// The companion's bitmap of a model, with its background picture, is laid
// out in the picture's pixels as the in-program image is.
TEST_F(Surface, ACompanionModelPictureIsLaidOutOnThePicture)
{
    options::plotopts.surfaceopt.clear();
    dataset::ds.modelplot = QStringLiteral("O");
    pf.su.fracengine = QStringLiteral("delfi");
    pf.su.backpicopt = QStringLiteral("O");
    pf.sc.sizefactor0 = pf.sizefactor = 1.6f;
    pf.sc.plotheight0 = pf.plotheight = 400;
    pf.sc.scaleh = 400;
    recordWindow(0);  // the plot window made
    plot::frame::setupsurface();
    // Plot window 0's picture is 200 pixels high, half the logical 400.
    EXPECT_EQ(pf.su.picrescaled, QStringLiteral("o"));
    EXPECT_FLOAT_EQ(pf.plotheight, 200);
    EXPECT_FLOAT_EQ(pf.sizefactor, 0.8f);
    EXPECT_EQ(surfaces::drz.winpoly[0].size(), 0) << "no polygons for a bitmap";
}

// The preview's measured width of 300 over the logical 400 gives a ratio of 0.75. The print
// buffers are sized by the curves in the data, not by maxcurves: 2 curves give 3 slots, and 50
// points give 53.
TEST_F(Surface, PaperMeasuredFromThePreview)
{
    pf.previewflag = QStringLiteral("o");
    pf.sc.yscale0 = 3;
    dataset::ds.ncurves = 2;
    cv.maxpoints = 50;
    plot::frame::setupsurface();
    EXPECT_EQ(pf.su.paperready, QStringLiteral("o"));
    EXPECT_FLOAT_EQ(pf.su.paperscalew, 300);
    EXPECT_FLOAT_EQ(pf.su.paperxratio, 300 / 400.0f);
    EXPECT_FLOAT_EQ(pf.su.paperyratio, 1);
    EXPECT_EQ(pf.su.paperyscale, 3);
    EXPECT_EQ(surfaces::drz.prnpoly.size(), 3);
    EXPECT_EQ(surfaces::drz.prnpoly[2].size(), 53);
    EXPECT_NE(pf.printopt, QStringLiteral("n")) << "the preview fills polygons";
    plot::frame::resetpaperx();
    EXPECT_EQ(pf.su.paperready, QStringLiteral("n"));
}

// A preview picture whose device answers chosen capabilities.
class CapsPicture : public ui::PictureBox {
public:
    using ui::PictureBox::PictureBox;
    long polygonal = 1, raster = gdi::RC_STRETCHBLT | gdi::RC_BITMAP64;
    long deviceCaps(int index) const override
    {
        if (index == gdi::POLYGONALCAPS)
            return polygonal;
        if (index == gdi::RASTERCAPS)
            return raster;
        return ui::PictureBox::deviceCaps(index);
    }
};

// A surface plot needs polygon support, a background picture needs RC_STRETCHBLT, and one above
// 65536 bytes, flagged by bigbackpic = -1, also needs RC_BITMAP64. A breach raises one notice and
// sets printopt to n; a lack the plot doesn't touch, such as no polygons without a surface, passes
// quietly.
TEST_F(Surface, PaperCapabilitiesSwitchPrintingOff)
{
    const struct {
        const char *name;
        const char *surface, *backpic;
        long polygonal, raster;
        int bigpic;
        int notices;
    } rows[] = {
        {"no polygons, surface plot", "O", "", 0, gdi::RC_STRETCHBLT, 0, 1},
        {"no polygons, no surface", "", "O", 0, gdi::RC_STRETCHBLT, 0, 0},
        {"no stretch, background picture", "", "O", 1, gdi::RC_BITMAP64, 0, 1},
        {"65536-byte picture without large bitmaps", "", "O", 1, gdi::RC_STRETCHBLT, 0, 0},
        {"65537 bytes with large bitmaps", "", "O", 1, gdi::RC_STRETCHBLT | gdi::RC_BITMAP64, -1, 0},
        {"65537 bytes without them", "", "O", 1, gdi::RC_STRETCHBLT, -1, 1},
    };
    CapsPicture picture(&viewer, QStringLiteral("image2"));
    picture.Move(0, 0, 300 * 15, 300 * 15);
    surfaces::registerPicture(51, 0, &picture);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        options::plotopts.surfaceopt = QString::fromLatin1(row.surface);
        pf.su.backpicopt = QString::fromLatin1(row.backpic);
        pf.su.bigbackpic = std::int16_t(row.bigpic);
        picture.polygonal = row.polygonal;
        picture.raster = row.raster;
        // The letter x is neither o, O nor n, so finding it unchanged shows that checkprinter left
        // the option alone.
        pf.printopt = QStringLiteral("x");
        pf.previewflag = QStringLiteral("o");
        plot::frame::setpaperout(0);
        // Answers are queued before checkprinter runs so that its notice finds a reply; the idle
        // check afterwards covers a notice that was expected but never came.
        for (int n = 0; n < row.notices; ++n)
            answer("ok");
        plot::frame::checkprinter();
        EXPECT_TRUE(ui::Script::instance().idle());
        EXPECT_EQ(pf.printopt, QString::fromLatin1(row.notices ? "n" : "x"));
        EXPECT_EQ(pf.su.paperready, QStringLiteral("o")) << "the preview is measured";
    }
}

TEST_F(Surface, ScaleStepOfTheDrivers)
{
    int polar = 0;
    plot::frame::scalelinks.reportjumps = [&polar](int) { ++polar; };
    pf.optshown = QStringLiteral("o");
    pf.sc.xscale = 2.5;
    pf.sc.yscale = 4;
    pf.su.fixedscale = QStringLiteral("O");

    pf.su.mfcorner2 = QStringLiteral("o");
    plot::frame::rerunscales(0);
    EXPECT_EQ(pf.sc.yscale, 4) << "a zoom rectangle keeps its scales, fixed scale or not";

    options::plotopts.polarplot = QStringLiteral("O");
    plot::frame::rerunscales(0);
    EXPECT_EQ(polar, 1);

    // A first pass only makes the scales equal.
    options::plotopts.polarplot.clear();
    // fixedscale is still O, but with optshown empty only the smaller of 2.5 and 4 matters: yscale
    // drops to 2.5 and is recorded for the window, while x already had that value and is not
    // written.
    pf.su.mfcorner2.clear();
    pf.optshown.clear();
    plot::frame::rerunscales(0);
    EXPECT_EQ(pf.sc.yscale, 2.5);
    EXPECT_EQ(pf.winyscale[0], 2.5);
    EXPECT_EQ(pf.sc.winxscale[0], 0) << "only the changed axis is written";
}

TEST_F(Surface, EqualScalesTakeTheSmaller)
{
    pf.sc.xscale = 6;
    pf.sc.yscale = 4;
    plot::frame::equalscales();
    EXPECT_EQ(pf.sc.xscale, 4);
    EXPECT_EQ(pf.sc.winxscale[0], 4);
    // A scale of 0 doesn't count as the smaller one; taking it would flatten the y axis to 0, so 9
    // is kept.
    pf.sc.xscale = 0;
    pf.sc.yscale = 9;
    plot::frame::equalscales();
    EXPECT_EQ(pf.sc.yscale, 9);
}

// setlargerscale replaces the larger scale with its argument and records it for the window; the
// other axis and its table entry stay as they were. With 3 and 5, y becomes 1.5; with 5 and 5 the
// tie goes to x.
TEST_F(Surface, TheLargerScaleGivesWay)
{
    struct Row {
        const char *name;
        double x, y;
        double wantx, wanty, winx, winy;
    } rows[] = {
        {"x the larger", 6, 4, 1.5, 4, 1.5, 0},
        {"y the larger", 3, 5, 3, 1.5, 0, 1.5},
        {"equal: x gives way", 5, 5, 1.5, 5, 1.5, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        pf.sc.xscale = row.x;
        pf.sc.yscale = row.y;
        pf.sc.winxscale[0] = 0;
        pf.winyscale[0] = 0;
        plot::frame::setlargerscale(1.5);
        EXPECT_EQ(pf.sc.xscale, row.wantx);
        EXPECT_EQ(pf.sc.yscale, row.wanty);
        EXPECT_EQ(pf.sc.winxscale[0], row.winx);
        EXPECT_EQ(pf.winyscale[0], row.winy);
    }
}

TEST_F(Surface, PictureColours)
{
    surfaces::pictureOf(191, 0);
    shell::cmds.autobackcolor = 0x123456;
    shell::shell.backcolor = 0;
    plot::frame::setplotback(0);
    EXPECT_EQ(windows[0]->Image1.BackColor(), 0x123456) << "colour 0 takes the automatic one";
    shell::shell.backcolor = 0x00AA00;
    plot::frame::setplotback(0);
    EXPECT_EQ(windows[0]->Image1.BackColor(), 0x00AA00);
    pf.su.autoback = QStringLiteral("O");
    plot::frame::setplotback(0);
    EXPECT_EQ(windows[0]->Image1.BackColor(), 0x123456);

    dataset::ds.modelplot = QStringLiteral("O");
    plot::frame::setplotfore(0);
    EXPECT_EQ(windows[0]->Image1.ForeColor(), 0xFFFFFF);
    dataset::ds.modelplot.clear();
    plot::frame::setplotfore(0);
    EXPECT_EQ(windows[0]->Image1.ForeColor(), 0);
}

// The notice depends on the option and on the span plotx2 - plotx1. Option 3 warns at 31 days but
// not at 30.9, option 2 at 30 but not at 40. datechecked ends at 1 in each row, with or without a
// notice.
TEST_F(Surface, DateOptionAgainstTheSpan)
{
    const struct {
        const char *name;
        int option;
        float span;
        bool notice;
    } rows[] = {
        {"no month, 31 days", 3, 31, true},
        {"no month, 30.9 days", 3, 30.9f, false},
        {"no days, 30 days", 2, 30, true},
        {"no days, 40 days", 2, 40, false},
        {"complete dates", 1, 10, false},
        {"option 4", 4, 100, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        pf.su = {};
        dataset::ds.generalbuf.dateopt = std::int16_t(row.option);
        pf.plotx1 = 1000;
        pf.plotx2 = 1000 + row.span;
        if (row.notice)
            answer("ok");
        plot::frame::checkdatekind();
        EXPECT_EQ(pf.su.datekind, row.notice ? 1 : 0);
        EXPECT_EQ(dataset::ds.datechecked, 1);
    }
}

TEST_F(Surface, BusyNoticeClosedAbove2000Only)
{
    plot::frame::busyopen(2001, 0);
    ASSERT_NE(companion::busynoticewindow(), nullptr);
    // busyclose acts only on a number above 2000, so passing 2000 here leaves up the notice that
    // 2001 opened.
    plot::frame::busyclose(2000);
    EXPECT_NE(companion::busynoticewindow(), nullptr);
    plot::frame::busyclose(2001);
    EXPECT_EQ(companion::busynoticewindow(), nullptr);
}

TEST_F(Surface, WideScreenLabelRoom)
{
    const struct {
        int width;
        float extra;
    } rows[] = {{640, 0}, {800, 2.5f}, {1024, 6}, {1280, 10}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.width);
        // widthextra keeps its factor in widthfactor once worked out, and 0 means not yet known,
        // so each row has to clear it. The rows follow (width - 640) / 64: 1024 gives 384 / 64 =
        // 6.
        pf.su.widthfactor = 0;
        shell::shell.scrwidth = std::int16_t(row.width);
        EXPECT_FLOAT_EQ(plot::frame::widthextra(), row.extra);
    }
    shell::shell.scrwidth = 640;
    EXPECT_FLOAT_EQ(plot::frame::widthextra(), 10) << "the first factor is kept";
}

} // namespace
