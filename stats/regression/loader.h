#pragma once
// The loading of the statistical tables for a run, and the failed end of a
// statistics operation.

namespace stats::regression {

// Confirms or loads the tables by shell.modword ("statistic0",
// "statistic2", "statistic3", "tabstatwi"); in "tabstatwi" then runs the
// look-up tool. Callers test the cancel flag, ops.echecflag ("echec": the
// user gave up) and stattables.notables afterwards.
void loadstattables();

// Ends a statistics operation as failed: opcount + 1, every file closed,
// echecflag "echec".
void echecop();

} // namespace stats::regression
