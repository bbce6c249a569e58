#pragma once
// The system's message box: every notice and question box goes through
// msgbox, which packs the text into the companion library's 1100-code buffer,
// turns the style value into the companion's style letters and shows the
// companion's box. showwarning shows one catalogue message as a warning.
#include "messages/msgstate.h"
#include "platform/ui/outcome.h"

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

// The answer of a question box: the code of the button pressed (1 OK,
// 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No), compared with the
// platform's vbOK ... vbNo. Its Cancel, and the close box, which the box
// answers as its Cancel, are the outcome cancelled; any other button is an
// answer. A caller that drops the reply does not build: one that goes on
// whatever the button says so with ui::goeson(reply.outcome()) and why.
class [[nodiscard]] BoxReply {
public:
    constexpr explicit BoxReply(std::int16_t button) : button_(button) {}
    constexpr operator std::int16_t() const { return button_; }
    constexpr ui::Outcome outcome() const
    {
        return button_ == 2 ? ui::Outcome::cancelled : ui::Outcome::answered;
    }

private:
    std::int16_t button_;
};

// Shows a question box and waits for one of its buttons.
BoxReply msgask(const QString &text, std::int16_t style, const QString &title);
// The question box of one OK button (style an icon only): it waits as
// msgask does, and its close box is its OK, so there is no answer to test.
void msgok(const QString &text, std::int16_t style, const QString &title);

// Shows the box. With answer 0 the box is a notice and the result is always
// 1; with answer non-zero it is the question box of msgask.
std::int16_t msgbox(std::int16_t answer, const QString &text, std::int16_t style, const QString &title);

// Shows catalogue message n as a warning: the companion's warning box, or an
// OK box with the exclamation icon titled message 11 when that box is missing.
void showwarning(int n);

} // namespace messages
