// Loading WSDL descriptions whose ports, operations and parts multiply: one
// of about 34 KB (25 ports, 400 operations, 100 parts: a million parts if
// every port listed its own) and one ten times its size, both refused as too
// large; beside them a description of about 180 KB whose 100,000 parts grow
// in proportion to it, which loads, and a plain parse of that document.
#include "bench/benchmain.h"
#include "platform/runtime/vberror.h"
#include "platform/soap/wsdl.h"
#include "platform/soap/xml.h"
#include "tests/common/wsdlsample.h"

#include <benchmark/benchmark.h>

#include <QDomDocument>


namespace {

void load(benchmark::State &state, const QByteArray &text)
{
    for (auto _ : state) {
        soap::WSDLReader reader;
        try {
            reader.LoadText(text);
        } catch (const runtime::vberror &) {
        }
        benchmark::DoNotOptimize(reader.services().size());
    }
    state.counters["KB"] = double(text.size()) / 1024;
}

void BM_MultiplyingDescription(benchmark::State &state)
{
    load(state, testenv::multiplyingwsdl(25, 400, 100));
}
BENCHMARK(BM_MultiplyingDescription)->Unit(benchmark::kMillisecond);

void BM_MultiplyingDescriptionTenTimes(benchmark::State &state)
{
    load(state, testenv::multiplyingwsdl(250, 4000, 1000));
}
BENCHMARK(BM_MultiplyingDescriptionTenTimes)->Unit(benchmark::kMillisecond);

void BM_ProportionalDescription(benchmark::State &state)
{
    load(state, testenv::multiplyingwsdl(1, 2500, 40));
}
BENCHMARK(BM_ProportionalDescription)->Unit(benchmark::kMillisecond);

void BM_PlainParseOfTheProportionalDescription(benchmark::State &state)
{
    const QByteArray text = testenv::multiplyingwsdl(1, 2500, 40);
    for (auto _ : state) {
        QDomDocument doc;
        QString error;
        benchmark::DoNotOptimize(soap::readxml(text, doc, error));
    }
}
BENCHMARK(BM_PlainParseOfTheProportionalDescription)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::runall<QCoreApplication>(argc, argv);
}
