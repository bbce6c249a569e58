// The import of a text (CSV) source: the delimited-text reader typing the
// columns of a table of 10,000, 30,000 and 100,000 rows (a whole number, a
// date, two decimals and a name a row), against a plain split of the same
// text into its lines and fields, in the same run.
#include "platform/db/readers.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace {

QByteArray csvtext(int rows)
{
    QByteArray text = "id,day,x,y,name\r\n";
    for (int r = 1; r <= rows; ++r) {
        const int day = 1 + r % 28;
        text += QByteArray::number(r) + ",2023-05-" + (day < 10 ? "0" : "") + QByteArray::number(day) + ','
                + QByteArray::number(r * 0.25, 'f', 2) + ',' + QByteArray::number(r % 977 * 1.5, 'f', 1)
                + ",item " + QByteArray::number(r % 50) + "\r\n";
    }
    return text;
}

void BM_ReadDelimited(benchmark::State &state)
{
    const QByteArray text = csvtext(int(state.range(0)));
    for (auto _ : state) {
        const db::Table table = db::readdelimited(text);
        if (table.rows.size() != std::size_t(state.range(0)) || table.fields[1].type != db::type::Date)
            state.SkipWithError("the table is not what the text holds");
        benchmark::DoNotOptimize(table.rows.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadDelimited)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The baseline: the text decoded and split into lines and fields, the
// least a reader of it can do.
void BM_PlainSplit(benchmark::State &state)
{
    const QByteArray text = csvtext(int(state.range(0)));
    for (auto _ : state) {
        const QString decoded = QString::fromUtf8(text);
        qsizetype fields = 0;
        for (const QStringView line : QStringView(decoded).split(u"\r\n", Qt::SkipEmptyParts))
            fields += line.split(u',').size();
        benchmark::DoNotOptimize(fields);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainSplit)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
