/*
 * Thin wrappers through which the drawing layer reaches the message boxes, the step error handler
 * and the screen width; int arguments are narrowed to 16 bits for the messages calls, so styles
 * must fit that range.
 */
#include "surfaces/services.h"

#include "messages/errors.h"
#include "messages/msgtext.h"
#include "messages/msgbox.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screen.h"
#include "surfaces/links.h"

#include <cmath>

namespace surfaces::services {

int msgbox(int answerwanted, const QString &text, int style, const QString &title)
{
    return messages::msgbox(static_cast<std::int16_t>(answerwanted), text,
                            static_cast<std::int16_t>(style), title);
}

messages::BoxReply msgask(const QString &text, int style, const QString &title)
{
    return messages::msgask(text, static_cast<std::int16_t>(style), title);
}

void plainbox(const QString &text)
{
    ui::MsgBox(text, ui::vbOKOnly);
}

// The box's answer is dropped: the result is 0 whatever msgbox returns.
int objerror()
{
    msgbox(0, QStringLiteral("appel de fonction comporte un paramêtre plus attribué"),
           ui::vbExclamation, QStringLiteral("erreur objet"));
    return 0;
}

bool step(const std::function<void()> &body)
{
    return messages::onestep(messages::HandlerForm::Resume, body);
}

} // namespace surfaces::services

namespace surfaces::plain {

// The width in pixels, rounded to the nearest: 15360 twips at 15 per pixel give 1024.
int scrwidth()
{
    return int(std::lround(ui::Screen::Width() / ui::Screen::TwipsPerPixelX()));
}

} // namespace surfaces::plain
