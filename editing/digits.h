#pragma once
// The significant-figures answers and the flag bits of item 21 of the
// general record, shared by the editors, the generated curves and the line
// drawings.
//
// A significant-figures code is a count 2..7, or 10a + b + 10 for the form
// "a+b" (a figures before the decimal point, b decimals: 3+2 is 42).
// Item 21 is a character whose code carries flag bits: value 1 extended
// comments, value 2 the second option of generated and drawn sets; every
// write sets value 32, so the character is printable.
#include <QString>

#include <cstdint>

namespace editing {

// Read messages::msg.answer as the x (y) axis' significant-figures answer.
// 1 when a part is not a number; 0 (parseydigits: 1 for a sum "a+b") after
// message 160 for a number out of range; else the code, also stored in
// plot::frame::pf.xdigits (ydigits). Callers ask again on 0 and on 1.
std::int16_t parsexdigits();
std::int16_t parseydigits();

// The new item-21 character: bits 1 up to the highest bit of flag + 32 take
// the bits of flag + 32, higher bits of code are kept. On return code holds
// the new character code and flag 0. A code or flag of 256 or more shows
// message 1038 and gives "undef".
QString mergebits(std::int16_t &code, std::int16_t &flag);

} // namespace editing
