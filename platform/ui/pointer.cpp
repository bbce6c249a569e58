/*
 * Turns a MousePointer number into a standard Qt cursor shape, from which the returned QCursor is
 * built implicitly.
 */
#include "platform/ui/pointer.h"

#include "platform/ui/screen.h"

namespace ui {

QCursor cursorFor(int mousePointer)
{
    switch (mousePointer) {
    case vbCrosshair: return Qt::CrossCursor;
    case vbIbeam: return Qt::IBeamCursor;
    case vbSizePointer:
    case vbSizeAll: return Qt::SizeAllCursor;
    // Qt names diagonals by slash: BDiag leans like /, joining north-east and south-west.
    case vbSizeNESW: return Qt::SizeBDiagCursor;
    case vbSizeNS: return Qt::SizeVerCursor;
    case vbSizeNWSE: return Qt::SizeFDiagCursor;
    case vbSizeWE: return Qt::SizeHorCursor;
    case vbUpArrow: return Qt::UpArrowCursor;
    case vbHourglass: return Qt::WaitCursor;
    case vbNoDrop: return Qt::ForbiddenCursor;
    case vbArrowHourglass: return Qt::BusyCursor;
    case vbArrowQuestion: return Qt::WhatsThisCursor;
    // Any number without a case above, negative ones included, gets the arrow.
    default: return Qt::ArrowCursor;
    }
}

} // namespace ui
