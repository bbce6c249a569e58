#include "messages/msgbox.h"

#include "messages/msgtext.h"
#include "platform/companion/messagebox.h"
#include "platform/runtime/cp1252.h"
#include "shell/state.h"

#include <algorithm>

namespace messages {

namespace {

// The ANSI code of a character; one outside the code page gives 0.
std::int16_t ascof(QChar c)
{
    const unsigned char byte = runtime::cp1252::encodeChar(c);
    if (byte == '?' && c != QLatin1Char('?'))
        return 0;
    return byte;
}

void packInto(std::int16_t *codes, int size, const QString &text)
{
    for (int i = 0; i < size; ++i)
        codes[i] = i < text.size() ? ascof(text.at(i)) : 0;
}

// The style value as the companion's letters, each step taking what the
// previous one left: modality, default button, icon, buttons.
std::array<std::int16_t, 5> styleLetters(int style)
{
    std::array<std::int16_t, 5> letters{};
    int rest = style;
    if (rest >= 16384) { letters[3] = 'c'; rest -= 16384; }
    else if (rest >= 4096) { letters[3] = 'a'; rest -= 4096; }
    else letters[3] = 'b';

    if (rest >= 512) { letters[2] = 'c'; rest -= 512; }
    else if (rest >= 256) { letters[2] = 'b'; rest -= 256; }
    else letters[2] = 'a';

    if (rest >= 64) { letters[1] = 'd'; rest -= 64; }
    else if (rest >= 48) { letters[1] = 'c'; rest -= 48; }
    else if (rest >= 32) { letters[1] = 'b'; rest -= 32; }
    else if (rest >= 16) { letters[1] = 'a'; rest -= 16; }

    static constexpr char buttonLetters[] = {'a', 'b', 'c', 'd', 'e', 'f'};
    letters[0] = rest >= 0 && rest <= 5 ? buttonLetters[rest] : 'x';
    return letters;
}

} // namespace

MsgBoxCall packmsgbox(const QString &text, std::int16_t style, const QString &title)
{
    MsgBoxCall call;
    const QString prodtitle = QStringLiteral("Vemo-Quorel");
    call.textlength = std::int16_t(std::min<qsizetype>(text.size(), MsgTextMax));
    call.prodlength = std::int16_t(prodtitle.size());
    call.titlelength = std::int16_t(std::min<qsizetype>(title.size(), MsgTitleMax));

    // The widest figure is the longest line ended by a line feed, counted
    // with its CR and LF; a text without a line feed counts the whole
    // 1000 positions, and the last unterminated line is never measured.
    int position = 0;
    for (int i = 0; i < MsgTextMax; ++i) {
        ++position;
        const std::int16_t code = i < call.textlength ? ascof(text.at(i)) : 0;
        call.buffer[i] = code;
        if (code == 10) {
            ++call.linecount;
            call.widest = std::int16_t(std::max<int>(call.widest, position));
            position = 0;
        }
    }
    if (call.linecount == 0)
        call.widest = std::int16_t(position);

    packInto(call.buffer.data() + companion::MessageProdStart, MsgProdTitleMax, prodtitle);
    packInto(call.buffer.data() + companion::MessageTitleStart, MsgTitleMax, title.left(MsgTitleMax));
    call.boxstyle = styleLetters(style);
    return call;
}

namespace {

// The call for the box, with the style letters and the language code kept
// for the companion.
MsgBoxCall prepare(const QString &text, std::int16_t style, const QString &title)
{
    MsgBoxCall call = packmsgbox(text, style, title);
    msg.prodtitle = QStringLiteral("Vemo-Quorel");
    msg.boxstyle = call.boxstyle;
    const QString &lang = shell::shell.langletter;
    msg.langcode = lang.isEmpty() ? 0 : ascof(lang.at(0));
    return call;
}

} // namespace

BoxReply msgask(const QString &text, std::int16_t style, const QString &title)
{
    MsgBoxCall call = prepare(text, style, title);
    return BoxReply(companion::messagef(msg.langcode, call.textlength, call.prodlength, call.titlelength,
                                        call.widest, call.linecount, msg.boxstyle.data(), call.buffer.data()));
}

void msgok(const QString &text, std::int16_t style, const QString &title)
{
    ui::goeson(msgask(text, style, title).outcome());
}

std::int16_t msgbox(std::int16_t answer, const QString &text, std::int16_t style, const QString &title)
{
    if (answer != 0)
        return msgask(text, style, title);
    MsgBoxCall call = prepare(text, style, title);
    std::int16_t reserved = 0;
    companion::messagep(msg.langcode, call.textlength, call.prodlength, call.titlelength,
                        call.widest, call.linecount, msg.boxstyle.data(), call.buffer.data(),
                        reserved);
    return 1;
}

void showwarning(int n)
{
    // Our companion always has its warning box, as a Windows 2000 or later
    // one does, so the layered box is the path taken.
    const QString &lang = shell::shell.langletter;
    msg.langcode = lang.isEmpty() ? 0 : ascof(lang.at(0));
    constexpr long KeyColour = 12632319;
    QWidget *box = companion::zboxz(msg.langcode, 1, std::int16_t(n), KeyColour, msgtext(n));
    companion::setcolorkey(box, 0, KeyColour);
    companion::initdef();
}

} // namespace messages
