// A wait for the user, as the end of a modeless plot and the preview's
// viewer wait: the processor time the program takes while the user only
// looks, over a wait of a fixed wall time that a timer ends. Against the
// loop these waits were (the events run, then a sleep of 1 ms, over and
// over) and a plain event loop that a timer quits, in the same run.
#include "bench/benchmain.h"
#include "platform/runtime/events.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace {

// The wall time of each wait, in milliseconds.
int waited(const benchmark::State &state)
{
    return int(state.range(0));
}

// The program's wait: done when the timer fires.
void BM_WaitUntil(benchmark::State &state)
{
    for (auto _ : state) {
        bool done = false;
        QTimer::singleShot(waited(state), [&done] { done = true; });
        runtime::WaitUntil([&done] { return done; });
    }
}

// The loop the waits were: the events, a sleep of 1 ms, the test again.
void BM_PollEveryMillisecond(benchmark::State &state)
{
    for (auto _ : state) {
        bool done = false;
        QTimer::singleShot(waited(state), [&done] { done = true; });
        while (!done) {
            runtime::WaitEvents();
            runtime::Sleep(1);
        }
    }
}

// The baseline: an event loop that the timer quits, the least a wait costs.
void BM_PlainLoop(benchmark::State &state)
{
    for (auto _ : state) {
        QEventLoop loop;
        QTimer::singleShot(waited(state), &loop, &QEventLoop::quit);
        loop.exec();
    }
}

} // namespace

// Processor time of the whole process, for waits of 200 ms and 1 s of wall time.
BENCHMARK(BM_WaitUntil)->Arg(200)->Arg(1000)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PollEveryMillisecond)->Arg(200)->Arg(1000)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainLoop)->Arg(200)->Arg(1000)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return bench::runall<QCoreApplication>(argc, argv);
}
