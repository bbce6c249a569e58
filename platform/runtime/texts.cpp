/*
 * Maps the language's 1-based text calls onto QString's 0-based ones. A negative length or a start
 * below 1 raises error 5 instead of falling into QString's lenient handling, while a start past
 * the end merely gives an empty text or 0. The searches add 1 to QString's index, which also turns
 * its -1 for "not found" into 0. Functions that take a Compare hand it to QString through
 * sensitivity.
 */
#include "platform/runtime/texts.h"

#include "platform/runtime/cp1252.h"
#include "platform/runtime/vberror.h"

#include <algorithm>

namespace runtime {

namespace {

Qt::CaseSensitivity sensitivity(Compare compare)
{
    return compare == Compare::Text ? Qt::CaseInsensitive : Qt::CaseSensitive;
}

void checkNotNegative(int n)
{
    if (n < 0)
        raise(err::InvalidCall);
}

void checkStart(int start)
{
    if (start < 1)
        raise(err::InvalidCall);
}

} // namespace

int Len(const QString &s)
{
    return static_cast<int>(s.size());
}

QString Mid(const QString &s, int start)
{
    checkStart(start);
    return start > Len(s) ? QString() : s.mid(start - 1);
}

QString Mid(const QString &s, int start, int length)
{
    checkStart(start);
    // QString::mid reads a length of -1 as "to the end", so a negative length must be stopped
    // before it gets there.
    checkNotNegative(length);
    return start > Len(s) ? QString() : s.mid(start - 1, length);
}

QString Left(const QString &s, int length)
{
    // QString::left would return the whole text for a negative length.
    checkNotNegative(length);
    return s.left(length);
}

QString Right(const QString &s, int length)
{
    checkNotNegative(length);
    return s.right(length);
}

int InStr(const QString &s, const QString &find, Compare compare)
{
    return InStr(1, s, find, compare);
}

int InStr(int start, const QString &s, const QString &find, Compare compare)
{
    checkStart(start);
    // Tested before the empty find, so InStr(1, "", "") is 0 and not 1.
    if (s.isEmpty() || start > Len(s))
        return 0;
    if (find.isEmpty())
        return start;
    // InStr(2, "abcabc", "a") searches from index 1, finds index 3 and returns 4.
    return static_cast<int>(s.indexOf(find, start - 1, sensitivity(compare))) + 1;
}

int InStrRev(const QString &s, const QString &find, int start, Compare compare)
{
    // Of the values below 1 only -1 has a meaning here, so checkStart cannot be used.
    if (start == 0 || start < -1)
        raise(err::InvalidCall);
    if (start == -1)
        start = Len(s);
    if (s.isEmpty() || start > Len(s))
        return 0;
    if (find.isEmpty())
        return start;
    // Cutting the text at start makes a match end there at the latest: for "bc" in "abcabc" with
    // start 5, "abcab" is searched and the result is 2.
    const QString head = s.left(start);
    return static_cast<int>(head.lastIndexOf(find, -1, sensitivity(compare))) + 1;
}

QString Replace(const QString &s, const QString &find, const QString &replacement,
                int start, int count, Compare compare)
{
    checkStart(start);
    if (count < -1)
        raise(err::InvalidCall);
    const QString tail = Mid(s, start);
    if (find.isEmpty() || count == 0)
        return tail;
    QString result;
    qsizetype from = 0;
    for (int done = 0; count == -1 || done < count; ++done) {
        const qsizetype at = tail.indexOf(find, from, sensitivity(compare));
        if (at < 0)
            break;
        result += tail.mid(from, at - from) + replacement;
        // The search resumes behind the match in tail, so inserted text is never searched: "aXbX"
        // with X replaced by XX becomes "aXXbXX" and the loop ends.
        from = at + find.size();
    }
    return result + tail.mid(from);
}

// A text of ASCII characters only is lowered here, in place when the caller
// handed over its text: the general case mapping looks up every character's
// properties and costs most of a line reader's time. Lowering the ASCII
// letters before the general mapping takes over changes nothing in what it
// gives.
QString LCase(QString s)
{
    // Stays null until the first capital, because data() detaches a shared text: one without
    // capitals is returned uncopied.
    QChar *lowered = nullptr;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s.at(i).unicode();
        if (c >= 0x80)
            return std::move(s).toLower();
        if (c >= u'A' && c <= u'Z') {
            if (!lowered)
                lowered = s.data();
            lowered[i] = QChar(char16_t(c + (u'a' - u'A')));
        }
    }
    return s;
}

QString UCase(const QString &s)
{
    return s.toUpper();
}

QString LTrim(const QString &s)
{
    qsizetype first = 0;
    while (first < s.size() && s[first] == u' ')
        ++first;
    return s.mid(first);
}

QString RTrim(const QString &s)
{
    qsizetype end = s.size();
    while (end > 0 && s[end - 1] == u' ')
        --end;
    return s.left(end);
}

QString Trim(const QString &s)
{
    return LTrim(RTrim(s));
}

QString Space(int count)
{
    checkNotNegative(count);
    return QString(count, u' ');
}

QString String(int count, const QString &ch)
{
    checkNotNegative(count);
    // Checked even when count is 0, since ch[0] is read in any case.
    if (ch.isEmpty())
        raise(err::InvalidCall);
    return QString(count, ch[0]);
}

QString String(int count, int code)
{
    return String(count, Chr(code));
}

int StrComp(const QString &a, const QString &b, Compare compare)
{
    const int order = a.compare(b, sensitivity(compare));
    // QString::compare promises only a sign, so an order of -7 becomes 0 - 1 = -1.
    return (order > 0) - (order < 0);
}

bool sameText(const QString &a, const QString &b)
{
    return StrComp(a, b, Compare::Text) == 0;
}

QString Chr(int code)
{
    // Must come before the cast, which would wrap 256 to 0.
    if (code < 0 || code > 255)
        raise(err::InvalidCall);
    return QString(cp1252::decodeByte(static_cast<unsigned char>(code)));
}

int Asc(const QString &text)
{
    if (text.isEmpty())
        raise(err::InvalidCall);
    return cp1252::encodeChar(text[0]);
}

std::int16_t countchar(const QString &text, const QString &character)
{
    if (character.size() != 1)
        return 0;
    std::int16_t count = 0;
    for (const QChar c : text)
        if (c == character[0])
            ++count;
    return count;
}

} // namespace runtime
