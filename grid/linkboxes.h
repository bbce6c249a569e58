#pragma once
// The boxes of the link operation: a question that waits for its answer, a
// notice, and the buttons and answers the link's questions use.
#include "messages/msgbox.h"

#include "platform/ui/dialogs.h"

#include <QString>

#include <cstdint>

namespace grid::linkboxes {

// The button the user chose.
inline int box(const QString &text, std::int16_t style, const QString &title)
{
    return messages::msgask(text, style, title);
}

inline void notice(const QString &text, std::int16_t style, const QString &title)
{
    messages::msgbox(0, text, style, title);
}

inline QString nl() { return QStringLiteral("\r\n"); }

} // namespace grid::linkboxes
