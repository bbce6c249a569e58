/*
 * Hands out one heap-allocated form that no static destructor ever deletes.
 */
#include "printing/feuille0.h"

namespace printing {

Feuille0 &feuille0()
{
    static Feuille0 *form = new Feuille0;
    return *form;
}

} // namespace printing
