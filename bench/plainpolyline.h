#pragma once
// The plain baseline of the plot benchmarks: the device points drawn by one
// QPainter::drawPolyline on a white 1024 x 768 image, once an iteration.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPointF>

#include <vector>

namespace bench {

inline void plainpolyline(benchmark::State &state, const std::vector<QPointF> &device)
{
    QImage image(1024, 768, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawPolyline(device.data(), int(device.size()));
    }
}

} // namespace bench
