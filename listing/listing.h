#pragma once
// The listing and consistency-check subsystem: the report page of the
// check "détection" (its lines, how they are drawn on the plot window's
// picture), the check itself, and the tables its steps hand on to each
// other.
#include "listing/checks.h"
#include "listing/detect.h"
#include "listing/report.h"
#include "listing/state.h"
