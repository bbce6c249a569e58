#pragma once
// The bilingual message catalogue: every text the user sees is asked for by
// its number and comes back in the current language.
#include <QString>

namespace messages {

// The text of the message in the language of shell.langletter (French only
// for exactly "F"), built afresh at each call; empty when the number has no
// entry. Flag 1 asks for default-answer hints in their colour markup, for
// texts that go into the prompt window; 0 for every other use.
QString msgtext(int number, int flag = 0);

// With flag 1 the hint wrapped in colour markup: character 179, the text,
// character 180, the colour in decimal digits, character 180. With any other
// flag the text unchanged.
QString colourmark(const QString &text, long colour, int flag);

} // namespace messages
