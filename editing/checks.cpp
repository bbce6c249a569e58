/*
 * Sorts typed text into the result words of checkvalue: the text is first tested as a number, then
 * checkedvalue reads it as a double and checkrange places that against the limits.
 */
#include "editing/checks.h"

#include "platform/runtime/convert.h"
#include "shell/utils.h"

namespace editing {

double checkedvalue(const QString &text)
{
    QString copy = text;
    shell::isnumtext(copy);
    // The value is read with a point as decimal separator.
    QString probe = QStringLiteral("1.1");
    // Where "1.1" is no number but "1,1" is, a typed "2,5" becomes "2.5" before Val reads it.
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

} // namespace editing
