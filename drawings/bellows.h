#pragma once
// The bellows calculator: the command "progbalg", which takes the bellows'
// dimensions from the companion's dialog, derives its geometry, prints its
// checks and runs the writers of the models chosen; and the writers of the
// developed, compact and overlap models (lines file, frames layer) and of
// the rib-link files. Their values live in dwg.bel.

namespace drawings {

// Codes a writer leaves in its rc: 0 done, 9 cancelled or no file chosen,
// 1508 the output-file question answered "annul".
inline constexpr int WriterDone = 0;
inline constexpr int WriterCancelled = 9;
inline constexpr int WriterSkipped = 1508;

// The calculator's command and geometry: bellowscalc.h; the writers of
// each model: developed.h (with both rib-link files), compact.h and
// overlap.h. All included below.

} // namespace drawings

#include "drawings/bellowscalc.h"
#include "drawings/compact.h"
#include "drawings/developed.h"
#include "drawings/overlap.h"
