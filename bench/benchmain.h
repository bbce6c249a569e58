#pragma once
// The main routine the benchmarks share: the application object their code
// needs, then every benchmark the command line selects.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <functional>
#include <type_traits>

namespace bench {

// Runs the selected benchmarks under an application of the kind App
// (QCoreApplication, QGuiApplication or QApplication). Windows, fonts and
// pictures need a Gui application, which runs on the offscreen platform
// unless another is asked for. `setup` runs once the application exists;
// `teardown` runs after the benchmarks, while it still exists.
template <typename App>
int runall(int argc, char **argv, const std::function<void()> &setup = {},
           const std::function<void()> &teardown = {})
{
    if constexpr (!std::is_same_v<App, QCoreApplication>) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    App app(argc, argv);
    if (setup)
        setup();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (teardown)
        teardown();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
