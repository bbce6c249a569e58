#pragma once
// Text functions of the language runtime: 1-based positions, lengths in
// characters, and Chr/Asc over the Western code page. A start position below
// 1 or a negative length is an invalid call (error 5), as on the platform.
#include <QString>

#include <cstdint>

namespace runtime {

// The code of a character of a text or of a byte of a Latin-1 line, so that
// one reading routine serves both.
inline char16_t charCode(QChar c)
{
    return c.unicode();
}

inline char16_t charCode(char c)
{
    return static_cast<unsigned char>(c);
}

// How two texts are compared: Binary by character code, Text ignoring case.
enum class Compare { Binary, Text };

int Len(const QString &s);

// Mid(s, start): from start to the end; Mid(s, start, length): at most length
// characters. A start past the end gives "".
QString Mid(const QString &s, int start);
QString Mid(const QString &s, int start, int length);
QString Left(const QString &s, int length);
QString Right(const QString &s, int length);

// Position (1-based) of find in s at or after start; 0 when absent, when s is
// empty or when start lies past the end of s. An empty find gives start.
int InStr(const QString &s, const QString &find, Compare compare = Compare::Binary);
int InStr(int start, const QString &s, const QString &find, Compare compare = Compare::Binary);

// Position of the last find that ends at or before start (-1: the end of s).
int InStrRev(const QString &s, const QString &find, int start = -1,
             Compare compare = Compare::Binary);

// The text from start on with up to count (-1: every) occurrences of find
// replaced; like the platform, the characters before start are dropped.
QString Replace(const QString &s, const QString &find, const QString &replacement,
                int start = 1, int count = -1, Compare compare = Compare::Binary);

QString LCase(QString s);
QString UCase(const QString &s);

// Blanks (the space character only) removed from the ends.
QString Trim(const QString &s);
QString LTrim(const QString &s);
QString RTrim(const QString &s);

QString Space(int count);
// count copies of the first character of ch (an empty ch is error 5), or of
// the character with the code-page code.
QString String(int count, const QString &ch);
QString String(int count, int code);

// -1, 0 or 1 as a sorts before, equal to or after b.
int StrComp(const QString &a, const QString &b, Compare compare = Compare::Binary);
// Equal ignoring letter case.
bool sameText(const QString &a, const QString &b);

// The character of a Windows-1252 code 0..255 (128 is the euro sign); any
// other code is error 5.
QString Chr(int code);
// The Windows-1252 code of the first character ('?' for one outside the code
// page); the empty text is error 5.
int Asc(const QString &text);

// How many single characters of text equal character exactly (letter case
// counts); 0 for an empty text and for a character longer than one.
std::int16_t countchar(const QString &text, const QString &character);

} // namespace runtime
