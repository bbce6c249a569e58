#pragma once
// The plot frame's test fixture of the drawing routines: content state reset around each
// test, plot window 3 as the window being built (its picture in pixels, its
// calls recorded), the preview picture as the paper output, and small point
// tables: curves of a few points placed by hand in window and paper units.
#include "dataset/state.h"
#include "tests/common/testenv.h"
#include "tests/plot/frame/framefixture.h"

#include "options/plotoptions.h"
#include "plot/content/content.h"
#include "plot/curves/curves.h"
#include "shell/state.h"

#include <QImage>
#include <QPointF>
#include <QTemporaryDir>

#include <algorithm>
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

    // The plain options without point marks, 2 pixels an x unit and 3 a y
    // unit from (10, 150), vertical histograms, on a 640 by 480 screen.
    static void smallplot()
    {
        options::plotopts = {};
        options::plotopts.pointmark = 0;
        pf.sc.xscale = 2;
        pf.sc.yscale = 3;
        pf.sc.plotleft = 10;
        pf.plotbottom = 150;
        pf.sc.histdir = QStringLiteral("histvert");
        shell::shell.scrwidth = 640;
        shell::shell.scrheight = 480;
    }

    // ncurves curves, curve c holding the points of row c of data (curves
    // without a row are empty), every table dimensioned, every y
    // coefficient 1.
    void points(int ncurves, const std::vector<std::vector<QPointF>> &data)
    {
        int n = 1;
        for (const auto &d : data)
            n = std::max<int>(n, int(d.size()));
        curves(ncurves, n);
        for (auto *t : {&cv.inzoom, &cv.ynegpoint})
            t->redim({int(cv.blockdim), int(cv.nblocks), ncurves});
        for (int c = 1; c <= ncurves; ++c) {
            cv.ycoef[c] = 1;
            const std::vector<QPointF> none;
            const auto &d = c <= int(data.size()) ? data[std::size_t(c - 1)] : none;
            cv.curvepoints[c] = std::int32_t(d.size());
            for (std::size_t k = 0; k < d.size(); ++k) {
                const int i = int(k) + 1;
                const int b = (i - 1) / plot::curves::BlockPoints + 1;
                const int o = i - (b - 1) * plot::curves::BlockPoints;
                cv.pointtab(1, o, b, c) = float(d[k].x());
                cv.pointtab(2, o, b, c) = float(d[k].y());
            }
        }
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
