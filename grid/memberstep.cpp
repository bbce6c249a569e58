/*
 * Undoes a failed grid edit from a copy taken beforehand. The constructor flushes the open
 * members, then keeps their bytes on disk along with the tables, counts and marks held in ds and
 * grid. Running the writes and the closing flush in one guarded step makes a flush that raises an
 * error count as a failure too, which leads to restore. The object must therefore be built before
 * the first write.
 */
#include "grid/memberstep.h"

#include "grid/editing.h"
#include "grid/state.h"

#include "dataset/filetable.h"
#include "dataset/services.h"
#include "dataset/state.h"
#include "messages/errors.h"
#include "platform/files/filenum.h"
#include "platform/files/paths.h"
#include "platform/runtime/vberror.h"

#include <QFile>
#include <QSaveFile>

namespace grid {

namespace {

using dataset::ds;

QByteArray ondisk(const QString &path)
{
    QFile file(files::mapPath(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeback(const QString &path, const QByteArray &bytes)
{
    // QSaveFile replaces the target only at commit, so a write that fails midway leaves the
    // member's current bytes in place.
    QSaveFile file(files::mapPath(path));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        runtime::raise(runtime::err::DeviceIO);
}

// What a step changes besides the members' bytes, where it lives.
auto live()
{
    // The tuple holds references: kept_ copies from them, and assigning kept_ to them puts the
    // state back.
    return std::tie(ds.storedpoints, ds.weightcount, ds.weightfirst, ds.ncurves, ds.nweights, ds.delweights,
                    ds.reccount, ds.npointrecs, grid.gridcount, ds.hasweights, ds.dirtyflags, ds.modified);
}

} // namespace

MemberStep::MemberStep() : members_{{2, ds.setfile2, {}}, {3, ds.setfile3, {}}, {7, ds.setfile7, {}}}, kept_(live())
{
    for (Member &m : members_) {
        if (files::isOpen(m.number))
            files::Flush(m.number);
        m.bytes = ondisk(m.path);
    }
}

bool MemberStep::run(const std::function<void()> &writes)
{
    messages::ErrorScope scope(messages::HandlerForm::Unexpected);
    if (scope.step([&] {
            writes();
            for (const Member &m : members_)
                if (files::isOpen(m.number))
                    files::Flush(m.number);
        }))
        return true;
    restore();
    return false;
}

void MemberStep::restore()
{
    messages::resumenext([] { dataset::closefile(0); });
    for (const Member &m : members_) {
        if (m.path.isEmpty() || ondisk(m.path) == m.bytes)
            continue;
        messages::resumenext([&] { writeback(m.path, m.bytes); });
    }
    live() = kept_;
    dataset::link::majsavemnu(ds.modified != 0 ? -1 : 0);
    messages::resumenext([] { reopenmembers(); });
}

} // namespace grid
