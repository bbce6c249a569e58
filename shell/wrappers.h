#pragma once
// Thin wrappers the modules call instead of touching the platform directly:
// the build switches, the two 256-code buffers in which texts cross into the
// companion library, small value conversions, the printer object, the common
// dialog of the about window and the print-dialog object, the mouse pointer,
// the clipboard, the application's title and the timers of other windows.
#include "platform/runtime/array.h"
#include "platform/ui/outcome.h"

#include <QString>

#include <cstdint>

namespace shell {

struct TextBuffers {
    // Element 0 the length of the text, 1..255 the codes of its first 255
    // characters, zeros after.
    runtime::Array<std::int16_t, 0, 255> packbuf{};
    // Filled by the companion library; its non-zero codes make the text.
    runtime::Array<std::int16_t, 0, 255> unpackbuf{};
};

inline TextBuffers buffers;

struct WrapperState {
    // The last results of the dialogs: 1 the chosen path (also set by
    // setdlgfile), 2 its file name without the folder, 5 the font name, 6
    // its size as text, 7 bold and 8 italic as the texts of Booleans. The
    // other entries are never written here.
    runtime::Array<QString, 1, 8> dlgresult;
};

inline WrapperState wrappers;

// "std" 0, "std2" 0, "frm" 1, "data" 1, any other name 0 (compared exactly).
std::int16_t buildswitch(const QString &name);
void packtext(const QString &text);
// The characters of the non-zero codes of unpackbuf, zeros skipped, trailing
// blanks removed.
QString unpacktext();
// The ANSI code of the first character; 0 for the empty text.
std::int16_t ascof(const QString &text);

std::int16_t iszero(std::int16_t value);
std::int16_t isnonzero(std::int16_t value);
// 1 when the value is -1 or 1.
std::int16_t isset(std::int16_t value);
QString stdfixtext(const QString &text);

// --- the printer object ------------------------------------------------------------
void setprnfontname(const QString &name);
void setprnfontsize(float size);
void setprnbold(std::int16_t flag);
void setprnitalic(std::int16_t flag);
// Blanks then text at the current position; mode 0 ends the line, 1 stays
// right after the text, 2 moves on to the next print zone; any other mode
// prints nothing.
void prnprint(const QString &text, std::int16_t mode, std::int16_t blanks);
void prnnewpage();
void prnenddoc();
void setprntrack(std::int16_t flag);
// -1..-4 and 1..999 dpi as given, anything else -3 (medium).
void setprnquality(std::int16_t quality);
// 1..14 as given, anything else 7 (automatic); a refusal of the printer is
// ignored.
void setprnbin(std::int16_t bin);
// 1 portrait and 2 landscape as given, anything else landscape.
void setprnorient(std::int16_t orientation);
void setprnpaper(std::int16_t size);
// The port, "" when the printer cannot tell.
QString getprnport();
QString getprndriver();
QString getprndevice();

// --- the common dialog and the print dialog -------------------------------------------
// Action 1 the open dialog, 2 the save dialog, anything else nothing
// (answered). Flags and filter index are set only when not 0. Answered,
// dlgresult 1 = the path, 2 = the file title. Its Cancel and its close box
// are the outcome cancelled and leave dlgresult as it was: the shared
// control's CancelError, which other dialogs leave on or off, does not
// reach the caller.
ui::Outcome filedialog(std::int16_t action, std::int32_t flags, const QString &title, const QString &filename,
                const QString &filter, std::int16_t filterindex, const QString &defaultext,
                const QString &initdir);
// Action 4 the font dialog, anything else nothing (answered); afterwards
// dlgresult 5..8, the proposed font when the dialog was cancelled. A Cancel
// is the outcome cancelled, whether or not the shared control's CancelError
// is on: the cancel error does not leave here.
ui::Outcome fontdialog(std::int16_t action, const QString &name, std::int32_t flags, std::int16_t size,
                       std::int16_t smallest, std::int16_t largest);
// For the roads whose error handler answers a file dialog's Cancel: raises
// the cancel error (32755) unless the outcome is answered.
void raiseoncancel(ui::Outcome outcome);
void setdlgfile(const QString &name);
// check 6 only: kind "print" the print dialog's CancelError, any other kind
// the common dialog's.
void setcancelerr(std::int16_t check, std::int16_t flag, const QString &kind);
// check 6 only: kind "print" the print dialog's Flags, kind "save" the common
// dialog's (2, cdlOFNOverwritePrompt: choosing an existing file in the save
// dialog asks whether to replace it; No shows the dialog again). Other
// kinds nothing.
void setdlgflags(std::int16_t check, std::int32_t flags, const QString &kind);
// The save dialog's replace question for path: true for Yes.
bool confirmreplace(const QString &path);
// check 6 and kind "print": the print dialog's Flags and mask; else 0.
std::int32_t getdlgflags(std::int16_t check, std::int32_t mask, const QString &kind);
// check 6: the print dialog's PrinterDefault; a failure is ignored.
void setprndefault(std::int16_t check, std::int16_t flag);

// 0 the default pointer, 11 the hourglass, for the whole application.
void setmousepointer(std::int16_t shape);
QString getcliptext();
void setcliptext(const QString &text);
void setapptitle(const QString &title);
QString apptitle();
// Form 1 (the plot window) or 8 (the grid window): its Timer1's interval to
// 0. Any other number asks message 1160; any answer but Yes cancels.
void stoptimer(std::int16_t form);

} // namespace shell
