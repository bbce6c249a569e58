// quorel_plotsets: the data sets of the plot benchmark (bench/plotbench.sh).
//
//     quorel_plotsets <points> <curves> <set.xy> <points.bin>
//
// Writes a data set of <curves> curves sharing <points> points, through the
// data set's own record writer, and the same points as a binary file for
// the plotting tool the benchmark compares with: the curves one after the
// other, each point its x and y as two little-endian doubles. Curve c is a
// wave around c: x = 1..n, y = c + 0.4 sin(16 pi x / n).
#include "bench/bigset.h"
#include "dataset/layout.h"
#include "dataset/links.h"
#include "dataset/records.h"
#include "platform/files/bytes.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QSaveFile>
#include <QtEndian>

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

using namespace dataset;

constexpr int ChunkPoints = 65536;

int fail(const QString &message)
{
    std::fprintf(stderr, "quorel_plotsets: %s\n", qPrintable(message));
    return 1;
}

double pointy(int curve, std::int64_t point, std::int64_t perCurve)
{
    return curve + 0.4 * std::sin(16 * M_PI * double(point) / double(perCurve));
}

QByteArray head(int curves, std::int32_t perCurve)
{
    QByteArray bytes;
    files::ByteWriter out(bytes);
    // The fields quorel_mkxy gives a set when its description names none.
    generalrec general = newgeneralrec();
    general.title = QStringLiteral("plot benchmark");
    bench::writeHead(out, general, curves, perCurve, QStringLiteral("wave %1"), 1);
    return bytes;
}

QByteArray tail()
{
    QByteArray bytes;
    files::ByteWriter out(bytes);
    bench::writeTail(out);
    return bytes;
}

// The points of every curve, a chunk at a time into both files.
bool writepoints(QSaveFile &set, QSaveFile &plain, int curves, std::int32_t perCurve)
{
    QByteArray records, doubles;
    for (int c = 1; c <= curves; ++c) {
        for (std::int32_t from = 1; from <= perCurve; from += ChunkPoints) {
            const std::int32_t to = std::min<std::int32_t>(perCurve, from + ChunkPoints - 1);
            records.clear();
            doubles.resize(qsizetype(to - from + 1) * 16);
            files::ByteWriter out(records);
            for (std::int32_t p = from; p <= to; ++p) {
                pointrec point;
                point.x = p;
                point.y = pointy(c, p, perCurve);
                point.curve = static_cast<std::int16_t>(c);
                point.point = p;
                point.filtercode = QStringLiteral("0");
                write(out, point);
                char *at = doubles.data() + qsizetype(p - from) * 16;
                qToLittleEndian(point.x, at);
                qToLittleEndian(point.y, at + 8);
            }
            if (set.write(records) < 0 || plain.write(doubles) < 0)
                return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5)
        return fail(QStringLiteral("usage: quorel_plotsets <points> <curves> <set.xy> <points.bin>"));
    const std::int64_t points = args[1].toLongLong();
    const int curves = args[2].toInt();
    if (curves < 1 || curves > 25 || points < curves || points % curves != 0)
        return fail(QStringLiteral("the points must share out evenly among 1 to 25 curves"));
    const auto perCurve = std::int32_t(points / curves);

    QSaveFile set(args[3]), plain(args[4]);
    if (!set.open(QIODevice::WriteOnly) || !plain.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write %1 or %2").arg(args[3], args[4]));
    const bool written = set.write(head(curves, perCurve)) >= 0 && writepoints(set, plain, curves, perCurve)
                         && set.write(tail()) >= 0;
    if (!written || !set.commit() || !plain.commit())
        return fail(QStringLiteral("%1: %2").arg(args[3], set.errorString()));
    return 0;
}
