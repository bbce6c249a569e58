#pragma once
// Start-up wiring: the hooks and command rows by which the earlier
// subsystems reach the routines of the later ones. The program links every
// subsystem, so this is the one place where they meet.
namespace app {

void wiresubsystems();
// The windows the subsystems keep for the whole run, given back before the
// application object ends.
void releasesubsystems();

} // namespace app
