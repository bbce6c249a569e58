// One reset of the shell's state, so that a test need not know every struct
// the shell keeps.
#include "shell/reset.h"

#include "shell/state.h"
#include "shell/diagnostics.h"
#include "shell/folders.h"
#include "shell/settingskeys.h"
#include "shell/wrappers.h"

namespace shell {

void resetstate()
{
    shell = {};
    settings = {};
    folders = {};
    diag = {};
    buffers = {};
}

} // namespace shell
