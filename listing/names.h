#pragma once
// The names of other subsystems that the listing programs use throughout:
// the open data set's state, the prompt window's state, the catalogue's
// texts and the editors' bilingual fixed texts. Included by the listing
// programs' own files only, never by a header.
#include "dataset/state.h"
#include "editing/ask.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"

namespace listing {

using dataset::ds;
using editing::lang;
using messages::msg;
using messages::msgtext;

} // namespace listing
