/*
 * Turns a number or a text into text by a pattern. The numeric Format overloads meet in
 * formatNumber, which tries the empty pattern, the named forms and the date patterns in that
 * order, then picks a section by the value's sign. A number section is parsed into tokens and
 * counts, the magnitude becomes decimal digits that are rounded as text, and render walks the
 * tokens to place them. The text overload fills its own placeholders, or converts the text and
 * joins the numeric path. Separators are asked from locale() during each call, and nothing is kept
 * between calls.
 */
#include "platform/runtime/format.h"

#include "platform/runtime/convert.h"
#include "platform/runtime/locale.h"
#include "platform/runtime/numtext.h"
#include "platform/runtime/vberror.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace runtime {

namespace {

// ---- Decimal digits of a value --------------------------------------------

// A non-negative value as decimal digits: 0.d1d2d3... x 10^point. Rounding
// on these digits, not on the binary value, makes 2.675 round to 2.68 as a
// person expects. No digits means zero.
struct Digits {
    std::string d;
    // Place of the decimal point counted from before the first digit: 1234 is "1234" with point 4,
    // 0.05 is "5" with point -1.
    int point = 0;

    // Positions outside the stored digits read as 0, which supplies both the zero after the point
    // in 0.05 and the zeros dropped from the end of 1200.
    char at(int k) const { return k >= 0 && k < static_cast<int>(d.size()) ? d[k] : '0'; }
    bool zero() const { return d.empty(); }
};

// Zeros at the end of a fraction carry no value, so removing them leaves point alone; when no
// digit is left, point returns to 0 and zero has a single form.
void dropTrailingZeros(Digits &x)
{
    while (!x.d.empty() && x.d.back() == '0')
        x.d.pop_back();
    if (x.d.empty())
        x.point = 0;
}

// Prints the wanted number of significant digits in exponent form and takes the digits and the
// exponent back from that text. 2.675 with 15 digits prints as 2.67500000000000e+00, which leaves
// "2675" and point 1.
Digits digitsOf(double magnitude, int significant)
{
    Digits x;
    if (magnitude == 0)
        return x;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, magnitude);
    const std::string text = buffer;
    const std::size_t e = text.find('e');
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.')
            x.d += text[i];
    }
    // The printed exponent counts from behind the first digit, point from before it, hence the
    // added 1.
    x.point = std::stoi(text.substr(e + 1)) + 1;
    dropTrailingZeros(x);
    return x;
}

// Keeps the first keep digits, a half rounding away from zero.
void roundDigits(Digits &x, int keep)
{
    if (x.zero() || keep >= static_cast<int>(x.d.size()))
        return;
    if (keep < 0) {
        // The first digit lies more than one place behind the last one shown, so the value rounds
        // to zero: 0.006 under "0.0" has point -2 and keep -1.
        x = Digits{};
        return;
    }
    // keep may be 0 here: 0.6 under "0" has the digit "6" and point 0, and the carry below turns
    // it into "1" with point 1.
    const bool up = x.d[keep] >= '5';
    x.d.resize(keep);
    if (up) {
        // The carry runs left over nines; when it leaves the front, a new 1 goes there and point
        // grows, so 9.996 kept to three digits becomes 10.
        int i = keep - 1;
        while (i >= 0 && x.d[i] == '9')
            x.d[i--] = '0';
        if (i < 0) {
            x.d.insert(x.d.begin(), '1');
            ++x.point;
        } else {
            ++x.d[i];
        }
    }
    dropTrailingZeros(x);
}

// ---- Sections and tokens -------------------------------------------------

// The sections of a pattern; ";" inside quotes or after "\" does not split.
std::vector<QString> sections(const QString &pattern)
{
    // Starts with one part, so callers may read parts[0] whatever the pattern. Quotes and
    // backslashes stay in the parts, because the later readers of a section need them.
    std::vector<QString> parts(1);
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'\\' && !quoted && i + 1 < pattern.size()) {
            parts.back() += c;
            parts.back() += pattern[++i];
            continue;
        }
        if (c == u'"')
            quoted = !quoted;
        if (c == u';' && !quoted)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

enum class Kind { Zero, Hash, Point, Literal, Exponent };

struct Token {
    Kind kind;
    QString text;
};

struct NumberPattern {
    std::vector<Token> tokens;
    bool grouping = false;
    int thousands = 0;
    int percent = 0;
    // Null until an exponent is read, which is what scientific() tests.
    QChar expMark;
    bool expPlus = false;
    int expZeros = 0;
    int wholeSlots = 0;
    // Least number of whole digits shown, counted from the leftmost 0 to the last whole
    // placeholder: 1 for "#,##0", 3 for "#0##".
    int wholeRequired = 0;
    int decimalSlots = 0;
    // Position of the last 0 among the decimal placeholders: 1 for "0.0##", 3 for "0.0#0". render
    // trims trailing zeros only beyond it.
    int decimalRequired = 0;
    bool hasPoint = false;
    bool scientific() const { return !expMark.isNull(); }
    bool anyDigit() const { return wholeSlots + decimalSlots > 0; }
};

bool isPlaceholder(QChar c)
{
    return c == u'0' || c == u'#';
}

void addLiteral(NumberPattern &p, const QString &text)
{
    if (!p.tokens.empty() && p.tokens.back().kind == Kind::Literal)
        p.tokens.back().text += text;
    else
        p.tokens.push_back({Kind::Literal, text});
}

// Commas in the whole part: between placeholders they ask for grouping,
// before the point or the end of the digits they divide by 1000 each.
qsizetype readCommas(const QString &s, qsizetype i, NumberPattern &p)
{
    qsizetype end = i;
    while (end < s.size() && s[end] == u',')
        ++end;
    // No digit placeholder has come yet, so there is nothing to group or divide and the commas
    // stay as text.
    if (p.wholeSlots == 0) {
        addLiteral(p, s.mid(i, end - i));
        return end;
    }
    // The character behind the whole run of commas decides. In "#,##0," the first comma asks for
    // grouping and the last divides, so 1234567 becomes 1234.567 and shows as 1,235 with a comma
    // as separator.
    if (end < s.size() && isPlaceholder(s[end]))
        p.grouping = true;
    else
        p.thousands += static_cast<int>(end - i);
    return end;
}

// Reads the section once from left to right. The loop header does not advance, so each branch must
// move i itself; hasPoint and inExponent decide what a later placeholder, point or comma means.
NumberPattern parseNumberPattern(const QString &s)
{
    NumberPattern p;
    bool inExponent = false;
    int firstWholeZero = -1;
    for (qsizetype i = 0; i < s.size();) {
        const QChar c = s[i];
        if (c == u'\\') {
            if (i + 1 < s.size())
                addLiteral(p, QString(s[i + 1]));
            i += 2;
        } else if (c == u'"') {
            // An unclosed quote makes the rest of the section literal; i then passes the size and
            // the loop ends.
            const qsizetype close = s.indexOf(u'"', i + 1);
            const qsizetype end = close < 0 ? s.size() : close;
            addLiteral(p, s.mid(i + 1, end - i - 1));
            i = end + 1;
        } else if (isPlaceholder(c) && inExponent) {
            // Placeholders of the exponent add no token, since the one Exponent token prints the
            // whole exponent; a # here adds no width.
            p.expZeros += c == u'0';
            ++i;
        } else if (isPlaceholder(c)) {
            const bool zero = c == u'0';
            p.tokens.push_back({zero ? Kind::Zero : Kind::Hash, QString()});
            if (p.hasPoint) {
                ++p.decimalSlots;
                if (zero)
                    p.decimalRequired = p.decimalSlots;
            } else {
                if (zero && firstWholeZero < 0)
                    firstWholeZero = p.wholeSlots;
                ++p.wholeSlots;
            }
            ++i;
        } else if (c == u'.' && !p.hasPoint && !inExponent) {
            p.tokens.push_back({Kind::Point, QString()});
            p.hasPoint = true;
            ++i;
        } else if (c == u',' && !p.hasPoint && !inExponent) {
            i = readCommas(s, i, p);
        } else if (c == u'%') {
            ++p.percent;
            addLiteral(p, QStringLiteral("%"));
            ++i;
        } else if ((c == u'E' || c == u'e') && !inExponent && i + 1 < s.size()
                   && (s[i + 1] == u'+' || s[i + 1] == u'-')) {
            // Reached only with a sign right behind the letter; an E without one is literal text.
            p.expMark = c;
            p.expPlus = s[i + 1] == u'+';
            p.tokens.push_back({Kind::Exponent, QString()});
            inExponent = true;
            i += 2;
        } else {
            addLiteral(p, QString(c));
            ++i;
        }
    }
    p.wholeRequired = firstWholeZero < 0 ? 0 : p.wholeSlots - firstWholeZero;
    return p;
}

// ---- Number rendering ----------------------------------------------------

// The whole digits as units to place in the slots, each with the grouping
// separator that follows it. The digits are ASCII, read as Latin-1 characters.
std::vector<QString> wholeUnits(QLatin1StringView digits, bool grouping)
{
    std::vector<QString> units;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        QString unit{QChar(digits[i])};
        // A separator follows a digit when a multiple of three digits remains: 1234567 becomes
        // "1,", "2", "3", "4,", "5", "6", "7". Keeping it in the digit's unit lets both move into
        // a slot together.
        const int remaining = n - 1 - i;
        if (grouping && remaining > 0 && remaining % 3 == 0)
            unit += locale().grouping;
        units.push_back(unit);
    }
    return units;
}

// Text of each whole slot: filled from the right, the leftmost slot taking
// every digit left over.
std::vector<QString> fillWholeSlots(const std::vector<QString> &units, int slotCount)
{
    // Slots that get no digit stay empty. Under "00-00" the number 12345 fills the slots with
    // "12", "3", "4" and "5", and shows as 123-45.
    std::vector<QString> texts(slotCount);
    int next = static_cast<int>(units.size()) - 1;
    for (int s = slotCount - 1; s >= 0 && next >= 0; --s) {
        if (s == 0) {
            for (int k = 0; k <= next; ++k)
                texts[0] += units[k];
        } else {
            texts[s] = units[next--];
        }
    }
    return texts;
}

// Only widens: longer digits pass unchanged, so neither a whole part nor an exponent is cut.
std::string padded(std::string digits, int width)
{
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, width - digits.size(), '0');
    return digits;
}

// An exponent of 3 gives E+03 under "E+00" and E03 under "E-00"; a negative one shows its sign
// under both.
QString exponentText(const NumberPattern &p, int exponent)
{
    QString text(p.expMark);
    if (exponent < 0)
        text += u'-';
    else if (p.expPlus)
        text += u'+';
    text += QString::fromStdString(padded(std::to_string(std::abs(exponent)), p.expZeros));
    return text;
}

QString render(const NumberPattern &p, double magnitude, int significant)
{
    // Scaling comes before the digits are taken, so the rounding applies to the number as shown:
    // 0.12345 under "0.0%" becomes 12.345 and shows as 12.3%.
    for (int i = 0; i < p.percent; ++i)
        magnitude *= 100;
    for (int i = 0; i < p.thousands; ++i)
        magnitude /= 1000;
    Digits x = digitsOf(magnitude, significant);
    std::string whole;
    std::string decimals;
    int exponent = 0;
    if (p.scientific()) {
        // The exponent must be computed after the rounding, because a carry may raise point: 9.996
        // under "0.00E+00" rounds to "1" with point 2 and shows as 1.00E+01.
        roundDigits(x, p.wholeSlots + p.decimalSlots);
        if (!x.zero())
            exponent = x.point - p.wholeSlots;
        for (int k = 0; k < p.wholeSlots && !x.zero(); ++k)
            whole += x.at(k);
        for (int j = 0; j < p.decimalSlots; ++j)
            decimals += x.zero() ? '0' : x.at(p.wholeSlots + j);
    } else {
        // The count to keep starts at the first digit, so it is the whole digits plus the
        // decimals: 2.675 under "0.00" keeps 3 and gives "268". A value below 1 has no whole
        // digits, and padded adds the zero if the pattern asks for it: 0.5 shows as 0.5 under
        // "0.0" but as .5 under "#.0".
        roundDigits(x, x.point + p.decimalSlots);
        for (int k = 0; k < x.point && !x.zero(); ++k)
            whole += x.at(k);
        for (int j = 0; j < p.decimalSlots; ++j)
            decimals += x.zero() ? '0' : x.at(x.point + j);
    }
    whole = padded(whole, p.wholeRequired);
    while (static_cast<int>(decimals.size()) > p.decimalRequired && decimals.back() == '0')
        decimals.pop_back();

    const std::vector<QString> units = wholeUnits(QLatin1StringView(whole.data(), qsizetype(whole.size())), p.grouping);
    const std::vector<QString> wholeTexts = fillWholeSlots(units, p.wholeSlots);
    QString text;
    // wholeTexts has one entry for each placeholder token before the point, because the parser
    // raises wholeSlots as it adds them; that keeps wholeIndex in range.
    int wholeIndex = 0;
    int decimalIndex = 0;
    bool afterPoint = false;
    for (const Token &t : p.tokens) {
        switch (t.kind) {
        case Kind::Zero:
        case Kind::Hash:
            if (!afterPoint)
                text += wholeTexts[wholeIndex++];
            else if (decimalIndex < static_cast<int>(decimals.size()))
                text += QLatin1Char(decimals[decimalIndex++]);
            break;
        case Kind::Point:
            // A pattern with no whole placeholder still shows the whole digits.
            if (p.wholeSlots == 0)
                for (const QString &u : units)
                    text += u;
            text += locale().decimal;
            afterPoint = true;
            break;
        case Kind::Exponent:
            text += exponentText(p, exponent);
            break;
        case Kind::Literal:
            text += t.text;
            break;
        }
    }
    return text;
}

QString formatNumberSection(const QString &section, double magnitude, int significant)
{
    const NumberPattern p = parseNumberPattern(section);
    return render(p, magnitude, significant);
}

// ---- Dates and times -----------------------------------------------------

bool isDateLetter(QChar c)
{
    const QChar l = c.toLower();
    return l == u'h' || l == u'n' || l == u's' || l == u'd' || l == u'y';
}

// One date letter outside quotes and not behind a backslash is enough, so a number pattern must
// quote or escape such letters to show them as text.
bool isDatePattern(const QString &section)
{
    bool quoted = false;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == u'\\') {
            ++i;
        } else if (c == u'"') {
            quoted = !quoted;
        } else if (!quoted && isDateLetter(c)) {
            return true;
        }
    }
    return false;
}

QDateTime dateTimeOf(double days)
{
    const double whole = std::trunc(days);
    // The time runs forward from midnight for a negative day too: -1.25 is 29 December 1899 at
    // 06:00. Rounding may reach a full day, as 0.999999 gives 86400 seconds, which addSecs below
    // carries into the next date.
    const qint64 seconds = std::llround(std::fabs(days - whole) * 86400.0);
    const QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(whole));
    return QDateTime(date, QTime(0, 0)).addSecs(seconds);
}

QString twoDigits(int n, bool pad)
{
    return pad ? QStringLiteral("%1").arg(n, 2, 10, QChar(u'0')) : QString::number(n);
}

QString formatDateSection(const QString &section, double days)
{
    const QDateTime moment = dateTimeOf(days);
    const QDate date = moment.date();
    const QTime time = moment.time();
    QString text;
    // Set by an hour and cleared by the minutes that follow, so in "hh:mm dd/mm" the first mm is
    // the minutes and the second the month.
    bool lastWasHour = false;
    for (qsizetype i = 0; i < section.size();) {
        const QChar c = section[i].toLower();
        // Counts equal letters whatever their case; the length chooses the zero padding and the
        // width of the year.
        qsizetype run = 1;
        while (i + run < section.size() && section[i + run].toLower() == c)
            ++run;
        if (section[i] == u'\\' && i + 1 < section.size()) {
            text += section[i + 1];
            i += 2;
            continue;
        }
        if (section[i] == u'"') {
            const qsizetype close = section.indexOf(u'"', i + 1);
            const qsizetype end = close < 0 ? section.size() : close;
            text += section.mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        const bool pad = run >= 2;
        if (c == u'h') {
            text += twoDigits(time.hour(), pad);
            lastWasHour = true;
        } else if (c == u'n' || (c == u'm' && lastWasHour)) {
            text += twoDigits(time.minute(), pad);
            lastWasHour = false;
        } else if (c == u's') {
            text += twoDigits(time.second(), pad);
        } else if (c == u'm') {
            text += twoDigits(date.month(), pad);
        } else if (c == u'd') {
            text += twoDigits(date.day(), pad);
        } else if (c == u'y') {
            text += run >= 4 ? QString::number(date.year()) : twoDigits(date.year() % 100, true);
        } else {
            text += section.mid(i, run);
        }
        i += run;
    }
    return text;
}

// ---- Texts ---------------------------------------------------------------

bool hasTextPlaceholder(const QString &section)
{
    for (qsizetype i = 0; i < section.size(); ++i) {
        if (section[i] == u'\\')
            ++i;
        else if (section[i] == u'@' || section[i] == u'&')
            return true;
    }
    return false;
}

QString formatTextSection(const QString &section, const QString &text)
{
    int slotCount = 0;
    for (qsizetype i = 0; i < section.size(); ++i) {
        if (section[i] == u'\\')
            ++i;
        else if (section[i] == u'@' || section[i] == u'&')
            ++slotCount;
    }
    // Characters of text for each slot, right to left; the first slot takes
    // what is left over.
    std::vector<QString> fill(slotCount);
    // With three slots the text "ab" leaves the first one empty; with two, "abcd" puts "abc" into
    // the first and "d" into the second.
    qsizetype next = text.size() - 1;
    for (int s = slotCount - 1; s >= 0 && next >= 0; --s)
        fill[s] = s == 0 ? text.left(next + 1) : QString(text[next--]);
    QString out;
    int slot = 0;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == u'\\') {
            if (i + 1 < section.size())
                out += section[++i];
        } else if (c == u'@' || c == u'&') {
            // Placeholders are met by the same tests as in the count above, escapes included, so
            // slot stays within fill.
            const QString &piece = fill[slot++];
            out += piece.isEmpty() && c == u'@' ? QStringLiteral(" ") : piece;
        } else {
            out += c;
        }
    }
    return out;
}

// ---- Entry ---------------------------------------------------------------

// The system's own date and time forms by name; an empty text for any other
// pattern.
QString systemForm(const QString &name, double value)
{
    // Names are compared without regard to case. A short date pattern set in locale() goes before
    // the system's own form.
    const QLocale sys = QLocale::system();
    if (name.compare(QLatin1String("short date"), Qt::CaseInsensitive) == 0) {
        const QString &pattern = locale().shortdate;
        return pattern.isEmpty() ? sys.toString(dateTimeOf(value).date(), QLocale::ShortFormat)
                                 : dateTimeOf(value).date().toString(pattern);
    }
    if (name.compare(QLatin1String("long time"), Qt::CaseInsensitive) == 0)
        return sys.toString(dateTimeOf(value).time(), QLocale::LongFormat);
    return QString();
}

QString formatNumber(double value, QString pattern, int significant)
{
    // A value the runtime's arithmetic would have refused on the way here.
    if (!std::isfinite(value))
        raise(err::Overflow);
    if (pattern.isEmpty())
        return significant == SingleDigits ? CStr(static_cast<float>(value)) : CStr(value);
    // Named forms must be tried before the date test, since their names contain date letters:
    // "Short Date" would otherwise be read as a pattern of seconds, hours and days.
    const QString form = systemForm(pattern, value);
    if (!form.isEmpty())
        return form;
    if (pattern.compare(QLatin1String("scientific"), Qt::CaseInsensitive) == 0)
        pattern = QStringLiteral("0.00E+00");
    const std::vector<QString> parts = sections(pattern);
    // The first section alone decides, and a date takes the signed value, so the sections for
    // negative and zero values play no part.
    if (isDatePattern(parts[0]))
        return formatDateSection(parts[0], value);
    // The negative section gets the magnitude and must show a sign of its own if one is wanted.
    // When it is absent or empty, the first section is used and the minus sign is put in front.
    if (value < 0 && parts.size() >= 2 && !parts[1].isEmpty())
        return formatNumberSection(parts[1], -value, significant);
    if (value == 0 && parts.size() >= 3 && !parts[2].isEmpty())
        return formatNumberSection(parts[2], 0.0, significant);
    const QString text = formatNumberSection(parts[0], std::fabs(value), significant);
    return value < 0 ? u'-' + text : text;
}

} // namespace

QString Format(double value, const QString &pattern)
{
    return formatNumber(value, pattern, DoubleDigits);
}

QString Format(float value, const QString &pattern)
{
    return formatNumber(value, pattern, SingleDigits);
}

QString Format(int value, const QString &pattern)
{
    // An int has at most ten digits, fewer than the fifteen taken from a double, so none is lost.
    return formatNumber(value, pattern, DoubleDigits);
}

QString Format(const QString &text, const QString &pattern)
{
    if (pattern.isEmpty())
        return text;
    const std::vector<QString> parts = sections(pattern);
    // Placeholders for text are looked for before any conversion, so "12" under "@@@" is filled in
    // as characters, with a blank in front.
    if (hasTextPlaceholder(parts[0]))
        return formatTextSection(parts[0], text);
    // The try spans the formatting as well as the conversion, so a vberror from either gives the
    // text back unchanged.
    try {
        return Format(CDbl(text), pattern);
    } catch (const vberror &) {
        return text;
    }
}

} // namespace runtime
