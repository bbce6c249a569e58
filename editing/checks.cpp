#include "editing/checks.h"

#include "platform/runtime/convert.h"
#include "shell/utils.h"

#include <limits>

namespace editing {

double checkedvalue(const QString &text)
{
    QString copy = text;
    shell::isnumtext(copy);
    // The value is read with a point as decimal separator.
    QString probe = QStringLiteral("1.1");
    if (shell::isnumtext(probe) == 0) {
        QString comma = QStringLiteral("1,1");
        if (shell::isnumtext(comma) != 0 && copy.contains(u','))
            copy[copy.indexOf(u',')] = u'.';
    }
    return runtime::Val(copy);
}

QString checkvalue(const QString &text, float min, float max)
{
    QString copy = text;
    if (shell::isnumtext(copy) == 0)
        return QStringLiteral("nonum");
    return checkrange(checkedvalue(text), min, max);
}

QString checkrange(double value, float min, float max)
{
    const double largest = std::numeric_limits<float>::max();
    if (value > largest)
        return QStringLiteral("tobig");
    if (value < -largest)
        return QStringLiteral("toneg");
    const float single = float(value);
    if (single > max)
        return QStringLiteral("tobig");
    if (single < min)
        return QStringLiteral("toneg");
    const float smallest = 1.401298e-45f;
    if ((value < 0 && single > -smallest) || (value > 0 && single < smallest))
        return QStringLiteral("tosmal");
    return QStringLiteral("ok");
}

} // namespace editing
