/*
 * Changes a data-set file through a copy beside it, and keeps a memory image of the open set's
 * members to put back after a failure. The constructors make the copy and hold it open under one
 * file number; reads and writes go to that number until commit renames the copy over the file or
 * discard removes it. The snapshot works apart from the copy: its constructor reads the members
 * and the state, and restore writes them back.
 */
#include "dataset/workcopy.h"

#include "dataset/replace.h"
#include "dataset/filetable.h"
#include "dataset/services.h"
#include "platform/files/filenum.h"
#include "platform/files/paths.h"
#include "platform/runtime/vberror.h"

#include <QFile>
#include <QSaveFile>

namespace dataset {

namespace {

// The copy's numbers come from the upper range, which the system's own
// fixed numbers (1..99) never reach.
constexpr int UpperRange = 1;

} // namespace

WorkCopy::WorkCopy(const QString &path) : path_(path)
{
    make(0);
}

WorkCopy::WorkCopy(const QString &path, int number) : path_(path)
{
    make(number);
}

// When make throws inside a constructor the destructor does not run, so the catch block itself
// closes both numbers and removes the half-made copy.
void WorkCopy::make(int number)
{
    // A pass changes the file this run read, not one another run put at its name.
    path_ = followrewritten(path_);
    copy_ = createBeside(path_);
    int source = 0;
    try {
        source = files::FreeFile(UpperRange);
        files::Open(path_, files::Mode::Binary, source, 0, files::Lock::Shared, files::Access::Read);
        const qint64 size = files::LOF(source);
        // Chosen after the source is open, so that FreeFile cannot hand out the source's number
        // again.
        number_ = number != 0 ? number : files::FreeFile(UpperRange);
        files::Open(copy_, files::Mode::Binary, number_, 0, files::Lock::Shared, files::Access::ReadWrite);
        copyBytes(source, 1, size, number_);
        files::Close(source);
    } catch (...) {
        if (source != 0)
            files::Close(source);
        close();
        dataset::discard(copy_);
        copy_.clear();
        throw;
    }
}

WorkCopy::~WorkCopy()
{
    discard();
}

QByteArray WorkCopy::read(qint64 position, int length)
{
    return files::Get(number_, position, length);
}

void WorkCopy::read(qint64 position, QByteArray &buffer)
{
    files::Get(number_, position, buffer);
}

void WorkCopy::write(qint64 position, QByteArrayView bytes)
{
    files::Put(number_, position, bytes);
}

qint64 WorkCopy::length()
{
    return files::LOF(number_);
}

// The number is closed first, so that buffered bytes are in the copy before it takes the file's
// place. If replaceWith throws, copy_ still names the copy and the destructor discards it.
void WorkCopy::commit()
{
    close();
    replaceWith(copy_, path_);
    copy_.clear();
}

void WorkCopy::discard()
{
    close();
    dataset::discard(copy_);
    copy_.clear();
}

void WorkCopy::close()
{
    if (number_ != 0)
        files::Close(number_);
    number_ = 0;
}

} // namespace dataset

namespace dataset {

namespace {

// A member's bytes as they stand on the disk now.
bool readMember(const QString &path, QByteArray &bytes)
{
    // False marks a member with no path or that could not be opened; restore then does not write
    // it.
    if (path.isEmpty())
        return false;
    QFile file(files::mapPath(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return true;
}

void writeMember(const QString &path, const QByteArray &bytes)
{
    // QSaveFile writes to a temporary file and replaces the member at commit, so a short write
    // leaves the present member whole.
    QSaveFile file(files::mapPath(path));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        runtime::raise(runtime::err::DeviceIO);
}

} // namespace

SetSnapshot::SetSnapshot() : counts_(ds)
{
    const QString paths[] = {ds.setfile2, ds.setfile3, ds.setfile4, ds.setfile7};
    for (std::size_t i = 0; i < members_.size(); ++i) {
        members_[i].path = paths[i];
        members_[i].existed = readMember(paths[i], members_[i].bytes);
    }
}

void SetSnapshot::restore() const
{
    closefile(0);
    for (const Member &member : members_) {
        if (member.existed)
            writeMember(member.path, member.bytes);
    }
    ds.dirtyflags = counts_.dirtyflags;
    ds.modified = counts_.modified;
    ds.ncurves = counts_.ncurves;
    ds.npointrecs = counts_.npointrecs;
    ds.reccount = counts_.reccount;
    ds.storedtotal = counts_.storedtotal;
    ds.storedpoints = counts_.storedpoints;
    ds.recpoints = counts_.recpoints;
    ds.nweights = counts_.nweights;
    ds.ntunings = counts_.ntunings;
    ds.commentreclen = counts_.commentreclen;
    ds.generalbuf = counts_.generalbuf;
    // The Save item follows the restored mark: -1 enables it, 0 disables it.
    link::majsavemnu(ds.modified != 0 ? -1 : 0);
}

} // namespace dataset
