/*
 * Decodes the general record either into a fresh value, from an open number or a path, or into the
 * shared ds.generalbuf. The loaders return a reference to that buffer, so a later load changes
 * what an earlier caller holds.
 */
#include "dataset/general.h"

#include "dataset/filetable.h"
#include "dataset/opening.h"
#include "dataset/recordaccess.h"
#include "dataset/state.h"
#include "messages/errors.h"
#include "shell/flags.h"
#include "platform/files/filenum.h"

namespace dataset {

generalrec readgeneralrec(int fileno)
{
    return decode<generalrec>(files::Get(fileno, 1, generalrec::length));
}

generalrec readgeneralrec(const QString &path)
{
    // Error mode 1 raises a failed open before the try, so a set already open under MainFile is
    // not closed here.
    openfile(1, path, MainFile, QStringLiteral("b"), 0, 0);
    try {
        const generalrec g = readgeneralrec(MainFile);
        closefile(MainFile);
        return g;
    } catch (...) {
        closefile(MainFile);
        throw;
    }
}

bool isdated(const generalrec &g)
{
    return shell::isOany(g.xdates);
}

bool isweighted(const generalrec &g)
{
    return shell::isOany(g.weighted);
}

generalrec &loadgeneralrec()
{
    ds.generalbuf = readgeneralrec(3);
    return ds.generalbuf;
}

generalrec &refreshgeneralrec(int fileno)
{
    getrec(0, fileno, 1, 0, 3, QStringLiteral("r"));
    return ds.generalbuf;
}

bool opencheckedset(const QString &mask, int reclen4)
{
    openset(0, mask, reclen4);
    if (messages::testflag(4) != 0)
        return false;
    checkset();
    if (messages::testflag(1) != 0)
        return false;
    ds.reccount = ds.npointrecs;
    // Reads number 3, so the mask's third character must be "1", as in "001000", unless member 3
    // is already open.
    loadgeneralrec();
    ds.ncurves = ds.generalbuf.ncurves;
    return true;
}

} // namespace dataset
