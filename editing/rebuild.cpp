#include "editing/rebuild.h"

#include "editing/names.h"
#include "editing/state.h"
#include "dataset/general.h"
#include "dataset/dataset.h"
#include "dataset/filetable.h"
#include "dataset/replace.h"
#include "dataset/services.h"
#include "messages/errors.h"
#include "messages/faults.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "platform/files/filenum.h"
#include "platform/files/fs.h"
#include "platform/files/fullwrite.h"
#include "platform/files/paths.h"
#include "platform/ui/dialogs.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace editing {

namespace {

namespace err = runtime::err;

void putmarker(int n)
{
    files::Put(dataset::MainFile, 0, dataset::sectionMarker(n));
}

void refuseopenfailure()
{
    if (messages::testflag(4) != 0)
        runtime::raise(err::PathFileAccess);
}

// The open point source, closed however the rebuild ends.
class Source {
public:
    explicit Source(const QString &path)
    {
        number_ = files::FreeFile(1);
        files::Open(path, files::Mode::Binary, number_, 0, files::Lock::Shared, files::Access::Read);
    }
    ~Source() { files::Close(number_); }
    int number() const { return number_; }

private:
    int number_ = 0;
};

// The new main file beside the data file, thrown away unless it was put in
// the data file's place.
class NewFile {
public:
    NewFile() : path_(dataset::createBeside(ds.datafile))
    {
        files::Open(path_, files::Mode::Binary, dataset::MainFile, 0, files::Lock::Shared, files::Access::ReadWrite);
        ds.opentable[dataset::MainFile] = 1;
    }
    ~NewFile()
    {
        if (placed_)
            return;
        files::Close(dataset::MainFile);
        ds.opentable[dataset::MainFile] = 0;
        dataset::discard(path_);
    }
    // What is still buffered is written by the close, which may fail.
    void place()
    {
        files::Close(dataset::MainFile);
        ds.opentable[dataset::MainFile] = 0;
        dataset::replaceWith(path_, ds.datafile);
        placed_ = true;
    }

private:
    QString path_;
    bool placed_ = false;
};

// The members the rebuild reads, opened as the data set opens them.
void openmembers()
{
    ds.setfile4 = dataset::memberPath(ds.setbase, 4);
    ds.setfile5 = dataset::memberPath(ds.setbase, 5);
    ds.commentreclen = ds.extcomments == QLatin1String("1") ? dataset::commentxrec::length
                                                             : dataset::commentrec::length;
    dataset::openset(0, QStringLiteral("011110"), ds.commentreclen);
    refuseopenfailure();
}

// The head: general record, "A1", the curve records, "B2"; the point count
// of each curve goes into storedpoints. Returns np.
qint64 writehead()
{
    dataset::loadgeneralrec();
    ds.ncurves = ds.generalbuf.ncurves;
    ds.storedpoints.redim(0, std::max<int>(0, ds.ncurves));
    files::Put(dataset::MainFile, 1, dataset::encode(ds.generalbuf));
    putmarker(1);
    qint64 np = 0;
    for (int i = 1; i <= ds.ncurves; ++i) {
        const QByteArray bytes = files::Get(2, i, dataset::curverec::length);
        ds.curvebuf = dataset::decode<dataset::curverec>(bytes);
        ds.storedpoints[i] = ds.curvebuf.npoints;
        np += ds.curvebuf.npoints;
        files::Put(dataset::MainFile, 0, bytes);
    }
    putmarker(2);
    return np;
}

// The 25 comment records from their computed place, then "E5" and the
// tunings.
void writetail(qint64 np, std::int32_t nw)
{
    qint64 p = 62 * qint64(ds.ncurves) + 30 * np + 14 * qint64(nw) + 110;
    for (int i = 1; i <= dataset::CommentCount; ++i) {
        const QByteArray record = files::Get(4, i, ds.commentreclen);
        files::Put(dataset::MainFile, p, record);
        p += record.size();
    }
    putmarker(5);
    for (int t = 1; t <= ds.ntunings; ++t)
        files::Put(dataset::MainFile, 0, files::Get(5, t, dataset::tuningrec::length));
}

void clearmarks()
{
    for (int m = 1; m <= 15; ++m)
        dataset::setdirty(m, 0);
    ds.modified = 0;
    dataset::link::majsavemnu(0);
}

void rebuild(const PointSource &source)
{
    dataset::closefile(0);
    openmembers();
    ds.ntunings = std::int16_t(std::lround(double(files::LOF(5)) / dataset::tuningrec::length));
    const std::int32_t nw = dataset::countweights();
    Source points(source.path);
    NewFile file;
    const qint64 np = writehead();
    if (files::LOF(points.number()) < source.first - 1 + dataset::pointrec::length * np)
        runtime::raise(err::InputPastEnd);
    // A full disk tells what the new file needs, about the old one's length
    // and at least its points, rather than the block of the copy.
    const files::WholeWriteNeeds needs(std::max(files::LOF(points.number()), dataset::pointrec::length * np));
    dataset::copyBytes(points.number(), source.first, dataset::pointrec::length * np, dataset::MainFile);
    dataset::putweights(nw, 0, dataset::MainFile);
    writetail(np, nw);
    file.place();
    dataset::openfile(0, ds.datafile, dataset::MainFile, QStringLiteral("b"), 0, 0);
    refuseopenfailure();
}

} // namespace

QString newtransit()
{
    droptransit();
    ed.transit = dataset::createBeside(ds.datafile);
    return ed.transit;
}

QString transitpath()
{
    return ed.transit;
}

void droptransit()
{
    dataset::discard(ed.transit);
    ed.transit.clear();
}

PointSource transitsource()
{
    return PointSource{transitpath(), 1, true};
}

Rebuilt rebuildxy(const PointSource &source)
{
    try {
        rebuild(source);
    } catch (const runtime::vberror &error) {
        dataset::closefile(0);
        return error;
    }
    if (source.scratch)
        droptransit();
    clearmarks();
    return std::nullopt;
}

Rebuilt rebuildxy()
{
    return rebuildxy(transitsource());
}

void reportrebuild(const runtime::vberror &error)
{
    // A new set is rebuilt in a working file of ours: the box names the set.
    messages::msgbox(0, messages::writefault(error, dataset::setnameof(dataset::ds.datafile)), ui::vbExclamation,
                     messages::msgtext(37));
}

} // namespace editing
