// Writing and reading back a million 30-byte point records: through the file
// statements by number, and through plain buffered std::fstream for
// comparison. The layer is addressed by record number, as the system does.
// Both encode and decode with the same packed codec, so the
// difference is the file layer alone.
#include "platform/files/bytes.h"
#include "platform/files/filenum.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <fstream>

namespace {

constexpr int PointRecords = 1000000;
constexpr int PointLength = 30;

struct Point {
    double x;
    double y;
    qint32 curve;
    qint32 number;
    float weight;
    qint16 flag;
};

Point pointAt(qint32 i)
{
    return {i * 0.001, -i * 0.5, i % 25 + 1, i, 1.0f, qint16(i & 1)};
}

void encodePoint(const Point &p, QByteArray &out)
{
    out.resize(0);
    files::ByteWriter(out).f64(p.x).f64(p.y).i32(p.curve).i32(p.number).f32(p.weight).i16(p.flag);
}

double decodePoint(const QByteArray &bytes)
{
    files::ByteReader in(bytes);
    const double x = in.f64();
    const double y = in.f64();
    return x + y + in.i32() + in.i32() + in.f32() + in.i16();
}

QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}

void setCounters(benchmark::State &state)
{
    state.SetItemsProcessed(state.iterations() * PointRecords * 2);
    state.SetBytesProcessed(state.iterations() * qint64(PointRecords) * PointLength * 2);
}

void BM_FileLayerRandomRecords(benchmark::State &state)
{
    qputenv("QUOREL_DRIVES", scratch().path().toLocal8Bit());
    const QString path = QStringLiteral("c:\\points.xy");
    QByteArray record;
    record.reserve(PointLength);
    for (auto _ : state) {
        files::Open(path, files::Mode::Random, 1, PointLength);
        for (qint32 i = 1; i <= PointRecords; ++i) {
            encodePoint(pointAt(i), record);
            files::Put(1, i, record);
        }
        double sum = 0;
        record.resize(PointLength);
        for (qint32 i = 1; i <= PointRecords; ++i) {
            files::Get(1, i, record);
            sum += decodePoint(record);
        }
        benchmark::DoNotOptimize(sum);
        files::Close(1);
    }
    setCounters(state);
}

void BM_FstreamRandomRecords(benchmark::State &state)
{
    const std::string path = (scratch().path() + QStringLiteral("/points.fstream")).toStdString();
    QByteArray record;
    record.reserve(PointLength);
    for (auto _ : state) {
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary | std::ios::trunc);
        // Sequential writes and reads are the stream's fastest case: a seek
        // per record would empty its buffer every time.
        for (qint32 i = 1; i <= PointRecords; ++i) {
            encodePoint(pointAt(i), record);
            file.write(record.constData(), PointLength);
        }
        file.seekg(0);
        double sum = 0;
        record.resize(PointLength);
        for (qint32 i = 1; i <= PointRecords; ++i) {
            file.read(record.data(), PointLength);
            sum += decodePoint(record);
        }
        benchmark::DoNotOptimize(sum);
    }
    setCounters(state);
}

} // namespace

BENCHMARK(BM_FileLayerRandomRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FstreamRandomRecords)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
