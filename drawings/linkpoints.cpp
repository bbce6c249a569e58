/*
 * Turns the text of a link into a segment between two lines and picks the layer it is drawn on.
 * The text first loses its attribute in angle brackets; what remains gives one or two fractions
 * and the line numbers, kept in the link record. The end points are then interpolated on those
 * lines, so dwg.linetab must be filled beforehand. The layer comes from the attribute or, without
 * one, from comparing the fractions with the relation values in dwg.
 */
#include "drawings/linkpoints.h"

#include "drawings/numtexts.h"
#include "messages/prompt.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/texts.h"
#include "shell/utils.h"

namespace drawings {

namespace {

float fraction(const QString &text)
{
    return runtime::CSng(shell::fixdecsep(text));
}

std::int16_t linenumber(const QString &text)
{
    return runtime::CInt(text);
}

// The one-fraction form p:c1:c2; a missing part leaves its field.
void onefraction(const QString &text, linkrec &link)
{
    const int k1 = runtime::InStr(text, QStringLiteral(":"));
    if (k1 == 0)
        return;
    link.pct1 = fraction(runtime::Left(text, k1 - 1));
    link.pct2 = link.pct1;
    const int k2 = runtime::InStr(k1 + 1, text, QStringLiteral(":"));
    if (k2 > 0)
        link.line1 = linenumber(runtime::Mid(text, k1 + 1, k2 - k1 - 1));
    // With a single colon this finds the same one as k1: "0.5:3" sets line2 to 3 and line1 keeps
    // its earlier value.
    const int kl = runtime::InStrRev(text, QStringLiteral(":"));
    if (kl > 0)
        link.line2 = linenumber(runtime::Mid(text, kl + 1));
}

// The two-fraction form p1:c1-p2:c2. Its middle parts are always taken: a
// "-" before the first ":" or no second ":" makes a negative length, the
// run-time error that rejects the text.
void twofractions(const QString &text, linkrec &link)
{
    const int d = runtime::InStr(text, QStringLiteral("-"));
    const int k1 = runtime::InStr(text, QStringLiteral(":"));
    const int k2 = k1 > 0 ? runtime::InStr(k1 + 1, text, QStringLiteral(":")) : 0;
    if (k1 > 0)
        link.pct1 = fraction(runtime::Left(text, k1 - 1));
    link.line1 = linenumber(runtime::Mid(text, k1 + 1, d - k1 - 1));
    link.pct2 = fraction(runtime::Mid(text, d + 1, k2 - d - 1));
    link.line2 = linenumber(runtime::Mid(text, runtime::InStrRev(text, QStringLiteral(":")) + 1));
}

bool satisfies(float f, int op, float value)
{
    switch (op) {
    case 1:
    case 3:
        return f <= value;
    case 2:
    case 4:
        return f >= value;
    case 5:
        return f < value;
    case 6:
        return f > value;
    case 7:
        return f == value;
    default:
        return false;
    }
}

// One matching fraction of the two is enough.
bool holds(const linkrec &link, int op, float value)
{
    return satisfies(link.pct1, op, value) || satisfies(link.pct2, op, value);
}

int relationlayer(const linkrec &link, int relcode)
{
    if (relcode >= 1 && relcode <= 7)
        return holds(link, relcode, dwg.relvalues[1]) ? 2 : 1;
    if (relcode == 8 || relcode == 9) {
        // Each condition may be met by a different fraction: 0.2 and 0.8 satisfy "<= 0.3" and ">=
        // 0.7" together under code 8.
        const bool first = holds(link, dwg.relops[1], dwg.relvalues[1]);
        const bool second = holds(link, dwg.relops[2], dwg.relvalues[2]);
        return (relcode == 8 ? first && second : first || second) ? 2 : 1;
    }
    return 1;
}

} // namespace

QString takeattribute(const QString &text, linkrec &link)
{
    const int p = runtime::InStr(text, QStringLiteral("<"));
    const int q = runtime::InStr(text, QStringLiteral(">"));
    if (p == 0 || q == 0 || p > q) {
        // The field is blank-filled to AttrWidth, so a link without attribute keeps nothing from
        // an earlier text.
        link.attr = QString(AttrWidth, u' ');
        return text;
    }
    const QString name = runtime::Left(runtime::Mid(text, p + 1, q - p - 1), AttrWidth);
    link.attr = name.leftJustified(AttrWidth, u' ');
    return runtime::Left(text, p - 1) + runtime::Mid(text, q + 1);
}

void readlinkfields(const QString &text, linkrec &link)
{
    // A minus sign anywhere selects the two-fraction form, so a negative fraction cannot be read
    // by the other one.
    if (text.contains(u'-'))
        twofractions(text, link);
    else
        onefraction(text, link);
}

int linklayer(const linkrec &link, int relcode)
{
    const QString attribute = messages::stripctl(link.attr);
    if (attribute.isEmpty())
        return relationlayer(link, relcode);
    for (int k = 1; k <= MaxAttrNames; ++k) {
        // The k-th name gives layer k + 1 in "atr" mode, leaving 1 for the other modes; 0 reports
        // a name not in the table.
        if (dwg.attrnames[k] == attribute)
            return dwg.linklayers == QLatin1String("atr") ? k + 1 : 1;
    }
    return 0;
}

int calclinks(const QString &text, int i, int relcode)
{
    linkrec &link = dwg.linktab[i];
    const QString rest = takeattribute(text, link);
    readlinkfields(rest, link);
    const linerec &first = dwg.linetab[link.line1];
    const linerec &second = dwg.linetab[link.line2];
    linerec &line = dwg.linklinetab[i];
    // A fraction of 0 gives the line's start and 1 its end: from 10 to 30, 0.25 gives 15.
    line.x1 = (first.x2 - first.x1) * double(link.pct1) + first.x1;
    line.y1 = (first.y2 - first.y1) * double(link.pct1) + first.y1;
    line.x2 = (second.x2 - second.x1) * double(link.pct2) + second.x1;
    line.y2 = (second.y2 - second.y1) * double(link.pct2) + second.y1;
    return linklayer(link, relcode);
}

} // namespace drawings
