/*
 * Turns one rib record after another into a link line and tests it against the link before it.
 * calcriblinks drives the work: it strips the attribute, reads the fields, follows the flap,
 * chooses the tables by the shape, interpolates both end points, and only then tests and logs the
 * rib. The flap key, its run length and the three counts live in dwg, so startriblinks has to come
 * first and the links have to follow in rising order of i. The tests also fill the rib segment
 * tables, where four zeros mark a side that was not kept.
 */
#include "drawings/riblinks.h"

#include "drawings/boxes.h"
#include "drawings/linkpoints.h"
#include "drawings/numtexts.h"
#include "drawings/state.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/texts.h"
#include "platform/ui/dialogs.h"
#include "shell/diagnostics.h"

#include <cmath>

namespace drawings {

namespace {

struct Point {
    double x = 0;
    double y = 0;
};

// Where on its line an end point is measured from.
enum class From { First, Second };

// Interpolates along the line from the chosen end: with x running from 0 to 100, f = 0.25 gives 25
// from the first end and 75 from the second.
Point placed(const linerec &line, double f, From from)
{
    if (from == From::First)
        return {(line.x2 - line.x1) * f + line.x1, (line.y2 - line.y1) * f + line.y1};
    return {(line.x1 - line.x2) * f + line.x2, (line.y1 - line.y2) * f + line.y2};
}

// The tables and measures of the two end points of a link.
struct Placing {
    const runtime::DynArray<linerec> *tablea;
    From froma;
    const runtime::DynArray<linerec> *tableb;
    From fromb;
};

// The line-number texts of a link text as written: the flap key.
QString flapkey(const QString &text)
{
    const int k1 = runtime::InStr(text, QStringLiteral(":"));
    const int kl = runtime::InStrRev(text, QStringLiteral(":"));
    QString first;
    // With a dash the first number lies between the first colon and the dash, otherwise between
    // the first two colons. "0.2:3-0.5:7" and "0.5:3:7" both give "3:7" and so belong to the same
    // flap.
    if (text.contains(u'-')) {
        const int d = runtime::InStr(text, QStringLiteral("-"));
        if (k1 > 0 && d > k1)
            first = runtime::Mid(text, k1 + 1, d - k1 - 1);
    } else if (k1 > 0) {
        const int k2 = runtime::InStr(k1 + 1, text, QStringLiteral(":"));
        if (k2 > 0)
            first = runtime::Mid(text, k1 + 1, k2 - k1 - 1);
    }
    // A single colon is both the first and the last, and then the second number stays empty.
    const QString second = kl > 0 && kl != k1 ? runtime::Mid(text, kl + 1) : QString();
    return first + QStringLiteral(":") + second;
}

// Any attribute other than these two gives an empty text, which makes shaped look at the link
// before.
QString kindof(const linkrec &link)
{
    const QString kind = link.attr.trimmed();
    return kind == QLatin1String("creux") || kind == QLatin1String("sommet") ? kind : QString();
}

// Reads the current flap key, so followflap must already have run for this link. Only a record
// with two fractions on a flap other than "1:2" has its first point measured from the second end.
Placing cutoff(bool twofractions)
{
    const From a = twofractions && dwg.readstate.volet != QLatin1String("1:2") ? From::Second : From::First;
    return {&dwg.border2tab, a, &dwg.border1tab, From::First};
}

// A link without a kind of its own takes that of link i - 1, so the links have to be read in
// order. Only "sommet" uses the borders; "creux", or no kind on either link, stays on the main
// lines.
Placing shaped(int i, bool twofractions)
{
    QString kind = kindof(dwg.linktab[i]);
    if (kind.isEmpty())
        kind = kindof(dwg.linktab[i - 1]);
    if (kind == QLatin1String("sommet")) {
        const bool compact = twofractions && dwg.linesmodel == QLatin1String("compact");
        return {&dwg.border2tab, compact ? From::Second : From::First, &dwg.border1tab, From::First};
    }
    return {&dwg.linetab, From::First, &dwg.linetab, From::First};
}

// Numbers the ribs within a run of equal keys: "1:2", "1:2", "2:3" get the positions 0, 1, 0. The
// old key must be saved before it is overwritten. A key holds at least its colon, so the first
// link after startriblinks, which empties the key, starts at 0.
void followflap(linkrec &link, const QString &key)
{
    readerrec &state = dwg.readstate;
    state.prevvolet = state.volet;
    state.volet = key;
    state.voletrun = state.volet == state.prevvolet ? std::int16_t(state.voletrun + 1) : std::int16_t(0);
    link.voletpos = state.voletrun;
}

// Sorts a tested rib by the number of its sides that were kept: none, one or both.
void count(int kept)
{
    if (kept == 0)
        ++dwg.opnrb;
    else if (kept == 1)
        ++dwg.anorb;
    else
        ++dwg.clsrb;
}

QString pair(double x, double y)
{
    return pointstr2(x) + QStringLiteral(", ") + pointstr2(y);
}

void writediaglines(int i)
{
    const linkrec &link = dwg.linktab[i];
    const readerrec &state = dwg.readstate;
    const QString tab(QChar(9));
    // The two main lines are logged only when the flap changes, which followflap has recorded in
    // the two keys.
    if (state.volet != state.prevvolet) {
        const int lines[] = {link.line1, link.line2};
        for (int k = 0; k < 2; ++k) {
            const linerec &main = dwg.linetab[lines[k]];
            shell::writediag(9, QStringLiteral("main line %1 : ").arg(k + 1) + QStringLiteral(" ; point a : ")
                                    + pair(main.x1, main.y1) + tab + QStringLiteral(" ; point b : ")
                                    + pair(main.x2, main.y2));
        }
    }
    const linerec &line = dwg.linklinetab[i];
    shell::writediag(9, QStringLiteral("volet : ") + state.volet + QStringLiteral(" ; n° rib : ") + QString::number(i)
                            + QStringLiteral(" ; lk point a : ") + pair(line.x1, line.y1) + tab
                            + QStringLiteral(" ; lk point b : ") + pair(line.x2, line.y2));
}

// The test of both sides; keep tells whether a distance keeps its side.
int sidecheck(int i, bool (*keep)(float distance))
{
    try {
        // Needs a link before this one; calcriblinks ensures it by testing only ribs at position 1
        // or later of their flap.
        const linerec &before = dwg.linklinetab[i - 1];
        const linerec &now = dwg.linklinetab[i];
        const struct {
            Point p;
            Point q;
            runtime::DynArray<linerec> *table;
        } sides[] = {
            {{before.x1, before.y1}, {now.x1, now.y1}, &dwg.ribline1tab},
            {{before.x2, before.y2}, {now.x2, now.y2}, &dwg.ribline2tab},
        };
        int kept = 0;
        for (const auto &side : sides) {
            // The points are rounded to single before the distance is taken, so the stored segment
            // is the very one that was measured.
            const Point p{runtime::CSng(side.p.x), runtime::CSng(side.p.y)};
            const Point q{runtime::CSng(side.q.x), runtime::CSng(side.q.y)};
            const float d = runtime::CSng(std::sqrt((q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y)));
            linerec &segment = (*side.table)[i];
            if (keep(d)) {
                segment.x1 = p.x;
                segment.y1 = p.y;
                segment.x2 = q.x;
                segment.y2 = q.y;
                ++kept;
            } else {
                // Zeros mark the side as not kept; the script functions build no statement from
                // such a segment.
                segment.x1 = segment.y1 = segment.x2 = segment.y2 = 0;
            }
        }
        return kept;
    } catch (const runtime::vberror &error) {
        box::runfailure(error);
        return 0;
    }
}

} // namespace

bool ribshaped()
{
    return dwg.pctshape == QLatin1String("shaped");
}

void startriblinks(int nlinks)
{
    // The key must be empty, or a first link on the last flap of the run before would continue
    // that flap's count.
    dwg.readstate.volet.clear();
    dwg.readstate.prevvolet.clear();
    dwg.readstate.voletrun = 0;
    dwg.opnrb = dwg.anorb = dwg.clsrb = 0;
    dwg.ribline1tab.redim(0, nlinks);
    dwg.ribline2tab.redim(0, nlinks);
}

bool neartol(double a, double b)
{
    // The limit itself is outside: widths 1.52 and 1.5 are near, 1.54 and 1.5 are not.
    return runtime::CSng(std::fabs(a - b)) < 0.03f;
}

int ribcheck(int i)
{
    // sidecheck takes a plain function pointer, so the lambda can capture nothing and reads the
    // width from dwg.
    return sidecheck(i, [](float d) { return neartol(d, dwg.pctinterrib); });
}

int ribcheckshaped(int i)
{
    return sidecheck(i, [](float d) { return !neartol(d, dwg.pctinterrib); });
}

int calcriblinks(const QString &text, int i, int relcode)
{
    try {
        linkrec &link = dwg.linktab[i];
        // The attribute has to go first, since the fields and the flap key are both read from the
        // text without it.
        const QString rest = takeattribute(text, link);
        readlinkfields(rest, link);
        followflap(link, flapkey(rest));
        const bool twofractions = rest.contains(u'-');
        const bool shapedmode = ribshaped();
        const Placing placing = shapedmode ? shaped(i, twofractions) : cutoff(twofractions);
        const Point a = placed((*placing.tablea)[link.line1], link.pct1, placing.froma);
        const Point b = placed((*placing.tableb)[link.line2], link.pct2, placing.fromb);
        linerec &line = dwg.linklinetab[i];
        line.x1 = a.x;
        line.y1 = a.y;
        line.x2 = b.x;
        line.y2 = b.y;
        // Position 0 is the first rib of its flap and has no neighbour there to be measured
        // against.
        if (link.voletpos >= 1) {
            const bool attributed = !link.attr.trimmed().isEmpty();
            // The cut-off shape tests the ribs without an attribute, the shaped one those with an
            // attribute; the others are placed but not counted.
            if (!shapedmode && !attributed)
                count(ribcheck(i));
            else if (shapedmode && attributed)
                count(ribcheckshaped(i));
        }
        writediaglines(i);
        return linklayer(link, relcode);
    } catch (const runtime::vberror &error) {
        box::runfailure(error);
        return 0;
    }
}

} // namespace drawings
