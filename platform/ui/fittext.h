// Captions drawn whole in the room their control gives them. The layout
// engine scales controls with the screen but leaves fonts as the program set
// them, so on a small screen a caption may be wider or taller than its
// control; it is then drawn wrapped at words, as the platform's captions
// wrap, or with the same font made smaller, never below SmallestPoints. The
// control's own font, which the program reads back, is not changed.
#pragma once

#include <QFont>
#include <QSize>
#include <QString>

namespace ui {

inline constexpr double SmallestPoints = 5.5;

// True when text drawn in font with the text flags (alignment, word wrap,
// mnemonic) fits a box of room pixels. Each answer is kept: the same
// question asked again is answered without measuring.
bool textFits(const QFont &font, const QString &text, QSize room, int flags);

// font when the text fits room, else the same font at the largest size, in
// quarter points, at which it fits (SmallestPoints when none does).
QFont fittingFont(const QFont &font, const QString &text, QSize room, int flags);

// How a caption is drawn in its room: its font and text flags.
struct CaptionLook {
    QFont font;
    int flags = 0;
    bool operator==(const CaptionLook &) const = default;
};

// The caption as flags ask when it fits; else on one line or wrapped at
// words, whichever keeps the larger font (one line when both do), made
// smaller as it must.
CaptionLook captionLook(const QFont &font, const QString &text, QSize room, int flags);

} // namespace ui
