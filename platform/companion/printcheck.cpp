/*
 * Answers the printer check from a settable flag and forwards a document's end.
 */
#include "platform/companion/printcheck.h"

#include "platform/printer/printer.h"

namespace companion {

std::int16_t validprint()
{
    return printcheck.noprinter ? 0 : 1;
}

long endoco(long hdc)
{
    return printer::EndDoc(hdc);
}

} // namespace companion
