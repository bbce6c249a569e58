// The mouse on a plot of 1,000,000 points in 16 curves: one move with its
// read-out on the window of the graph (1024 x 768, offscreen), and the
// flagging and new ranges of a zoom rectangle over every point, beside, in
// the same run, a plain sequential read of the data set's file, one
// QPainter::drawPolyline of the same points on a 1024 x 768 image, and a
// plain loop that flags the same floats.
#include "bench/benchmain.h"
#include "bench/plainpolyline.h"
#include "bigset.h"

#include "dataset/state.h"
#include "messages/msgstate.h"
#include "plot/curves/curves.h"
#include "plot/frame/links.h"
#include "plot/frame/state.h"
#include "plot/window/form.h"
#include "plot/window/mouse.h"
#include "plot/window/state.h"
#include "plot/window/window.h"
#include "shell/state.h"
#include "surfaces/surfaces.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using plot::curves::cv;
using plot::frame::pf;

// The one graph used: it indexes the window scales and also names the plot window and the drawing
// target in BM_MouseMove.
constexpr int Graph = 1;
// Sizes the flag and device arrays and divides the memory counters of BM_ZoomRect.
constexpr std::int32_t Points = bench::Curves * bench::PointsPerCurve;

// The points of the big set in the in-memory curves, and the plot values of
// a window of 1024 x 768 pixels that shows them.
void makeplot()
{
    // Both states are reset first, so a benchmark does not depend on which one ran before it.
    // Whatever the plot code needs from them has to be set again below.
    cv = {};
    pf = {};
    cv.curgraph = Graph;
    dataset::ds.ncurves = bench::Curves;
    // Has to come before the tables are dimensioned, since their sizes use the block count and
    // block size set here.
    plot::curves::blockrule(bench::PointsPerCurve, cv.nblocks, cv.blockdim);
    cv.pointtab.redim({2, int(cv.blockdim), int(cv.nblocks), bench::Curves});
    cv.ynegpoint.redim({int(cv.blockdim), int(cv.nblocks), bench::Curves});
    cv.curvepoints.redim(0, bench::Curves);
    cv.curveweight.redim(0, bench::Curves);
    cv.ycoef.redim(0, bench::Curves);
    dataset::ds.storedpoints.redim(0, bench::Curves);
    for (int c = 1; c <= bench::Curves; ++c) {
        cv.curvepoints[c] = bench::PointsPerCurve;
        dataset::ds.storedpoints[c] = bench::PointsPerCurve;
        cv.ycoef[c] = 1;
        cv.curveweight[c] = 1;
        // Makes room before the runs are filled. They are indexed from 1 to PointsPerCurve, so a
        // run needs one element more than the curve has points, and element 0 is not written here.
        cv.pointtab.hold(c, bench::PointsPerCurve);
        std::vector<float> &xs = cv.pointtab.run(1, c);
        std::vector<float> &ys = cv.pointtab.run(2, c);
        for (std::int32_t k = 1; k <= bench::PointsPerCurve; ++k) {
            xs[std::size_t(k)] = float(k);
            // Parallel lines half a unit apart: point 10 of curve 3 has y = 11.5.
            ys[std::size_t(k)] = float(c * 0.5 + k);
        }
    }
    pf.sc.curveymin.redim(0, bench::Curves);
    pf.sc.curveymax.redim(0, bench::Curves);
    pf.sc.plotleft = 50;
    pf.plotbottom = 700;
    pf.plotwidth = 950;
    pf.plotheight = 680;
    // Pixels per data unit. The last point of a curve lands at x = 50 + 950 = 1000, and at a y of
    // about 700 - 680 = 20.
    pf.sc.winxscale[Graph] = 950.0 / bench::PointsPerCurve;
    pf.winyscale[Graph] = 680.0 / bench::PointsPerCurve;
    pf.sc.infoaxes = QStringLiteral("O");
    pf.curvepass = QStringLiteral("o");
    shell::shell.modword = QStringLiteral("center");
    shell::shell.scrwidth = 1024;
    shell::shell.scrheight = 768;
    // Without a progress window: the long-operation notices stay closed.
    messages::msg.noprogwin = QStringLiteral("o");
    // A callback that does nothing stands in for the progress display, so its drawing is not part
    // of the times.
    plot::frame::scalelinks.showprogress = [](std::int32_t, std::int32_t, std::int32_t, std::int16_t) {};
}

// A file that cannot be opened is not reported here: the path is returned all the same, and
// BM_PlainRead reports the error when it opens it.
QString bigfile(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("big.xy"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bench::bigSet());
    return path;
}

void BM_PlainRead(benchmark::State &state)
{
    // Has to outlive the loop, as its destructor deletes the file being read.
    QTemporaryDir dir;
    const QString path = bigfile(dir);
    std::vector<char> block(1 << 16);
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("the big set cannot be read");
        qint64 total = 0;
        // read returns 0 at the end of the file and -1 on an error, and either one ends the loop.
        for (qint64 n; (n = file.read(block.data(), qint64(block.size()))) > 0;)
            total += n;
        benchmark::DoNotOptimize(total);
    }
}

void BM_PlainPolyline(benchmark::State &state)
{
    makeplot();
    // The device coordinates are worked out before the timed part. 50 and 700 repeat plotleft and
    // plotbottom from makeplot, and y is subtracted because device y grows downwards.
    std::vector<QPointF> device;
    device.reserve(std::size_t(Points));
    for (int c = 1; c <= bench::Curves; ++c)
        for (std::int32_t k = 1; k <= bench::PointsPerCurve; ++k)
            device.emplace_back(50 + cv.pointtab.run(1, c)[std::size_t(k)] * pf.sc.winxscale[Graph],
                                700 - cv.pointtab.run(2, c)[std::size_t(k)] * pf.winyscale[Graph]);
    bench::plainpolyline(state, device);
}

// The same comparisons as the zoom's, over contiguous floats.
void BM_PlainFlags(benchmark::State &state)
{
    makeplot();
    std::vector<std::int16_t> flags(static_cast<std::size_t>(Points));
    for (auto _ : state) {
        // Runs on across the curves, so that each point has its own flag. With the strict limits
        // below, curve 1 (y = k + 0.5) gets flags for k from 2000 to 29999, which is 28,000
        // points; the upper y limit is not reached within that x range.
        std::size_t i = 0;
        for (int c = 1; c <= bench::Curves; ++c) {
            const std::vector<float> &xs = cv.pointtab.run(1, c);
            const std::vector<float> &ys = cv.pointtab.run(2, c);
            for (std::int32_t k = 1; k <= bench::PointsPerCurve; ++k, ++i)
                flags[i] = 1000 < xs[std::size_t(k)] && xs[std::size_t(k)] < 30000 && 2000 < ys[std::size_t(k)]
                                   && ys[std::size_t(k)] < 40000
                               ? 1
                               : 0;
        }
        benchmark::DoNotOptimize(flags.data());
    }
}

void BM_ZoomRect(benchmark::State &state)
{
    makeplot();
    for (auto _ : state) {
        // The same limits as in BM_PlainFlags. They are set before each call, so every iteration
        // starts from the same rectangle whatever the last call left in them.
        plot::window::pw.zoomx1 = 1000;
        plot::window::pw.zoomx2 = 30000;
        plot::window::pw.zoomy1 = 2000;
        plot::window::pw.zoomy2 = 40000;
        plot::window::zoomrect();
    }
    // Read after the loop because makeplot does not dimension inzoom itself.
    state.counters["inzoom bytes/point"] = double(cv.inzoom.heldbytes()) / Points;
    state.counters["pointtab bytes/point"] = double(cv.pointtab.heldbytes()) / Points;
}

void BM_MouseMove(benchmark::State &state)
{
    makeplot();
    // The order matters: the drawing layer has to exist before setcurtarget is called through it,
    // and the windows have to be registered before one is looked up.
    surfaces::drz.nest = std::make_unique<surfaces::nestimg>();
    plot::window::registerplotwindows();
    plot::window::Feuille1 *window = plot::window::plotwindow(Graph);
    // 15 units make one pixel, so the image is 15360 by 11520 units for 1024 x 768 pixels.
    window->Image1.Move(0, 0, 1024 * 15, 768 * 15);
    surfaces::drz.nest->setcurtarget(Graph);
    float x = 60;
    for (auto _ : state) {
        window->Image1_MouseMove(0, 0, x, 400);
        // Sweeps 60, 67, 74 and so on up to 991, then starts again at 60. That keeps the mouse
        // between the plot's left edge at 50 and its right edge at 1000, and no two successive
        // moves have the same x.
        x = x > 990 ? 60 : x + 7;
    }
    // Undoes the registration once the timing is over, so that the windows do not stay behind for
    // a later benchmark.
    plot::window::releaseplotwindows();
    surfaces::clearRegistry();
}

BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainPolyline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainFlags)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomRect)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MouseMove)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::runall<QApplication>(argc, argv);
}
