// The x/y inversion: the abscissa and the ordinate of every point record
// change places, in blocks on the working copy, and the general record
// follows: a date abscissa is switched off and the axis of the names
// changes sides. The data file changes when the whole pass is done.
#include "editing/inversion.h"

#include "editing/names.h"
#include "editing/processing.h"

#include "dataset/general.h"
#include "dataset/filetable.h"
#include "editing/ask.h"
#include "editing/pointfields.h"
#include "editing/session.h"
#include "dataset/dataset.h"
#include "dataset/services.h"
#include "messages/errors.h"
#include "messages/msgtext.h"
#include "plot/frame/state.h"
#include "shell/state.h"
#include "platform/files/filenum.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/dialogs.h"

#include <QByteArray>

#include <algorithm>

namespace editing {

namespace {

// Records exchanged in one block.
constexpr std::int32_t BlockRecords = 32768;

void exchangepoints(std::int32_t count)
{
    QByteArray block;
    for (std::int32_t first = 1; first <= count; first += BlockRecords) {
        const std::int32_t n = std::min(BlockRecords, count - first + 1);
        block.resize(qsizetype(n) * pointfields::RecordBytes);
        const std::int32_t position = dataset::pointpos(ds.ncurves, first);
        files::Get(dataset::MainFile, position, block);
        for (std::int32_t i = 0; i < n; ++i) {
            const double x = pointfields::get(block, i, pointfields::XAt);
            pointfields::set(block, i, pointfields::XAt, pointfields::get(block, i, pointfields::YAt));
            pointfields::set(block, i, pointfields::YAt, x);
        }
        files::Put(dataset::MainFile, position, block);
    }
}

// The axis of the names changes sides with its significant-figures codes;
// true when the general record changed.
bool movenames()
{
    auto &pf = plot::frame::pf;
    pf.nonnumcount = ds.generalbuf.nnames;
    pf.nonnumaxis = ds.generalbuf.namesaxis;
    if (pf.nonnumcount <= 0)
        return false;
    const QString axis = pf.nonnumaxis.toUpper();
    if (axis == QLatin1String("X")) {
        ds.generalbuf.namesaxis = QStringLiteral("Y");
        ds.generalbuf.ydigits = 9;
        ds.generalbuf.xdigits = 5;
        return true;
    }
    if (axis == QLatin1String("Y")) {
        ds.generalbuf.namesaxis = QStringLiteral("X");
        ds.generalbuf.xdigits = 9;
        ds.generalbuf.ydigits = 5;
        return true;
    }
    return false;
}

// The weight records name their point by its curve and abscissa and are
// not rewritten here: the user is told that they keep their abscissae.
void tellweightskept()
{
    if (ds.nweights <= 0)
        return;
    notice(weightskepttext(), ui::vbInformation, msgtext(37));
}

} // namespace

QString weightskepttext(MovedBy by)
{
    const bool inversion = by == MovedBy::Inversion;
    const QString after = inversion ? lang("l'inversion", "the inversion")
                                    : lang("le retraitement des abscisses", "the processing of abscissae");
    return lang("Les pondérations de ce fichier conservent leurs abscisses : après %1 elles ne "
                "correspondent plus aux points qu'elles pondéraient (le programme de détection les signalera "
                "en anomalie).",
                "The weights of this data file keep their abscissae : after %1 they no longer belong "
                "to the points they weighted (the detection program will report them in anomaly).")
        .arg(after);
}

void invertset()
{
    // Even a set without points is rebuilt, for its general record.
    session().beginwrite();
    bool changed = false;
    if (dataset::isdated(ds.generalbuf)) {
        notice(msgtext(930), ui::vbInformation, QStringLiteral("Information"));
        ds.generalbuf.xdates = QStringLiteral("n");
        changed = true;
    }
    changed = movenames() || changed;
    tellweightskept();
    exchangepoints(ds.npointrecs);
    if (changed)
        files::Put(3, 1, dataset::encode(ds.generalbuf));
}

void symxy()
{
    shell::shell.modword = QStringLiteral("symxy");
    notice(msgtext(913), ui::vbInformation, msgtext(37));
    try {
        if (!openprocessed())
            return;
        invertset();
    } catch (const runtime::vberror &error) {
        // A half-done exchange would leave points of both kinds: the data
        // set goes back to what it was.
        session().rollback();
        messages::showerr(error);
        messages::markcancelled();
        return;
    }
    if (!endprocessed(false))
        return;
    dataset::closefile(0);
    notice(msgtext(487), ui::vbInformation, QStringLiteral("information"));
    ++messages::ops.opcount;
}

} // namespace editing
