#pragma once
// The spreadsheet link's server table and dialog helpers (grid/linkops.h),
// and the client side of its DDE conversation (grid/transport.h). The state
// is grid::lienz and grid::ddeml (grid/linkstate.h); the dialog is
// grid::Feuille9.
#include "grid/linkops.h"
#include "grid/linkstate.h"
#include "grid/transport.h"
