#include "platform/companion/printcheck.h"

namespace companion {

std::int16_t validprint()
{
    return printcheck.noprinter ? 0 : 1;
}

} // namespace companion
