#pragma once
// The companion's input query inputqueryu10: a modal question with a title,
// a prompt of many lines and a default answer, whose texts cross as arrays
// of 16-bit codes (the Windows-1252 code of each character, zeros after).
// Scripts answer it with "input TEXT" ("input cancel" cancels it).
#include <QString>

#include <cstdint>

namespace companion {

inline constexpr int QueryTitleCodes = 51;
inline constexpr int QueryPromptCodes = 1751;
inline constexpr int QueryAnswerCodes = 11;

// title, prompt and answer point at arrays of 51, 1751 and 11 codes; the
// answer array holds the default on the call and the typed answer on
// return (cut to 10 characters). 1 when the user confirmed, else 0 (the
// answer array left as it was).
std::int32_t inputqueryu10(const std::int16_t *title, const std::int16_t *prompt, std::int16_t *answer);

// The texts packed into their arrays (a longer text is cut), the query
// asked, and the answer's characters of codes above 0 read back.
std::int32_t inputquery(const QString &title, const QString &prompt, const QString &defaultanswer, QString &answer);

} // namespace companion
