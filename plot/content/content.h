#pragma once
// The plot content: what the plot drivers draw inside and around the frame,
// the curves with their styles, marks, bands and bars, the titles, the
// information line and the background picture. Each family of routines has
// a header of its own named after its file; this one gathers them.
#include "plot/content/axisdates.h"
#include "plot/content/backpic.h"
#include "plot/content/bars.h"
#include "plot/content/colorgrid.h"
#include "plot/content/colors.h"
#include "plot/content/comments.h"
#include "plot/content/cumul.h"
#include "plot/content/curvepass.h"
#include "plot/content/infoline.h"
#include "plot/content/infolinepaper.h"
#include "plot/content/onecurve.h"
#include "plot/content/points.h"
#include "plot/content/polarcurves.h"
#include "plot/content/regression.h"
#include "plot/content/state.h"
#include "plot/content/styles.h"
#include "plot/content/titles.h"

#include <QString>

#include <cstdint>
