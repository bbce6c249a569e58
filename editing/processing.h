#pragma once
// The processing programs of an xy data set: the intra-curve processing
// "traitement-mono" (a formula rewrites the abscissae or ordinates of each
// curve), the inter-curve processing "traitement-multi" (two curves combined
// point by point into a new curve or into one of them) and the x/y
// inversion "symxy". Each works on a working copy of the main file, which
// takes the data file's place at the end; an error answered No, or a write
// that fails, leaves the data set as it was. Each program is in the header
// of its own file; the steps the three share are in intracurve.h.
#include "editing/intercurve.h"
#include "editing/intracurve.h"
#include "editing/inversion.h"
