#pragma once
// The names of other subsystems that nearly every editing program uses:
// the open data set's state, the prompt window's state, the catalogue's
// texts and the number-to-text conversion. Included by the editing
// programs' own files only, never by a header.
#include "dataset/state.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "platform/runtime/numtext.h"

namespace editing {

using dataset::ds;
using messages::msg;
using messages::msgtext;
using runtime::CStr;

} // namespace editing
