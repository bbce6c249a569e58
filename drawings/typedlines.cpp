#include "drawings/typedlines.h"

#include "drawings/boxes.h"
#include "drawings/numtexts.h"
#include "drawings/state.h"
#include "platform/ui/dialogs.h"
#include "shell/utils.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/numtext.h"
#include "platform/runtime/texts.h"
#include "platform/runtime/vberror.h"
#include "shell/state.h"

namespace drawings {

using runtime::InStr;
using runtime::InStrRev;
using runtime::Mid;

namespace {

QString refused(const QString &text, std::int16_t icon)
{
    return box::askyes(text, icon, box::errortitle()) ? QStringLiteral("redo") : QStringLiteral("quit");
}


// A text between two places, empty when they leave no room.
QString between(const QString &text, int after, int before)
{
    return before > after ? Mid(text, after + 1, before - after - 1) : QString();
}

// Four matches with the earlier lines make the line secondary.
bool secondary(int i)
{
    return sharedcoordinates(i) == 4;
}

} // namespace

int sharedcoordinates(int j)
{
    const linerec &a = dwg.linetab[j];
    int count = 0;
    for (int k = 1; k < j && count != 4; ++k) {
        const linerec &b = dwg.linetab[k];
        count += nearequal(a.x1, b.x1) || nearequal(a.x1, b.x2);
        count += nearequal(a.x2, b.x1) || nearequal(a.x2, b.x2);
        count += nearequal(a.y1, b.y1) || nearequal(a.y1, b.y2);
        count += nearequal(a.y2, b.y1) || nearequal(a.y2, b.y2);
    }
    return count;
}

QString typedline(const QString &text, int i)
{
    const int f = InStr(text, QStringLiteral("&"));
    if (f == 0)
        return refused(box::msg(1184), ui::vbExclamation);
    const int g = InStr(text, QStringLiteral(":"));
    if (g == 0)
        return refused(box::msg(1185), ui::vbExclamation);
    const int c = InStr(text, QStringLiteral("<"));
    const int e = InStrRev(text, QStringLiteral(">"));
    const bool tagged = c > 0 && e > 0 && c < e && Mid(text, c + 1, 4) == QLatin1String("bord");
    const int h = InStrRev(text, QStringLiteral(":"));
    if (h == 0 || h == g)
        return refused(box::msg(1185), ui::vbExclamation);

    const QString texts[4] = {runtime::Left(text, g - 1), between(text, g, f), between(text, f, h), Mid(text, h + 1)};
    float xy[4];
    for (int k = 0; k < 4; ++k) {
        // The text is made convertible first, as the file reader does: a
        // number typed with the other decimal separator passes the check and
        // must convert too.
        const QString fixed = shell::fixdecsep(texts[k]);
        if (!shell::issingle(fixed))
            return refused(box::msg(337), ui::vbQuestion);
        try {
            xy[k] = runtime::CSng(fixed);
        } catch (const runtime::vberror &) {
            // The check reads the digits before a grouping separator only
            // ("1,1e38" is 1 to it and 11e38 to the conversion under a point
            // locale): a text beyond the single range is refused as out of
            // range, not left to end the run and lose the lines typed so far.
            return refused(box::msg(337), ui::vbQuestion);
        }
    }
    linerec &line = dwg.linetab[i];
    line.x1 = xy[0];
    line.y1 = xy[1];
    line.x2 = xy[2];
    line.y2 = xy[3];
    // Only a stored line counts as tagged: the count decides the run's
    // border mode.
    if (tagged)
        ++dwg.bordtagcount;
    const bool isSecondary = secondary(i);
    line.linetype = isSecondary ? 0 : 1;
    const QString label = isSecondary ? QStringLiteral("*secondary line") : QStringLiteral("*main line");
    dwg.typedlines[i] = label + runtime::CStr(i) + QStringLiteral(" : ") + shell::shell.nl + text;
    return QStringLiteral("ok");
}

} // namespace drawings
