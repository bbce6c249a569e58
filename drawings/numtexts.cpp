/*
 * Turns numbers into the texts the drawings write, reads checked whole numbers back, and compares
 * and measures coordinates. Separators come from the runtime's conversions; only the point texts
 * replace the comma afterwards.
 */
#include "drawings/numtexts.h"

#include "platform/runtime/convert.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numtext.h"
#include "platform/runtime/texts.h"
#include "platform/runtime/vberror.h"
#include "shell/utils.h"

#include <cmath>

namespace drawings {

QString pointstr(double value)
{
    QString text = runtime::CStr(value);
    // Under a decimal comma 2.5 arrives as "2,5" and leaves as "2.5"; a text without a comma
    // passes unchanged.
    const int comma = text.indexOf(u',');
    if (comma >= 0)
        text.replace(comma, 1, u'.');
    return text;
}

QString pointstr2(double value)
{
    return pointstr(value);
}

bool nearequal(double a, double b)
{
    const float difference = static_cast<float>(std::fabs(a - b));
    return difference < 0.0001f;
}

double calcdist(double x1, double y1, double x2, double y2)
{
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

int lastpos(const QString &text, const QString &find)
{
    // Only find is folded, not the text, and a lower-case hit wins even when a capital stands
    // later: "x" in "xX" gives 1, not 2.
    const int lower = runtime::InStrRev(text, runtime::LCase(find));
    if (lower > 0)
        return lower;
    return runtime::InStrRev(text, runtime::UCase(find));
}

std::optional<int> wholenumber(QString text, int min, int max)
{
    if (shell::checknum(text, min, max) != QLatin1String("ok"))
        return std::nullopt;
    // The check converted the text already: this conversion cannot fail.
    const std::int32_t value = runtime::CLng(text);
    if (value < min || value > max)
        return std::nullopt;
    return value;
}

QString fixedtext(double value, int decimals)
{
    if (decimals < 1 || decimals > 5)
        decimals = 6;
    // Three decimals make the pattern "0.000".
    return runtime::Format(value, QStringLiteral("0.") + QString(decimals, u'0'));
}

} // namespace drawings
