// A fractal image of 1024 x 768 pixels copied onto the preview picture with
// the pixel copy of the paper layer, beside a plain loop of PSet on the same
// picture.
#include "bench/benchmain.h"
#include "plot/content/state.h"
#include "plot/frame/state.h"
#include "printing/feuille5.h"
#include "printing/preview.h"
#include "shell/state.h"
#include "surfaces/state.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

constexpr int Width = 1024, Height = 768;

// Sets up the shared state for both benchmarks and returns the picture they draw on. They call it
// before their loops, so filling the image is not timed.
ui::PictureBox &preparepreview()
{
    shell::shell.scrwidth = Width;
    shell::shell.scrheight = Height;
    plot::frame::pf.curmodule = QStringLiteral("prog3c");
    plot::frame::pf.previewflag.clear();
    auto &pc = plot::content::pc;
    pc.fracwidth = Width;
    pc.fracheight = Height;
    pc.fracpixels.redim({0, Height, Width});
    // Neighbouring pixels differ, by 13 along a row and 7 down a column. The largest value is 768
    // * 7 + 1024 * 13 = 18688, so the mask changes nothing at this size.
    for (int i = 1; i <= Height; ++i)
        for (int j = 1; j <= Width; ++j)
            pc.fracpixels(0, i, j) = (i * 7 + j * 13) & 0xFFFFFF;
    ui::PictureBox &picture = printing::viewer().Image1;
    // 15 units make one pixel: 1024 * 15 = 15360.
    picture.setWidth(Width * 15);
    picture.setHeight(Height * 15);
    picture.setAutoRedraw(true);
    picture.setScaleMode(3);
    surfaces::drz.paperout = 2;
    return picture;
}

void BM_CopyFracPixels(benchmark::State &state)
{
    preparepreview();
    for (auto _ : state)
        printing::copyfracpixels(1);
    state.SetItemsProcessed(state.iterations() * Width * Height);
}
BENCHMARK(BM_CopyFracPixels)->Unit(benchmark::kMillisecond);

void BM_PlainPSet(benchmark::State &state)
{
    ui::PictureBox &picture = preparepreview();
    const auto &pixels = plot::content::pc.fracpixels;
    for (auto _ : state) {
        // Picture rows and table rows run in opposite directions: y = 768 takes table row 1, and y
        // = 1 takes row 768.
        for (int x = 1; x <= Width; ++x)
            for (int y = Height; y >= 1; --y)
                picture.PSet(x, y, pixels(0, Height + 1 - y, x));
    }
    state.SetItemsProcessed(state.iterations() * Width * Height);
}
BENCHMARK(BM_PlainPSet)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::runall<QApplication>(argc, argv);
}
