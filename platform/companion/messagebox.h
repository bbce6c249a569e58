#pragma once
// The companion library's message box and warning box. The text arrives as a
// buffer of 1100 16-bit Windows-1252 codes: 0..999 the message, 1000..1029
// the product title, 1030..1099 the box title (zeros after each), with the
// lengths passed beside it. The style arrives as four letters (codes):
// buttons, icon, default button, modality.
//
// The text's marks (see marks.h) are shown as emphasis, never as characters.
//
// Under a script (ui::Script active) the box takes its answer from the next
// "box ANSWER" action (ok, cancel, abort, retry, ignore, yes, no); a missing
// or unfitting answer fails the script and the box answers Cancel. Actions
// queued before that answer that name the form "messagef" (wait, snap) run
// against the box, shown as a person would see it.
#include <QString>

#include <cstdint>

class QWidget;

namespace companion {

inline constexpr int MessageBufferSize = 1100;
inline constexpr int MessageTextStart = 0;
inline constexpr int MessageProdStart = 1000;
inline constexpr int MessageTitleStart = 1030;

// Shows the box and waits; returns the pressed button's code (1 OK, 2 Cancel,
// 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No; the close box counts as Cancel
// where there is one, else as the only button). langcode is the language
// letter's code: 70 ("F") gives French captions. widest and linecount are
// the sender's measure of the raw text; the box measures the text as it
// shows it instead, since marks change both.
std::int16_t messagef(std::int16_t langcode, std::int16_t textlength, std::int16_t prodlength,
                      std::int16_t titlelength, std::int16_t widest, std::int16_t linecount,
                      const std::int16_t *boxstyle, const std::int16_t *buffer);

// The same box shown as a notice; it still waits until it is dismissed. The
// last argument is set to 0.
std::int16_t messagep(std::int16_t langcode, std::int16_t textlength, std::int16_t prodlength,
                      std::int16_t titlelength, std::int16_t widest, std::int16_t linecount,
                      const std::int16_t *boxstyle, const std::int16_t *buffer,
                      std::int16_t &reserved);

// The message-window step run before each question of the prompt window,
// with its text codes and the long-operation notice's handle; nothing is
// left for it to do in our library. Returns 0.
std::int16_t messagej(std::int16_t a, std::int16_t b, const std::int16_t *codes,
                      std::int16_t &busynotice);

// The texts a buffer carries, decoded: the pieces messagef shows.
struct MessageTexts {
    QString text;
    QString prodtitle;
    QString title;
};
MessageTexts unpackmessage(const std::int16_t *buffer, int textlength, int prodlength,
                           int titlelength);

// The warning box: a small modeless window showing text, on a back colour
// that setcolorkey can make transparent. The library has no catalogue of its
// own, so the caller passes the text of message n beside its number. Returns
// the window (its "handle"); it stays until hidewarning or the next zboxz.
// Its text's marks are shown as in the message box.
QWidget *zboxz(std::int16_t langcode, std::int16_t kind, std::int16_t n, long colour,
               const QString &text);
// Makes every pixel of colour in the window transparent (alpha is not used
// with a colour key).
void setcolorkey(QWidget *window, int alpha, long colour);
// Finishes the warning box's set-up; nothing is left to do in our library.
void initdef();
// Hides the warning box when one is shown.
void hidewarning();
// The library's other name for hidewarning, under which the listing calls it.
inline void imgdefhide()
{
    hidewarning();
}

} // namespace companion
