#pragma once
// The data editing subsystem: the modification program "programme" of an
// existing data set (progmodif) and the editors it runs on the open set's
// members: the 22 general parameters, the curve headers, the curve
// colours, the points, the weights and the comment lines; the display of
// the 22 parameters; the conversion of the comment member when item 21
// changes; the significant-figures answers. The range check of typed values
// that the editors use is the shell's checkvalue (shell/utils.h).
#include "editing/colors.h"
#include "editing/comments.h"
#include "editing/curvehdr.h"
#include "editing/digits.h"
#include "editing/params.h"
#include "editing/paramview.h"
#include "editing/points.h"
#include "editing/progmodif.h"
#include "editing/state.h"
#include "editing/texts.h"
#include "editing/weights.h"
#include "shell/utils.h"
