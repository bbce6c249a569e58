/*
 * Funnels the four arrows through one routine that moves the recordset between the two callbacks.
 */
#include "platform/db/datacontrol.h"

namespace db {

void DataControl::arrow(int reason)
{
    // With no records, the bound for Next would be -1; returning here also skips both callbacks.
    if (!recordset || !recordset->isopen() || recordset->recordcount() == 0)
        return;
    willmove(reason);
    switch (reason) {
    case movereason::First: recordset->movefirst(); break;
    case movereason::Last: recordset->movelast(); break;
    case movereason::Next:
        // At position 4 of 5 records, min(5, 4) stays at 4, yet both callbacks still run.
        recordset->moveto(std::min(recordset->position() + 1, recordset->recordcount() - 1));
        break;
    case movereason::Previous: recordset->moveto(std::max(recordset->position() - 1, 0)); break;
    default: break;
    }
    movecomplete();
}

void DataControl::first() { arrow(movereason::First); }
void DataControl::previous() { arrow(movereason::Previous); }
void DataControl::next() { arrow(movereason::Next); }
void DataControl::last() { arrow(movereason::Last); }

} // namespace db
