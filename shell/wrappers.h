#pragma once
// Thin wrappers the modules call instead of touching the platform directly:
// the build switches, the two 256-code buffers in which texts cross into the
// companion library, small value conversions, the mouse pointer, the
// clipboard and the application's title.
#include "platform/runtime/array.h"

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

// 0 the default pointer, 11 the hourglass, for the whole application.
void setmousepointer(std::int16_t shape);
QString getcliptext();
void setcliptext(const QString &text);
void setapptitle(const QString &title);
QString apptitle();

} // namespace shell
