// A full pass of the polar driver with its curve on a test plot window and
// the preview picture: the frame read from the recorders and the pixels,
// then the curve's polygon filled by the surface fill.
#include "tests/plot/content/contentfixture.h"
#include "messages/result.h"
#include "tests/plot/content/drawfixture.h"

#include "dataset/state.h"
#include "options/plotoptions.h"
#include "plot/frame/drivers.h"
#include "plot/frame/links.h"
#include "plot/content/state.h"
#include "shell/state.h"

#include "platform/gdi/color.h"

#include <cmath>

namespace {

using namespace contenttest;
using surfaces::drz;

constexpr float HalfPi = 1.5707964f;

class PolarPass : public Drawing {
protected:
    void SetUp() override
    {
        Drawing::SetUp();
        plot::frame::driverlinks = {};
        plot::frame::scalelinks = {};
        plot::frame::driverlinks.courbes = plot::content::courbes;
        plot::frame::driverlinks.polarsectors = [](int n) {
            cv.sectorangle.redim(1, n);
            for (int k = 1; k <= n; ++k)
                cv.sectorangle[k] = float(k - 1) * HalfPi;
        };
        shell::shell.scrwidth = 640;
        shell::shell.scrheight = 480;
        messages::resfont.plotfontsize = 8;
        options::plotopts.polarplot = QStringLiteral("O");
        options::plotopts.plotcode[Window] = QStringLiteral("P");
        options::plotopts.pointmark = 3;
        pf.optshown = QStringLiteral("o");
        pf.curvepass = QStringLiteral("o");
        // Four sectors around (100, 87.5), a frame radius of 50 pixels.
        pf.plotx2 = 4.4f;
        pf.ploty2 = 50;
        pf.plotwidth = 200;
        pf.plotheight = 150;
        pf.plotrows = 10;
        pf.winyscale[Window] = 1;
        pf.sc.yscale = 1;
        cv.polarradius = 50;
        pf.labelcache[0][Window] = QStringLiteral("1");
        const char *names[] = {"", "ab", "cd", "ef", "gh"};
        for (int i = 1; i <= 4; ++i)
            pf.labelcache[i][Window] = QLatin1String(names[i]) + QStringLiteral("   ");
        // One curve of radius 30 in every sector: a diamond.
        curves(1, 4);
        dataset::ds.storedpoints.redim(0, 1);
        dataset::ds.storedpoints[1] = 4;
        cv.curvepoints[1] = 4;
        cv.ycoef[1] = 1;
        for (int k = 1; k <= 4; ++k)
            cv.pointtab(2, k, 1, 1) = 30;
        cv.curvenames.redim(0, 1);
        plot::content::pc.curvesel.redim(0, 1);
        drz.wincurves[Window] = 1;
        drz.winpoly[Window].redim(0, 1);
        pf.prncurvewidth = 1;
        dataset::ds.modelplot = QStringLiteral("O");
    }
    void TearDown() override
    {
        plot::frame::driverlinks = {};
        plot::frame::scalelinks = {};
        Drawing::TearDown();
    }

    // The preview picture as paper, 300 x 300 printer pixels for a logical
    // screen of 200 x 200.
    void paper()
    {
        previewpaper();
        pf.su.paperscalew = 300;
        pf.su.paperscaleh = 300;
        pf.su.paperxratio = 1;
        pf.su.paperyratio = 1;
        pf.sc.scalew = 200;
        pf.sc.scaleh = 200;
        pf.wincols = 80;
        pf.winrows = 30;
    }

    void run()
    {
        int w = Window;
        plot::frame::prog4d(w, 1, 0, 0);
    }

    static QString onwindow() { return surfaces::pictureOf(191, Window)->printedTexts().join(u'|'); }
    QString onpaper() const { return viewer.Image1.printedTexts().join(u'|'); }

    // Pixels of colour in the box [x1, x2] x [y1, y2].
    static int count(const QImage &image, std::int32_t colour, int x1, int y1, int x2, int y2)
    {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                n += rgbat(image, x, y) == colour ? 1 : 0;
        return n;
    }
};

TEST_F(PolarPass, WindowFrameRingsSectorsNamesAndLabels)
{
    paper();
    run();
    const auto circles = callsOf(windowCalls, "Circle");
    // The frame ring and five labelled rings, then one mark a point.
    ASSERT_EQ(circles.size(), 6u + 4u);
    for (int k = 0; k <= 5; ++k) {
        SCOPED_TRACE(k);
        const std::vector<double> a = argsOf(circles[std::size_t(k)]);
        EXPECT_DOUBLE_EQ(a[0], 100);
        EXPECT_DOUBLE_EQ(a[1], 87.5);
        EXPECT_DOUBLE_EQ(a[2], k == 0 ? 50 : 50 - 10 * (k - 1));
    }
    const auto psets = callsOf(windowCalls, "PSet");
    ASSERT_FALSE(psets.empty());
    EXPECT_TRUE(psets.front().startsWith(QStringLiteral("PSet 100,87.5,"))) << "the centre";
    const long blue = gdi::QBColor(1);
    int sectorlines = 0;
    for (const QString &line : linesOf(windowCalls))
        sectorlines += line.startsWith(QStringLiteral("Line 100,87.5,")) && long(argsOf(line)[4]) == blue;
    EXPECT_EQ(sectorlines, 4);
    // The curves are filled after the pass (plot code "P"): the names and
    // the ring labels wait for the fill, which would cover them.
    EXPECT_FALSE(onwindow().contains(QLatin1String("ab"))) << "no name before the fill";
    int w = Window;
    plot::content::fillsurface(w, 0);
    // The names at their places: sectors 1 and 2 raised by 10, sector 4
    // (pointing down) moved left by 30.
    const QImage image = savedwindow(QStringLiteral("polar"));
    const std::int32_t namecolour = std::int32_t(blue);
    EXPECT_GT(count(image, namecolour, 151, 77, 190, 86), 5) << "sector 1 raised";
    EXPECT_GT(count(image, namecolour, 101, 27, 140, 36), 5) << "sector 2 raised";
    EXPECT_GT(count(image, namecolour, 51, 90, 90, 103), 5) << "sector 3 in place";
    EXPECT_GT(count(image, namecolour, 70, 139, 98, 155), 5) << "sector 4 moved left";
    EXPECT_EQ(count(image, namecolour, 102, 139, 130, 155), 0) << "nothing where sector 4 had been";
    // The labelled rings are outlines: the centre and the sector lines
    // inside them stay in sight.
    EXPECT_GT(count(image, namecolour, 55, 86, 95, 89), 30) << "the line of sector 3";
    EXPECT_GT(count(image, namecolour, 99, 40, 101, 80), 30) << "the line of sector 2";
    EXPECT_EQ(rgbat(image, 55, 80), 0xDDFFFF) << "the disc of the outer ring";
    const QString printed = onwindow();
    for (const char *name : {"ab", "cd", "ef", "gh"})
        EXPECT_TRUE(printed.contains(QLatin1String(name))) << name;
    // The ring labels: radius, 0.8 .. 0.2 of it, over the y scale and the power of ten.
    const double power = std::pow(10.0, -pf.yexponent);
    for (int k = 0; k <= 4; ++k) {
        const double value = (50 - 10 * k) * power;
        EXPECT_TRUE(printed.contains(QString::number(value))) << value << " in " << printed.toStdString();
    }
    EXPECT_EQ(pf.sectorcount[Window], 4);
}

TEST_F(PolarPass, PaperTwinOnThePreview)
{
    paper();
    run();
    EXPECT_FLOAT_EQ(pf.prnpolarx, 150);
    EXPECT_FLOAT_EQ(pf.prnpolary, (300 - 50) / 2.0f);
    const auto circles = callsOf(paperCalls, "Circle");
    ASSERT_GE(circles.size(), 5u);
    for (int k = 0; k <= 4; ++k) {
        SCOPED_TRACE(k);
        const std::vector<double> a = argsOf(circles[std::size_t(k)]);
        EXPECT_DOUBLE_EQ(a[0], 150);
        EXPECT_DOUBLE_EQ(a[1], 125);
        EXPECT_DOUBLE_EQ(a[2], (50 - 10 * k) * 1.5) << "the window radius in printer pixels";
    }
    int sectorlines = 0;
    for (const QString &line : linesOf(paperCalls))
        sectorlines += line.startsWith(QStringLiteral("Line 150,125,"));
    EXPECT_EQ(sectorlines, 4);
    EXPECT_FALSE(onpaper().contains(QLatin1String("ab"))) << "no name before the fill";
    int w = Window;
    plot::content::fillsurface(w, 0);
    const QString printed = onpaper();
    for (const char *name : {"ab", "cd", "ef", "gh"})
        EXPECT_TRUE(printed.contains(QLatin1String(name))) << name;
}

TEST_F(PolarPass, SurfaceFillPaintsTheCurvePolygonInItsColour)
{
    // The pass ends at the preview; the fill is drawn on the window alone.
    paper();
    run();
    pf.previewflag.clear();
    // A solid fill: fill style 0 and the brush code it maps to.
    options::plotopts.fillstyle = 0;
    drz.winfillstyle[Window] = 0;
    EXPECT_EQ(pc.donecurve, drz.curcurve);
    const std::int32_t colour = plot::content::curvecolour(1);
    EXPECT_EQ(drz.curvecolor[1][Window], colour);
    // Inside the diamond, off the rings and the sector lines.
    const QImage before = savedwindow(QStringLiteral("before"));
    EXPECT_NE(rgbat(before, 112, 93), colour);
    surfaces::getplotdc(1, Window);
    int w = Window;
    plot::content::fillsurface(w, 0);
    const QImage after = savedwindow(QStringLiteral("filled"));
    for (const QPoint p : {QPoint(112, 93), QPoint(90, 80), QPoint(100, 110)}) {
        SCOPED_TRACE(p.x());
        EXPECT_EQ(rgbat(after, p.x(), p.y()), colour);
    }
    EXPECT_NE(rgbat(after, 140, 120), colour) << "outside the diamond";
}

} // namespace
