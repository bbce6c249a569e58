/*
 * Shows the message boxes and turns a runtime error into the user's choice to go on or cancel.
 * step hands a caught error to resumeafter; Yes lets the caller continue, and any other answer
 * sets the cancel flag and then aborts the operation.
 */
#include "surfaces/links.h"

#include "messages/messages.h"
#include "platform/files/filenum.h"
#include "platform/ui/dialogs.h"

namespace surfaces::links {

int msgbox(int answerwanted, const QString &text, int style, const QString &title)
{
    // The mask keeps the icon and drops the buttons: vbYesNo + vbCritical is 20, and 20 & 0x70
    // leaves 16.
    if (answerwanted == 0) {
        ui::MsgBox(text, ui::vbOKOnly | (style & 0x70), title);
        return ui::vbOK;
    }
    return ui::MsgBox(text, style, title);
}

void plainbox(const QString &text)
{
    ui::MsgBox(text, ui::vbOKOnly);
}

int objerror()
{
    msgbox(0, QStringLiteral("appel de fonction comporte un paramêtre plus attribué"),
           ui::vbExclamation, QStringLiteral("erreur objet"));
    return 0;
}

void abortop()
{
    files::Reset();
    ++ops.opcount;
}

void cancelop()
{
    ops.cancelflag = QStringLiteral("O");
    abortop();
}

bool resumeafter(const runtime::vberror &error)
{
    const QString text = error.description() + QStringLiteral(". ") + messages::msgtext(698);
    if (msgbox(1, text, ui::vbYesNo + ui::vbCritical, messages::msgtext(98)) == ui::vbYes)
        return true;
    cancelop();
    return false;
}

bool step(const std::function<void()> &body)
{
    try {
        body();
        return true;
    } catch (const runtime::vberror &error) {
        return resumeafter(error);
    }
}

} // namespace surfaces::links
