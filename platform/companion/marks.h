#pragma once
// The marks that catalogue texts carry to the companion's boxes, and the text
// a box shows for them. Two kinds of marks occur, both as Windows-1252
// characters:
//   179 passage 180             a passage set apart: shown on a line of its
//                               own, in the passage colour;
//   179 hint 180 colour 180     a colour hint (colour a decimal RGB number,
//                               red in the low byte): the hint in that colour,
//                               in its place, as the prompt window draws it;
//   177 stretch 178             a stretch shown in bold.
// The marker characters themselves are never shown; a marker without its
// partner (a lone opening or closing one) is ordinary text and shown as it is.
#include <QString>

#include <vector>

namespace companion {

inline constexpr QChar PassageOpen(u'\u00B3');  // code 179
inline constexpr QChar PassageClose(u'\u00B4'); // code 180
inline constexpr QChar StretchOpen(u'\u00B1');  // code 177
inline constexpr QChar StretchClose(u'\u00B2'); // code 178

// The colour of a passage that names none: a dark blue that stands apart
// from black text without looking like a warning.
inline constexpr long PassageColour = 0x800000;
// A format that keeps the text's own colour.
inline constexpr long NoColour = -1;

// One emphasised run of the shown text (0-based positions).
struct MarkFormat {
    int start = 0;
    int length = 0;
    bool bold = false;
    long colour = NoColour;
    bool operator==(const MarkFormat &) const = default;
};

// A text as a box shows it: lines separated by line feeds, the marks taken
// out and turned into formats, in the order their runs start.
struct ShownText {
    QString text;
    std::vector<MarkFormat> formats;
};

// The shown text of a box's text. Carriage returns are dropped (lines end at
// their line feed); a passage gets line breaks before and after it where it
// does not already start or end a line, and the blanks at those breaks go.
ShownText showmarks(const QString &text);

// The colour of a colour hint that starts at text[at] (a 179): the number
// between its first and second 180, or NoColour when the text there is no
// colour hint. length receives the hint's length with its three markers.
long colourhint(const QString &text, qsizetype at, qsizetype *length = nullptr);

// The measure of a shown text: its line count and its widest line, in
// characters.
struct TextMeasure {
    int lines = 0;
    int widest = 0;
};
TextMeasure measureshown(const QString &shown);

// The shown text as Qt rich text (HTML), for a label or a text document.
QString richtext(const ShownText &shown);

} // namespace companion
