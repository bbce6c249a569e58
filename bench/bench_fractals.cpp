// Julia and Mandelbrot images of the plot window's size (1025 x 769 pixels,
// 200 iterations, the window -1.75..1.75 on both axes): by the program's own
// pixel loop with its progress line and by the companion's bitmap renderer
// writing its model files, against a plain loop computing the same
// iteration counts in the same run.
#include "bench/benchmain.h"
#include "generated/fractals.h"
#include "platform/calc/calc.h"
#include "plot/content/state.h"
#include "plot/curves/state.h"
#include "plot/window/window.h"
#include "shell/state.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <vector>

namespace {

// Width and Height are the last pixel indexes, not counts: the loops run from 0 through them,
// giving 1025 * 769 = 788,225 pixels. That total does not fit in 16 bits, hence the wider type of
// Pixels.
constexpr std::int16_t Width = 1024, Height = 768, Iter = 200;
constexpr double Lo = -1.75, Hi = 1.75;
constexpr std::int32_t Pixels = (Width + 1) * (Height + 1);
constexpr double JuliaRe = -0.7, JuliaIm = 0.27015;

// Created at the first call and kept until the program exits, so its path stays valid for every
// benchmark that stores it in the shared state.
QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}

// Fills the global state with the image size and the scratch directory. The pixel loop and the
// renderer call it before their timed loops; the baseline takes its sizes straight from the
// constants.
void setup()
{
    shell::shell.scrwidth = Width;
    shell::shell.scrheight = Height;
    shell::shell.tempdir = scratch().path();
    plot::content::pc.fracwidth = Width;
    plot::content::pc.fracheight = Height;
    plot::curves::cv.curgraph = 0;
}

// The baseline: the same iteration for every pixel, counts kept in a table.
void plainloop(benchmark::State &state, bool julia)
{
    calc::CalcComponent &cc = calc::calcobj();
    std::vector<std::int16_t> counts(static_cast<std::size_t>(Pixels));
    for (auto _ : state) {
        std::size_t k = 0;
        for (int i = 0; i <= Width; ++i) {
            // Multiplying before dividing lands exactly on both edges: pixel 0 gives -1.75, 512
            // gives 0 and 1024 gives 1.75.
            const double x = Lo + (Hi - Lo) * i / Width;
            for (int j = 0; j <= Height; ++j) {
                const double y = Lo + (Hi - Lo) * j / Height;
                float s = 0;
                std::int16_t n = 0;
                // A Julia image keeps the constant fixed and starts from the pixel; a Mandelbrot
                // image takes the pixel as the constant and starts from 0. The table fills column
                // by column, so pixel (1, 0) has index 769.
                counts[k++] = julia ? cc.fractaliter(Iter, JuliaRe, JuliaIm, x, y, s, n)
                                    : cc.fractaliter(Iter, x, y, 0, 0, s, n);
            }
        }
        benchmark::DoNotOptimize(counts.data());
    }
    // Counted in pixels in all three variants, so their items per second compare directly.
    state.SetItemsProcessed(state.iterations() * Pixels);
}

void pixelloop(benchmark::State &state, bool julia)
{
    setup();
    // The kind of image goes through this global, as the call below has no argument for it; it
    // must be set first.
    generated::fr.frackind = julia ? QStringLiteral("julia") : QStringLiteral("mandel");
    for (auto _ : state)
        generated::calcfracpixels(Pixels, Lo, Hi, Lo, Hi, JuliaRe, JuliaIm, Iter, 0);
    state.SetItemsProcessed(state.iterations() * Pixels);
}

void renderer(benchmark::State &state, bool julia)
{
    setup();
    const companion::ModelTarget target{scratch().path(), QStringLiteral(".bmc")};
    // Here the kind is an argument, 1 for Julia and 0 for Mandelbrot. Every iteration gets the
    // same target, so the scratch directory serves all the runs.
    for (auto _ : state)
        companion::memobmp(Width, Height, Iter, 65, 0, julia ? 1 : 0, Lo, Hi, Lo, Hi, JuliaRe, JuliaIm, 0, 1, 1, 0,
                           0, 0, target);
    state.SetItemsProcessed(state.iterations() * Pixels);
}

void BM_PlainMandelbrot(benchmark::State &state) { plainloop(state, false); }
void BM_PixelLoopMandelbrot(benchmark::State &state) { pixelloop(state, false); }
void BM_RendererMandelbrot(benchmark::State &state) { renderer(state, false); }
void BM_PlainJulia(benchmark::State &state) { plainloop(state, true); }
void BM_PixelLoopJulia(benchmark::State &state) { pixelloop(state, true); }
void BM_RendererJulia(benchmark::State &state) { renderer(state, true); }

} // namespace

BENCHMARK(BM_PlainMandelbrot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixelLoopMandelbrot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RendererMandelbrot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainJulia)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixelLoopJulia)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RendererJulia)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return bench::runall<QApplication>(argc, argv, [] { plot::window::registerplotwindows(); },
                                       [] { plot::window::releaseplotwindows(); });
}
