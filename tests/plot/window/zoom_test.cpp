// The mouse selection: the gate, the flags and the new ranges of rectangles
// drawn in every direction, the edges, equal corners, a second rectangle
// before the pass, the semilogarithmic and date corners, the selection log,
// the right-button close, the fractal option box and the curve selection.
#include "plot/frame/state.h"
#include "plot/content/state.h"
#include "tests/plot/window/windowfixture.h"

#include "dataset/state.h"
#include "messages/msgtext.h"
#include "platform/files/filenum.h"
#include "platform/files/paths.h"
#include "plot/window/mouse.h"
#include "shell/diagnostics.h"

#include <QColor>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <vector>

namespace windowtest {
namespace {

using plot::window::Feuille1;

// Drives the mouse handlers of a plot window with picture positions computed from data
// coordinates, and checks the points, ranges, log lines and flags they leave. A drag is a press
// that sets the first corner and a release that sets the second; the selected points are then read
// from the table of zoom marks. The handlers work on shared frame, curve and option state, which
// SetUp fills with a known scale and two curves. The corner flags outlast the release and block
// another rectangle, so a test that drags repeatedly has to clear them or run SetUp again.
class Zoom : public WindowTest {
protected:
    void SetUp() override
    {
        // The base SetUp empties the shared state, so the values below have to come after it.
        WindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        shell::initdiag();
        shell::shell.tempdir = dir.path();
        shell::shell.scrheight = 768;
        // The module word, the curve pass and the mouse filter together open the gate of the
        // selection; ReleasesThatChangeNothing spoils them one at a time.
        shell::shell.modword = QStringLiteral("center");
        pf.curvepass = QStringLiteral("o");
        options::plotopts.mousefilter = QStringLiteral("O");
        cv.curgraph = 1;
        // 10 picture units per x unit and 20 per y unit, from (100, 1000).
        pf.sc.plotleft = 100;
        pf.plotbottom = 1000;
        pf.sc.winxscale[1] = 10;
        pf.winyscale[1] = 20;
        // Curve 1: y = x for x = 1..10; curve 2: y = 2x for x = 1..5.
        load({{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5}}, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {2, 4, 6, 8, 10}});
    }
    void TearDown() override
    {
        files::Reset();
        WindowTest::TearDown();
    }

    // Puts the curves into a single block of ten points, so a curve may not have more than ten,
    // and ys must hold at least as many values as xs for every curve. Curves and points count from
    // 1 in the tables and from 0 in the vectors.
    static void load(const std::vector<std::vector<float>> &xs, const std::vector<std::vector<float>> &ys)
    {
        const int n = int(xs.size());
        dataset::ds.ncurves = std::int16_t(n);
        cv.blockdim = 10;
        cv.nblocks = 1;
        // The indices are the coordinate (1 for x, 2 for y), the point, the block and the curve.
        cv.pointtab.redim({2, 10, 1, n});
        dataset::ds.storedpoints.redim(0, n);
        cv.curvepoints.redim(0, n);
        cv.ycoef.redim(0, n);
        cv.curveweight.redim(0, n);
        pf.sc.curveymin.redim(0, n);
        pf.sc.curveymax.redim(0, n);
        for (int c = 1; c <= n; ++c) {
            const auto &x = xs[std::size_t(c - 1)];
            dataset::ds.storedpoints[c] = std::int32_t(x.size());
            cv.curvepoints[c] = std::int32_t(x.size());
            cv.ycoef[c] = 1;
            cv.curveweight[c] = 1;
            for (std::size_t k = 0; k < x.size(); ++k) {
                cv.pointtab(1, int(k + 1), 1, c) = x[k];
                cv.pointtab(2, int(k + 1), 1, c) = ys[std::size_t(c - 1)][k];
            }
        }
    }

    // The picture position of a data point.
    static float px(double x) { return float(100 + 10 * x); }
    // Picture positions grow downwards, so a larger ordinate gives a smaller one: the data point
    // (2, 3) stands at (120, 940) and (6.5, 6.5) at (165, 870).
    static float py(double y) { return float(1000 - 20 * y); }

    // Hides the base fixture's window(n): this one neither sets the current graph nor loads the
    // form, so a test that needs a loaded window calls Load or Show itself.
    static Feuille1 &window() { return *plot::window::plotwindow(1); }

    // Calls the handlers directly with the left button. No move comes between them and no Click
    // follows, so a test that needs either has to call it.
    static void drag(double x1, double y1, double x2, double y2)
    {
        window().Image1_MouseDown(1, 0, px(x1), py(y1));
        window().Image1_MouseUp(1, 0, px(x2), py(y2));
    }

    // The flagged points as "curve:point" words.
    static QStringList flagged()
    {
        QStringList words;
        // The marks have no dimensions until a selection makes them, and indexing them before that
        // would be out of range.
        if (cv.inzoom.empty())
            return words;
        // The walk goes curve by curve, which fixes the order of the words that the tests compare.
        for (int c = 1; c <= dataset::ds.ncurves; ++c)
            for (int k = 1; k <= dataset::ds.storedpoints[c]; ++k)
                if (cv.inzoom(k, 1, c) == 1)
                    words << QStringLiteral("%1:%2").arg(c).arg(k);
        return words;
    }

    // Reads the log back from disk and keeps the lines that contain "mouse", which the endings
    // mousedw and mouseup both do. A log that cannot be opened gives an empty list, so tests check
    // the number of lines before indexing.
    static QStringList loglines()
    {
        QFile file(files::mapPath(shell::diag.diagname[1]));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines;
        for (const QByteArray &line : file.readAll().split('\n'))
            if (line.contains("mouse"))
                lines << QString::fromLatin1(line.trimmed());
        return lines;
    }

    QTemporaryDir dir;
};

TEST_F(Zoom, ARectangleInAnyDirectionFlagsThePointsStrictlyInside)
{
    // The four rows are the same rectangle, x from 2 to 6.5 and y from 3 to 6.5, started from a
    // different corner. Curve 1 gives points 4, 5 and 6, as (3, 3) lies on the bottom edge; curve
    // 2 gives (3, 6), as (4, 8) is above the top.
    struct Row {
        const char *name;
        double x1, y1, x2, y2;
    } rows[] = {
        {"down and right", 2, 6.5, 6.5, 3},
        {"up and left", 6.5, 3, 2, 6.5},
        {"up and right", 2, 3, 6.5, 6.5},
        {"down and left", 6.5, 6.5, 2, 3},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        pf.mfcorner1.clear();
        pf.su.mfcorner2.clear();
        // This also wipes the left edge and the x scale, which are therefore set again; the bottom
        // and the y scale live outside sc and keep their values from SetUp.
        pf.sc = {};
        pf.sc.plotleft = 100;
        pf.sc.winxscale[1] = 10;
        // px and py hold for origins of 0, so whatever the previous release left there must go.
        pf.xorigin = pf.yorigin = 0;
        // A release sets this flag, so it is cleared for the check below to tell something about
        // this row's release.
        window().skipclick = 0;
        drag(row.x1, row.y1, row.x2, row.y2);
        // Point (2, 4) of curve 2 lies on the left edge: outside.
        EXPECT_EQ(flagged(), (QStringList{"1:4", "1:5", "1:6", "2:3"}));
        EXPECT_EQ(pf.su.mfcorner2, QStringLiteral("o"));
        EXPECT_EQ(window().skipclick, 1);
        EXPECT_EQ(pf.sc.xshift, QStringLiteral("O"));
        EXPECT_EQ(pf.sc.xorgatmin, QStringLiteral("O"));
        EXPECT_EQ(pf.sc.zoompending, QStringLiteral("o")) << "the x range of the rectangle was scaled";
        EXPECT_FLOAT_EQ(pf.sc.zoomxmax, 6.5f);
    }
}

// The band is the outline of the rectangle being dragged: the points inside
// it stay to be seen, even where the plot's drawing left a solid fill on
// the picture, and the release takes the outline away.
TEST_F(Zoom, TheBandIsAnOutlineThatTheReleaseTakesAway)
{
    window().Load();
    ui::PictureBox &picture = window().Image1;
    // With a pixel scale the positions given to the handlers are also the pixel coordinates read
    // from the image.
    picture.setScaleMode(gdi::vbPixels);
    picture.setBackColor(0xFFFFFF);
    picture.Cls();
    // With this fill style left on, a band drawn as a filled rectangle would colour the centre of
    // the picture's rectangle, (220, 200), which is checked below.
    picture.setFillStyle(gdi::vbFSSolid);
    const QColor band(194, 214, 231), white(Qt::white);
    const auto colourAt = [&picture](int x, int y) { return QColor(picture.image().pixel(x, y)); };

    window().Image1_MouseDown(1, 0, 120, 140);
    window().Image1_MouseMove(1, 0, 320, 260);
    EXPECT_EQ(colourAt(120, 200), band) << "the left edge";
    EXPECT_EQ(colourAt(220, 260), band) << "the bottom edge";
    EXPECT_EQ(colourAt(220, 200), white) << "inside the outline";
    window().Image1_MouseUp(1, 0, 320, 260);
    EXPECT_EQ(colourAt(120, 200), white) << "the band after the release";
    EXPECT_EQ(colourAt(220, 260), white);
}

TEST_F(Zoom, PointsOnAnEdgeAreOutside)
{
    // Of the points with x from 4 to 6, only (5, 5) is strictly inside; (5, 10) lies above the top
    // at 8.
    drag(4, 4, 6, 8);
    EXPECT_EQ(flagged(), QStringList{"1:5"}) << "(4, 4), (6, 6) and (4, 8) lie on edges";
}

TEST_F(Zoom, ReleasesThatChangeNothing)
{
    // The press is at (2, 3) in every row. The first two rows end on the same abscissa or ordinate
    // and so have no area; the others end at (8, 8), a rectangle that holds points and must be
    // stopped by the gate alone.
    struct Row {
        const char *name;
        std::function<void()> setup;
        double x2, y2;
    } rows[] = {
        {"the same abscissa", [] {}, 2, 8},
        {"the same ordinate", [] {}, 8, 3},
        {"a polar window", [] { cv.winpolar[1] = QStringLiteral("o"); }, 8, 8},
        {"the first pass of a new plot", [] { pf.curvepass.clear(); }, 8, 8},
        {"the mouse filter off", [] { options::plotopts.mousefilter = QStringLiteral("N"); }, 8, 8},
        {"another module", [] { shell::shell.modword = QStringLiteral("pictur"); }, 8, 8},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // A full SetUp opens the gate again, since a condition spoiled by one row would otherwise
        // stop the next one for the wrong reason.
        SetUp();
        row.setup();
        drag(2, 3, row.x2, row.y2);
        EXPECT_TRUE(flagged().isEmpty());
        EXPECT_TRUE(pf.su.mfcorner2.isEmpty());
        EXPECT_TRUE(pf.sc.zoompending.isEmpty());
        EXPECT_EQ(window().skipclick, 0);
        files::Reset();
    }
}

TEST_F(Zoom, ASecondRectangleWaitsForTheDrawingPass)
{
    drag(2, 3, 6.5, 6.5);
    const QStringList first = flagged();
    drag(0, 0, 10, 10);
    EXPECT_EQ(flagged(), first) << "ignored until the pass clears the corners";
    pf.mfcorner1.clear();
    pf.su.mfcorner2.clear();
    pf.xorigin = pf.yorigin = 0;
    // The corner is at 11 because edges do not count: ending at (10, 10) would lose the last point
    // of both curves, and the 15 expected are the ten of curve 1 and the five of curve 2.
    drag(0, 0, 11, 11);
    EXPECT_EQ(flagged().size(), 15);
}

TEST_F(Zoom, EqualCornersInPlotUnitsFlagNothing)
{
    cv.xdates = QStringLiteral("O");
    // Two positions of the same day: different pixels, one day number.
    window().Image1_MouseDown(1, 0, 130.1f, py(3));
    // The two positions are 3.01 and 3.03 in x units, which give one day number. The ordinates
    // differ, so it is the equal days that stop the selection.
    window().Image1_MouseUp(1, 0, 130.3f, py(8));
    EXPECT_EQ(pw.zoomday1, pw.zoomday2);
    EXPECT_TRUE(flagged().isEmpty());
    EXPECT_TRUE(pf.sc.zoompending.isEmpty());
}

TEST_F(Zoom, CornersOnASemilogAxis)
{
    pf.semilogmode = QStringLiteral("semilog");
    // With 100 picture units per unit of natural logarithm, 230.2585 units from the base line are
    // 2.302585, and exp of that is 10. The same distance below the line gives 10 too, because the
    // distance counts by its magnitude. Position -5000 is 6000 units up, hence exp(60).
    pf.winyscale[1] = 100;
    struct Row {
        const char *name;
        float y;
        const char *one;
        float yorigin;
        double expected;
    } rows[] = {
        {"on the base line labelled 1", 1000.2f, "o", 0, 1},
        {"on the base line labelled 0", 999.8f, "", 0, 0},
        {"with an origin", 1000.2f, "o", float(std::log(2.0)), 3},
        {"above", 1000 - 230.2585f, "", 0, 10},
        {"below", 1000 + 230.2585f, "", 0, 10},
        {"far above the base line", -5000, "", 0, std::exp(60.0)},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        pf.semilogone = QString::fromLatin1(row.one);
        pf.yorigin = row.yorigin;
        const plot::window::Corner corner = plot::window::cornerat(125, row.y);
        // The tolerance is relative, as the values run up to exp(60); the small constant keeps it
        // above zero for the row that expects 0.
        EXPECT_NEAR(corner.y, row.expected, row.expected * 1e-4 + 1e-9);
        // (125 - 100) / 10, as the abscissa stays linear in this mode.
        EXPECT_DOUBLE_EQ(corner.x, 2.5);
    }
}

// A semilogarithmic point is compared by its magnitude, as it is drawn.
TEST_F(Zoom, SemilogPointsAreComparedByTheirMagnitude)
{
    load({{1, 2, 3}}, {{-5, 5, 50}});
    // load does not dimension this table, so the test does it for ten points, one block and one
    // curve.
    cv.ynegpoint.redim({10, 1, 1});
    pf.semilogmode = QStringLiteral("semilog");
    // The corners are set directly and zoomrect is called without a mouse event. Against the range
    // 2 to 10 the magnitudes are 5, 5 and 50, so the negative first point is flagged and the third
    // is not.
    pw.zoomx1 = 0;
    pw.zoomx2 = 4;
    pw.zoomy1 = 2;
    pw.zoomy2 = 10;
    plot::window::zoomrect();
    EXPECT_EQ(flagged(), (QStringList{"1:1", "1:2"}));
}

TEST_F(Zoom, TheSelectionLogHasALineForEachCorner)
{
    drag(2, 3, 6.5, 6.5);
    const QStringList lines = loglines();
    // An assertion rather than an expectation, because the lines are indexed right after it. The
    // press writes the first line and the release the second.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("x= \\;2  y= 3 "))) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" mousedw")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("x= 6.5  y= 6.5 "))) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" mouseup")));
    EXPECT_EQ(shell::diag.diagopen, 0) << "closed by the release's tail";
    EXPECT_EQ(shell::diag.diagtab[2][1], 0);
}

TEST_F(Zoom, LogLinesOfDatesSemilogAndPowersOfTen)
{
    // The three numbers are the abscissa, its day number and the ordinate. The date row prints day
    // 731 as 1/1/3, two years of 365 days after day 1; with exponents 3 and 1 the others become
    // 2500 / 1000 = 2.5 and 50 / 10 = 5.
    const plot::window::Corner corner{2500, 731, 50};
    struct Row {
        const char *name;
        std::function<void()> setup;
        bool press;
        const char *line;
    } rows[] = {
        {"a numeric press", [] {}, true, "x= \\;2500  y= 50 T mousedw"},
        {"powers of ten", [] { pf.xexponent = 3; pf.yexponent = 1; }, false, "x= 2.5  y= 5 T mouseup"},
        {"a semilog press", [] { pf.semilogmode = QStringLiteral("semilog"); }, true, "x= \\;2500  y= \\;50 T mousedw"},
        {"a date", [] { cv.xdates = QStringLiteral("O"); }, true, "x= 1/1/3  y= 50 T mousedw"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Each setup changes one or two of these settings, and they are put back here so that a
        // row does not inherit them.
        pf.xexponent = pf.yexponent = 0;
        pf.semilogmode.clear();
        cv.xdates.clear();
        row.setup();
        EXPECT_EQ(plot::window::selectionline(corner, row.press, QStringLiteral("T")), QString::fromLatin1(row.line));
    }
}

TEST_F(Zoom, TheRightButtonClosesThePlotAndArmsTheContinuation)
{
    Feuille1 &w = window();
    w.Show(ui::vbModeless);
    // Starting from 0 makes the -1 below the work of the right button.
    plot::frame::pf.plotdone = 0;
    // Press and release of the right button, then the Click the picture
    // raises after it.
    w.Image1_MouseDown(2, 0, px(2), py(3));
    w.Image1_MouseUp(2, 0, px(2), py(3));
    EXPECT_EQ(pw.rightclosed, QStringLiteral("o"));
    EXPECT_EQ(plot::frame::pf.plotdone, -1);
    EXPECT_EQ(pf.optshown, QStringLiteral("n"));
    EXPECT_FALSE(w.Visible());
    EXPECT_EQ(w.bandflag, QStringLiteral("O")) << "a right release leaves the band flag";
    // The click arms the next window because the release before it set rightclosed, so the two
    // calls cannot change places.
    w.mig_image1_click();
    EXPECT_EQ(pw.nextwindow, QStringLiteral("o"));
}

TEST_F(Zoom, TheRightButtonOfAScriptRaisesMouseUpThenClick)
{
    Feuille1 &w = window();
    w.Show(ui::vbModeless);
    QStringList events;
    // These recorders replace the window's own handlers, so the right release does not close the
    // plot and the later lines still find the window shown.
    w.Image1.MouseUp = [&](int button, int, double, double) { events << QStringLiteral("up %1").arg(button); };
    w.Image1.Click = [&] { events << QStringLiteral("click"); };
    answer(QStringLiteral("mouse Feuille1(1).Image1 down 300 300 right"));
    // No button is named here: the release takes the one of the press before it, which is why "up
    // 2" is expected.
    answer(QStringLiteral("mouse Feuille1(1).Image1 up 300 300"));
    answer(QStringLiteral("mouse Feuille1(1).Image1 down 300 300"));
    answer(QStringLiteral("mouse Feuille1(1).Image1 up 300 300 left"));
    EXPECT_TRUE(ui::Script::instance().waitUntilDone());
    EXPECT_EQ(events, (QStringList{"up 2", "click", "up 1", "click"}));
    w.Hide();
}

// An error in the press asks message 101: No abandons the operation, ends
// the wait and hides the plot window; Yes goes on.
TEST_F(Zoom, TheErrorHandlerOfThePress)
{
    Feuille1 &w = window();
    struct Row {
        const char *answer;
        bool abandoned;
    } rows[] = {{"box yes", false}, {"box no", true}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.answer);
        messages::ops.cancelflag = QStringLiteral("N");
        plot::frame::pf.plotdone = 0;
        w.Show(ui::vbModeless);
        // A graph number outside the windows' tables fails the press.
        cv.curgraph = 17;
        // The answer is queued before the press because the message is asked, and must be
        // answered, inside that call.
        answer(QString::fromLatin1(row.answer));
        w.Image1_MouseDown(1, 0, px(2), py(3));
        // Back to a graph within the tables before the window is hidden or the next row begins.
        cv.curgraph = 1;
        expectScriptClean();
        ASSERT_FALSE(ui::Script::instance().answered().empty());
        EXPECT_TRUE(ui::Script::instance().answered().back().text.contains(messages::msgtext(101)));
        EXPECT_EQ(messages::cancelled(), row.abandoned);
        // The wait flag was set to 0 above, so -1 shows that No ended the wait, and Yes must leave
        // it alone.
        EXPECT_EQ(plot::frame::pf.plotdone == -1, row.abandoned);
        w.Hide();
    }
}

TEST_F(Zoom, TheFractalOptionBoxAnswers)
{
    dataset::ds.modelplot = QStringLiteral("O");
    double savedx = -1;
    QString savedtitle = QStringLiteral("none");
    // Stands in for the saving of a view and keeps the title and the reference abscissa it was
    // given.
    plot::window::links.adddbmdl = [&](const QString &title, double refx, double) {
        savedtitle = title;
        savedx = refx;
    };
    struct Row {
        const char *name;
        const char *answers;
        const char *mousefilter;
        const char *pending;
        bool closed;
        const char *saved;
    } rows[] = {
        {"zoom on", "dialog 0", "O", "o", false, "none"},
        {"zoom off", "dialog 1", "n", "o", false, "none"},
        {"reference point", "dialog 2", "n", "o", false, "none"},
        {"close", "dialog 3", "O", "", true, "none"},
        {"save the view", "dialog 4|type feuille13.Text2 Mandel 1|click feuille13.commande1", "O", "", false, "Mandel 1"},
        {"save the view with an empty name", "dialog 4|type feuille13.Text2 |click feuille13.commande1", "O", "", false, ""},
        {"save the view cancelled", "dialog 4|click feuille13.commande2", "O", "", false, "none"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Some choices switch the filter off, so it is put back on before every row.
        options::plotopts.mousefilter = QStringLiteral("O");
        messages::ops.cancelflag = QStringLiteral("N");
        pw.fracpending.clear();
        pw.rightclosed.clear();
        pf.mfcorner1 = QStringLiteral("o");
        // "none" means that the hook was not called, which tells a cancelled save from one with an
        // empty title.
        savedtitle = QStringLiteral("none");
        // The answers are queued in the order they are used: the choice in the option box first,
        // then, to save a view, the typed name and the button.
        for (const QString &line : QString::fromLatin1(row.answers).split(u'|'))
            answer(line);
        window().Image1_MouseDown(2, 0, px(2), py(3));
        window().Image1_MouseUp(2, 0, px(2), py(3));
        EXPECT_EQ(options::plotopts.mousefilter, QString::fromLatin1(row.mousefilter));
        EXPECT_EQ(pw.fracpending, QString::fromLatin1(row.pending));
        EXPECT_EQ(pw.rightclosed == u"o", row.closed);
        EXPECT_EQ(savedtitle, QString::fromLatin1(row.saved));
        expectScriptClean();
    }
    // The loop does not clear the preset, so the value set by the reference point row is still
    // there after the last one. The reference is the place of the press, (2, 3).
    EXPECT_EQ(pw.zoompreset, QStringLiteral("o")) << "the reference point presets zoom on";
    EXPECT_DOUBLE_EQ(pw.fracrefx, 2.0);
    EXPECT_DOUBLE_EQ(pw.fracrefy, 3.0);
}

TEST_F(Zoom, AFractalRectangleRedrawsTheSet)
{
    dataset::ds.modelplot = QStringLiteral("O");
    QStringList calls;
    // With a model plot the rectangle goes to this hook, as both abscissas, both ordinates and a
    // mode, and no point is flagged. The list it fills is local and hides the fixture's own calls.
    plot::window::links.drawfractal = [&](double x1, double x2, double y1, double y2, int mode) {
        calls << QStringLiteral("%1 %2 %3 %4 %5").arg(x1).arg(x2).arg(y1).arg(y2).arg(mode);
    };
    drag(2, 3, 6.5, 6.5);
    EXPECT_EQ(calls, QStringList{QStringLiteral("2 6.5 3 6.5 1")});
    EXPECT_TRUE(flagged().isEmpty());
}

TEST_F(Zoom, SelcurvesForOneCurveAndARange)
{
    // Five curves of one point each, since only the number of curves matters to the selection.
    load({{1}, {1}, {1}, {1}, {1}}, {{1}, {1}, {1}, {1}, {1}});
    struct Row {
        const char *name;
        std::int16_t first, last;
        std::vector<int> sel, rank;
        std::int16_t n, first2, last2;
    } rows[] = {
        {"one curve", 3, 0, {0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}, 1, 3, 0},
        {"a range", 2, 4, {0, 1, 1, 1, 0}, {0, 1, 2, 3, 0}, 3, 2, 4},
        {"every curve", 0, 0, {1, 1, 1, 1, 1}, {1, 2, 3, 4, 5}, 5, 1, 5},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // selcurves may rewrite its arguments, so it gets copies: bounds 0 and 0 come back as 1
        // and 5, while a single curve keeps its last bound at 0.
        std::int16_t first = row.first, last = row.last;
        plot::window::selcurves(first, last);
        EXPECT_EQ(plot::content::pc.nselcurves, row.n);
        EXPECT_EQ(first, row.first2);
        EXPECT_EQ(last, row.last2);
        for (int c = 1; c <= 5; ++c) {
            SCOPED_TRACE(c);
            EXPECT_EQ(plot::content::pc.curvesel[c], row.sel[std::size_t(c - 1)]);
            EXPECT_EQ(cv.curverank[c], row.rank[std::size_t(c - 1)]);
        }
    }
    EXPECT_EQ(pf.su.keepscales, QStringLiteral("n"));
    EXPECT_EQ(pf.sc.xshift, QStringLiteral("O"));
}

} // namespace
} // namespace windowtest
