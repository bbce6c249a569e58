// A curve of a million points drawn on a 1024 x 768 picture box: one
// painter call for the whole run.
#include "bench/benchmain.h"
#include "platform/gdi/surface.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cmath>
#include <vector>

namespace {

void BM_PolylineMillionPoints(benchmark::State &state)
{
    gdi::Surface surface(1024, 768);
    surface.setScaleMode(gdi::vbPixels);
    const int count = 1000000;
    std::vector<QPointF> points(count);
    for (int i = 0; i < count; ++i) {
        const double x = 1023.0 * i / (count - 1);
        points[size_t(i)] = QPointF(x, 384 + 300 * std::sin(x / 20.0));
    }
    for (auto _ : state)
        surface.Polyline(points.data(), count, 0x0000FF);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PolylineMillionPoints)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Fonts and images need a Gui application; no display is used.
    return bench::runall<QGuiApplication>(argc, argv);
}
