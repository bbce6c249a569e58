// The curve pass of one plot window holding one 1,000,000-point curve drawn
// as a thin line on the window alone, on a 1024 x 768 picture, beside a
// plain QPainter::drawPolyline of the same device points on a 1024 x 768
// QImage in the same run.
#include "bench/benchmain.h"
#include "bench/plainpolyline.h"
#include "dataset/state.h"
#include "options/plotoptions.h"
#include "plot/content/content.h"
#include "plot/curves/curves.h"
#include "plot/frame/state.h"
#include "plot/content/state.h"
#include "shell/state.h"
#include "surfaces/surfaces.h"

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int Window = 1;
constexpr std::int32_t Points = 1000000;

// A form whose single picture box is the drawing surface; BM_CurvePass registers both by address,
// so an instance must outlive its registration.
class PlotForm : public ui::Form {
public:
    ui::PictureBox Image1;
    PlotForm() : Form(QStringLiteral("Feuille1")), Image1(this, QStringLiteral("Image1"))
    {
        Image1.setBorderStyle(0);
        // At 15 units a pixel, 15360 x 11520 gives the 1024 x 768 picture.
        Image1.Move(0, 0, 1024 * 15, 768 * 15);
    }
};

// A noisy curve across the picture, in window units (pixels).
void makecurve()
{
    using plot::curves::cv;
    auto &pf = plot::frame::pf;
    cv.curgraph = Window;
    dataset::ds.ncurves = 1;
    plot::curves::blockrule(Points, cv.nblocks, cv.blockdim);
    cv.maxstored = Points;
    // The dimensions are coordinate (1 for x, 2 for y), place in block, block and curve. blockrule
    // has to come first, as it supplies nblocks and blockdim.
    cv.pointtab.redim({2, int(cv.blockdim), int(cv.nblocks), 1});
    for (auto *t : {&cv.winptx, &cv.winpty, &cv.paperptx, &cv.paperpty, &cv.stacktop})
        t->redim({int(cv.blockdim), int(cv.nblocks), 1});
    for (auto *t : {&cv.inzoom, &cv.ynegpoint})
        t->redim({int(cv.blockdim), int(cv.nblocks), 1});
    cv.curvepoints.redim(0, 1);
    cv.curveweight.redim(0, 1);
    cv.ycoef.redim(0, 1);
    cv.reccolor.redim(0, 1);
    cv.curvepal.redim(0, 1);
    cv.curvenames.redim(0, 1);
    cv.curvepoints[1] = Points;
    cv.ycoef[1] = 1;
    // Room for the curve's points is made before its runs are filled; points count from 1, so the
    // last index written is Points itself.
    cv.pointtab.hold(1, Points);
    std::vector<float> &xs = cv.pointtab.run(1, 1);
    std::vector<float> &ys = cv.pointtab.run(2, 1);
    for (std::int32_t k = 1; k <= Points; ++k) {
        // x climbs from 0.001 to 1000 and y stays between 100 and 536, so with the offsets below
        // the curve lies within the picture: about 10 to 1010 across, 224 to 660 down.
        xs[std::size_t(k)] = float(k) * 1000.0f / Points;
        ys[std::size_t(k)] = 300 + 200 * std::sin(k * 0.001f) + float(k % 37);
    }
    // Unit scales make one data unit one pixel. BM_PlainPolyline repeats the offsets 10 and 760 as
    // literals, so change them together or the two benchmarks draw different points.
    pf.sc.xscale = 1;
    pf.sc.yscale = 1;
    pf.sc.plotleft = 10;
    pf.plotbottom = 760;
    pf.sc.histdir = QStringLiteral("histvert");
    surfaces::drz.wincurves[Window] = 1;
    plot::content::pc.curvesel.redim(0, 1);
    shell::shell.scrwidth = 1024;
    shell::shell.scrheight = 768;
}

void BM_PlainPolyline(benchmark::State &state)
{
    makecurve();
    std::vector<QPointF> device(Points);
    const auto &cv = plot::curves::cv;
    // Shifts the points from counting at 1 to the vector's 0, and flips y because device rows grow
    // downwards.
    for (std::int32_t k = 1; k <= Points; ++k)
        device[std::size_t(k - 1)] = QPointF(10 + cv.pointtab.run(1, 1)[std::size_t(k)],
                                             760 - cv.pointtab.run(2, 1)[std::size_t(k)]);
    bench::plainpolyline(state, device);
}

void BM_CurvePass(benchmark::State &state)
{
    PlotForm form;
    surfaces::registerForm(19, Window, &form);
    surfaces::registerPicture(191, Window, &form.Image1);
    surfaces::drz.nest = std::make_unique<surfaces::nestimg>();
    makecurve();
    surfaces::drz_scalemode(191, Window, 3);
    options::plotopts.pointmark = 0;
    for (auto _ : state) {
        // Set again on each pass, so every iteration asks for the same window whatever the call
        // does to its argument.
        int window = Window;
        plot::content::courbes(window, 1, 0);
    }
    // The form and its picture are locals, so the registry is emptied before they are destroyed.
    surfaces::clearRegistry();
}

BENCHMARK(BM_PlainPolyline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurvePass)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::runall<QApplication>(argc, argv);
}
