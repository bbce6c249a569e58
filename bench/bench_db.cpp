// Locating records by key in a client recordset of 100000 records: through
// the key index that the finder's primary key builds, and by a plain scan
// of the rows for comparison. A curve with n matches costs n such finds.
#include "platform/db/recordset.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Records = 100000;

db::Recordset makerecords()
{
    std::vector<std::vector<QVariant>> rows;
    rows.reserve(Records);
    for (int i = 0; i < Records; ++i)
        rows.push_back({QVariant(qint64(i * 7 % Records)), QVariant(i * 0.5)});
    return db::Recordset({{QStringLiteral("key"), db::type::Integer, 4}, {QStringLiteral("x"), db::type::Double, 8}},
                         std::move(rows));
}

void BM_FindByIndex(benchmark::State &state)
{
    db::Recordset rs = makerecords();
    rs.optimize(0);
    qint64 key = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rs.findkey(0, QVariant(key), 0));
        key = (key + 7919) % Records;
    }
}
BENCHMARK(BM_FindByIndex);

// The baseline: the same finds by scanning every row's key.
void BM_FindByScan(benchmark::State &state)
{
    db::Recordset rs = makerecords();
    qint64 key = 0;
    for (auto _ : state) {
        int found = -1;
        for (int r = 0; r < rs.recordcount() && found < 0; ++r)
            if (rs.valueat(r, 0).toLongLong() == key)
                found = r;
        benchmark::DoNotOptimize(found);
        key = (key + 7919) % Records;
    }
}
BENCHMARK(BM_FindByScan);

} // namespace

BENCHMARK_MAIN();
