#pragma once
// The names of other subsystems that nearly every plot window file uses:
// the catalogue's texts, the curves' and the frame's state and the flag
// test; and the stop test of the window's questions and steps. Included by
// the plot window's own files only, never by a header.
#include "messages/errors.h"
#include "messages/msgtext.h"
#include "plot/curves/state.h"
#include "plot/frame/state.h"
#include "shell/flags.h"

namespace plot::window {

using messages::msgtext;
using plot::curves::cv;
using plot::frame::pf;
using shell::is;

// The program is ending or the operation was cancelled: the caller returns.
inline bool stopped()
{
    return messages::testflag(2) != 0;
}

} // namespace plot::window
