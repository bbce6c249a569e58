// The deletion program: the overview of the curves, the choice between a run
// of records and a whole curve, the listing of what goes, the confirmation,
// then the kept records written once, renumbered, into the scratch file and the
// main file rebuilt from it. Nothing of the data file is changed before the
// rebuild; the members it changes are put back when a later step fails.
#include "editing/deletion.h"

#include "dataset/backup.h"
#include "dataset/general.h"
#include "dataset/filetable.h"
#include "editing/ask.h"
#include "editing/console.h"
#include "editing/addstate.h"
#include "editing/links.h"
#include "editing/names.h"
#include "editing/rebuild.h"
#include "dataset/dataset.h"
#include "dataset/services.h"
#include "dataset/workcopy.h"
#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "messages/progress.h"
#include "messages/prompt.h"
#include "plot/curves/state.h"
#include "plot/frame/state.h"
#include "plot/window/form.h"
#include "plot/window/window.h"
#include "shell/registry.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "surfaces/nestimg.h"
#include "surfaces/state.h"
#include "surfaces/surfaces.h"
#include "platform/files/bytes.h"
#include "platform/files/filenum.h"
#include "platform/files/fs.h"
#include "platform/files/fullwrite.h"
#include "platform/files/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/dialogs.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace editing {

namespace {

constexpr std::int32_t MaxRun = 32766;
// Records read and written in one block.
constexpr std::int32_t BlockRecords = 32768;
constexpr int CurveOffset = 16;
constexpr int PointOffset = 18;

QString tab()
{
    return QStringLiteral("\t");
}

QString num(qint64 value)
{
    return QString::number(value);
}

// A blank before a number that is not negative.
QString signednum(qint64 value)
{
    return value < 0 ? num(value) : u' ' + num(value);
}

// A typed number as typed and rounded to the nearest whole number, a half
// to the even neighbour; false when the text is no number.
bool wholenumber(QString text, double &value, double *typed = nullptr)
{
    if (shell::isnumtext(text) == 0)
        return false;
    try {
        const double raw = runtime::CDbl(text);
        value = std::nearbyint(raw);
        if (typed)
            *typed = raw;
    } catch (const runtime::vberror &) {
        return false;
    }
    return true;
}

// How a question for a rank ended.
enum class Rank { Typed, Back, Leave };

// The question asked, its answer emptied first, until a whole number from 1
// to high is typed, into rank. A refused answer asks message 337, whose No
// leaves; Back after "annul", Leave when the operation was cancelled.
Rank askrank(const QString &text, bool rich, bool notice, std::int32_t high, std::int32_t &rank)
{
    for (;;) {
        msg.answer.clear();
        const Reply reply = ask(text, true, rich, notice);
        if (reply != Reply::Given)
            return reply == Reply::Back ? Rank::Back : Rank::Leave;
        QString typed = msg.answer;
        if (shell::checknum(typed, 1, high) == QLatin1String("ok")) {
            rank = runtime::CLng(typed);
            return Rank::Typed;
        }
        if (errorbox(337) != ui::vbYes)
            return Rank::Leave;
    }
}

// --- the pass over the kept records --------------------------------------------------------

// What becomes of one kept record on its way to the scratch file: its bytes and
// its running number in the main file.
using Fix = std::function<void(char *record, std::int32_t source)>;

// Writes into a new scratch file the records 1 to total of the main file without the
// cut [cutfirst, cutfirst + cutcount - 1], the first limit of them, in
// blocks. Returns false when the user ended the pass on the progress line
// (with more than 10000 records); the scratch file is then removed.
bool writekept(std::int32_t total, std::int32_t cutfirst, std::int32_t cutcount, std::int32_t limit, const Fix &fix)
{
    QFile out(newtransit());
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        runtime::raise(runtime::err::PathFileAccess);
    // A full disk tells the bytes of the whole scratch file, not of a block.
    const files::WholeWriteNeeds needs(qint64(std::min(total - cutcount, limit)) * dataset::pointrec::length);
    const bool progress = total > 10000;
    msg.progtotal = total;
    std::int32_t written = 0;
    std::int32_t callno = 0;
    QByteArray block;
    auto copy = [&](std::int32_t from, std::int32_t to) {
        for (std::int32_t s = from; s <= to && written < limit;) {
            const std::int32_t count = std::min({BlockRecords, to - s + 1, limit - written});
            block.resize(qsizetype(count) * dataset::pointrec::length);
            files::Get(dataset::MainFile, dataset::pointpos(ds.ncurves, s), block);
            for (std::int32_t i = 0; i < count; ++i)
                fix(block.data() + qsizetype(i) * dataset::pointrec::length, s + i);
            if (out.write(block) != block.size()) {
                files::notefullwrite(block.size(), out.fileName());
                runtime::raise(runtime::err::DiskFull);
            }
            written += count;
            s += count;
            if (progress) {
                messages::ifprgri(total, s - 1, ++callno, 0);
                if (messages::testflag(1) != 0)
                    return false;
            }
        }
        return true;
    };
    const bool whole = copy(1, cutfirst - 1) && copy(cutfirst + cutcount, total);
    if (whole && !out.flush()) {
        files::notefullwrite(-1, out.fileName());
        runtime::raise(runtime::err::DiskFull);
    }
    out.close();
    if (!whole)
        droptransit();
    return whole;
}

void setnumbers(char *record, std::int16_t curve, std::int32_t point)
{
    qToLittleEndian<std::int16_t>(curve, record + CurveOffset);
    qToLittleEndian<std::int32_t>(point, record + PointOffset);
}

// Renumbers the records in the order of the curves' new counts: curve c,
// point k.
class Renumber {
public:
    void operator()(char *record, std::int32_t)
    {
        while (k_ >= ds.storedpoints[c_] && c_ < ds.ncurves) {
            ++c_;
            k_ = 0;
        }
        setnumbers(record, c_, ++k_);
    }

private:
    std::int16_t c_ = 1;
    std::int32_t k_ = 0;
};

std::int32_t curvestotal()
{
    std::int32_t sum = 0;
    for (int c = 1; c <= ds.ncurves; ++c)
        sum += ds.storedpoints[c];
    return sum;
}

// The line of the record-count check: m the records the curves give to
// the scratch file, against the records the main file keeps.
QString countline(std::int32_t m, std::int32_t kept)
{
    if (m > kept)
        return lang("le nouveau fichier comprend plus d'enregistrements que prévu",
                    "the new file contains more records than forecasted");
    if (m < kept)
        return lang("le nouveau fichier comprend moins d'enregistrements que prévu",
                    "the new file contains less records than forecasted");
    return lang("le nouveau fichier comprend le nombre d'enregistrements prévu",
                "the new file contains the forecasted number of records");
}

// --- the weight records of what goes ---------------------------------------------------------

// The live weight records of member 7 (a removal in the grid leaves dead
// records at its end, counted by delweights).
std::vector<dataset::weightrec> liveweights()
{
    std::vector<dataset::weightrec> weights;
    if (ds.setfile7.isEmpty())
        return weights;
    dataset::closefile(7);
    QFile in(files::mapPath(ds.setfile7));
    if (!in.open(QIODevice::ReadOnly))
        return weights;
    const QByteArray all = in.readAll();
    const qint64 live = all.size() / dataset::weightrec::length - std::max<std::int32_t>(0, ds.delweights);
    for (qint64 j = 0; j < live; ++j)
        weights.push_back(dataset::decode<dataset::weightrec>(
            all.mid(qsizetype(j) * dataset::weightrec::length, dataset::weightrec::length)));
    return weights;
}

// Member 7 holds weights and nothing else, written beside itself and put in
// its place in one rename; the counts follow.
void putliveweights(const std::vector<dataset::weightrec> &weights)
{
    QByteArray bytes;
    for (const dataset::weightrec &w : weights)
        bytes += dataset::encode(w);
    QSaveFile out(files::mapPath(ds.setfile7));
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        runtime::raise(runtime::err::PathFileAccess);
    ds.nweights = std::int32_t(weights.size());
    ds.delweights = 0;
    ds.hasweights = ds.nweights > 0 ? QStringLiteral("O") : QStringLiteral("n");
    dataset::setdirty(7, -1);
}

// Curve d, whose points had the running numbers first to last, is deleted:
// its weights go with it, and the weights of the later curves take their
// curves' new numbers and running numbers. The rebuild writes the weights
// curve by curve from weightcount, so the counts move down with the curves.
void dropcurveweights(std::int16_t d, std::int32_t last, std::int32_t count)
{
    if (ds.setfile7.isEmpty() || !QFile::exists(files::mapPath(ds.setfile7)))
        return;
    std::vector<dataset::weightrec> kept;
    for (dataset::weightrec w : liveweights()) {
        if (w.curve == d)
            continue;
        if (w.curve > d) {
            --w.curve;
            if (w.seqno > last)
                w.seqno -= count;
        }
        kept.push_back(w);
    }
    putliveweights(kept);
    const int n = std::max<int>(0, ds.ncurves);
    if (ds.weightcount.ubound() < n)
        ds.weightcount.redim(0, n);
    for (int c = d; c < n; ++c)
        ds.weightcount[c] = ds.weightcount[c + 1];
    if (n >= 1)
        ds.weightcount[n] = 0;
}

// The abscissae, in single precision as the weights hold them, of the
// points of curve c among the records from..to of the main file that are
// not in the cut [cutfirst, cutlast].
std::vector<float> keptabscissae(std::int16_t c, std::int32_t from, std::int32_t to, std::int32_t cutfirst,
                                 std::int32_t cutlast)
{
    std::vector<float> xs;
    QByteArray record(dataset::pointrec::length, '\0');
    for (std::int32_t k = from; k <= to; ++k) {
        if (k >= cutfirst && k <= cutlast)
            continue;
        files::Get(dataset::MainFile, dataset::pointpos(ds.ncurves, k), record);
        const auto p = dataset::decode<dataset::pointrec>(record);
        if (p.curve == c)
            xs.push_back(float(p.x));
    }
    return xs;
}

// The records cutfirst to cutlast go: a weight of a curve that lost points
// goes too when no kept point of its curve has its abscissa, and the
// running numbers beyond the cut are lowered. The curves' records count
// what they keep. Reads the main file before the rebuild replaces it.
void droppointweights(std::int32_t cutfirst, std::int32_t cutlast)
{
    if (ds.setfile7.isEmpty() || !QFile::exists(files::mapPath(ds.setfile7)))
        return;
    const int n = std::max<int>(0, ds.ncurves);
    if (ds.weightcount.ubound() < n)
        ds.weightcount.redim(0, n);
    std::vector<std::vector<float>> xs(std::size_t(n) + 1);
    std::int32_t start = 1;
    for (int c = 1; c <= n; ++c) {
        const std::int32_t end = start + ds.storedpoints[c] + dl.delpercurve[c] - 1;
        if (dl.delpercurve[c] > 0)
            xs[std::size_t(c)] = keptabscissae(std::int16_t(c), start, end, cutfirst, cutlast);
        start = end + 1;
    }
    std::vector<dataset::weightrec> kept;
    std::vector<std::int32_t> dropped(std::size_t(n) + 1, 0);
    const std::int32_t count = cutlast - cutfirst + 1;
    for (dataset::weightrec w : liveweights()) {
        if (w.curve >= 1 && w.curve <= n && dl.delpercurve[w.curve] > 0) {
            const std::vector<float> &held = xs[std::size_t(w.curve)];
            if (std::find(held.begin(), held.end(), w.x) == held.end()) {
                ++dropped[std::size_t(w.curve)];
                continue;
            }
        }
        if (w.seqno > cutlast)
            w.seqno -= count;
        kept.push_back(w);
    }
    putliveweights(kept);
    for (int c = 1; c <= n; ++c) {
        if (dropped[std::size_t(c)] == 0)
            continue;
        ds.weightcount[c] = std::max<std::int32_t>(0, ds.weightcount[c] - dropped[std::size_t(c)]);
        QByteArray record = files::Get(2, c, dataset::curverec::length);
        auto curve = dataset::decode<dataset::curverec>(record);
        curve.nweights = std::max<std::int32_t>(0, curve.nweights - dropped[std::size_t(c)]);
        files::Put(2, c, dataset::encode(curve));
        dataset::setdirty(2, -1);
    }
}

enum class Step {
    File,      // the file choice and the opening
    Listing,   // the overview of the curves
    Choice,    // points (1) or a curve (2)
    Count,     // points: how many records
    First,     // points: from which record
    Curve,     // curve: which one
    Leave,
};

class Deletion {
public:
    void go()
    {
        notice(msgtext(344), ui::vbInformation, msgtext(37));
        Step next = Step::File;
        while (next != Step::Leave && !scope_.abandoned())
            scope_.step([&] { next = perform(next); });
        if (snapshot_)
            rollback();
        ++messages::ops.opcount;
        messages::abortop();
    }

private:
    Step perform(Step step)
    {
        switch (step) {
        case Step::File: return file();
        case Step::Listing: return listing();
        case Step::Choice: return choice();
        case Step::Count: return count();
        case Step::First: return first();
        case Step::Curve: return curve();
        case Step::Leave: break;
        }
        return Step::Leave;
    }

    Step file()
    {
        dataset::choosefile();
        if (messages::testflag(1) != 0)
            return Step::Leave;
        if (dataset::keptset()) {
            // A Cancel at the backup question ends the program's run.
            if (dataset::backupdata() == ui::Outcome::cancelled)
                return Step::Leave;
        }
        if (!dataset::opencheckedset(QStringLiteral("111000"), 0))
            return Step::Leave;
        ad.totalpoints = 0;
        ad.xdates = ds.generalbuf.xdates.toUpper();
        const int n = std::max<int>(0, ds.ncurves);
        plot::curves::cv.curvenames.redim(0, n);
        ds.storedpoints.redim(0, n);
        dl.delpercurve.redim(0, n);
        dl.curveends.redim(0, n);
        ad.cumpoints.redim(0, n);
        return Step::Listing;
    }

    Step listing()
    {
        surfaces::drz_cls(11, 0);
        say(lang("nombre de fiches du fichier coordonnées     =", "number of records in the coordinates file     =")
            + signednum(ds.reccount));
        for (int c = 1; c <= ds.generalbuf.ncurves; ++c) {
            ds.curvebuf = dataset::decode<dataset::curverec>(files::Get(2, c, dataset::curverec::length));
            ds.storedpoints[c] = ds.curvebuf.npoints;
            say(lang("courbe  ", "curve  ") + tab() + num(c) + tab() + lang("nombre de points  ", "number of points  ")
                + tab() + num(ds.storedpoints[c]));
        }
        plot::window::mainplot().Commande1.setVisible(false);
        plot::window::mainplot().Hide();
        showplot();
        return Step::Choice;
    }

    Step choice()
    {
        msg.answer.clear();
        const Reply reply = ask(lang("voulez-vous supprimer une courbe (2) ou des données (1)  ",
                                     "do you want to suppress a curve (2) or data (1)  "),
                                true, false, false);
        if (reply == Reply::Stopped)
            return Step::Leave;
        if (reply == Reply::Back)
            return Step::File;
        double value = 0;
        if (wholenumber(msg.answer, value) && (value == 1 || value == 2))
            return value == 1 ? Step::Count : Step::Curve;
        if (errorbox(9) == ui::vbYes)
            return Step::Listing;
        return Step::Leave;
    }

    // --- points ---

    Step count()
    {
        for (;;) {
            msg.answer.clear();
            const Reply reply = ask(lang("combien de fiches successives voulez-vous supprimer ?",
                                         "How many consecutive records do you want to delete ?")
                                        + shell::shell.nl
                                        + lang("si les fiches sont disjointes vous devez répétez l'opération autant de "
                                               "fois qu'il y a de blocs",
                                               "if records are separated, you must repeat the process as many times "
                                               "as there are blocks"),
                                    true, true, false);
            if (reply == Reply::Stopped)
                return Step::Leave;
            if (reply == Reply::Back)
                return Step::Choice;
            double value = 0, typed = 0;
            if (!wholenumber(msg.answer, value, &typed) || typed <= 0) {
                if (errorbox(9) != ui::vbYes)
                    return Step::Leave;
                continue;
            }
            if (value > MaxRun || value > ds.reccount) {
                if (errorbox(765) != ui::vbYes)
                    return Step::Leave;
                continue;
            }
            runlength_ = std::int32_t(value);
            return Step::First;
        }
    }

    Step first()
    {
        const Rank rank = askrank(lang("à partir de quelle fiche voulez-vous supprimer ?",
                                       "from which record do you want to delete ?")
                                      + shell::shell.nl
                                      + lang("cette fiche sera la première suppression",
                                             "this record will be the first deletion"),
                                  true, false, ds.reccount, runfirst_);
        if (rank != Rank::Typed)
            return rank == Rank::Back ? Step::Choice : Step::Leave;
        listdeleted(runfirst_, runlength_);
        showplot();
        if (askfixed(lang("confirmez-vous la suppression  (non par défaut) ?    ",
                          "do you confirm deletion (no by default) ?   "),
                     false)
            == Reply::Stopped)
            return Step::Leave;
        if (!yes() || dl.delcount == 0)
            return declinedpoints();
        deletepoints();
        return Step::Leave;
    }

    Step declinedpoints()
    {
        if (askfixed(lang("voulez-vous refaire un autre choix de paramêtres ('o' ou 'n') ;",
                          "do you want to make another choice of parameters ('o' or 'n') ;")
                         + hint(63),
                     false)
            == Reply::Stopped)
            return Step::Leave;
        if (messages::yesno(msg.answer, QStringLiteral("oui")) != QLatin1String("N"))
            return Step::Choice;
        if (askfixed(msgtext(760) + QStringLiteral(" ; ") + hint(62), false) == Reply::Stopped)
            return Step::Leave;
        if (yes())
            links.progdetect();
        return Step::Leave;
    }

    // The records the curves hold of the run go, the rebuild follows when
    // the record-count check agrees.
    void deletepoints()
    {
        snapshot_ = std::make_unique<dataset::SetSnapshot>();
        try {
            const std::int32_t m = dropattributed(runfirst_);
            if (m < 0) {
                rollback();
                return;
            }
            if (!countcheck(m, ds.reccount))
                return;
            droppointweights(runfirst_, runfirst_ + dl.delcount - 1);
            rebuild();
        } catch (...) {
            rollback();
            throw;
        }
    }

    // Shows the line of the record-count check; a disagreement (records
    // beyond the curves, which a rebuild would drop) refuses the deletion
    // and offers the consistency check. False when refused or cancelled.
    bool countcheck(std::int32_t m, std::int32_t kept)
    {
        if (askfixed(countline(m, kept), false) == Reply::Stopped) {
            rollback();
            return false;
        }
        if (m == kept)
            return true;
        rollback();
        if (question(msgtext(760), ui::vbYesNo + ui::vbQuestion, QStringLiteral("option")) == ui::vbYes)
            links.progdetect();
        return false;
    }

    void rebuild()
    {
        dataset::closefile(0);
        const Rebuilt failure = rebuildxy();
        if (failure) {
            reportrebuild(*failure);
            rollback();
            return;
        }
        snapshot_.reset();
        shell::unloadform(3);
    }

    void rollback()
    {
        if (!snapshot_)
            return;
        messages::resumenext([&] { snapshot_->restore(); });
        snapshot_.reset();
        droptransit();
    }

    // --- a curve ---

    Step curve()
    {
        std::int32_t rank = 0;
        const Rank asked = askrank(lang("quel est le numéro de la courbe à supprimer ?",
                                        "what is the number of the curve to delete ?"),
                                   false, true, ds.ncurves, rank);
        if (asked != Rank::Typed)
            return asked == Rank::Back ? Step::Listing : Step::Leave;
        const std::int16_t d = std::int16_t(rank);
        const std::int32_t nd = listcurve(d);
        showplot();
        if (askfixed(lang("confirmez-vous la suppression", "do you confirm deletion") + hint(62), false)
            == Reply::Stopped)
            return Step::Leave;
        if (yes()) {
            deletecurve(d, nd);
            return Step::Leave;
        }
        if (askfixed(lang("voulez-vous revenir au menu initial ?", "do yo want to come back to the initial menu ?"),
                     true)
            == Reply::Stopped)
            return Step::Leave;
        if (yes())
            return Step::Choice;
        ++messages::ops.opcount;
        if (question(msgtext(760), ui::vbYesNo + ui::vbQuestion, QStringLiteral("option")) == ui::vbYes)
            links.progdetect();
        return Step::Leave;
    }

    void deletecurve(std::int16_t d, std::int32_t nd)
    {
        snapshot_ = std::make_unique<dataset::SetSnapshot>();
        try {
            std::int32_t f = 1;
            for (int c = 1; c < d; ++c)
                f += ds.storedpoints[c];
            const std::int32_t l = f + nd - 1;
            const std::int32_t kept = ds.reccount - nd;
            const std::int32_t m = curvestotal() - nd;
            const Fix lower = [l](char *record, std::int32_t source) {
                if (source > l)
                    qToLittleEndian<std::int16_t>(qFromLittleEndian<std::int16_t>(record + CurveOffset) - 1,
                                                  record + CurveOffset);
            };
            if (!writekept(ds.reccount, f, nd, std::min(m, kept), lower)) {
                rollback();
                return;
            }
            if (m != kept) {
                countcheck(m, kept);
                return;
            }
            dropcurveweights(d, l, nd);
            ds.reccount = kept;
            ds.npointrecs = kept;
            dataset::setdirty(1, -1);
            writecurves(d);
            dataset::loadgeneralrec();
            --ds.generalbuf.ncurves;
            files::Put(3, 1, dataset::encode(ds.generalbuf));
            dataset::setdirty(3, -1);
            rebuild();
        } catch (...) {
            rollback();
            throw;
        }
    }

    // Member 2 without curve d, written beside itself and put in its place
    // in one rename.
    void writecurves(std::int16_t d)
    {
        QByteArray curves;
        for (int c = 1; c <= ds.ncurves; ++c) {
            if (c != d)
                curves += files::Get(2, c, dataset::curverec::length);
        }
        dataset::closefile(2);
        QSaveFile out(files::mapPath(ds.setfile2));
        if (!out.open(QIODevice::WriteOnly) || out.write(curves) != curves.size() || !out.commit())
            runtime::raise(runtime::err::PathFileAccess);
        dataset::openfile(0, ds.setfile2, 2, QStringLiteral("r"), dataset::curverec::length, 0);
        if (messages::testflag(4) != 0)
            runtime::raise(runtime::err::PathFileAccess);
    }

    std::int32_t runlength_ = 0;
    std::int32_t runfirst_ = 0;
    std::unique_ptr<dataset::SetSnapshot> snapshot_;
    messages::ErrorScope scope_{messages::HandlerForm::Resume};
};

} // namespace

std::int32_t dropattributed(std::int32_t first)
{
    const std::int32_t before = ds.reccount;
    for (int c = 1; c <= ds.ncurves; ++c)
        ds.storedpoints[c] -= dl.delpercurve[c];
    const std::int32_t m = curvestotal();
    const std::int32_t kept = before - dl.delcount;
    if (!writekept(before, first, dl.delcount, std::min(m, kept), Renumber()))
        return -1;
    for (int c = 1; c <= ds.ncurves; ++c) {
        if (dl.delpercurve[c] < 1)
            continue;
        QByteArray record = files::Get(2, c, dataset::curverec::length);
        qToLittleEndian<std::int32_t>(ds.storedpoints[c], record.data());
        files::Put(2, c, record);
        dataset::setdirty(2, -1);
    }
    ds.reccount = kept;
    ds.npointrecs = kept;
    dataset::setdirty(1, -1);
    return m;
}

void listdeleted(std::int32_t f, std::int32_t n)
{
    dl.delcount = 0;
    dl.delpercurve.redim(0, std::max<int>(0, ds.ncurves));
    dl.curveends.redim(0, std::max<int>(0, ds.ncurves));
    std::vector<std::int32_t> points(std::size_t(std::max(n, 0)) + 1, 0);
    std::int32_t s = 1;
    std::int32_t e = 0;
    for (std::int16_t c = 1; c <= ds.ncurves; ++c) {
        ad.curcurve = c;
        dl.curveends[c] = dl.curveends[c - 1] + ds.storedpoints[c];
        for (std::int32_t i = s; i <= n; ++i) {
            if (f + i - 1 > dl.curveends[c]) {
                e = i - 1;
                break;
            }
            points[std::size_t(i)] = f + i - 1 - dl.curveends[c - 1];
            ++dl.delcount;
            ++dl.delpercurve[c];
            e = i;
        }
        if (dl.delcount > 0) {
            say(QStringLiteral("les points") + tab() + num(s + f - 1) + tab() + QStringLiteral("à") + tab()
                + num(e + f - 1) + tab() + QStringLiteral("appartiennent à la courbe") + tab() + num(c));
            say(QStringLiteral(" ce sont les points numéro") + tab() + num(points[std::size_t(s)]) + tab()
                + QStringLiteral("à") + tab() + num(points[std::size_t(e)]) + tab()
                + QStringLiteral("de cette courbe"));
            say(QStringLiteral("le nombre de points de la courbe  ") + tab() + num(c) + tab()
                + QStringLiteral("sera diminué de  ") + tab() + num(dl.delpercurve[c]));
        }
        if (dl.delcount >= n)
            break;
        if (dl.delcount > 0)
            s = e + 1;
    }
    if (dl.delcount == 0) {
        say(QStringLiteral("les points concernés sont hors des limites des courbes. "));
        say(QStringLiteral("Utilisez le module détection pour tenter de réaménager le fichier coordonnées."));
    }
}

namespace {

constexpr int PageLines = 20;

// The first point (from 0) of the last of the pages that a list of count
// point lines fills after the list's first two lines: 19 point lines on the
// first page and 20 on every later one. 0 when they all go on the first.
std::int32_t lastpage(std::int32_t count)
{
    if (count < PageLines)
        return 0;
    return count - 1 - (count - PageLines) % PageLines;
}

QString pointline(std::int32_t k, const dataset::pointrec &p)
{
    return QStringLiteral("point nø :") + tab() + num(k) + tab() + QStringLiteral("abscisse/abscissa :") + tab()
           + QString::number(p.x, 'g', 15) + tab() + QStringLiteral("ordonnée/ordinate :") + tab()
           + QString::number(p.y, 'g', 15);
}

} // namespace

// Each page clears the one before it while the picture is not shown, so the
// last page alone is ever seen: the lines of the pages before it are
// neither read nor drawn, and the last page's records are read in one
// block. The picture and its texts are those of a list drawn line by line.
std::int32_t listcurve(std::int16_t d)
{
    const std::int32_t nd = ds.storedpoints[d];
    say(lang("le nombre de points supprimés va être de ", "the number of points deleted will be of ") + tab()
        + num(nd));
    say(lang("les points supprimés ont les coordonnées suivantes ", "points deleted have following coordinates "));
    std::int32_t f = 1;
    for (int c = 1; c < d; ++c)
        f += ds.storedpoints[c];
    const std::int32_t shown = lastpage(nd);
    if (shown > 0)
        surfaces::drz_cls(11, 0);
    const std::int32_t count = nd - shown;
    if (count <= 0)
        return nd;
    QByteArray records(qsizetype(count) * dataset::pointrec::length, '\0');
    files::Get(dataset::MainFile, dataset::pointpos(ds.ncurves, f + shown), records);
    for (std::int32_t i = 0; i < count; ++i) {
        const QByteArray record = records.mid(qsizetype(i) * dataset::pointrec::length, dataset::pointrec::length);
        say(pointline(f + shown + i, dataset::decode<dataset::pointrec>(record)));
    }
    return nd;
}

void progsupp()
{
    shell::shell.modword = QStringLiteral("suppression");
    ad.modifying = 1;
    surfaces::drz_autoredraw(11, 0, -1);
    if (surfaces::drz.nest) {
        surfaces::drz.nest->setcurtarget(0);
        surfaces::drz.nest->ivisible(0, 0);
    }
    Deletion().go();
}

} // namespace editing
