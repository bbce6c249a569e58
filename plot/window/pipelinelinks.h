#pragma once
// What the plotting pipeline uses of the subsystems built after it: the
// Julia and Mandelbrot model of the generated curves. Each hook has a working
// default (no model is ever in memory without them), so the pipeline calls
// without testing and pipelinelinks = {} restores the defaults.
#include <cstdint>
#include <functional>

namespace plot::window {

struct PipelineLinks {
    // --- not built yet: the generated curves ----------------------------------
    // Prepares the model picture kept in memory for a replot: 66 when the
    // user goes back to the file option, 0 otherwise (the cancel flag tells
    // an abandon). "m" is offered only once a model is in memory, which the
    // generated curves alone can set, so the default is never reached.
    std::function<std::int16_t()> loadmodel = [] { return std::int16_t(0); };
};

inline PipelineLinks pipelinelinks;

} // namespace plot::window
