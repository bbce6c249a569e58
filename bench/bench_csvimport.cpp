// The import of a text (CSV) source: the delimited-text reader typing the
// columns of a table of 10,000, 30,000 and 100,000 rows (a whole number, a
// date, two decimals and a name a row), against a plain split of the same
// text into its lines and fields, in the same run. And a file with a wide
// header (500, 1,000 and 2,000 names, then 20,000 rows of one value each),
// read and opened as the import opens it (the in-memory table filled and
// its records read), against the plain split of the same bytes.
#include "bench/benchmain.h"
#include "platform/db/connection.h"
#include "platform/db/readers.h"

#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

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

// A header of `names` columns, then 20,000 rows of one value each.
QByteArray widetext(int names)
{
    QByteArray text;
    for (int c = 1; c <= names; ++c)
        text += (c > 1 ? "," : "") + QByteArray("c") + QByteArray::number(c);
    text += '\n';
    for (int r = 1; r <= 20000; ++r)
        text += QByteArray::number(r % 100) + '\n';
    return text;
}

// The process's peak resident size so far, in MB.
double peakmegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

void BM_WideHeaderRead(benchmark::State &state)
{
    const QByteArray text = widetext(int(state.range(0)));
    for (auto _ : state) {
        const db::Table table = db::readdelimited(text);
        if (table.rows.size() != 20000 || table.fields.size() != std::size_t(state.range(0)))
            state.SkipWithError("the table is not what the text holds");
        benchmark::DoNotOptimize(table.rows.data());
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_WideHeaderRead)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

// The file opened as a source and its in-memory table read whole, as the
// import's connection does; the peak resident size of the process after it.
void BM_WideHeaderOpen(benchmark::State &state)
{
    const QByteArray text = widetext(int(state.range(0)));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("wide.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        state.SkipWithError("the file could not be written");
    file.close();
    for (auto _ : state) {
        db::Connection connection;
        connection.open({db::SourceKind::Delimited, path, {}, {}});
        const auto records = connection.opentable(QLatin1String(db::MemoryTable));
        if (records->recordcount() != 20000)
            state.SkipWithError("the table is not what the file holds");
    }
    state.SetBytesProcessed(state.iterations() * text.size());
    state.counters["peak_MB"] = peakmegabytes();
}
BENCHMARK(BM_WideHeaderOpen)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

// The baseline: the same bytes decoded and split into lines and fields.
void BM_WideHeaderSplit(benchmark::State &state)
{
    const QByteArray text = widetext(int(state.range(0)));
    for (auto _ : state) {
        const QString decoded = QString::fromUtf8(text);
        qsizetype fields = 0;
        for (const QStringView line : QStringView(decoded).split(u'\n', Qt::SkipEmptyParts))
            fields += line.split(u',').size();
        benchmark::DoNotOptimize(fields);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_WideHeaderSplit)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::runall<QCoreApplication>(argc, argv);
}
