/*
 * Reads the header and the body lines of a rib-link file into dwg. Each header line goes through
 * headerkeys, whose key functions store their values and add their part to a mask; readpctheader
 * accepts the header on the finished sum alone. Each body line goes through parsepct, which tries
 * the forms in a fixed order and returns a word naming the one that matched. The run of attributes
 * has to outlast a single line, so it is kept in dwg.readstate, and the first line must be passed
 * with first = 1 to clear it.
 */
#include "drawings/ribfile.h"

#include "drawings/boxes.h"
#include "drawings/fileheader.h"
#include "drawings/numtexts.h"
#include "drawings/state.h"
#include "platform/ui/dialogs.h"
#include "shell/utils.h"
#include "messages/errors.h"
#include "platform/files/filenum.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/texts.h"
#include "platform/runtime/vberror.h"

namespace drawings {

using runtime::InStr;
using runtime::InStrRev;
using runtime::Left;
using runtime::Mid;

namespace {

constexpr int HeaderLines = 13;
constexpr int HeaderKeyless = 8;
constexpr int CompleteMask = 55;
constexpr int ClosingBit = 32;

// A line without the key returns true and leaves the mask alone; false means that the default was
// refused. The parts are summed, not ORed, so the mask has its meaning only while each key is
// counted once.
bool interribkey(const QString &line, int &mask)
{
    const int at = InStr(line, QStringLiteral("inter-rib="));
    if (at == 0)
        return true;
    // InStr counts from 1, so at + 10 is the first character after the ten of "inter-rib=".
    const QString value = Mid(line, at + 10);
    if (isok(shell::checkvalue(value, 0, 10))) {
        dwg.pctinterrib = runtime::CSng(shell::fixdecsep(value));
    } else {
        // Set before the question, so that a refused default leaves 0 and not the width of an
        // earlier file.
        dwg.pctinterrib = 0;
        if (!trydefault(1440))
            return false;
        dwg.pctinterrib = runtime::CSng(QStringLiteral("1.5"));
    }
    mask += 1;
    return true;
}

bool corner(const QString &model)
{
    return model == QLatin1String("develop") || model == QLatin1String("compact");
}

bool modelkey(const QString &line, int &mask)
{
    const int at = InStr(line, QStringLiteral("model="));
    if (at == 0)
        return true;
    dwg.pctmodel = Mid(line, at + 6);
    if (corner(dwg.pctmodel)) {
        mask += 2;
        return true;
    }
    if (!trydefault(1440))
        return false;
    // Only a model of the bellows with ribs can stand in; otherwise the key
    // stays missing and the header is refused at its end.
    if (corner(dwg.linesmodel)) {
        dwg.pctmodel = dwg.linesmodel;
        mask += 2;
    }
    return true;
}

bool shapekey(const QString &line, int &mask)
{
    const int at = InStr(line, QStringLiteral("shape="));
    if (at == 0)
        return true;
    dwg.pctshape = Mid(line, at + 6);
    if (dwg.pctshape != QLatin1String("cut-off") && dwg.pctshape != QLatin1String("shaped")) {
        // Emptied before the question, so that a refused default does not leave an unknown shape
        // in dwg.
        dwg.pctshape.clear();
        if (!trydefault(1440))
            return false;
        dwg.pctshape = QStringLiteral("cut-off");
    }
    mask += 16;
    return true;
}

bool headerkeys(const QString &line, int position, int &mask, bool &found)
{
    // The key functions show a key they counted only through the mask, so its old value is kept
    // for the comparison below.
    const int before = mask;
    if (!interribkey(line, mask) || !modelkey(line, mask))
        return false;
    // A model that received no default still makes a key line.
    bool keyline = InStr(line, QStringLiteral("model=")) > 0;
    if (const int at = InStr(line, QStringLiteral("type=")); at > 0) {
        dwg.pcttype = Mid(line, at + 5);
        mask += 4;
    }
    if (!shapekey(line, mask))
        return false;
    // The mark counts at position 13 alone; on an earlier line it adds nothing.
    if (position == HeaderLines && line.contains(QLatin1String("**")))
        mask += ClosingBit;
    found = keyline || mask != before;
    return true;
}

} // namespace

int readpctheader(int file)
{
    try {
        int mask = 0;
        const auto keys = [&mask](const QString &line, int position, bool &found) {
            return headerkeys(line, position, mask, found);
        };
        if (!readheaderlines(file, HeaderLines, HeaderKeyless, keys))
            return -1;
        if (mask == CompleteMask)
            return mask;
        // Below 32 the closing part is absent: four good keys without it make 23, which is
        // reported and cancels. With the closing line but no type the sum is 51, and the result is
        // -1 without this message.
        if (mask < ClosingBit) {
            box::notice(box::msg(1440), ui::vbCritical, box::errortitle());
            messages::setcancel();
        }
        return -1;
    } catch (const runtime::vberror &) {
        return -1;
    }
}

namespace {

bool isfraction(const QString &text)
{
    return isok(shell::checkvalue(shell::fixdecsep(text), 0, 1));
}

// A line number from 1 to maxline, stored in c when it is one.
bool linenumber(const QString &text, int maxline, int &c)
{
    const std::optional<int> number = wholenumber(text, 1, maxline);
    if (!number)
        return false;
    c = *number;
    return true;
}

// Cuts the attribute off the record, together with whatever follows it: "0.5<creux>" has p = 4 and
// q = 10, which gives the name "creux" and leaves "0.5". A record without a "<" before its first
// ">" stays as it is.
void takeattribute(QString &currec, int &hasattr)
{
    readerrec &rs = dwg.readstate;
    const int p = InStr(currec, QStringLiteral("<"));
    const int q = InStr(currec, QStringLiteral(">"));
    if (p == 0 || q == 0 || p > q)
        return;
    const QString name = Left(Mid(currec, p + 1, q - p - 1), AttrWidth);
    if (name != rs.lastattr) {
        rs.lastattr = name;
        // Counts changes of name, not different names: a, b, a makes 3 entries.
        ++rs.nattrs;
        if (rs.nattrs <= MaxAttrNames)
            dwg.attrnames[rs.nattrs] = name;
    }
    if (rs.nattrs > 0)
        hasattr = 1;
    if (rs.nattrs > MaxAttrNames) {
        box::notice(box::msg(1321), ui::vbInformation, box::infotitle());
        hasattr = 0;
    }
    currec = Left(currec, p - 1);
}

QString parsepct(int first, const QString &text, int maxline, QString &rectext, int &c1, int &c2, int &hasattr)
{
    readerrec &rs = dwg.readstate;
    if (first == 1) {
        rs.lastattr.clear();
        rs.currec.clear();
        rs.nattrs = 0;
    }
    // Tested on the raw text, so a "*" behind a tab or blank does not make a comment line.
    if (Left(text, 1) == QLatin1String("*"))
        return QStringLiteral("com");
    if (text.isEmpty())
        return QStringLiteral("leer");
    QString currec = text;
    currec.remove(u'\t');
    if (runtime::Trim(currec) == QLatin1String("0"))
        return QStringLiteral("nul");
    takeattribute(currec, hasattr);
    rs.currec = currec;

    const QString bad = QStringLiteral("bad");
    const int m = InStr(currec, QStringLiteral("-"));
    const int c = InStr(currec, QStringLiteral(":"));
    const int d = InStr(currec, QStringLiteral("["));
    const int e = InStrRev(currec, QStringLiteral("]"));
    // A section header such as "[3:7]" has d = 1, c = 3 and e = 5, giving c1 = 3 and c2 = 7. It
    // must be tested before the other forms, because its colon would send it into the branch
    // below.
    if (d > 0 && d < e && d < c && c < e) {
        if (!linenumber(Mid(currec, d + 1, c - d - 1), maxline, c1)
            || !linenumber(Mid(currec, c + 1, e - c - 1), maxline, c2))
            return bad;
        rectext = currec;
        return QStringLiteral("oksec");
    }
    if (c > 0) {
        const int l = InStrRev(currec, QStringLiteral(":"));
        // Both forms with line numbers need two separate colons, and a dash may not come after the
        // last one.
        if (l == 0 || l == c || l < m)
            return bad;
        if (m > 0) {
            if (!isfraction(Left(currec, c - 1)) || m < c || !linenumber(Mid(currec, c + 1, m - c - 1), maxline, c1)
                || !isfraction(Mid(currec, m + 1, l - m - 1)) || !linenumber(Mid(currec, l + 1), maxline, c2))
                return bad;
            return QStringLiteral("ok4");
        }
        if (!isfraction(Left(currec, c - 1)) || !linenumber(Mid(currec, c + 1, l - c - 1), maxline, c1)
            || !linenumber(Mid(currec, l + 1), maxline, c2))
            return bad;
        return QStringLiteral("ok3");
    }
    // The forms left carry fractions only and rely on the line numbers already in c1 and c2; a
    // value below 1 means that none has been given yet.
    if (c1 < 1 || c2 < 1)
        return QStringLiteral("badmsg");
    if (m > 0)
        return isfraction(Left(currec, m - 1)) && isfraction(Mid(currec, m + 1)) ? QStringLiteral("ok2") : bad;
    return isfraction(currec) ? QStringLiteral("ok1") : bad;
}

} // namespace

QString readpctrecord(int first, const QString &text, int maxline, QString &rectext, int &c1, int &c2,
                      int &hasattr)
{
    try {
        return parsepct(first, text, maxline, rectext, c1, c2, hasattr);
    } catch (const runtime::vberror &) {
        // Yes gives "err" and No gives "errx", so the caller can tell going on from stopping.
        if (box::askyes(box::msg(257), ui::vbCritical, box::infotitle()))
            return QStringLiteral("err");
        return QStringLiteral("errx");
    }
}

} // namespace drawings
