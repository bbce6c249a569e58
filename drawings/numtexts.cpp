#include "drawings/numtexts.h"

#include "platform/runtime/convert.h"
#include "platform/runtime/vberror.h"

namespace drawings {

QString fixdecsep(const QString &text)
{
    try {
        runtime::CSng(text);
        return text;
    } catch (const runtime::vberror &error) {
        if (error.number() != runtime::err::TypeMismatch)
            return text;
    }
    const bool comma = text.contains(u',');
    const bool point = text.contains(u'.');
    QString fixed = text;
    if (comma && !point)
        fixed[fixed.indexOf(u',')] = u'.';
    else if (point && !comma)
        fixed[fixed.indexOf(u'.')] = u',';
    return fixed;
}

} // namespace drawings
