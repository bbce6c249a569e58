#pragma once
// The comment member's conversion between its two layouts, for the
// parameter editor's item 21 and its update.
#include <cstdint>

namespace editing {

// At item 21, when the new character clears the extended-comments bit and
// the member holds 212-byte records: question 938. Refused, the bit is set
// back (item21code and ds.generalbuf), message 939 is shown and the
// operation is abandoned (cancel flag "O", files closed): true.
bool narrowingrefused(std::int16_t &item21code);

// At the update, before the general record is written: file 4 rewritten to
// the layout that item 21 of ds.generalbuf tells, then ds.extcomments and
// ds.commentreclen follow it. False when the rewrite failed (reported with
// the error's text): the member is as it was and so are those two.
bool convcomments();

} // namespace editing
