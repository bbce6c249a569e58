#pragma once
// The big data set the benchmarks read: 16 curves of 62,500 points (or as
// many as asked), made in memory as the data set's file bytes.
#include "dataset/dataset.h"
#include "platform/files/bytes.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace bench {

constexpr int Curves = 16;
constexpr int PointsPerCurve = 62500;

// What follows the points of a set without weights: the markers of the
// empty weight section and the blank comments.
inline void writeTail(files::ByteWriter &out)
{
    using namespace dataset;
    out.bytes(sectionMarker(3));
    out.bytes(sectionMarker(4));
    for (int m = 0; m < CommentCount; ++m)
        write(out, commentrec{});
    out.bytes(sectionMarker(5));
}

inline QByteArray bigSet(int curves = Curves, int pointsPerCurve = PointsPerCurve)
{
    using namespace dataset;
    QByteArray bytes;
    files::ByteWriter out(bytes);
    generalrec general;
    general.tag = QStringLiteral("00000");
    general.ncurves = static_cast<std::int16_t>(curves);
    general.weighted = QStringLiteral("n");
    general.extcomments = QStringLiteral("0");
    write(out, general);
    out.bytes(sectionMarker(1));
    for (int c = 1; c <= curves; ++c) {
        curverec curve;
        curve.npoints = pointsPerCurve;
        curve.name = QStringLiteral("curve %1").arg(c);
        write(out, curve);
    }
    out.bytes(sectionMarker(2));
    for (int c = 1; c <= curves; ++c) {
        for (int p = 1; p <= pointsPerCurve; ++p) {
            pointrec point;
            point.x = p;
            point.y = c * 0.5 + p;
            point.curve = static_cast<std::int16_t>(c);
            point.point = p;
            write(out, point);
        }
    }
    writeTail(out);
    return bytes;
}

} // namespace bench
