// The plot content's state is header-only (plot/content/state.h); this unit
// keeps the library non-empty and checks that the header stands alone.
#include "plot/content/state.h"
#include "plot/content/links.h"
#include "plot/content/content.h"
