// The connect button's load of a WSDL from a service that never answers,
// at time-outs of 100, 200 and 400 milliseconds, against a plain fetch that
// waits the time-out once, in the same run: the wait the message names is
// the least the load can take.
#include "bench/benchmain.h"
#include "platform/soap/http.h"
#include "platform/soap/wsdl.h"
#include "webservices/state.h"
#include "webservices/wsdlchain.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpServer>

#include <memory>

namespace {

using webservices::ws;

// A server that takes connections and never answers: the listening
// socket's backlog completes them, nothing reads or writes.
struct Silent {
    QTcpServer server;
    Silent() { server.listen(QHostAddress::LocalHost); }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/service.wsdl").arg(server.serverPort()); }
};

void BM_WsdlNoAnswer(benchmark::State &state)
{
    Silent silent;
    soap::httplimits().timeoutMs = int(state.range(0));
    ws.wsdlurl = silent.url();
    for (auto _ : state) {
        ws.reader = std::make_shared<soap::WSDLReader>();
        QString failure;
        int number = 0;
        if (webservices::loadwsdl(failure, number) != webservices::WsdlLoad::Failed)
            state.SkipWithError("the load did not fail");
    }
    soap::httplimits() = {};
}
BENCHMARK(BM_WsdlNoAnswer)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond)->UseRealTime();

// The baseline: one fetch of the same address that waits the time-out.
void BM_PlainFetch(benchmark::State &state)
{
    Silent silent;
    soap::HttpLimits limits;
    limits.timeoutMs = int(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(soap::httpget(silent.url(), limits).ok);
}
BENCHMARK(BM_PlainFetch)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return bench::runall<QCoreApplication>(argc, argv);
}
