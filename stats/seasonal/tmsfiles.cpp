/*
 * Saves a typed periodic series as a set on disk, with a standard one-curve set as a second
 * output. writetms encodes the header and the value records once in memory, writes those same
 * bytes to the main file and to its two members, and has the set regrouped if a member is marked
 * dirty. standardxy builds its bytes without touching a file, which leaves writestandardxy only
 * the path and the failure to handle. Both writers also change the shared ds.
 */
#include "stats/seasonal/tmsfiles.h"

#include "stats/seasonal/seasonal.h"

#include "dataset/filetable.h"
#include "dataset/layout.h"
#include "dataset/records.h"
#include "dataset/saving.h"
#include "dataset/state.h"
#include "messages/errors.h"
#include "platform/files/bytes.h"
#include "platform/files/filenum.h"
#include "platform/files/paths.h"
#include "platform/files/wholefile.h"
#include "platform/runtime/numtext.h"
#include "platform/runtime/vberror.h"


namespace stats::seasonal {

using dataset::ds;

namespace {

// Digits shown on both axes of the standard set.
constexpr std::int16_t StandardDigits = 5;

// Also leaves the record in ds.deasbuf. The count is stored in 16 bits, so a set can hold at most
// 32767 periods.
QByteArray header(const TypedSet &set)
{
    dataset::deasrec rec;
    rec.tag = QStringLiteral("00000");
    rec.periodicity = set.letter;
    rec.nperiods = std::int16_t(set.values.size());
    rec.kind = QStringLiteral("deas");
    ds.deasbuf = rec;
    return dataset::encode(rec);
}

// The records follow each other in period order with nothing between them, because writetms cuts
// this buffer at multiples of deasvalrec::length.
QByteArray valuerecords(const TypedSet &set)
{
    QByteArray bytes;
    files::ByteWriter out(bytes);
    for (float value : set.values) {
        dataset::deasvalrec rec;
        rec.value = value;
        write(out, rec);
    }
    return bytes;
}

dataset::generalrec standardgeneral(const TypedSet &set)
{
    // A typed set writes its shifts in lower case and its digits at five.
    dataset::generalrec g = dataset::newgeneralrec();
    g.ncurves = 1;
    g.xshift = g.yshift = QStringLiteral("n");
    g.weighted = QStringLiteral("n");
    g.ydigits = g.xdigits = StandardDigits;
    g.title = set.settitle;
    return g;
}

} // namespace

void writetms(const TypedSet &set)
{
    dataset::closefile(0);
    const QByteArray head = header(set);
    const QByteArray values = valuerecords(set);
    dataset::openfile(0, set.datafile, 1, QStringLiteral("b"), 0, 0);
    dataset::openfile(0, set.setbase, 2, QStringLiteral("r"), dataset::deasrec::length, 0);
    dataset::openfile(0, set.setbase + QStringLiteral("W"), 3, QStringLiteral("r"), dataset::deasvalrec::length, 0);
    if (messages::testflag(4))
        return;
    files::Put(1, 1, head + QByteArray(" ") + values);
    files::Put(2, 1, head);
    dataset::setdirty(12, -1);
    // Record numbers start at 1 and slices at 0: the third value, i = 2, is cut at 2 * length and
    // goes to record 3.
    for (qsizetype i = 0; i < qsizetype(set.values.size()); ++i)
        files::Put(3, i + 1, QByteArrayView(values).sliced(i * dataset::deasvalrec::length, dataset::deasvalrec::length));
    dataset::setdirty(13, -1);
    dataset::closefile(0);
    // regroupement takes no arguments, so the shared names must point to the new set before it is
    // called.
    ds.datafile = set.datafile;
    ds.setbase = set.setbase;
    ds.setfile2 = set.setbase + QStringLiteral("W");
    ds.statkind = QStringLiteral("deseas");
    if (dataset::anydirty(12, 13))
        dataset::regroupement();
}

QByteArray standardxy(const TypedSet &set)
{
    const auto n = std::int32_t(set.values.size());
    QByteArray bytes;
    files::ByteWriter out(bytes);
    write(out, standardgeneral(set));
    out.bytes(dataset::sectionMarker(1));
    dataset::curverec curve;
    curve.npoints = n;
    // The result of periodicityof is dereferenced, so set.letter must be one that it knows.
    curve.name = QString::fromUtf8("années 1 à ") + runtime::CStr(float(yearsof(n, periodicityof(set.letter)->periods)));
    write(out, curve);
    out.bytes(dataset::sectionMarker(2));
    for (std::int32_t i = 1; i <= n; ++i) {
        dataset::pointrec point;
        point.x = i;
        point.y = set.values[std::size_t(i - 1)];
        point.curve = 1;
        point.point = i;
        point.filtercode = QStringLiteral("0");
        write(out, point);
    }
    // Marker 4 follows marker 3 at once, leaving that section empty.
    out.bytes(dataset::sectionMarker(3));
    out.bytes(dataset::sectionMarker(4));
    for (int m = 0; m < dataset::CommentCount; ++m)
        write(out, dataset::commentrec{});
    out.bytes(dataset::sectionMarker(5));
    return bytes;
}

void writestandardxy(const TypedSet &set)
{
    ds.ncurves = 1;
    if (!files::writewholefile(files::mapPath(set.setbase + QStringLiteral(".xy")), standardxy(set)))
        runtime::raise(runtime::err::DeviceIO);
}

} // namespace stats::seasonal
