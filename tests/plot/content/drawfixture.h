#pragma once
// The plot frame's test fixture of the drawing routines: content state reset around each
// test, plot window 3 as the window being built (its picture in pixels, its
// calls recorded), the preview picture as the paper output, and small point
// tables: curves of a few points placed by hand in window and paper units.
#include "dataset/state.h"
#include "tests/common/testenv.h"
#include "tests/plot/frame/framefixture.h"

#include "plot/content/content.h"
#include "plot/curves/curves.h"

#include <QImage>
#include <QTemporaryDir>

#include <vector>

namespace contenttest {

using plot::content::pc;
using plot::curves::cv;
using plot::frame::pf;

class Drawing : public frametest::Frame {
protected:
    static constexpr int Window = 3;

    void SetUp() override
    {
        Frame::SetUp();
        pc = {};
        cv.curgraph = Window;
        surfaces::drz_scalemode(191, Window, 3);
        recordWindow(Window);
        recordPaper();
    }

    void TearDown() override
    {
        pc = {};
        Frame::TearDown();
    }

    // The paper output is the preview picture, in pixels.
    void previewpaper()
    {
        pf.previewflag = QStringLiteral("o");
        plot::frame::setpaperout(0);
        surfaces::prz_scalemode(0, 3);
    }

    // ncurves curves of up to n points, every table dimensioned.
    void curves(int ncurves, int n)
    {
        dataset::ds.ncurves = std::int16_t(ncurves);
        cv.nblocks = std::int16_t((n - 1) / plot::curves::BlockPoints + 1);
        cv.blockdim = cv.nblocks == 1 ? n : plot::curves::BlockPoints;
        cv.maxstored = n;
        for (plot::curves::PointTable *t : {&cv.winptx, &cv.winpty, &cv.paperptx, &cv.paperpty, &cv.stacktop})
            t->redim({int(cv.blockdim), int(cv.nblocks), ncurves});
        cv.pointtab.redim({2, int(cv.blockdim), int(cv.nblocks), ncurves});
        cv.curvepoints.redim(0, ncurves);
        cv.curveweight.redim(0, ncurves);
        cv.ycoef.redim(0, ncurves);
        cv.reccolor.redim(0, ncurves);
        cv.curvepal.redim(0, ncurves);
        surfaces::drz.curvecolor.redim(0, ncurves);
    }

    // Makes point (curve, k) of block 1 the current point, at window (x, y).
    void at(int curve, int k, float x, float y)
    {
        surfaces::drz.curcurve = curve;
        cv.curblock = 1;
        cv.curpoint = k;
        cv.winptx(k, 1, curve) = x;
        cv.winpty(k, 1, curve) = y;
    }

    // The saved picture of the plot window and of the preview, read back.
    QImage savedwindow(const QString &name)
    {
        return saved(windows[Window]->Image1, name);
    }
    QImage savedpaper(const QString &name) { return saved(viewer.Image1, name); }

    static std::int32_t rgbat(const QImage &image, int x, int y)
    {
        const QRgb p = image.pixel(x, y);
        return qRed(p) + 256 * qGreen(p) + 65536 * qBlue(p);
    }

    static std::vector<QString> linesOf(const std::vector<QString> &calls)
    {
        return frametest::only(calls, [](const QString &c) { return c.startsWith(u"Line "); });
    }

    QTemporaryDir dir;

private:
    QImage saved(ui::PictureBox &picture, const QString &name)
    {
        const QString file = dir.filePath(name + QStringLiteral(".png"));
        EXPECT_TRUE(picture.image().save(file));
        return QImage(file);
    }
};

} // namespace contenttest
