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

// What comes before the points of a set without weights: the general
// record given, the curve records (each of as many points, named by its
// number in name, of the weight given) and the markers around them.
inline void writeHead(files::ByteWriter &out, dataset::generalrec general, int curves, std::int32_t perCurve,
                      const QString &name, float weight = 0)
{
    using namespace dataset;
    general.ncurves = static_cast<std::int16_t>(curves);
    general.weighted = QStringLiteral("n");
    write(out, general);
    out.bytes(sectionMarker(1));
    for (int c = 1; c <= curves; ++c) {
        curverec curve;
        curve.npoints = perCurve;
        curve.name = name.arg(c);
        curve.weight = weight;
        write(out, curve);
    }
    out.bytes(sectionMarker(2));
}

inline QByteArray bigSet(int curves = Curves, int pointsPerCurve = PointsPerCurve)
{
    using namespace dataset;
    QByteArray bytes;
    files::ByteWriter out(bytes);
    generalrec general;
    general.tag = QStringLiteral("00000");
    general.extcomments = QStringLiteral("0");
    writeHead(out, general, curves, pointsPerCurve, QStringLiteral("curve %1"));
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
