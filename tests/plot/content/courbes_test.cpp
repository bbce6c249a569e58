// The whole curve pass of a plot window: the legend target and its tables,
// the curve filter, empty curves on paper, a curve across the first block
// end, black-and-white printing, and a three-curve plot saved from the
// window, from the preview and printed on the PDF printer.
#include "tests/plot/content/contentfixture.h"
#include "tests/plot/content/drawfixture.h"
#include "tests/common/pdfpage.h"

#include "plot/content/state.h"
#include "shell/state.h"

#include "platform/printer/printer.h"
#include "plot/frame/state.h"

#include <QFile>

#include <set>

namespace {

using namespace contenttest;
using surfaces::drz;

class Courbes : public Drawing {
protected:
    void SetUp() override
    {
        Drawing::SetUp();
        smallplot();
        pf.sc.paperxscale = 2;
        pf.paperleft = 10;
        pf.fp.winbottom[Window] = 150;
        pf.sc.thickness = 1;
        pf.prncurvewidth = 1;
        // The plot window's set-up: its legend frame is the current one, of
        // radius 1/30 of the picture's height.
        surfaces::drz.nest->setcurtarget(Window);
        surfaces::drz.nest->setradius(200.0f / 30);
        // Titles and the regression notes are other tests' business.
        dataset::ds.modelplot = QStringLiteral("O");
    }

    // ncurves curves, curve c holding the points given for it (curves
    // without a row are empty), every table dimensioned.
    void load(int ncurves, const std::vector<std::vector<QPointF>> &data)
    {
        points(ncurves, data);
        cv.curvenames.redim(0, ncurves);
        plot::content::pc.curvesel.redim(0, ncurves);
        for (int c = 1; c <= ncurves; ++c)
            cv.curvenames[c] = QStringLiteral("curve%1 ").arg(c);
        drz.wincurves[Window] = ncurves;
    }

    void pass()
    {
        int w = Window;
        plot::content::courbes(w, 1, 0);
    }

    static std::int32_t colourof(int c) { return plot::content::curvecolour(c); }

    // The stroke colours of recorded calls: lines, points, runs and pixel sets.
    static std::set<long> colours(const std::vector<QString> &calls)
    {
        std::set<long> found;
        for (const QString &call : calls) {
            const std::vector<double> a = argsOf(call);
            if (call.startsWith(u"Line ") && a.size() >= 5)
                found.insert(long(a[4]));
            else if (call.startsWith(u"PSet ") && a.size() >= 3)
                found.insert(long(a[2]));
            else if ((call.startsWith(u"Polyline ") || call.startsWith(u"PSets ")) && a.size() >= 2)
                found.insert(long(a[1]));
        }
        return found;
    }

    // A short climbing line of three points for each curve, one row apart.
    static std::vector<std::vector<QPointF>> lines(int ncurves)
    {
        std::vector<std::vector<QPointF>> data;
        for (int c = 1; c <= ncurves; ++c)
            data.push_back({{2, 5.0 + c}, {20, 10.0 + c}, {40, 12.0 + c}});
        return data;
    }
};

TEST_F(Courbes, LegendTargetAndTablesFromSixteenCurves)
{
    const struct {
        const char *name;
        int ncurves;
        std::int16_t selected;  // 0: no selection
        bool target, tables;
    } rows[] = {
        {"15 curves", 15, 0, false, false},
        {"16 curves", 16, 0, true, true},
        {"16 curves, 10 selected", 16, 10, false, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        load(row.ncurves, lines(row.ncurves));
        plot::content::pc.nselcurves = row.selected;
        for (int c = 1; c <= row.ncurves; ++c)
            plot::content::pc.curvesel[c] = c <= row.selected ? 1 : 0;
        pc.wincolour = {};
        pc.winnamelen = {};
        windowCalls.clear();
        pass();
        const auto circles = callsOf(windowCalls, "Circle");
        EXPECT_EQ(!circles.empty(), row.target) << "the concentric circles of the legend frame";
        ASSERT_GE(pc.winnamelen.ubound(), row.ncurves);
        int total = 0;
        for (int c = 1; c <= row.ncurves; ++c) {
            const int length = int(cv.curvenames[c].trimmed().size());
            EXPECT_EQ(pc.winnamelen[c][Window], row.tables ? length : 0) << c;
            EXPECT_EQ(pc.wincolour[c][Window], row.tables ? colourof(c) : 0) << c;
            total += pc.winnamelen[c][Window];
        }
        EXPECT_EQ(pc.winnamestotal[Window], total);
    }
}

// Sixteen curves plotted before the plot window's set-up placed its legend
// frame: the frame gets the set-up's radius, so its rings are drawn (a
// radius of 0 gave them a draw width of 0, "Invalid property value").
TEST_F(Courbes, SixteenCurvesDrawTheLegendRingsOfAFrameNotYetPlaced)
{
    surfaces::drz.nest->setradius(0);
    load(16, lines(16));
    windowCalls.clear();
    pass();
    EXPECT_FALSE(callsOf(windowCalls, "Circle").empty());
    EXPECT_FLOAT_EQ(surfaces::drz.nest->radius(), surfaces::drz_getscaleheight(191, Window) / 30);
}

// A paper pass with no printed curve width chosen yet (0) prints the curves
// one wide instead of failing.
TEST_F(Courbes, ACurveWidthOfZeroPrintsOneWide)
{
    load(1, lines(1));
    plot::frame::pf.colorprn = QStringLiteral("O");
    pf.prncurvewidth = 0;
    previewpaper();
    paperCalls.clear();
    pass();
    EXPECT_EQ(pf.prncurvewidth, 1);
    EXPECT_TRUE(colours(paperCalls).count(colourof(1)));
}

TEST_F(Courbes, FilteredCurvesAreLeftOutAndKeepTheirColours)
{
    load(3, lines(3));
    options::plotopts.curvefilteron = QStringLiteral("o");
    plot::content::pc.curvesel[1] = 0;
    plot::content::pc.curvesel[2] = 0;
    plot::content::pc.curvesel[3] = 1;
    pass();
    EXPECT_EQ(colours(windowCalls), std::set<long>({long(colourof(3))}))
        << "only curve 3, in the colour of its own number";
    EXPECT_NE(colourof(3), colourof(1));
    EXPECT_EQ(cv.winptx(1, 1, 1), 0) << "an unselected curve is not even placed";
}

TEST_F(Courbes, EmptyCurvesDrawNothingOnPaperNotEvenTheirRegressionLine)
{
    const struct {
        const char *name;
        std::vector<QPointF> second;
        std::int16_t skip;
    } rows[] = {
        {"no point", {}, 0},
        {"one point, skipped", {{10, 10}}, 1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        load(2, {{{2, 5}, {20, 10}, {40, 12}, {60, 20}}, row.second});
        cv.skippoints = row.skip;
        plot::frame::pf.colorprn = QStringLiteral("O");
        options::plotopts.regropt = QStringLiteral("o");
        pf.sc.xmin = 0;
        pf.sc.xmax = 60;
        previewpaper();
        if (!row.second.empty())
            answer("ok");  // one abscissa: message 784
        paperCalls.clear();
        pass();
        const std::set<long> onpaper = colours(paperCalls);
        EXPECT_TRUE(onpaper.count(colourof(1))) << "the first curve and its line";
        EXPECT_FALSE(onpaper.count(colourof(2)));
        EXPECT_EQ(linesOf(paperCalls).size(), 1u) << "the regression line of curve 1 only";
    }
}

TEST_F(Courbes, PointOneOfBlockTwoJoinsTheLastPointOfBlockOne)
{
    const int n = plot::curves::BlockPoints + 2;
    std::vector<QPointF> points(std::size_t(n), QPointF(0, 10));
    points[std::size_t(plot::curves::BlockPoints - 1)] = QPointF(20, 10);  // point 32766
    points[std::size_t(plot::curves::BlockPoints)] = QPointF(60, 10);      // point 32767
    points[std::size_t(plot::curves::BlockPoints + 1)] = QPointF(60, 10);
    load(1, {points});
    plot::frame::pf.colorprn = QStringLiteral("O");
    previewpaper();
    pass();
    // The window's coordinates are not kept for a thin curve: its picture
    // below shows them.
    EXPECT_FLOAT_EQ(cv.paperptx(1, 2, 1), 130) << "point 32767 is offset 1 of block 2";
    EXPECT_FLOAT_EQ(cv.paperptx(plot::curves::BlockPoints, 1, 1), 50);
    const QImage window = savedwindow(QStringLiteral("window"));
    const QImage paper = savedpaper(QStringLiteral("paper"));
    for (int x : {52, 90, 128}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(rgbat(window, x, 120), colourof(1));
        EXPECT_EQ(rgbat(paper, x, 120), colourof(1));
    }
}

TEST_F(Courbes, PaperColoursAndBandPatternsOfTheColourAndBlackAndWhitePrinters)
{
    options::plotopts.thinline.clear();
    options::plotopts.thickline = QStringLiteral("O");
    pf.sc.thickness = 4;
    // The paper calls of a pass that draws curve `only` of two (0: both).
    const auto paperof = [this](const QString &printer, const QString &pattern, int only) {
        load(2, lines(2));
        options::plotopts.curvefilteron = only > 0 ? QStringLiteral("o") : QString();
        for (int c = 1; c <= 2; ++c)
            plot::content::pc.curvesel[c] = c == only ? 1 : 0;
        plot::frame::pf.colorprn = printer;
        options::plotopts.fillpattern = pattern;
        previewpaper();
        paperCalls.clear();
        pass();
        return paperCalls;
    };
    const struct {
        const char *name;
        const char *printer;
        bool incolour;
    } rows[] = {{"colour printer", "O", true}, {"black and white", "N", false}, {"not asked", "", false}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const auto calls = paperof(QLatin1String(row.printer), QStringLiteral("solid"), 0);
        const std::set<long> expected = row.incolour ? std::set<long>{colourof(1), colourof(2)} : std::set<long>{0};
        EXPECT_EQ(colours(calls), expected);
    }
    // Black and white: lateral hatching for curve 1, longitudinal for curve
    // 2, whatever the chosen pattern; unasked, the chosen pattern.
    const QString lateral = QStringLiteral("lateral side lines"), longitudinal = QStringLiteral("longitudinal lines");
    for (int c : {1, 2}) {
        SCOPED_TRACE(c);
        const auto blackwhite = paperof(QStringLiteral("N"), QStringLiteral("solid"), c);
        ASSERT_FALSE(blackwhite.empty());
        EXPECT_EQ(blackwhite, paperof(QString(), c == 1 ? lateral : longitudinal, c));
        EXPECT_NE(blackwhite, paperof(QString(), c == 1 ? longitudinal : lateral, c));
        EXPECT_NE(blackwhite, paperof(QString(), QStringLiteral("solid"), c));
    }
}

// Three flat lines, curve c at y = 10 c: window and preview rows 120, 90, 60.
TEST_F(Courbes, ThreeCurvesSavedFromTheWindowAndThePreview)
{
    load(3, {{{2, 10}, {40, 10}, {80, 10}}, {{2, 20}, {40, 20}, {80, 20}}, {{2, 30}, {40, 30}, {80, 30}}});
    plot::frame::pf.colorprn = QStringLiteral("O");
    previewpaper();
    pass();
    const QImage window = savedwindow(QStringLiteral("window"));
    const QImage paper = savedpaper(QStringLiteral("preview"));
    ASSERT_EQ(window.width(), 200);
    for (int c = 1; c <= 3; ++c) {
        SCOPED_TRACE(c);
        const int y = 150 - 30 * c;
        for (int x : {20, 90, 165}) {
            EXPECT_EQ(rgbat(window, x, y), colourof(c)) << x;
            EXPECT_EQ(rgbat(paper, x, y), colourof(c)) << x;
        }
        EXPECT_EQ(rgbat(window, 90, y + 5), 0xFFFFFF) << "nothing between the curves";
    }
}

TEST_F(Courbes, ThreeCurvesPrintedOnThePdfPrinterInTheirColours)
{
    if (!testenv::canrenderpdf())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    const QString pdf = dir.filePath(QStringLiteral("curves.pdf"));
    printer::PrinterObject &page = testenv::pdfprinter(pdf);
    pf.printopt = QStringLiteral("o");
    plot::frame::setpaperout(0);
    // The driver's paper set-up: the logical screen as the page.
    surfaces::prz_scalewidth(0, 200);
    surfaces::prz_scaleheight(0, 200);
    pf.prncurvewidth = 3;
    load(3, {{{2, 10}, {40, 10}, {80, 10}}, {{2, 20}, {40, 20}, {80, 20}}, {{2, 30}, {40, 30}, {80, 30}}});
    // Without a colour printer the paper pass draws in black.
    plot::frame::pf.colorprn = QStringLiteral("O");
    pass();
    page.EndDoc();

    const QImage image = testenv::renderedpage(pdf, dir.filePath(QStringLiteral("curves")), 50,
                                               {QStringLiteral("-aa"), QStringLiteral("no"),
                                                QStringLiteral("-aaVector"), QStringLiteral("no")});
    ASSERT_FALSE(image.isNull());
    // Each curve's pixels: how many, and their mean row.
    double rows[4] = {}, counts[4] = {};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const std::int32_t here = rgbat(image, x, y);
            for (int c = 1; c <= 3; ++c) {
                if (here == colourof(c)) {
                    rows[c] += y;
                    ++counts[c];
                }
            }
        }
    }
    for (int c = 1; c <= 3; ++c) {
        SCOPED_TRACE(c);
        EXPECT_GT(counts[c], 20) << "a line's worth of pixels in the curve's colour";
    }
    ASSERT_TRUE(counts[1] > 0 && counts[2] > 0 && counts[3] > 0);
    EXPECT_GT(rows[1] / counts[1], rows[2] / counts[2]) << "curve 1 lowest on the page";
    EXPECT_GT(rows[2] / counts[2], rows[3] / counts[3]);
}

// More points than the tables hold: the walk goes through the tables'
// checks and stops at the first point outside them, as the user says.
TEST_F(Courbes, ACurveLongerThanItsTablesStopsAtTheFirstPointOutside)
{
    load(1, lines(1));
    cv.curvepoints[1] = 5;
    answer("no");
    pass();
    EXPECT_FLOAT_EQ(cv.winptx(3, 1, 1), 10 + 2 * 40) << "the points inside are placed";
    ASSERT_EQ(ui::Script::instance().answered().size(), 1u);
    EXPECT_TRUE(ui::Script::instance().answered().back().text.startsWith(QStringLiteral("Subscript out of range")));
    EXPECT_TRUE(messages::cancelled());
}

} // namespace
