#pragma once
// printfin, the end of every pass: the options hand-over after the first
// pass, the wait after the full pass, the printed copies, the weighted
// follow-up passes and the end-of-plot question.

namespace plot::frame {

// The end of a pass of a driver; the flags it leaves tell the driver what
// comes next.
void printfin();

} // namespace plot::frame
