#pragma once
// The deseasonalisation "deseason": one periodic series (quarters, months or
// weeks), its centred moving averages, its seasonal coefficients under the
// additive or the multiplicative model and its deseasonalised series. Its
// state (state.h) stays set after a run until the next one; the trend stage
// reads it.
#include "stats/seasonal/coefficients.h"
#include "stats/seasonal/deseason.h"
#include "stats/seasonal/forecasts.h"
#include "stats/seasonal/stage.h"
#include "stats/seasonal/state.h"
#include "stats/seasonal/trend.h"
#include "stats/seasonal/trendtests.h"
