#pragma once
// The end-of-plot wait and the per-window bookkeeping around it.
#include <cstdint>

namespace plot::window {

// --- the end-of-plot wait and the per-window state -------------------------------------
void endgraph();
void nextplotwin();
void savewinscales();
void releasewindc();
// The count of timer ticks of the wait, set by the end-of-run step.
void setwaitticks(std::int32_t ticks);

// unloadform(1): the slot of a graph that was never kept is given back.
void dropunkeptgraph();

} // namespace plot::window
