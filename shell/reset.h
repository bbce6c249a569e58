#pragma once
// The reset of the shell's whole state.

namespace shell {

// Resets the shell's state, shell and the structs of its parts (settings,
// folders, diagnostic channels, text buffers), as a test starts.
void resetstate();

} // namespace shell
