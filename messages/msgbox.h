#pragma once
// The system's message box: every notice and question box goes through
// msgbox, which packs the text into the companion library's 1100-code buffer,
// turns the style value into the companion's style letters and shows the
// companion's box. showwarning shows one catalogue message as a warning.
#include "messages/msgstate.h"

#include <QString>

#include <array>
#include <cstdint>

namespace messages {

// Sizes of the message box buffer: the text, the product title, the box title.
inline constexpr int MsgBufferSize = 1100;
inline constexpr int MsgTextMax = 1000;
inline constexpr int MsgProdTitleMax = 30;
inline constexpr int MsgTitleMax = 70;

// Everything msgbox hands to the companion box for one call.
struct MsgBoxCall {
    std::array<std::int16_t, MsgBufferSize> buffer{};
    std::int16_t textlength = 0;
    std::int16_t prodlength = 0;
    std::int16_t titlelength = 0;
    std::int16_t widest = 0;
    std::int16_t linecount = 0;
    std::array<std::int16_t, 5> boxstyle{};
};

// Builds the buffer, the lengths, the widest figure, the line count and the
// style letters for a box, as msgbox passes them to the companion.
MsgBoxCall packmsgbox(const QString &text, std::int16_t style, const QString &title);

// Shows the box. With answer non-zero waits for a choice and returns the
// button's code (1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No);
// with answer 0 the box is a notice and the result is always 1.
std::int16_t msgbox(std::int16_t answer, const QString &text, std::int16_t style, const QString &title);

// Shows catalogue message n as a warning: the companion's warning box, or an
// OK box with the exclamation icon titled message 11 when that box is missing.
void showwarning(int n);

} // namespace messages
