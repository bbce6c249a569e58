// The captions of the prompt window's buttons drawn again, as each repaint
// of the end-of-plot question draws them (buttons too low for their bold
// 8.25-point font, so that each caption is fitted smaller), against a plain
// measure of each caption at its font.
#include "bench/benchmain.h"
#include "platform/ui/fittext.h"

#include <benchmark/benchmark.h>

#include <QFontMetricsF>
#include <QGuiApplication>

#include <array>

namespace {

struct Caption {
    const char *text;
    QSize room;
};

// The rooms the end question's buttons give their captions, in pixels.
constexpr std::array<Caption, 4> Captions{{
    {"ok", {38, 14}}, {"cancel", {38, 10}}, {"close", {28, 13}}, {"print", {33, 13}}}};
constexpr int Flags = Qt::AlignCenter | Qt::TextShowMnemonic;

QFont buttonFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}

void BM_CaptionLookRepaint(benchmark::State &state)
{
    const QFont font = buttonFont();
    for (auto _ : state) {
        for (const Caption &c : Captions)
            benchmark::DoNotOptimize(ui::captionLook(font, QString::fromLatin1(c.text), c.room, Flags));
    }
    state.SetItemsProcessed(state.iterations() * qint64(Captions.size()));
}
BENCHMARK(BM_CaptionLookRepaint)->Unit(benchmark::kMicrosecond);

void BM_PlainMeasure(benchmark::State &state)
{
    const QFont font = buttonFont();
    for (auto _ : state) {
        for (const Caption &c : Captions) {
            const QRectF box(0, 0, c.room.width(), 1e6);
            benchmark::DoNotOptimize(QFontMetricsF(font).boundingRect(box, Flags, QString::fromLatin1(c.text)));
        }
    }
    state.SetItemsProcessed(state.iterations() * qint64(Captions.size()));
}
BENCHMARK(BM_PlainMeasure)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // Fonts need a Gui application; no display is used.
    return bench::runall<QGuiApplication>(argc, argv);
}
