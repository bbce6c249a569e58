// The paper side with the preview and a PDF page, filled polygons, and the
// plot frames drawn and saved as pictures.
#include "surfaces/state.h"
#include "fixture.h"
#include "tests/common/pdfpage.h"

#include "dataset/state.h"
#include "platform/gdi/color.h"
#include "platform/gdi/dc.h"
#include "platform/printer/printer.h"

#include <QImage>
#include <QTemporaryDir>

#include <cmath>

using namespace surfaces;
using surfacetest::Surfaces;

namespace {

constexpr long red = 0x0000FF;
constexpr long blue = 0xFF0000;
constexpr long white = 0xFFFFFF;
constexpr long yellow = 65535;

long pixel(const QImage &image, int x, int y)
{
    return gdi::fromPixel(image.pixel(x, y));
}

// A star of `count` vertices around (cx, cy), alternating radii so that the
// polygon is not convex; its centre lies inside.
runtime::DynArray<QPoint> star(int count, int cx, int cy)
{
    runtime::DynArray<QPoint> points(1, count);
    for (int k = 1; k <= count; ++k) {
        const double angle = 2 * M_PI * k / count;
        const double r = (k % 2) ? 60 : 40;
        points[k] = QPoint(cx + int(std::lround(r * std::cos(angle))), cy + int(std::lround(r * std::sin(angle))));
    }
    return points;
}

// One surface-plot curve of `points` points in window n, on window and paper.
void oneCurve(int n, long points, long color)
{
    options::plotopts.plotcode[n] = QStringLiteral("S1");
    drz.variationopt = QStringLiteral("o");  // no closing vertices
    options::plotopts.fillstyle = 0;
    drz.winfillstyle[n] = 0;  // solid, fill style 0
    drz.wincurves[n] = 1;
    plot::curves::cv.curvepoints.redim(1, 1);
    plot::curves::cv.curvepoints[1] = points;
    drz.curvecolor.redim(1, 1);
    drz.curvecolor[1][n] = color;
    drz.winpoly[n].redim(1, 1);
    drz.winpoly[n][1] = star(int(points), 100, 100);
    drz.prnpoly.redim(1, 1);
    drz.prnpoly[1] = star(int(points), 100, 100);
}

} // namespace

TEST_F(Surfaces, FilledPolygonOfTenThousandVerticesOnWindowAndPaper)
{
    oneCurve(3, 10000, blue);
    getplotdc(1, 3);
    ASSERT_NE(drz.windc[3], 0);
    fillpolygons(3, drz.windc[3], 0, 0);
    EXPECT_EQ(drz.curcurve, 2);
    EXPECT_EQ(pixel(windows[3]->Image1.image(), 100, 100), blue);
    EXPECT_EQ(pixel(windows[3]->Image1.image(), 100, 100 + 70), white);

    drz.paperout = 2;
    prz_polygons(3, 2);
    EXPECT_EQ(pixel(viewer.Image1.image(), 100, 100), blue);
    EXPECT_EQ(pixel(viewer.Image1.image(), 100, 100 + 70), white);
}

// The options dialog stores a fill style 0..7: the window and the printout
// take that same style (the paper's hatch is the style's brush code).
TEST_F(Surfaces, WindowAndPaperTakeTheWindowsFillStyle)
{
    const struct {
        int style, hatch;
    } rows[] = {{0, -1}, {2, 0}, {6, 4}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.style);
        oneCurve(3, 100, blue);
        drz.winfillstyle[3] = row.style;
        getplotdc(1, 3);
        fillpolygons(3, drz.windc[3], 0, 0);
        EXPECT_EQ(windows[3]->Image1.FillStyle(), row.style);
        drz.paperout = 2;
        prz_polygons(3, 2);
        EXPECT_EQ(viewer.Image1.FillStyle(), row.style);
        EXPECT_EQ(drz.paperprops[5], row.hatch);
        drz.paperout = 0;
    }
}

TEST_F(Surfaces, CurveAboveTenThousandPointsIsNotFilled)
{
    oneCurve(3, 10001, blue);
    getplotdc(1, 3);
    fillpolygons(3, drz.windc[3], 0, 0);
    EXPECT_EQ(pixel(windows[3]->Image1.image(), 100, 100), white);
    EXPECT_EQ(windows[3]->Image1.FillColor(), blue) << "its colours are set all the same";
}

TEST_F(Surfaces, BothOutputsDrawThePreviewAndThePdfPage)
{
    if (!testenv::canrenderpdf())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    QTemporaryDir dir;
    printer::PrinterObject &page = testenv::pdfprinter(dir.filePath(QStringLiteral("page.pdf")));

    // Twips on both: one inch square from (1, 1) inch, filled red, and a
    // blue line below it.
    drz.paperout = 3;
    prz_forecolor(red);
    long color = red;
    prz_line(1440, 1440, 2880, 2880, 0, 0, color, QStringLiteral("BF"));
    color = blue;
    prz_drawwidth(3);
    prz_line(1440, 3600, 2880, 3600, 0, 0, color, QString());
    EXPECT_FLOAT_EQ(prz_getcurrentx(3), 2880) << "the getters read the preview";
    page.EndDoc();

    const QImage preview = viewer.Image1.image();
    EXPECT_EQ(pixel(preview, 144, 144), red);   // 1.5 inch at 96 dpi
    EXPECT_EQ(pixel(preview, 144, 240), blue);  // 2.5 inch
    EXPECT_EQ(pixel(preview, 250, 144), white);

    const QImage pdf = testenv::renderedpage(dir.filePath(QStringLiteral("page.pdf")), dir.filePath(QStringLiteral("page")), 150);
    ASSERT_FALSE(pdf.isNull());
    const QColor inside = pdf.pixelColor(245, 245);  // 1.5 inch at 150 dpi, and the offset
    EXPECT_GT(inside.red(), 200);
    EXPECT_LT(inside.green(), 60);
    EXPECT_LT(inside.blue(), 60);
    // The thin line lands on a row or two about 2.5 inch down (the page's
    // printable area starts a little inside the paper).
    bool lineFound = false;
    for (int y = 370; y <= 405; ++y) {
        const QColor c = pdf.pixelColor(245, y);
        lineFound = lineFound || (c.blue() > 200 && c.red() < 100);
    }
    EXPECT_TRUE(lineFound);
    EXPECT_GT(pdf.pixelColor(245, 345).red(), 200) << "white between the box and the line";
    const QColor outside = pdf.pixelColor(520, 225);
    EXPECT_GT(outside.red(), 200);
    EXPECT_GT(outside.green(), 200);
}

TEST_F(Surfaces, SeventeenFramesAsBoxesAndAsCircles)
{
    QTemporaryDir dir;
    for (int n = 0; n <= 16; ++n) {
        SCOPED_TRACE(n);
        const int code = n == 0 ? 11 : 191;
        drz_scalemode(code, n, gdi::vbPixels);
        nestimg &nest = *drz.nest;
        nest.setcurtarget(n);
        nest.settop_position(10 + n);
        nest.setleft_position(20);
        nest.setwidth(60);
        nest.setheight(30);
        nest.setbordercolor(0);
        nest.ivisible(-1, 0);
        nest.display_img(code, n);

        nest.setcurtarget(n);
        nest.setcurshape(2);
        nest.iapply(-1);
        nest.setradius(35);
        nest.center(130, 100);
        nest.display_img(code, n);
        EXPECT_EQ(nest.curshape(), 1) << "the shape is a box again after a draw";

        ui::PictureBox &picture = n == 0 ? main.Image1 : windows[n]->Image1;
        const QString file = dir.filePath(QStringLiteral("frame%1.png").arg(n));
        ASSERT_TRUE(picture.image().save(file));
        const QImage saved(file);
        const int top = 10 + n;
        EXPECT_EQ(pixel(saved, 50, top + 15), yellow) << "the box is filled";
        EXPECT_EQ(pixel(saved, 20, top + 15), 0) << "its left border";
        EXPECT_EQ(pixel(saved, 85, top + 15), white) << "right of the box";
        EXPECT_EQ(pixel(saved, 130, 100), 3438015) << "the innermost disc";
        EXPECT_EQ(pixel(saved, 130 + 35, 100), 0) << "the outer, black circle";
        EXPECT_EQ(pixel(saved, 130 + 28, 100), yellow) << "the second, yellow circle";
        EXPECT_EQ(picture.FillStyle(), gdi::vbFSTransparent) << "the surface's fill is put back";
    }
}

TEST_F(Surfaces, PaperFillStyleGivenAsBrushCodeReachesThePaperConverted)
{
    drz.paperout = 2;
    prz_fillcolor({0, red});  // a pattern with two colours 0 would be warned about
    const struct {
        int style, kind, fillstyle, hatch;
    } rows[] = {{6, 0, 6, 4}, {1, 0, 1, -2}, {-1, 1, 0, -1}, {0, 1, 2, 0}, {2, 1, 5, 2}};
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.style << " kind " << row.kind);
        prz_fillstyle(row.style, row.kind);
        EXPECT_EQ(viewer.Image1.FillStyle(), row.fillstyle);
        EXPECT_EQ(drz.paperprops[5], row.hatch);
    }
}

TEST_F(Surfaces, PaperGettersWithoutPaperWarnOnceButPositionsEveryTime)
{
    answer("ok");
    EXPECT_EQ(prz_getscaleheight(0), 0);
    EXPECT_EQ(prz_gethdc(0), 0);
    EXPECT_EQ(prz_getfontname(4), QStringLiteral("undef"));
    answer("ok");
    EXPECT_EQ(prz_getcurrentx(0), 0);
    answer("ok");
    EXPECT_EQ(prz_getcurrentx(0), 0);
    EXPECT_TRUE(ui::Script::instance().idle());
}

TEST_F(Surfaces, FitFontKeepsALabelThatFitsBesideAnAxisAtZero)
{
    // x bounds from exactly 0: the room is the left margin, not nothing.
    drz.paperout = 2;
    prz_fontsize(10);
    plot::frame::pf.plotx1 = 0;
    plot::frame::pf.plotx2 = 50;
    EXPECT_EQ(prz_fitfont(2, 0, 1000, QStringLiteral("12")), 10);
    EXPECT_EQ(prz_fitfont(2, 0, 1, QStringLiteral("123456")), 3);
    EXPECT_FLOAT_EQ(prz_getfontsize(2), 3);
}

// The frames of the plot-frames object start centred on the layout's screen.
TEST_F(Surfaces, FramesStartCentredOnTheLayoutsScreenWidth)
{
    for (int width : {800, 1280}) {
        SCOPED_TRACE(width);
        surfaces::links.scrwidth = [width] { return width; };
        nestimg nest;
        nest.setcurtarget(4);
        EXPECT_GT(nest.width(), 0);
        EXPECT_FLOAT_EQ(nest.left_position(), (width - nest.width()) / 2);
    }
}

// Under the shell's module word "center" the target check marks a plot too
// large for polygons as drawn without surfaces; under any other word it
// leaves the mark alone.
TEST_F(Surfaces, TargetCheckReadsTheShellsModuleWord)
{
    for (const char *word : {"center", "plot"}) {
        SCOPED_TRACE(word);
        drz.nosurface.clear();
        shell::shell.modword = QString::fromLatin1(word);
        plot::curves::cv.blockdim = plot::curves::cv.maxpoly;
        dataset::ds.ncurves = 3;
        plot::curves::cv.maxcurves = 1;
        getplotdc(0, 1);
        EXPECT_EQ(drz.nosurface, word == std::string("center") ? QStringLiteral("o") : QString());
    }
}
