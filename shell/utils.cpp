#include "shell/utils.h"

#include "platform/runtime/convert.h"
#include "platform/runtime/format.h"
#include "platform/runtime/locale.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/form.h"
#include "platform/ui/screen.h"
#include "shell/links.h"
#include "shell/state.h"

#include <algorithm>
#include <cmath>

namespace shell {

namespace {

// Trims blanks from both ends and one tab from each end, until the text
// neither starts nor ends with a blank.
QString trimblanks(QString text)
{
    do {
        while (text.startsWith(u' '))
            text.remove(0, 1);
        while (text.endsWith(u' '))
            text.chop(1);
        if (text.startsWith(u'\t'))
            text.remove(0, 1);
        if (text.endsWith(u'\t'))
            text.chop(1);
    } while (text.startsWith(u' ') || text.endsWith(u' '));
    return text;
}

} // namespace

std::int16_t isnumtext(QString &text)
{
    text = fixdecsep(text);
    return runtime::convertsToDouble(text) ? -1 : 0;
}

QString fixdecsep(const QString &text)
{
    // Only the other system's separator is repaired, and only when it stands
    // alone: a text that already holds the separator in force is left as
    // typed, so that "1.2.3" under a point stays a text and is not read as
    // 1,2.3.
    const QChar decimal = runtime::locale().decimal;
    const QChar other = decimal == u'.' ? u',' : u'.';
    if (text.contains(decimal) || text.count(other) != 1)
        return text;
    const qsizetype at = text.indexOf(other);
    // Between two digits it is a decimal separator, even where the text
    // would convert with it read as digit grouping ("0,25" is not 25).
    const bool betweendigits = at > 0 && at + 1 < text.size() && text[at - 1].isDigit() && text[at + 1].isDigit();
    if (!betweendigits) {
        try {
            runtime::CSng(text);
            return text;
        } catch (const runtime::vberror &error) {
            if (error.number() != runtime::err::TypeMismatch)
                return text;
        }
    }
    QString fixed = text;
    fixed[at] = decimal;
    return fixed;
}

double checkedvalue(const QString &text)
{
    QString copy = text;
    isnumtext(copy);
    // Val reads a point only. The repair leaves the separator of the system
    // in force, so under a comma system the first comma is the decimal one.
    // The system's separator is asked of the locale, not probed through
    // isnumtext, whose repair would make any probe read as a point.
    if (runtime::locale().decimal == u',' && copy.contains(u','))
        copy[copy.indexOf(u',')] = u'.';
    return runtime::Val(copy);
}

QString checkvalue(const QString &text, float min, float max)
{
    QString copy = text;
    if (isnumtext(copy) == 0)
        return QStringLiteral("nonum");
    switch (checkrange(checkedvalue(text), min, max)) {
    case Range::TooBig:
        return QStringLiteral("tobig");
    case Range::TooNegative:
        return QStringLiteral("toneg");
    case Range::TooSmall:
        return QStringLiteral("tosmal");
    case Range::Ok:
        break;
    }
    return QStringLiteral("ok");
}

bool issingle(const QString &text)
{
    return checkvalue(text, -runtime::SingleMax, runtime::SingleMax) == QLatin1String("ok");
}

std::optional<RangeTexts> splitrange(const QString &text)
{
    const int dash = text.indexOf(QLatin1Char('-'));
    if (dash < 0)
        return std::nullopt;
    RangeTexts sides{text.left(dash), text.mid(dash + 1)};
    if (isnumtext(sides.low) == 0 || isnumtext(sides.high) == 0)
        return std::nullopt;
    return sides;
}

QString checknum(QString &text, std::int32_t min, std::int32_t max)
{
    if (isnumtext(text) == 0)
        return QStringLiteral("nonum");
    if (double(runtime::CSng(text)) != double(runtime::CLng(text)))
        return QStringLiteral("noint");
    const double value = runtime::Val(text);
    if (value > max)
        return QStringLiteral("tobig");
    if (value >= min)
        return QStringLiteral("ok");
    return QStringLiteral("tosmal");
}

std::int16_t checksingle(double value)
{
    const double limit = double(runtime::SingleMax);
    if (value > limit)
        return 2;
    if (value < -limit)
        return -2;
    const float rounded = float(value);
    const float smallest = 1.401298e-45f;
    if (value > 0 && rounded < smallest)
        return 1;
    if (value < 0 && rounded > -smallest)
        return -1;
    return 0;
}

std::int16_t istrue(const QString &text)
{
    const QString lower = text.toLower();
    return lower == QLatin1String("vrai") || lower == QLatin1String("true") ? 1 : 0;
}

std::int16_t iseven(std::int16_t n)
{
    return n % 2 == 0 ? -1 : 0;
}

std::int16_t isdaymonth(std::int16_t value, const QString &kind)
{
    if (kind == QLatin1String("d"))
        return value >= 1 && value <= 31 ? 1 : 0;
    if (kind == QLatin1String("m"))
        return value >= 1 && value <= 12 ? 1 : 0;
    return 0;
}

void placeform(ui::Form &form, std::int32_t width, std::int32_t height, int mode)
{
    const double screenWidth = ui::Screen::Width();
    const double top = (ui::Screen::Height() - height) / 2;
    switch (mode) {
    case 0:
        form.Move((screenWidth - width) / 2, top);
        break;
    case 1:
        form.Move(1, top);
        break;
    case 2:
        form.Move(screenWidth - width, top);
        break;
    default:
        break;
    }
}

void getscreenmetrics()
{
    shell.twipsy = runtime::CInt(ui::Screen::TwipsPerPixelY());
    shell.twipsx = runtime::CInt(ui::Screen::TwipsPerPixelX());
    shell.scrwidthf = float(ui::Screen::Width() / shell.twipsx);
    shell.scrheightf = float(ui::Screen::Height() / shell.twipsy);
    shell.scrwidth = runtime::CInt(double(shell.scrwidthf));
    shell.scrheight = runtime::CInt(double(shell.scrheightf));
}

double designratio()
{
    return std::min(shell.scrwidth / 1024.0, shell.scrheight / 768.0);
}

double partfactor()
{
    return std::max(1.0, designratio());
}

QString trimpairs(QString text, const QString &enclosing)
{
    for (;;) {
        const QString before = text;
        text = trimblanks(text);
        // A lone enclosing character is no pair and stays.
        for (const QChar c : enclosing) {
            while (text.size() >= 2 && text.startsWith(c) && text.endsWith(c))
                text = text.mid(1, text.size() - 2);
        }
        if (text == before)
            return text;
    }
}

std::int16_t sametext(const QString &a, const QString &b)
{
    return a.toUpper() == b.toUpper() ? 1 : 0;
}

QString fmtnum(double value, const QString &marker, const QString &pattern)
{
    if (marker == QLatin1String("n/a"))
        return marker;
    return runtime::Format(value, pattern);
}

void declinit() {}

} // namespace shell
