/*
 * Counts a drawing file's header lines while the caller's function interprets them, and asks
 * whether a default may replace a value the header refuses.
 */
#include "drawings/fileheader.h"

#include "drawings/boxes.h"
#include "messages/errors.h"
#include "platform/files/filenum.h"
#include "platform/runtime/texts.h"
#include "platform/ui/dialogs.h"

namespace drawings {

bool readheaderlines(int file, int lines, int keyless, const HeaderKeys &keys)
{
    int counted = 0;
    int passed = 0;
    while (counted < lines) {
        if (files::Eof(file))
            return false;
        const QString raw = files::LineInput(file);
        if (raw.isEmpty())
            continue;
        bool found = false;
        if (!keys(runtime::LCase(raw), counted + 1, found))
            return false;
        if (found)
            ++counted;
        else if (passed < keyless) {
            ++passed;
            ++counted;
        }
    }
    return true;
}

bool trydefault(int headermessage)
{
    const QString text = box::joinlines(box::msg(headermessage) + box::msg(1442), box::msg(101));
    if (box::askyes(text, ui::vbCritical, box::errortitle()))
        return true;
    messages::setcancel();
    return false;
}

} // namespace drawings
