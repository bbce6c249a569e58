// The shared question and the coloured lines of the editing programs.
#include "editing/console.h"

#include "editing/addstate.h"
#include "editing/names.h"
#include "messages/msgstate.h"
#include "shell/flags.h"
#include "surfaces/surfaces.h"

namespace editing {

Reply askfixed(const QString &text, bool needed)
{
    // The caller's setting is kept and put back after the question, so that "N" holds for this one
    // question only.
    const QString kept = msg.hidecancel;
    msg.hidecancel = QStringLiteral("N");
    msg.answer.clear();
    const Reply reply = ask(text, needed, false, false);
    msg.hidecancel = kept;
    return reply;
}

void printline(const QString &text, int mode)
{
    surfaces::drz_print(11, 0, text, mode, 0);
}

void printcoloured(const QString &text, long colour, int mode)
{
    // The colour belongs to the surface, not to the print, so it is read before the change.
    const long kept = surfaces::drz_getforecolor(11, 0);
    surfaces::drz_forecolor(11, 0, colour);
    printline(text, mode);
    surfaces::drz_forecolor(11, 0, kept);
}

bool dated()
{
    // ad.xdates must be filled beforehand; the deletion program copies it from the general record
    // once the set is open.
    return shell::isOany(ad.xdates);
}

} // namespace editing
