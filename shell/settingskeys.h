#pragma once
// The nine settings kept between runs under the numbered keys 0 to 8, the
// language letter with its run-time switch and the toolbar's language
// buttons, the default and user fonts with the font menu, and the stored
// Julia/Mandelbrot options with the model picture extension.
//
// Keys: 0 data folder, 1 image folder, 7 drawing folder (texts, read and
// written by the folder routines); 2 language "fra", "eng", "usa"; 3 and 4
// options (value 1 yes, 0 no); 5 option stored inverted (0 yes, 1 no); 6 the
// model picture extension (text, first 3 characters); 8 the user font
// "name-size" with an optional "-style", written "name-size-normal".
#include "messages/resultfont.h"

#include <QString>

#include <cstdint>

namespace shell {

struct SettingsState {
    // The English variant last chosen in the language prompt: "", "A", "U".
    QString engvariant;
    QString defpicext = QStringLiteral(".gif");
    QString fracopt3key = QStringLiteral("n");
    QString fracopt4key = QStringLiteral("n");
    QString fracopt5key = QStringLiteral("o");
    QString picextkey;
    QString mdlext = QStringLiteral(".bmc");
    QString deffontname = QStringLiteral("arial");
    // Key 8 as start-up read it: a text that gives no usable font is kept
    // as it stands at the end, unless a font was chosen meanwhile.
    QString fontkeytext;
    // The plot and paper text fonts are the result font's, kept in
    // messages::resfont (messages/result.h).
};

inline SettingsState settings;

// The language letter of a stored key 2 text: "fra" F, "eng" A, "usa" U,
// anything else A (exact, case-sensitive).
QString langletterof(const QString &stored);
// The key 2 text of a language letter: "fra", "eng", "usa", else "undef".
QString langkeyof(const QString &letter);
// Key 8 parsed: the user font's name and size, or an empty name when the
// text gives no usable user font.
struct StoredFont {
    QString name;
    float size = 0;
};
StoredFont parsefontkey(const QString &text);
// The key 8 text for a font: name, "-", size, "-normal".
QString fontkeyof(const QString &name, float size);

// Start-up: the language letter of key 2, and the default picture extension.
void getlang();
void getfonts();
void readoptkeys();
void getpicext();
std::int16_t optionis(const QString &live, const QString &stored, const QString &letter);
void chooselang();
void showlangflag();
void choosefont();
std::int16_t hasuserfont();
// The stored user font as the result display takes it: its name and size,
// never bold nor italic whatever style key 8 named.
messages::ResultFont storeduserfont();

// The writes of shut-down: key 2, key 8, keys 3 to 5.
void writelangkey();
void writefontkey();
void writeoptkeys();

} // namespace shell
