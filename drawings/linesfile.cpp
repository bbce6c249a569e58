#include "drawings/linesfile.h"

#include "dataset/state.h"
#include "drawings/boxes.h"
#include "drawings/fileheader.h"
#include "drawings/numtexts.h"
#include "drawings/state.h"
#include "drawings/typedlines.h"
#include "platform/ui/dialogs.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "messages/errors.h"
#include "platform/files/filenum.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/texts.h"
#include "platform/runtime/vberror.h"

#include <QSet>

#include <algorithm>
#include <optional>
#include <utility>

namespace drawings {

using runtime::InStr;
using runtime::InStrRev;
using runtime::Left;
using runtime::Mid;

namespace {

// --- the header ---------------------------------------------------------------

constexpr int HeaderLines = 18;
constexpr int HeaderKeyless = 11;
constexpr int CompleteMask = 255;
constexpr int OverlapMask = 247;
constexpr int ClosingBit = 128;

QString rest(const QString &line, int at, int keylength)
{
    return Mid(line, at + keylength);
}

void headererror(int headermessage)
{
    box::notice(box::msg(headermessage), ui::vbCritical, box::errortitle());
    messages::setcancel();
}

// What the header reader carries from line to line.
struct Header {
    int mask = 0;
    int expected = 0;
    float limit = 0;  // width limit of the unit read so far
    int lines = 0;    // the "nblines=" value
};

// Each key test returns false when the header is refused.
bool unitkey(const QString &line, Header &h)
{
    const int at = InStr(line, QStringLiteral("unit="));
    if (at == 0)
        return true;
    const QString value = rest(line, at, 5);
    if (value == QLatin1String("mm"))
        h.limit = 20;
    else if (value == QLatin1String("cm"))
        h.limit = 2;
    else if (value == QLatin1String("inch") || value == QLatin1String("pouce"))
        h.limit = 1;
    else {
        if (!trydefault(1441))
            return false;
        dwg.lineunit = QStringLiteral("mm");
        h.limit = 20;
        h.mask += 1;
        return true;
    }
    dwg.lineunit = value;
    h.mask += 1;
    return true;
}

bool nblineskey(const QString &line, Header &h)
{
    const int at = InStr(line, QStringLiteral("nblines="));
    if (at == 0)
        return true;
    std::optional<int> count;
    try {
        count = wholenumber(rest(line, at, 8), FewestLines, MostLines);
    } catch (const runtime::vberror &) {
        count.reset();  // beyond 32 bits: no line count either
    }
    if (!count) {
        headererror(1441);
        return false;
    }
    h.lines = *count;
    h.mask += 2;
    return true;
}

bool shapeword(const QString &shape)
{
    return shape == QLatin1String("cut-off") || shape == QLatin1String("shaped");
}

void undefinedshape()
{
    box::notice(box::msg(1474), ui::vbInformation, box::msg(37));
}

bool diagonalkey(const QString &line, Header &h)
{
    const int at = InStr(line, QStringLiteral("diagonal="));
    if (at == 0)
        return true;
    const int start = at + 9;
    const int separator = InStr(start, line, QStringLiteral(" ; "));
    const QString value = separator > 0 ? Mid(line, start, separator - start) : Mid(line, start);
    if (isok(shell::checkvalue(value, 0, h.limit))) {
        dwg.diagonal = runtime::CSng(shell::fixdecsep(value));
        h.mask += 4;
    } else {
        dwg.diagonal = 0;
        if (!trydefault(1441))
            return false;
        dwg.diagonal = 10;
        h.mask += 4;
    }
    if (separator == 0) {
        undefinedshape();
        dwg.linesshape = QStringLiteral("cut-off");
        return true;
    }
    QString shape = Mid(line, separator + 3);
    if (shape.isEmpty()) {
        undefinedshape();
        shape = QStringLiteral("cut-off");
    }
    if (!shapeword(shape)) {
        dwg.linesshape.clear();
        if (!trydefault(1441))
            return false;
        shape = QStringLiteral("cut-off");
    }
    dwg.linesshape = shape;
    h.mask += 8;
    return true;
}

bool modelkey(const QString &line, Header &h)
{
    const int at = InStr(line, QStringLiteral("model="));
    if (at == 0)
        return true;
    QString value = rest(line, at, 6);
    if (value != QLatin1String("develop") && value != QLatin1String("compact") && value != QLatin1String("overlap")) {
        if (!trydefault(1441))
            return false;
        value = QStringLiteral("develop");
    }
    dwg.linesmodel = value;
    h.expected = value == QLatin1String("overlap") ? OverlapMask : CompleteMask;
    h.mask += 16;
    return true;
}

// The keys of a line; false when the header is refused. found tells whether
// the line held any.
bool headerkeys(const QString &line, int position, Header &h, bool &found)
{
    const int before = h.mask;
    if (!unitkey(line, h) || !nblineskey(line, h) || !diagonalkey(line, h) || !modelkey(line, h))
        return false;
    found = h.mask != before;
    if (const int at = InStr(line, QStringLiteral("type=")); at > 0) {
        dwg.linestype = rest(line, at, 5);
        h.mask += 32;
        found = true;
    }
    if (const int at = InStr(line, QStringLiteral("camera=")); at > 0) {
        dwg.linescamera = rest(line, at, 7);
        h.mask += 64;
        found = true;
    }
    if (position == HeaderLines && line.contains(QLatin1String("**"))) {
        h.mask += ClosingBit;
        found = true;
    }
    return true;
}

int refuse(int &mask)
{
    mask = -1;
    return -1;
}

} // namespace

int readheader(int file, int &mask)
{
    try {
        Header h;
        const auto keys = [&h](const QString &line, int position, bool &found) {
            return headerkeys(line, position, h, found);
        };
        if (!readheaderlines(file, HeaderLines, HeaderKeyless, keys))
            return refuse(mask);
        if (h.mask == h.expected) {
            mask = h.mask;
            return h.lines;
        }
        if (h.mask < ClosingBit)
            headererror(1441);
        return refuse(mask);
    } catch (const runtime::vberror &) {
        return refuse(mask);
    }
}

// --- the records --------------------------------------------------------------

namespace {

void layermarker(const QString &name)
{
    readerrec &rs = dwg.readstate;
    dwg.curlayer = name;
    if (name.isEmpty() || rs.layerset.contains(name))
        return;
    ++rs.nlayers;
    // The first name of a pass sizes the table for all the names the pass
    // counted; past them (records read one by one) it grows by one.
    if (rs.nlayers == 1)
        dwg.layernames.redim(1, std::max(rs.layerroom, 1));
    else if (rs.nlayers > rs.layerroom)
        dwg.layernames.redim(1, rs.nlayers, true);
    dwg.layernames[rs.nlayers] = name;
    rs.layerset.insert(name);
    if (rs.nlayers == 1)
        dwg.haslayers = 1;
}

// Sizes every section table to sections 0..count, keeping what they hold.
void sizesections(int count, bool preserve)
{
    const int before = preserve ? dwg.sectptx.size() : 0;
    dwg.sectnumbers.redim(0, count, preserve);
    dwg.sectnames.redim(0, count, preserve);
    dataset::ds.storedpoints.redim(0, count, preserve);
    dwg.sectptx.redim(0, count, preserve);
    dwg.sectpty.redim(0, count, preserve);
    for (int i = before; i <= count; ++i) {
        dwg.sectptx[i].redim(0, SectionPoints);
        dwg.sectpty[i].redim(0, SectionPoints);
    }
}

QString sectionheader(const QString &number, const QString &name)
{
    readerrec &rs = dwg.readstate;
    const std::optional<int> checked = wholenumber(number, 1, MaxSectionNumber);
    if (!checked)
        return QStringLiteral("bad");
    const auto n = std::int16_t(*checked);
    std::int16_t &ncurves = dataset::ds.ncurves;
    if (rs.cursect == 0) {
        rs.cursect = n;
        ncurves = 1;
        sizesections(1, false);
        dwg.sectnumbers[1] = n;
        dwg.nsections = 1;
        rs.cursectidx = 1;
    } else if (n != rs.cursect) {
        int found = 0;
        for (int i = 1; i <= ncurves && found == 0; ++i) {
            if (dwg.sectnumbers[i] == n)
                found = i;
        }
        if (found == 0) {
            ++ncurves;
            sizesections(ncurves, true);
            dwg.nsections = ncurves;
            dwg.sectnumbers[ncurves] = n;
            found = ncurves;
        }
        rs.cursect = n;
        rs.cursectidx = std::int16_t(found);
    }
    dwg.sectnames[rs.cursectidx] = name;
    return QStringLiteral("oksec");
}

// The value of one coordinate text, or nullopt when it is no number in the
// single range.
std::optional<float> coordinate(const QString &text)
{
    const QString fixed = shell::fixdecsep(text);
    if (!shell::issingle(fixed))
        return std::nullopt;
    return runtime::CSng(fixed);
}

std::int16_t tagcode(const QString &word)
{
    if (word == QLatin1String("bord"))
        return 1;
    if (word == QLatin1String("bordsup"))
        return 2;
    if (word == QLatin1String("bordinf"))
        return 3;
    return 0;
}

struct Tag {
    int at = 0;  // place of its "<", 0 without tag
    QString word;
};

Tag bordertag(const QString &text)
{
    const int c = InStr(text, QStringLiteral("<"));
    const int e = InStrRev(text, QStringLiteral(">"));
    if (c == 0 || e == 0 || c >= e || Mid(text, c + 1, 4) != QLatin1String("bord"))
        return {};
    return {c, Mid(text, c + 1, e - c - 1)};
}

// The type a comment labels the next record with: 1 main, 0 secondary, -1
// for a comment that is no label. The text is already in lower case.
std::int16_t labeltype(const QString &comment)
{
    if (comment.startsWith(QLatin1String("*main line")))
        return 1;
    if (comment.startsWith(QLatin1String("*secondary line")))
        return 0;
    return -1;
}

void keeplabel(int record, std::int16_t label)
{
    auto &labels = dwg.readstate.labels;
    if (labels.size() <= std::size_t(record))
        labels.resize(std::size_t(record) + 1, -1);
    labels[std::size_t(record)] = label;
}

void storerecord(const float (&xy)[4], const Tag &tag, std::int16_t label, int maxlines, int &overflowed,
                 int &stored)
{
    readerrec &rs = dwg.readstate;
    ++rs.nread;
    if (rs.nread > maxlines) {
        ++rs.noverflow;
        overflowed = rs.noverflow;
    } else {
        linerec &line = dwg.linetab[rs.nread];
        line.x1 = xy[0];
        line.y1 = xy[1];
        line.x2 = xy[2];
        line.y2 = xy[3];
        if (!dwg.curlayer.isEmpty())
            line.layer = dwg.curlayer;
        if (tag.at > 0) {
            // Another word beginning with "bord" keeps the code the table held.
            if (const std::int16_t code = tagcode(tag.word))
                dwg.bordtag[rs.nread] = code;
            line.linetype = dwg.bordtag[rs.nread];
        } else {
            dwg.bordtag[rs.nread] = 0;
        }
        keeplabel(rs.nread, label);
        ++rs.nstored;
        stored = rs.nstored;
    }
    if (rs.cursect != 0) {
        const int idx = rs.cursectidx;
        // The count grows only once both points found room: a full section
        // keeps the count of the points it holds.
        const std::int32_t m = dataset::ds.storedpoints[idx] + 2;
        dwg.sectptx[idx][m - 1] = xy[0];
        dwg.sectpty[idx][m - 1] = xy[1];
        dwg.sectptx[idx][m] = xy[2];
        dwg.sectpty[idx][m] = xy[3];
        dataset::ds.storedpoints[idx] = m;
    }
}

QString parserecord(const QString &text, int maxlines, int &overflowed, int &stored)
{
    readerrec &rs = dwg.readstate;
    if (dwg.readstarted == 0) {
        rs.nread = rs.noverflow = rs.nstored = 0;
        rs.cursect = rs.cursectidx = rs.nlayers = 0;
        rs.layerset.clear();
        rs.pendinglabel = -1;
        rs.labels.clear();
    }
    if (Left(text, 1) == QLatin1String("*")) {
        rs.pendinglabel = labeltype(text);
        return QStringLiteral("com");
    }
    // A label holds for the line right after it only.
    const std::int16_t label = std::exchange(rs.pendinglabel, std::int16_t(-1));
    if (text.isEmpty())
        return QStringLiteral("leer");
    if (Left(text, 2) == QLatin1String("$$")) {
        layermarker(Mid(text, 3));
        return QStringLiteral("col");
    }
    // The tag is counted before the line is parsed, also on a line that is
    // then refused.
    const Tag tag = bordertag(text);
    if (tag.at > 0)
        ++dwg.bordtagcount;

    const int p3 = InStr(text, QStringLiteral("["));
    const int p4 = InStrRev(text, QStringLiteral("]"));
    const int p2 = InStr(text, QStringLiteral(":"));
    if (p3 > 0 && p3 < p4 && p3 < p2 && p2 < p4)
        return sectionheader(Mid(text, p3 + 1, p2 - p3 - 1), Mid(text, p2 + 1, p4 - p2 - 1));

    const int f = InStr(text, QStringLiteral("&"));
    const int g = p2;
    const int h = InStrRev(text, QStringLiteral(":"));
    // The points must stand in the order x1:y1&x2:y2 (and a tag after them):
    // any other order is a refused line, not a run-time error.
    if (f == 0 || g == 0 || h == g || f < g || f > h || (tag.at > 0 && tag.at < h))
        return QStringLiteral("bad");
    const QString texts[4] = {Left(text, g - 1), Mid(text, g + 1, f - g - 1), Mid(text, f + 1, h - f - 1),
                              tag.at > 0 ? Mid(text, h + 1, tag.at - h - 1) : Mid(text, h + 1)};
    const char *const names[4] = {"badstx1", "badsty1", "badstx2", "badsty2"};
    float xy[4];
    for (int k = 0; k < 4; ++k) {
        const auto value = coordinate(texts[k]);
        if (!value)
            return QString::fromLatin1(names[k]);
        xy[k] = *value;
    }
    storerecord(xy, tag, label, maxlines, overflowed, stored);
    return QStringLiteral("ok");
}

} // namespace

QString readrecord(const QString &text, int maxlines, int &overflowed, int &stored)
{
    try {
        return parserecord(text, maxlines, overflowed, stored);
    } catch (const runtime::vberror &error) {
        box::notice(error.description(), ui::vbCritical, box::errortitle());
        messages::markcancelled();
        return QString();
    }
}

// --- the validation pass ------------------------------------------------------

namespace {

// The type the label before record j gave it, -1 for none.
int labelled(int j)
{
    const auto &labels = dwg.readstate.labels;
    return std::size_t(j) < labels.size() ? labels[std::size_t(j)] : -1;
}

// A labelled line keeps the type its label gives: a file saved from typed
// lines reads back as the lines typed, whose own test differs from the one
// below. Other lines j that share two or more coordinates with earlier
// lines are secondary; an unlabelled main line after a secondary one is
// shown as misplaced.
void classifylines(int maxlines)
{
    bool secondary = false;
    for (int j = 1; j <= maxlines; ++j) {
        if (const int label = labelled(j); label >= 0) {
            dwg.linetab[j].linetype = std::int16_t(label);
            secondary = secondary || label == 0;
        } else if (sharedcoordinates(j) >= 2) {
            dwg.linetab[j].linetype = 0;
            secondary = true;
        } else {
            dwg.linetab[j].linetype = 1;
            if (secondary)
                box::notice(box::msg(1402), ui::vbInformation, box::errortitle());
        }
    }
}

// The names of layers a drawing holds at most: the count of layernames is
// an Integer.
constexpr int MaxLayers = 32767;

// The distinct layer names of the file open under file from its current
// line to its end, as the pass would read them; the file is left where it
// was.
int layersinfile(int file)
{
    const qint64 start = files::Seek(file);
    QSet<QString> names;
    while (!files::Eof(file)) {
        const QByteArrayView bytes = files::LineBytes(file);
        if (!bytes.startsWith("$$"))
            continue;
        const QString name = runtime::LCase(runtime::cp1252::decode(bytes.sliced(2)));
        if (!name.isEmpty())
            names.insert(name);
    }
    files::Seek(file, start);
    return int(names.size());
}

QString toomanylayers(int count)
{
    return shell::french() ? QString::fromUtf8("Ce fichier de lignes nomme %1 calques ; un dessin en contient au plus "
                                               "%2. Le fichier n'est pas lu.")
                                 .arg(count)
                                 .arg(MaxLayers)
                           : QStringLiteral("This lines file names %1 layers; a drawing holds at most %2. The file "
                                            "is not read.")
                                 .arg(count)
                                 .arg(MaxLayers);
}

void cancelpass()
{
    messages::setcancel();
    messages::abortop();
}

bool askretry(int first, int second)
{
    return box::askyes(box::msg(first) + box::msg(second), ui::vbInformation, box::infotitle());
}

// The pass over the records, from the file's current line to its end.
void readbody(int file, int maxlines, int &outcome)
{
    int okcount = 0;
    QString last;
    QString noted;
    while (!files::Eof(file)) {
        const QString line = runtime::LCase(files::LineInput(file));
        int overflowed = 0;
        int stored = 0;
        const QString result = readrecord(line, maxlines, overflowed, stored);
        dwg.readstarted = 1;
        if (messages::testflag(1)) {
            messages::abortop();
            return;
        }
        last = result;
        if (result == QLatin1String("ok")) {
            ++okcount;
        } else if (result == QLatin1String("com") || result == QLatin1String("leer") || result == QLatin1String("col")) {
            last = QStringLiteral("ok");
        } else if (result.startsWith(QLatin1String("badst"))) {
            noted = QStringLiteral("coordonnée ") + Mid(result, 6) + QStringLiteral(" out of range");
            break;
        }
    }
    dwg.bordermode = dwg.bordtagcount > 0 ? 1 : 2;
    if (dwg.bordermode == 2)
        classifylines(maxlines);

    const readerrec &rs = dwg.readstate;
    if (okcount == 0) {
        if (askretry(1377, 196))
            outcome = ChooseAgain;
        else
            cancelpass();
    } else if (last.startsWith(QLatin1String("badst"))) {
        box::notice(box::joinlines(box::msg(1197), noted), ui::vbExclamation, box::msg(92));
        cancelpass();
    } else if (last.startsWith(QLatin1String("bad")) && rs.noverflow > 0) {
        if (askretry(1300, 196))
            outcome = ChooseAgain;
        else
            cancelpass();
    } else if (last == QLatin1String("ok") && rs.noverflow > 0) {
        if (!askretry(1300, 287))
            outcome = ChooseAgain;
    } else if (rs.nstored < maxlines) {
        if (!askretry(1301, 101))
            cancelpass();
    }
}

} // namespace

void readlines(int file, int maxlines, int &outcome)
{
    outcome = 0;
    // A file of more layers than a drawing holds is refused before it is
    // read, with its count of layers.
    const int layers = layersinfile(file);
    if (layers > MaxLayers) {
        box::notice(toomanylayers(layers), ui::vbCritical, box::errortitle());
        cancelpass();
        return;
    }
    readerrec &rs = dwg.readstate;
    rs.layerroom = layers;
    readbody(file, maxlines, outcome);
    // The names met are the table's: the room for names the pass did not
    // reach goes.
    if (rs.nlayers > 0 && rs.nlayers < rs.layerroom)
        dwg.layernames.redim(1, rs.nlayers, true);
    rs.layerroom = 0;
}

} // namespace drawings
