// The date graduation labels: month and year, or day and month, printed on
// the window's plot picture and on paper at the current text position. The
// two sides differ slightly in spacing: the window puts a space between the
// parts, the paper prints them back to back.
#include "plot/frame/datelabels.h"

#include "plot/frame/frame.h"

#include "plot/curves/state.h"
#include "platform/runtime/format.h"
#include "surfaces/surfaces.h"

#include <cmath>
#include <optional>

namespace plot::frame {

namespace {

// The x origin from which a date axis of the present era shows two-digit years.
constexpr float ModernOrigin = 693610;

bool storedless1900()
{
    return pf.curmodule.startsWith(u"prog2") || pf.curmodule.startsWith(u"prog3");
}

std::int32_t yearshown(const datelabelrec &rec)
{
    return storedless1900() ? rec.year + 1900 : rec.year;
}

bool shortyear(int kind)
{
    return kind == 0 && pf.fp.dateera == u"actuel" && std::fabs(pf.xorigin) >= ModernOrigin;
}

// The year in the pattern of its kind; dotted puts the literal dot of the
// month-and-year form before it. No text for a kind outside 0..4.
std::optional<QString> yeartext(int kind, const datelabelrec &rec, bool dotted)
{
    static const char *const plain[] = {"####", "#", "##", "###", "####"};
    static const char *const dots[] = {"\\.####", "\\.#", "\\.##", "\\.###", "\\.####"};
    if (kind < 0 || kind > 4)
        return std::nullopt;
    const std::int32_t year = yearshown(rec);
    if (shortyear(kind))
        return runtime::Format(int(year - 1900), QLatin1String(dotted ? "\\.##" : "##"));
    return runtime::Format(int(year), QLatin1String(dotted ? dots[kind] : plain[kind]));
}

QString monthtext(const QString &month, const char *pattern)
{
    return runtime::Format(month, QLatin1String(pattern));
}

void windowprint(const QString &text)
{
    surfaces::drz_print(191, plot::curves::cv.curgraph, text, 0, 0);
}

// The prog3 modes fill the window record only; paper takes it over.
void takewindowdate()
{
    if (pf.curmodule.startsWith(u"prog3"))
        pf.fp.paperdatelabel = pf.fp.datelabel;
}

} // namespace

void yearlabel(int kind)
{
    const datelabelrec &rec = pf.fp.datelabel;
    const bool alone = pf.su.datekind == 3;
    const std::optional<QString> year = yeartext(kind, rec, !alone);
    if (!year)
        return;
    windowprint(alone ? *year : monthtext(rec.monthy, "&&&") + u' ' + *year);
}

void yearlabelprn(int kind)
{
    takewindowdate();
    const datelabelrec &rec = pf.fp.paperdatelabel;
    const bool alone = pf.su.datekind == 3;
    const std::optional<QString> year = yeartext(kind, rec, !alone);
    if (!year)
        return;
    if (!alone)
        surfaces::prz_print(monthtext(rec.monthy, "&&&"), 1);
    surfaces::prz_print(*year, 0);
}

void daylabel()
{
    const datelabelrec &rec = pf.fp.datelabel;
    const QString month = monthtext(rec.monthd, "@&&&");
    if (pf.su.datekind == 2)
        windowprint(month);
    else
        windowprint(runtime::Format(int(rec.day), QStringLiteral("##")) + u' ' + month);
}

void daylabelprn()
{
    takewindowdate();
    const datelabelrec &rec = pf.fp.paperdatelabel;
    if (pf.su.datekind == 2) {
        surfaces::prz_print(monthtext(rec.monthd, "&&&"), 0);
        return;
    }
    surfaces::prz_print(runtime::Format(int(rec.day), QStringLiteral("##")), 1);
    surfaces::prz_print(monthtext(rec.monthd, "@&&&"), 0);
}

} // namespace plot::frame
