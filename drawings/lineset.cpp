// The data set made from lines: the curves are gathered first, so that the
// number of curves, on which the place of every point depends, is known
// before the first point is written; then the points go out in one block,
// the curve records one by one, and the general record, the comments and the
// save follow.
#include "drawings/lineset.h"

#include "dataset/capacity.h"
#include "dataset/dataset.h"
#include "dataset/general.h"
#include "drawings/boxes.h"
#include "drawings/folders.h"
#include "drawings/riblinks.h"
#include "drawings/scripts.h"
#include "drawings/state.h"
#include "editing/digits.h"
#include "generated/generated.h"
#include "messages/errors.h"
#include "platform/files/bytes.h"
#include "platform/files/filenum.h"
#include "platform/files/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/numtext.h"
#include "platform/runtime/texts.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/dialogs.h"
#include "plot/content/content.h"
#include "shell/folders.h"
#include "shell/state.h"
#include "shell/wrappers.h"

#include <QFile>

#include <algorithm>
#include <vector>

namespace drawings {

using dataset::ds;

namespace {

constexpr int NameLength = 40;
constexpr int StandardColours = 16;

struct Curve {
    QString name;
    std::int16_t colour = 0;
    std::vector<std::pair<double, double>> points;
};

Curve twopoints(const QString &name, std::int16_t colour, const linerec &line)
{
    return {name, colour, {{line.x1, line.y1}, {line.x2, line.y2}}};
}

void endoperation()
{
    ++messages::ops.opcount;
    messages::abortop();
}

// Points run over the whole set in curve order, each numbered within its
// curve; the curve records follow their points. The texts that end a point
// record (filter code "0", blank indicator and spare) are the same for every
// point: they are encoded once and follow the numbers of each point.
void writecurves(const std::vector<Curve> &curves)
{
    std::size_t total = 0;
    for (const Curve &c : curves)
        total += c.points.size();
    dataset::pointrec point;
    point.filtercode = QStringLiteral("0");
    constexpr int NumberBytes = 8 + 8 + 2 + 4;  // x, y, curve, point
    const QByteArray texts = dataset::encode(point).sliced(NumberBytes);
    QByteArray block(qsizetype(total) * dataset::pointrec::length, Qt::Uninitialized);
    char *at = block.data();
    for (std::size_t c = 0; c < curves.size(); ++c) {
        std::int32_t k = 0;
        for (const auto &[x, y] : curves[c].points) {
            at = files::pack(files::pack(at, x), y);
            at = files::pack(files::pack(at, std::int16_t(c + 1)), ++k);
            at = std::copy(texts.cbegin(), texts.cend(), at);
        }
    }
    if (!block.isEmpty())
        files::Put(1, dataset::pointpos(ds.ncurves, 1), block);
    dataset::curverec record;
    record.weight = 1;
    for (std::size_t c = 0; c < curves.size(); ++c) {
        record.npoints = std::int32_t(curves[c].points.size());
        record.name = curves[c].name.leftJustified(NameLength, QLatin1Char(' '), true);
        record.color = curves[c].colour;
        files::Put(2, std::int64_t(c + 1), dataset::encode(record));
    }
    dataset::setdirty(2, -1);
}

std::int16_t layercolour(const QString &layer, int count)
{
    if (count == 0)
        return 0;
    for (int l = 1; l <= count; ++l) {
        if (dwg.layernames[l] == layer)
            return std::int16_t(l);
    }
    return 0;
}

bool getsborder1(int i)
{
    const std::int16_t type = dwg.linetab[i].linetype;
    return type >= 1 && ((dwg.bordermode == 2 && i != 1) || (dwg.bordermode == 1 && type != 2));
}

bool getsborder2(int i)
{
    const std::int16_t type = dwg.linetab[i].linetype;
    return type >= 1 && ((dwg.bordermode == 2 && i != dwg.nmainlines) || (dwg.bordermode == 1 && type != 3));
}

// The diagonal curves of one rib family: runs of links in a flap, each run
// one curve; a link outside a flap closes the current run.
void diagonalcurves(const runtime::DynArray<linerec> &ribs, int b, std::vector<Curve> &curves, int &d)
{
    Curve current;
    const auto close = [&] {
        current.name = QStringLiteral("diagonal") + runtime::CStr(++d);
        curves.push_back(std::move(current));
        current = {};
    };
    for (int k = 1; k <= b; ++k) {
        if (dwg.linktab[k].voletpos >= 1) {
            current.points.emplace_back(ribs[k].x1, ribs[k].y1);
            current.points.emplace_back(ribs[k].x2, ribs[k].y2);
        } else if (k > 1) {
            close();
        }
    }
    close();
}

bool hasdiagonals()
{
    return ribshaped() && dwg.hasriblines == 1;
}

// The count the set's layout is built on, from the tags and the main lines;
// the curves gathered must agree with it.
int expectedcurves(int n, int b, float w, int diagonals)
{
    int links = 0;
    for (int k = 1; k <= b; ++k)
        links += zeroed(dwg.linklinetab[k]) ? 0 : 1;
    ds.ncurves = std::int16_t(n + links + diagonals);
    if (w <= 0)
        return ds.ncurves;
    for (int i = 1; i <= n; ++i) {
        if (dwg.bordermode == 1 && dwg.linetab[i].linetype >= 1)
            tagcurves(i);
        else if (dwg.bordermode == 2)
            ds.ncurves = std::int16_t(ds.ncurves + (getsborder1(i) ? 1 : 0) + (getsborder2(i) ? 1 : 0));
    }
    return ds.ncurves;
}

std::vector<Curve> gatherlines(const QString &prefix, int n, int b, float w, int &diagonals)
{
    std::vector<Curve> curves;
    const int layers = distinctlayers(n);
    if (layers > StandardColours)
        plot::content::initpalette();
    else
        plot::content::initbasecolors();
    for (int i = 1; i <= n; ++i)
        curves.push_back(twopoints(dwg.eqtext[i], layercolour(dwg.linetab[i].layer, layers), dwg.linetab[i]));
    const std::int16_t lastcolour = curves.empty() ? 0 : curves.back().colour;
    if (w > 0) {
        for (int i = 1; i <= n; ++i) {
            if (getsborder1(i))
                curves.push_back(twopoints(dwg.eqtext[i] + QStringLiteral("_edge-1"), lastcolour, dwg.border1tab[i]));
        }
        for (int i = 1; i <= n; ++i) {
            if (getsborder2(i))
                curves.push_back(twopoints(dwg.eqtext[i] + QStringLiteral("_edge-2"), lastcolour, dwg.border2tab[i]));
        }
    }
    for (int k = 1; k <= b; ++k) {
        if (!zeroed(dwg.linklinetab[k]))
            curves.push_back(twopoints(prefix + QStringLiteral("link ") + runtime::CStr(k), 0, dwg.linklinetab[k]));
    }
    const std::size_t before = curves.size();
    if (hasdiagonals()) {
        int d = 0;
        diagonalcurves(dwg.ribline1tab, b, curves, d);
        diagonalcurves(dwg.ribline2tab, b, curves, d);
    }
    diagonals = int(curves.size() - before);
    return curves;
}

// Points of the general record that a new set must not take over from a set
// opened before: everything but the colour option that the layers set.
void newgeneral()
{
    const std::int16_t coloropt = ds.generalbuf.coloropt;
    ds.generalbuf = {};
    ds.generalbuf.coloropt = coloropt;
}

void writegeneral()
{
    dataset::refreshgeneralrec();
    dataset::generalrec &g = ds.generalbuf;
    g.ncurves = ds.ncurves;
    g.xshift = g.yshift = g.weighted = g.xdates = QStringLiteral("n");
    g.dateopt = 0;
    g.nnames = 0;
    std::int16_t code = shell::ascof(g.extcomments);
    std::int16_t flag = 2;
    g.extcomments = editing::mergebits(code, flag);
    generated::askgraphparams(0, 0, 0, 0);
    files::Put(3, 1, dataset::encode(g));
    dataset::setdirty(3, -1);
}

// Members a set of the same name left behind would lend their records to
// the new one: the general record read back, comments beyond the blanked.
void removestalemembers()
{
    for (int member : {2, 3, 4})
        QFile::remove(files::mapPath(dataset::memberPath(ds.setbase, member)));
}

// A set of more curves than a data set can hold is refused before anything
// is asked or written: the count and the limit are told.
bool fitsaset(const QString &prefix, int n, int b, float w)
{
    if (dwg.nsections != 0)
        return true;
    int diagonals = 0;
    const std::size_t count = gatherlines(prefix, n, b, w, diagonals).size();
    if (count <= std::size_t(dataset::MaxSetCurves))
        return true;
    const QString text = dataset::toomanycurves(int(count))
                         + (shell::french() ? QString::fromUtf8(" : aucun fichier n'est écrit.")
                                            : QStringLiteral(" : no file is written."));
    box::notice(text, ui::vbExclamation, box::errortitle());
    return false;
}

bool choosefile(QString &proposed)
{
    QString folder = shell::getworkdir(0);
    const QString path = chooseoutput(QStringLiteral("xy"), proposed, folder);
    if (messages::cancelled() || path.isEmpty()) {
        endoperation();
        return false;
    }
    ds.datafile = path;
    if (runtime::Right(path, 3).compare(QLatin1String(".xy"), Qt::CaseInsensitive) != 0)
        ds.datafile += QStringLiteral(".xy");
    ds.selname = shell::filepart(ds.datafile);
    ds.settitle = runtime::Left(ds.selname, runtime::Len(ds.selname) - 3);
    ds.setbase = runtime::Left(ds.datafile, runtime::Len(ds.datafile) - 3);
    dataset::fitnames();
    ds.setfile2 = dataset::memberPath(ds.setbase, 2);
    ds.setfile3 = dataset::memberPath(ds.setbase, 3);
    ds.setfile4 = dataset::memberPath(ds.setbase, 4);
    dataset::closefile(0);
    return true;
}

void buildset(const QString &prefix, int n, int b, float w, QString &proposed)
{
    shell::setcancelerr(6, 0, QString());
    dataset::asksave();
    dataset::killset();
    if (!fitsaset(prefix, n, b, w)) {
        endoperation();
        return;
    }
    if (!choosefile(proposed))
        return;
    // The set is written beside the file of its name and takes that name
    // complete, at its save: a run that fails or is killed on the way
    // leaves the name with the old file, or with none. The name's members
    // go once no other run is known to use them.
    if (!generated::beginnewset())
        return;
    removestalemembers();
    // Item 21 of the general record says short comments once its bits are
    // merged below; the member is opened with that record length so that
    // the save reads back what was written.
    ds.commentreclen = dataset::commentrec::length;
    dataset::openset(0, QStringLiteral("111100"), ds.commentreclen);
    if (messages::testflag(4))
        return;
    shell::setworkdir(shell::getparent(ds.datafile), 0);
    ds.generalbuf.coloropt = 0;
    if (dwg.nsections == 0) {
        // Nothing is saved when the curves found differ from their count.
        if (linecurves(prefix, n, b, w) != ds.ncurves) {
            endoperation();
            return;
        }
    } else {
        sectcurves();
    }
    if (messages::testflag(1))
        return;
    newgeneral();
    writegeneral();
    generated::finishset();
}

} // namespace

int makelineset(const QString &prefix, int n, int b, float w, QString &proposed)
{
    try {
        buildset(prefix, n, b, w, proposed);
    } catch (const runtime::vberror &error) {
        box::runfailure(error);
    }
    // A set that was not saved whole goes, with its members.
    generated::dropnewset();
    return 0;
}

int linecurves(const QString &prefix, int n, int b, float w)
{
    int diagonals = 0;
    const std::vector<Curve> curves = gatherlines(prefix, n, b, w, diagonals);
    if (expectedcurves(n, b, w, diagonals) != int(curves.size())) {
        box::notice(box::msg(1401), ui::vbInformation, box::errortitle());
        return 0;
    }
    writecurves(curves);
    return int(curves.size());
}

void sectcurves()
{
    try {
        std::vector<Curve> curves;
        if (dwg.inputkind == QLatin1String("dxf")) {
            Curve c{dwg.sectnames[1], 0, {}};
            const std::int32_t count = ds.storedpoints[1];
            c.points.reserve(std::size_t(count));
            for (std::int32_t k = 1; k <= count; ++k)
                c.points.emplace_back(dwg.gcodeptx[k], dwg.gcodepty[k]);
            curves.push_back(std::move(c));
            ds.ncurves = 1;
        } else {
            for (dwg.curveno = 1; dwg.curveno <= ds.ncurves; ++dwg.curveno) {
                const int s = dwg.curveno;
                Curve c{dwg.sectnames[s], 0, {}};
                for (std::int32_t k = 1; k <= ds.storedpoints[s]; ++k)
                    c.points.emplace_back(dwg.sectptx[s][k], dwg.sectpty[s][k]);
                curves.push_back(std::move(c));
            }
        }
        writecurves(curves);
    } catch (const runtime::vberror &error) {
        box::runfailure(error);
    }
}

int distinctlayers(int n)
{
    QStringList names;
    for (int i = 1; i <= n; ++i) {
        const QString &layer = dwg.linetab[i].layer;
        if (!layer.isEmpty() && !names.contains(layer))
            names << layer;
    }
    ds.generalbuf.coloropt = names.isEmpty() ? 0 : 2;
    if (names.isEmpty())
        return 0;
    dwg.layernames.redim(1, int(names.size()));
    for (int l = 1; l <= names.size(); ++l)
        dwg.layernames[l] = names[l - 1];
    return int(names.size());
}

void countlines(int n)
{
    std::int16_t count = 0;
    for (int i = 1; i <= n; ++i) {
        if (dwg.linetab[i].linetype >= 1)
            ++count;
    }
    dwg.nmainlines = count;
}

void tagcurves(int i)
{
    const std::int16_t tag = dwg.bordtag[i];
    const int added = tag == 1 ? 2 : (tag == 2 || tag == 3) ? 1 : 0;
    ds.ncurves = std::int16_t(ds.ncurves + added);
}

} // namespace drawings
