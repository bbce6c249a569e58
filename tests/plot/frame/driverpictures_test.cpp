// Full passes of the plot drivers on a plot window, as pictures: the frame,
// the axes and the labels where the sign case puts them. The curves, the
// information line and the comment lines are other subsystems' (their hooks
// stay empty here); a preview pass ends before the end of the run, so no
// question is asked.
#include "framefixture.h"

#include "dataset/state.h"
#include "messages/result.h"
#include "plot/frame/drivers.h"
#include "plot/frame/links.h"

#include <QDir>

using namespace plot::frame;
using frametest::only;

namespace {

class DriverPictures : public frametest::Frame {
protected:
    static constexpr int Window = 2;

    void SetUp() override
    {
        Frame::SetUp();
        driverlinks = {};
        frametest::window400();
        messages::resfont.plotfontsize = 8;
        messages::resfont.prnfontsize = 8;
        // The scales as the pipeline left them; the full pass of a plot whose
        // options are taken, shown as a preview so the run's end is not asked.
        pf.su.keepscales = QStringLiteral("o");
        pf.curvepass = QStringLiteral("o");
        pf.optshown = QStringLiteral("o");
        pf.previewflag = QStringLiteral("o");
        options::plotopts.gridopt = QStringLiteral("n");
        plot::curves::cv.curgraph = Window;
        dataset::ds.ncurves = 1;
    }

    void TearDown() override
    {
        driverlinks = {};
        Frame::TearDown();
    }

    void bounds(float x1, float x2, float y1, float y2)
    {
        pf.plotx1 = x1;
        pf.plotx2 = x2;
        pf.ploty1 = y1;
        pf.ploty2 = y2;
        pf.winyscale[Window] = pf.plotheight / (y2 - y1);
        pf.sc.winxscale[Window] = pf.plotwidth / (x2 - x1);
        pf.xorigin = -x1;
        pf.yorigin = -y1;
    }

    // The window picture after a full pass, at 2 units a pixel, saved.
    QImage drawn(void (*driver)(int &, int, int, int), const char *name)
    {
        ui::PictureBox &picture = recordWindow(Window);
        surfaces::drz_scalewidth(191, Window, 400);
        surfaces::drz_scaleheight(191, Window, 400);
        int window = Window;
        driver(window, 1, 0, 0);
        QDir().mkpath(QStringLiteral("snapshots"));
        picture.image().save(QStringLiteral("snapshots/driver-%1.png").arg(QLatin1String(name)));
        return picture.image();
    }

    static bool dark(const QImage &image, float x, float y)
    {
        for (int d = -1; d <= 1; ++d) {
            const QColor c = image.pixelColor(int(x / 2) + d, int(y / 2));
            const QColor below = image.pixelColor(int(x / 2), int(y / 2) + d);
            if (c.lightness() < 100 || below.lightness() < 100)
                return true;
        }
        return false;
    }

    int prints() const
    {
        return int(only(windowCalls, [](const QString &c) { return c.startsWith(u"Print"); }).size());
    }
};

TEST_F(DriverPictures, Prog1aFrameAndLabels)
{
    bounds(0, 10, 0, 10);
    const QImage image = drawn(prog1a, "prog1a");
    EXPECT_EQ(pf.curmodule, QStringLiteral("prog1a"));
    // The band right of the plot in light grey, the plot area left white.
    EXPECT_EQ(image.pixelColor(390 / 2, 200 / 2), QColor(192, 192, 192));
    EXPECT_EQ(image.pixelColor(200 / 2, 120 / 2), QColor(255, 255, 255));
    // The x axis on the base line, the y axis at the left margin.
    EXPECT_FLOAT_EQ(pf.plotbottom, 256);
    EXPECT_TRUE(dark(image, (pf.sc.plotleft + pf.plotwidth) / 2 + 3, pf.plotbottom));
    EXPECT_TRUE(dark(image, pf.sc.plotleft, (pf.plottop + pf.plotheight) / 2 + 5));
    EXPECT_GT(pf.sc.plotleft, 0);
    EXPECT_GE(prints(), 10) << "the y and x labels";
}

TEST_F(DriverPictures, Prog3cAxesCrossInsideThePlot)
{
    bounds(-4, 6, -4, 6);
    const QImage image = drawn(prog3c, "prog3c");
    EXPECT_EQ(pf.curmodule, QStringLiteral("prog3c"));
    // The y axis inside, at x = 0 snapped to a column; the x axis on the
    // zero line, well above the bottom of the plot.
    EXPECT_GT(pf.fp.yaxisx, 0);
    EXPECT_LT(pf.fp.yaxisx, pf.plotwidth / 2);
    EXPECT_EQ(int(pf.fp.yaxisx) % 8, 5);
    EXPECT_LT(pf.plotbottom, pf.plotheight);
    EXPECT_TRUE(dark(image, (pf.fp.yaxisx + pf.plotwidth) / 2 + 3, pf.plotbottom));
    EXPECT_TRUE(dark(image, pf.fp.yaxisx, (pf.plottop + pf.plotbottom) / 2));
    EXPECT_EQ(image.pixelColor(390 / 2, 200 / 2), QColor(192, 192, 192));
    EXPECT_GE(prints(), 10) << "the y and x labels";
}

} // namespace
