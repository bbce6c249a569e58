// The command "filter": the data set chosen, every point loaded, the axis,
// mode, scope, reference value and position asked in the input box, then
// the points marked on a working copy of the main file that replaces it
// only once every point is marked, the general record's filter items, the
// shift-of-variable question and the description of the filter.
#include "plot/window/filter.h"
#include "plot/window/names.h"

#include "dataset/general.h"
#include "dataset/dataset.h"
#include "dataset/members.h"
#include "dataset/filechoice.h"
#include "dataset/filetable.h"
#include "dataset/recordaccess.h"
#include "dataset/workcopy.h"
#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/messages.h"
#include "messages/msgstate.h"
#include "messages/progress.h"
#include "platform/files/filenum.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/numtext.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/dialogs.h"
#include "plot/curves/curves.h"
#include "plot/frame/frame.h"
#include "plot/frame/state.h"
#include "shell/flags.h"
#include "shell/registry.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "surfaces/surfaces.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace plot::window {

namespace {

// Both passes look at the cancel flag once for each block, so this size also sets how soon a
// cancel is noticed within curves that show no progress line.
constexpr int ChunkRecords = 8192;   // point records read or written at once
constexpr int LongCurve = 10000;     // above it a curve shows the progress line
// The largest magnitude a float holds, rounded to seven digits; askscope tests a typed scope
// against it before narrowing the value to float.
constexpr double SingleLimit = 3.402823e38;

constexpr int StyleQuestion = 36;    // Yes/No, question icon
constexpr int StyleCritical = 20;    // Yes/No, critical icon
constexpr int StyleInformation = 64;

// The end of the program without an error: the user refused to go on,
// closed an input box or cancelled a pass.
struct Ended {};

// Turns cancel flag 1 into the Ended exception, which unwinds the whole run up to progfilter and
// ends there without a message.
void endifcancelled()
{
    if (messages::testflag(1))
        throw Ended{};
}

// The refusal box: Yes asks the same question again, No ends the program.
void refuse(int style)
{
    // Every caller sits in an endless loop, so a plain return here means that its question is
    // asked again.
    if (messages::msgask(msgtext(9), std::int16_t(style), msgtext(118)) == ui::vbYes)
        return;
    // The throw skips the count at the end of runfilter, so this ending is counted here.
    ++messages::ops.opcount;
    throw Ended{};
}

// One input-box question; a closed box ends the program.
QString ask(int prompt, int title, const QString &defaulttext, const QString &extra = QString())
{
    const QString text = extra.isEmpty() ? msgtext(prompt) : msgtext(prompt) + extra;
    QString answer;
    // A closed box and an empty answer are different things: the empty text is returned, and the
    // caller decides whether to refuse it.
    if (messages::askbox(answer, text, msgtext(title), defaulttext, 0, 0) == ui::Outcome::closed)
        throw Ended{};
    return answer;
}

// The progress of a pass at a bounded rate: the progress line for long
// curves, the long-operation notice for the others while loading.
class Progress {
public:
    // The loading pass passes true and the marking pass false, so short curves give a notice only
    // while they are loaded.
    explicit Progress(bool notice) : notice_(notice) {}

    // Must be called before the first point of each curve, since point() relies on the length and
    // the long/short choice stored here.
    void curve(int c, std::int32_t points, std::int32_t records)
    {
        long_ = points > LongCurve;
        points_ = points;
        if (!long_ && notice_)
            plot::frame::busyopen(records, c);
    }
    void point(int c, std::int32_t p)
    {
        // Short curves leave here at once and never reach the cancel test below; their passes test
        // the flag at block limits instead.
        if (!long_ || !pacer_.due(p))
            return;
        messages::msg.progtotal = points_;
        messages::ifprgri(points_, p, p, std::int16_t(c));
        endifcancelled();
    }

private:
    bool notice_ = false;
    bool long_ = false;
    std::int32_t points_ = 0;
    messages::ProgressPacer pacer_;
};

// Needs the counts filled by readcounts. The sum is kept in 64 bits because several 32-bit counts
// together may exceed 32 bits; curves of 100, 0 and 250 points give 350.
std::int64_t recordcount()
{
    std::int64_t total = 0;
    for (int c = 1; c <= dataset::ds.ncurves; ++c)
        total += dataset::ds.storedpoints[c];
    return total;
}

// --- the data set and its points ----------------------------------------------------------

bool openmembers()
{
    auto &ds = dataset::ds;
    shell::shell.modword = QStringLiteral("filter");
    messages::msgbox(0, msgtext(344), StyleInformation, msgtext(37));
    dataset::choosefile();
    if (messages::testflag(1))
        return false;
    dataset::namemembers({2, 3, 4});
    messages::closeallfiles();
    // The length of a comment record depends on the set just chosen, so it is worked out before
    // openset, which needs it.
    ds.commentreclen = dataset::commentreclenFor(ds.extcomments);
    if (dataset::openset(0, QStringLiteral("111100"), ds.commentreclen) != 0 || messages::testflag(4))
        return false;
    return true;
}

// Fills what the later steps rely on: the number of curves, the stored points of each one and the
// block layout of the point tables. The general record comes first, because its curve count sizes
// the array and bounds the loop.
void readcounts()
{
    auto &ds = dataset::ds;
    dataset::refreshgeneralrec();
    ds.ncurves = ds.generalbuf.ncurves;
    cv.xdates = ds.generalbuf.xdates;
    ds.storedpoints.redim(0, dataset::ds.ncurves);
    std::int32_t maxstored = 0;
    for (int c = 1; c <= dataset::ds.ncurves; ++c) {
        dataset::getrec(0, 2, std::int16_t(c), 0, 2, QStringLiteral("r"));
        ds.storedpoints[c] = ds.curvebuf.npoints;
        maxstored = std::max(maxstored, ds.curvebuf.npoints);
    }
    ds.storedpoints[0] = 0;
    // The longest curve decides the block layout, which loadpoints then uses to allocate the
    // tables for all curves.
    plot::curves::blockrule(maxstored, cv.nblocks, cv.blockdim);
    // Entries 1 to 3 are distinct powers of two, so each combination of them adds up to a
    // different number: entries 1 and 3 give 1 + 4 = 5.
    cv.filterbits[0] = 0;
    cv.filterbits[1] = 1;
    cv.filterbits[2] = 2;
    cv.filterbits[3] = 4;
}

// Every point record into the point tables, read in large blocks.
void loadpoints()
{
    if (plot::curves::allocpoints(cv.nblocks) != 1)
        throw Ended{};
    const std::int64_t total = recordcount();
    Progress progress(true);
    // The point records are read as one unbroken run, curve after curve, starting at point 1 of
    // curve 1. The loops below must keep that order and take exactly one record per point, or
    // every later point lands in the wrong place.
    dataset::PointBlockReader reader = dataset::PointBlockReader::fromPosition(
        dataset::MainFile, dataset::pointpos(dataset::ds.ncurves, 1), total, ChunkRecords);
    for (int c = 1; c <= dataset::ds.ncurves; ++c) {
        const std::int32_t stored = dataset::ds.storedpoints[c];
        std::vector<float> &xs = cv.pointtab.run(1, c);
        std::vector<float> &ys = cv.pointtab.run(2, c);
        progress.curve(c, stored, std::int32_t(total));
        for (std::int32_t p = 1; p <= stored; ++p) {
            progress.point(c, p);
            const dataset::PointBytes record = reader.next();
            // Testing the flag only when a new block begins keeps the cost of the test away from
            // the single points.
            if (reader.startedblock())
                endifcancelled();
            // The tables hold single precision and are filled from index 1; the band test later
            // compares these rounded values, not the ones in the file.
            xs[std::size_t(p)] = float(record.x());
            ys[std::size_t(p)] = float(record.y());
        }
    }
    plot::frame::busyclose(std::int32_t(total));
}

// The bounds of every loaded point, from the first point of curve 1 (0
// when that curve is empty, its table being cleared).
void bounds()
{
    auto &sc = plot::frame::pf.sc;
    float x1 = cv.pointtab(1, 1, 1, 1), y1 = cv.pointtab(2, 1, 1, 1);
    float x2 = x1, y2 = y1;
    for (int c = 1; c <= dataset::ds.ncurves; ++c) {
        const std::int32_t stored = dataset::ds.storedpoints[c];
        const std::vector<float> &xs = cv.pointtab.run(1, c);
        const std::vector<float> &ys = cv.pointtab.run(2, c);
        for (std::int32_t p = 1; p <= stored; ++p) {
            x1 = std::min(x1, xs[std::size_t(p)]);
            x2 = std::max(x2, xs[std::size_t(p)]);
            y1 = std::min(y1, ys[std::size_t(p)]);
            y2 = std::max(y2, ys[std::size_t(p)]);
        }
        endifcancelled();
    }
    // These four bounds are the result of the pass: markpoints takes the minimum and maximum of
    // the filtered axis from here, and runfilter the origin of an x filter measured from the
    // maximum.
    sc.xmin = x1;
    sc.xmax = x2;
    sc.ymin = y1;
    sc.ymax = y2;
    surfaces::drz_mousepointer(0, 0, 0);
    plot::frame::busyclose(std::int32_t(recordcount()));
}

// --- the dialogue ----------------------------------------------------------------------------

QString askaxis(std::int16_t n)
{
    for (;;) {
        const QString answer = ask(172, 173, QStringLiteral("x"));
        const QString axis = answer.toUpper();
        if (is(axis, "X") || is(axis, "Y")) {
            // This assignment starts the description afresh and the later questions append to it,
            // so their order is the order of the text. Axis x, mode 1 and scope 5 give "filter : 1
            // ; axis : x ; from : max. value ; scope : 5".
            cv.filterdesc = QStringLiteral("filter : ") + QString::number(n) + QStringLiteral(" ; axis : ") + answer;
            // The answer goes back as typed, in either case, so the caller has to compare it
            // without regard to case.
            return answer;
        }
        refuse(StyleQuestion);
    }
}

// Returns 1 for a band measured down from the maximum, 2 for one measured up from the minimum and
// 3 for one set by a reference value. Mode 3 adds nothing to the description here; askscope and
// askreference do that.
int askmode()
{
    for (;;) {
        QString answer = ask(174, 175, QStringLiteral("1"));
        if (answer.isEmpty() || shell::isnumtext(answer) == 0) {
            refuse(StyleQuestion);
            continue;
        }
        const double value = runtime::CDbl(answer);
        // The test is made on the double, so an answer of 1.5 is refused instead of being cut to 1
        // by the conversion below.
        if (value == 1 || value == 2 || value == 3) {
            const int mode = int(value);
            if (mode == 1)
                cv.filterdesc += QStringLiteral(" ; from : max. value");
            else if (mode == 2)
                cv.filterdesc += QStringLiteral(" ; from : min. value");
            return mode;
        }
        refuse(StyleCritical);
    }
}

// The comparison of a mode-3 answer, or the empty text.
QString comparisonof(const QString &answer)
{
    // Only the presence of the characters counts, not their order: "=>" gives ">=" just as ">="
    // does.
    if (answer.contains(u'>'))
        return answer.contains(u'=') ? QStringLiteral(">=") : QStringLiteral(">");
    if (answer.contains(u'<'))
        return answer.contains(u'=') ? QStringLiteral("<=") : QStringLiteral("<");
    return QString();
}

// Fills either band.comparison or band.scope, never both. An empty comparison afterwards is the
// sign for askreference, inband and scopecode that the numeric scope applies.
void askscope(FilterBand &band, bool datedx)
{
    const QString defaulttext = datedx ? QStringLiteral("365") : QStringLiteral("xe+/-y");
    const QString extra = datedx ? QString() : shell::shell.nl + msgtext(1081);
    for (;;) {
        QString answer = ask(176, 177, defaulttext, extra);
        if (answer.isEmpty()) {
            refuse(StyleCritical);
            continue;
        }
        // Comparisons exist in mode 3 only; in modes 1 and 2 an answer such as ">" goes on to the
        // number test and is refused there.
        if (band.mode == 3) {
            const QString comparison = comparisonof(answer);
            // The three-character limit is that of a comparison: a scope
            // such as 1000 or 12.5 is a number like any other.
            if (!comparison.isEmpty() && answer.size() > 3)
                continue;
            if (!comparison.isEmpty()) {
                band.comparison = comparison;
                cv.filterdesc += QStringLiteral(" ; scope : ") + comparison;
                return;
            }
        }
        // This call may rewrite the answer, for example "e5" into "1e5", so the conversion below
        // has to come after it.
        if (isscitext(answer) == 0) {
            refuse(StyleCritical);
            continue;
        }
        const double value = runtime::CDbl(answer);
        // A dated x axis takes whole numbers only: 365 passes, while 30.5 rounds to 31 and is
        // refused. On other axes the value has to fit a float, which the narrowing below requires.
        if (datedx ? float(value) != float(std::round(value)) : std::fabs(value) > SingleLimit) {
            refuse(StyleCritical);
            continue;
        }
        band.scope = float(value);
        cv.filterdesc += QStringLiteral(" ; scope : ") + runtime::CStr(band.scope);
        return;
    }
}

// Completes a mode-3 band and must follow askscope, because both the comparison and the scope
// decide whether a position is still to be asked.
void askreference(FilterBand &band)
{
    for (;;) {
        QString answer = ask(178, 179, QStringLiteral("0"));
        if (answer.isEmpty() || shell::isnumtext(answer) == 0) {
            refuse(StyleCritical);
            continue;
        }
        band.ref = float(runtime::CDbl(answer));
        cv.filterdesc += QStringLiteral(" ; spec. val. : ") + runtime::CStr(band.ref);
        break;
    }
    // A comparison such as ">" needs nothing but the reference value, so there is no position to
    // ask.
    if (!band.comparison.isEmpty())
        return;
    // The sum is rounded to single precision before the test. With a scope of 0, or one too small
    // to move the reference (1 beside 100000000), the band is a single value and the position
    // makes no difference, so it is not asked.
    if (float(double(band.ref) + double(band.scope)) <= band.ref) {
        band.position = u'-';
    } else {
        for (;;) {
            const QString answer = ask(180, 181, QStringLiteral("+"));
            if (answer.isEmpty()) {
                refuse(StyleQuestion);
                continue;
            }
            if (is(answer, "+") || is(answer, "-") || is(answer, "*")) {
                band.position = answer.at(0);
                break;
            }
            refuse(StyleCritical);
        }
    }
    // The words say where the reference value lies in the band: at its lower edge for "+", at its
    // upper edge for "-", in the middle for "*".
    cv.filterdesc += band.position == u'+'   ? QStringLiteral(" : bottom")
                     : band.position == u'-' ? QStringLiteral(" : top")
                                             : QStringLiteral(" : center");
}

// --- the marking pass -------------------------------------------------------------------------

struct Marked {
    bool found = false;        // some point lies in the new filter
    std::int16_t highest = 0;  // the highest filter level over all points
};

// A point's new code and filter level follow from its old code and from
// whether it lies in the band alone; a pass meets only a few distinct codes,
// so each is worked out once and a point costs its band test only.
class CodeTable {
public:
    // n is the number of the new filter; fresh says that no earlier filter is kept, which decides
    // what happens to points outside the band.
    CodeTable(std::int16_t n, bool fresh) : n_(n), fresh_(fresh) {}

    struct Entry {
        bool known = false;
        char code = 0;
        std::int16_t level = 0;
    };
    const Entry &of(char code, bool inside)
    {
        // The cast is needed because char may be signed: a code above 127 would otherwise give a
        // negative index. The 256 entries then cover every possible byte.
        Entry &entry = (inside ? inside_ : outside_)[static_cast<unsigned char>(code)];
        if (!entry.known)
            entry = workout(code, inside);
        return entry;
    }

private:
    // Three cases: a point inside gets the mark of filter n added to its code; a point outside
    // becomes '0' when filters start afresh; otherwise it keeps its old code, and with it the
    // marks of earlier filters.
    Entry workout(char code, bool inside) const
    {
        QString text(QChar::fromLatin1(code));
        if (inside) {
            text = plot::curves::filtermark(text, n_);
            // An empty mark is stored as a blank, since the record always needs one byte, but the
            // level is still taken from the empty text.
            code = text.isEmpty() ? ' ' : text.at(0).toLatin1();
        } else if (fresh_) {
            code = '0';
            text = QStringLiteral("0");
        }
        return {true, code, plot::curves::filterlevel(text)};
    }

    std::int16_t n_;
    bool fresh_;
    std::array<Entry, 256> inside_{}, outside_{};
};

// Marks every point on a working copy of the main file, which replaces the
// file only when every point is marked: a cancel or an error leaves every
// point record as it was.
Marked markpoints(const FilterBand &band, bool onx, std::int16_t n)
{
    // Relies on loadpoints and bounds having run: the values tested come from the point tables,
    // the limits from the stored bounds, and only the codes are read from the file.
    auto &ds = dataset::ds;
    const auto &sc = plot::frame::pf.sc;
    const double min = onx ? sc.xmin : sc.ymin;
    const double max = onx ? sc.xmax : sc.ymax;
    const bool fresh = !curves::filteradded();
    plot::curves::startfilterpass();
    dataset::WorkCopy copy(ds.datafile);
    Progress progress(false);
    Marked marked;
    CodeTable codes(n, fresh);
    QByteArray block;
    qint64 position = dataset::pointpos(dataset::ds.ncurves, 1);
    const std::int64_t total = recordcount();
    std::int64_t done = 0;
    int held = 0, at = 0;
    // The position has already moved past the block held in memory, so the block goes back at
    // position minus its own length. Before the first read nothing is held and nothing is written.
    auto flush = [&] {
        if (held > 0)
            copy.write(position - qint64(held) * dataset::pointrec::length, block.first(qsizetype(held) * dataset::pointrec::length));
    };
    for (int c = 1; c <= dataset::ds.ncurves; ++c) {
        const std::int32_t stored = ds.storedpoints[c];
        const std::vector<float> &values = cv.pointtab.run(onx ? 1 : 2, c);
        progress.curve(c, stored, std::int32_t(total));
        for (std::int32_t p = 1; p <= stored; ++p) {
            progress.point(c, p);
            if (at >= held) {
                // The old block must be written before held, block and position change, as flush
                // works from all three.
                flush();
                // The last block is cut to the records left, so nothing behind the points is read
                // or rewritten: 20000 records go as 8192, 8192 and 3616.
                held = int(std::min<std::int64_t>(ChunkRecords, total - done));
                block.resize(qsizetype(held) * dataset::pointrec::length);
                copy.read(position, block);
                position += block.size();
                at = 0;
                endifcancelled();
            }
            // A reference into the block: only this one byte of the record changes, and the other
            // bytes go back as they were read.
            char &code = block.data()[std::size_t(at++) * dataset::pointrec::length + dataset::pointfield::Code];
            ++done;
            // The block and the tables are walked in the same order, curve by curve and point by
            // point, which is what pairs each code with its own value.
            const CodeTable::Entry &entry = codes.of(code, inband(band, values[std::size_t(p)], min, max));
            code = entry.code;
            // Taken over points outside the band as well, so that runfilter can still name an
            // earlier filter when the new one catches nothing.
            marked.highest = std::max(marked.highest, entry.level);
            marked.found = marked.found || entry.level == n;
        }
    }
    // The loop writes a block only when it needs the next one, so the last block is still waiting
    // here.
    flush();
    // The last moment at which a cancel leaves the main file as it was.
    endifcancelled();
    copy.commit();
    // The number held open on the main file still reads the old file.
    files::Close(dataset::MainFile);
    dataset::openfile(1, ds.datafile, dataset::MainFile, QStringLiteral("b"), 0, 0);
    return marked;
}

// The shift of variable of the filtered axis, confirmed to "O".
void shiftquestion(const QString &axis, bool onx)
{
    // A reference into the general record buffer; the answer reaches the file with the write at
    // the end of runfilter.
    QString &shift = onx ? dataset::ds.generalbuf.xshift : dataset::ds.generalbuf.yshift;
    if (is(shift, "O"))
        return;
    const int answer = messages::msgask(msgtext(182) + axis + msgtext(183), ui::vbYesNo + ui::vbInformation, msgtext(184));
    shift = answer == ui::vbYes ? QStringLiteral("O") : QStringLiteral("n");
}

// The description gathered during the questions is saved only when the new filter caught at least
// one point.
void endboxes(const Marked &marked, std::int16_t n)
{
    surfaces::drz_mousepointer(0, 0, 0);
    shell::unloadform(3);
    if (marked.found) {
        messages::msgbox(0, msgtext(185) + shell::shell.nl + msgtext(994), StyleInformation, msgtext(186));
        plot::curves::savefilterdesc(n);
    } else {
        messages::msgbox(0, msgtext(187), StyleInformation, msgtext(186));
    }
}

void runfilter()
{
    auto &ds = dataset::ds;
    if (!openmembers())
        return;
    // Has to come before askfilterkeep, which reads the filter item of the general record
    // refreshed here.
    readcounts();
    const std::int16_t n = askfilterkeep();
    if (messages::testflag(1))
        return;
    loadpoints();
    bounds();

    FilterBand band;
    const QString axis = askaxis(n);
    const bool onx = is(axis.toUpper(), "X");
    band.mode = askmode();
    // Dates matter only when the filtered axis is x; a y filter takes any number as its scope even
    // if x holds dates.
    askscope(band, onx && curves::datedx());
    if (band.mode == 3)
        askreference(band);

    dataset::generalrec &g = ds.generalbuf;
    // From here on the general record changes in memory only. It is written after the marking has
    // been committed, so a cancel in that pass skips the write.
    g.filterscope = scopecode(band);
    g.filteraxis = onx ? QStringLiteral("X") : QStringLiteral("Y");
    if (onx && band.mode == 1) {
        g.filterorigin = plot::frame::pf.sc.xmax;
        plot::curves::filtercodeof(n);
    }
    const Marked marked = markpoints(band, onx, n);
    shiftquestion(axis, onx);
    // The new number is recorded only if some point reached it. With n = 2 and no point in the
    // band, earlier marks of level 1 give "1", and no marks at all give "n".
    g.filter = marked.found ? QString::number(n)
               : marked.highest > 0 ? QString::number(marked.highest)
                                    : QStringLiteral("n");
    endboxes(marked, n);
    files::Put(3, 1, dataset::encode(g));
    dataset::setdirty(3, -1);
    ++messages::ops.opcount;
}

} // namespace

// Returns the number of the filter to be added and sets cv.filterfresh: "n" when earlier filters
// are kept, "o" when marking starts over. After one filter, Yes gives 2; after two, Yes gives 3;
// No gives 1 in both cases.
std::int16_t askfilterkeep()
{
    const QString &item13 = dataset::ds.generalbuf.filter;
    if (is(item13, "o") || is(item13, "1") || is(item13, "2")) {
        if (messages::msgask(msgtext(990), StyleQuestion, msgtext(991)) == ui::vbYes) {
            cv.filterfresh = QStringLiteral("n");
            return is(item13, "2") ? 3 : 2;
        }
        cv.filterfresh = QStringLiteral("o");
        return 1;
    }
    // With three filters there is no room for another, so the choice is to start over at 1 or to
    // cancel.
    if (is(item13, "3")) {
        if (messages::msgask(msgtext(993), StyleQuestion, msgtext(991)) == ui::vbYes) {
            cv.filterfresh = QStringLiteral("o");
            return 1;
        }
        ++messages::ops.opcount;
        messages::markcancelled();
        // Not a filter number; it comes back only together with the cancel mark set just above.
        return 0;
    }
    cv.filterfresh = QStringLiteral("o");
    return 1;
}

// Returns -1 for a number and 0 for anything else. The text is changed in place: with an exponent
// its blanks are removed, and a missing mantissa becomes 1.
std::int16_t isscitext(QString &text)
{
    try {
        const bool hase = text.contains(u'e', Qt::CaseInsensitive);
        if (hase) {
            text.remove(u' ');
            const qsizetype e = text.indexOf(u'e', 0, Qt::CaseInsensitive);
            QString exponent = text.mid(e + 1);
            if (exponent.isEmpty() || shell::isnumtext(exponent) == 0)
                return 0;
            const double value = runtime::CDbl(exponent);
            // The exponent must be whole and within the decimal range of single precision. The
            // mantissa can still push a value beyond it: 9e38 passes here and is stopped by the
            // limit in askscope.
            if (value != std::round(value) || value < -45 || value > 38)
                return 0;
            if (e == 0) {
                text.prepend(u'1');
            } else {
                QString mantissa = text.left(e);
                if (shell::isnumtext(mantissa) == 0)
                    return 0;
            }
        }
        if (shell::isnumtext(text) != 0)
            return -1;
        // Reached with an exponent only when both parts passed on their own but the whole text did
        // not, hence the separate explanation.
        if (hase)
            messages::msgbox(0, msgtext(1082), StyleInformation, QStringLiteral("information"));
        return 0;
    } catch (const runtime::vberror &) {
        // A conversion error counts as "not a number", so the question can be asked again instead
        // of the run ending with an error.
        return 0;
    }
}

bool inband(const FilterBand &band, float v, double min, double max)
{
    const float ref = band.ref;
    const float scope = band.scope;
    switch (band.mode) {
    case 1:
        // The edge is worked out in double and rounded to single, the precision of the point
        // values. A maximum of 100 and a scope of 20 take every value from 80 up, the edge
        // included.
        return v >= float(max - scope);
    case 2:
        return v <= float(min + scope);
    default:
        break;
    }
    if (band.comparison == u">")
        return v > ref;
    if (band.comparison == u">=")
        return v >= ref;
    if (band.comparison == u"<")
        return v < ref;
    if (band.comparison == u"<=")
        return v <= ref;
    // With reference 10 and scope 5 the edges are 5 and 15: "*" takes 5 to 15, "+" takes 10 to 15
    // and "-" takes 5 to 10, edges included.
    const float below = float(double(ref) - scope);
    const float above = float(double(ref) + scope);
    if (band.position == u'*')
        return below <= v && v <= above;
    if (band.position == u'+')
        return ref <= v && v <= above;
    return below <= v && v <= ref;
}

// The general record has a single number for the scope, so each comparison is stored there as a
// fixed value of its own. Changing one would alter the meaning of data sets already saved.
float scopecode(const FilterBand &band)
{
    if (band.comparison == u">")
        return -15;
    if (band.comparison == u">=")
        return -239;
    if (band.comparison == u"<")
        return -14;
    if (band.comparison == u"<=")
        return -222;
    return band.scope;
}

void progfilter()
{
    // Ended is swallowed because the user already knows why the run stopped. A runtime error is
    // shown and marks the run as cancelled; other exceptions pass on to the caller.
    try {
        runfilter();
    } catch (const Ended &) {
    } catch (const runtime::vberror &error) {
        messages::msgbox(0, error.description() + messages::ops.errwheretext, ui::vbCritical, msgtext(98));
        messages::markcancelled();
        messages::abortop();
    }
}

} // namespace plot::window
