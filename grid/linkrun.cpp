// The link operation end to end: the dialog passes, the conversation, the
// parameters, the request run that writes one point record per worksheet
// row into a working copy of the main file, the finishing of the data set,
// the commit by a rebuild, and the closing of the source.
#include "grid/grid.h"
#include "grid/link.h"
#include "grid/linkboxes.h"
#include "grid/linkrun.h"
#include "grid/feuille9.h"
#include "grid/state.h"
#include "grid/newset.h"
#include "platform/ui/dialogs.h"

#include "dataset/backup.h"
#include "dataset/filetable.h"
#include "dataset/layout.h"
#include "dataset/pointblocks.h"
#include "dataset/records.h"
#include "dataset/replace.h"
#include "dataset/state.h"
#include "dataset/workcopy.h"
#include "editing/rebuild.h"
#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "messages/prompt.h"
#include "platform/companion/inputquery.h"
#include "platform/files/filenum.h"
#include "platform/files/fs.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/script.h"
#include "shell/flags.h"
#include "shell/folders.h"
#include "shell/registry.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "shell/wrappers.h"
#include "surfaces/surfaces.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QScopeGuard>
#include <QThread>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace grid {

namespace {

using dataset::ds;
using messages::msgtext;

using namespace linkboxes;

bool known(const QString &service)
{
    return service == QLatin1String("excel") || service == QLatin1String("123w")
        || service == QLatin1String("soffice");
}

// --- the working copy of the link ----------------------------------------------------------

struct LinkWrites {
    std::unique_ptr<dataset::SetSnapshot> snapshot;
    std::unique_ptr<dataset::WorkCopy> copy;
};

LinkWrites &writes()
{
    static LinkWrites one;
    return one;
}

void rollbackwrites()
{
    LinkWrites &w = writes();
    if (w.copy) {
        w.copy->discard();
        ds.opentable[dataset::MainFile] = 0;
    }
    w.copy.reset();
    if (w.snapshot)
        messages::resumenext([&] { w.snapshot->restore(); });
    w.snapshot.reset();
}

// A new set, complete, takes its name: the main file just rebuilt beside
// the name is put in its place in one rename, and the set goes on under
// its name. False when the rename failed (told as a failed rebuild).
bool takename()
{
    if (linkrun.newfile.isEmpty())
        return true;
    dataset::closefile(dataset::MainFile);
    try {
        dataset::replaceWith(linkrun.newfile, linkrun.newtarget);
    } catch (const runtime::vberror &error) {
        editing::reportrebuild(error);
        return false;
    }
    ds.datafile = linkrun.newtarget;
    linkrun.newtarget.clear();
    linkrun.newfile.clear();
    dataset::openfile(0, ds.datafile, dataset::MainFile, QStringLiteral("b"), 0, 0);
    return true;
}

} // namespace

// The members as they are and the main file copied, opened as file 1 in
// its place: every write of the link lands in the copy.
void beginwrites()
{
    LinkWrites &w = writes();
    w.snapshot = std::make_unique<dataset::SetSnapshot>();
    files::Close(dataset::MainFile);
    ds.opentable[dataset::MainFile] = 0;
    w.copy = std::make_unique<dataset::WorkCopy>(ds.datafile, dataset::MainFile);
    ds.opentable[dataset::MainFile] = 1;
}

// The rebuild from the copy; a failure is reported and rolled back.
bool commitwrites()
{
    LinkWrites &w = writes();
    if (!w.copy)
        return true;
    w.copy->release();
    ds.opentable[dataset::MainFile] = 0;
    const editing::PointSource source{w.copy->copypath(), dataset::pointpos(ds.ncurves, 1), false};
    const editing::Rebuilt failure = editing::rebuildxy(source);
    if (failure) {
        editing::reportrebuild(*failure);
        rollbackwrites();
        return false;
    }
    w.copy.reset();
    w.snapshot.reset();
    return takename();
}

namespace {

// --- the request run ---------------------------------------------------------------------

void endrun()
{
    ++messages::ops.opcount;
    shell::unloadform(9);
    linkrun.runcancel = QStringLiteral("o");
}

// One field of a row, requested until it reads as a number in min..max
// (whole numbers only when whole); false when the run was cancelled.
bool readfield(int column, std::int32_t row, bool whole, double min, double max, double &value)
{
    const QString title = column == 4 ? QStringLiteral("message d'erreur") : msgtext(98);
    for (;;) {
        if (!known(lienz.ddeservice))
            notice(msgtext(498), ui::vbInformation, msgtext(11));
        const QString address = celladdress(column, row);
        feuille9().Texte1.setText(QString());
        const bool data = dderequest(LinkChannel, address);
        if (!data) {
            ++linkrun.timeoutcount;
            linkrun.timeoutflag = QStringLiteral("o");
        }
        QString text = fieldtext(feuille9().Texte1.Text());
        if (data && shell::isnumtext(text)) {
            const double v = runtime::CDbl(text);
            const double taken = whole ? std::nearbyint(v) : v;
            if (taken >= min && taken <= max) {
                value = taken;
                return true;
            }
        }
        for (bool again = false; !again;) {
            if (box(msgtext(517) + address + msgtext(518), ui::vbOKCancel + ui::vbQuestion, title) != ui::vbOK) {
                endrun();
                return false;
            }
            again = box(msgtext(519), ui::vbYesNo + ui::vbQuestion, msgtext(520)) == ui::vbYes;
        }
    }
}

// The clamp of a curve number and the note of an excess point number; false
// when the run was cancelled.
bool checkcurve(double &curve)
{
    if (curve <= ds.ncurves)
        return true;
    if (!linkrun.curveclamp) {
        if (box(msgtext(1447), ui::vbOKCancel + ui::vbQuestion, msgtext(45)) != ui::vbOK) {
            endrun();
            messages::markcancelled();
            return false;
        }
        linkrun.curveclamp = true;
    }
    curve = ds.ncurves;
    return true;
}

// The curve and point numbers of record k under the counts entered: the
// first curve whose running total reaches k, and k's rank in it; nothing
// past the last curve (the count check after the run asks for new counts).
std::optional<std::pair<int, std::int32_t>> placeof(std::int32_t k)
{
    std::int32_t before = 0;
    for (int c = 1; c <= ds.ncurves; ++c) {
        const std::int32_t total = before + ds.storedpoints[c];
        if (k <= total)
            return std::pair<int, std::int32_t>(c, k - before);
        before = total;
    }
    return std::nullopt;
}

// What the box about a row out of its place adds: the row, its numbers in
// the sheet and the numbers its place gives.
QString placefacts(std::int32_t row, int curve, double point, const std::pair<int, std::int32_t> &place)
{
    const QString read = QString::number(curve) + QStringLiteral(", ") + QString::number(qint64(point));
    const QString placed = QString::number(place.first) + QStringLiteral(", ") + QString::number(place.second);
    return shell::french() ? QStringLiteral("Ligne %1 du tableur : courbe, point %2 ; à sa place : courbe, point %3.")
                                 .arg(row).arg(read, placed)
                           : QStringLiteral("Worksheet row %1: curve, point %2; in its place: curve, point %3.")
                                 .arg(row).arg(read, placed);
}

QString outofplace()
{
    return shell::french()
               ? QString::fromUtf8("Les numéros de courbe et de point de cette ligne ne suivent pas les lignes "
                                   "précédentes (point en désordre, répété ou manquant) ; vous pouvez annuler "
                                   "l'opération et revoir le fichier de données, ou bien les lignes seront "
                                   "numérotées dans l'ordre où elles viennent.")
               : QStringLiteral("The curve and point numbers of this row do not follow the rows before it (a point "
                                "out of order, repeated or missing) ; you may cancel the operation and review the "
                                "data sheet, or else the rows will be numbered as they come.");
}

// The check of a point number against the place of its record: a number
// above its curve's count is told by 1448, any other that its place does
// not give by the box of a row out of place, once a run; OK numbers the
// rows as they come (numberrows), so that the set passes the consistency
// check. False when the run was cancelled.
bool checkpoint(std::int32_t row, std::int32_t record, int curve, double point)
{
    const auto place = placeof(record);
    if (linkrun.renumbered || !place || (place->first == curve && place->second == point))
        return true;
    const QString text = point > ds.storedpoints[curve] ? msgtext(1448) : outofplace();
    if (box(text + nl() + placefacts(row, curve, point, *place), ui::vbOKCancel + ui::vbQuestion, msgtext(45))
        != ui::vbOK) {
        endrun();
        messages::markcancelled();
        return false;
    }
    linkrun.renumbered = true;
    return true;
}

// A new point record starts as the data-set writer starts one.
dataset::pointrec freshpoint()
{
    dataset::pointrec p;
    p.filtercode = QStringLiteral("0");
    p.indicator = QStringLiteral("   ");
    p.spare = QStringLiteral("    ");
    return p;
}

QString progressline(double perline)
{
    const qint64 whole = std::llround(perline);
    return msgtext(838) + QStringLiteral(" ; tm/line : ") + QStringLiteral("%1").arg(whole, 3, 10, QLatin1Char('0'))
         + QStringLiteral(" ; timeouts : ") + QString::number(linkrun.timeoutcount);
}

} // namespace

QString celladdress(int column, std::int32_t row)
{
    const QString r = QString::number(row);
    const QChar letter = QLatin1Char(char('a' + column - 1));
    if (lienz.ddeservice == QLatin1String("123w"))
        return linkrun.sheetname + QLatin1Char(':') + letter + r;
    if (lienz.ddeservice == QLatin1String("soffice"))
        return linkrun.sheetname + QLatin1Char('.') + letter + r;
    return QLatin1Char('l') + r + QLatin1Char('c') + QString::number(column);
}

QString fieldtext(const QString &answer)
{
    QString text = answer.left(answer.indexOf(QChar(0)) < 0 ? answer.size() : answer.indexOf(QChar(0)));
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text.isEmpty() ? QStringLiteral("0") : text;
}

void requestcells(std::int32_t firstrec)
{
    linkrun.curveclamp = false;
    linkrun.renumbered = false;
    ds.npointrecs = firstrec - 1;
    const int layout = updatingset() ? linkrun.oldcurves : ds.ncurves;
    QElapsedTimer clock;
    clock.start();
    for (std::int32_t i = linkrun.rowfirst; i <= linkrun.rowlast; ++i) {
        if (i % 10 == 0) {
            const double seconds = std::nearbyint(double(clock.elapsed()) / 1000.0);
            feuille9().Texte3.setText(progressline(float(seconds / i)));
        }
        const std::int32_t record = firstrec + linkrun.linkedrows;
        ++linkrun.linkedrows;
        dataset::pointrec p = freshpoint();
        double curve = 0, point = 0;
        if (!readfield(2, i, false, -HUGE_VAL, HUGE_VAL, p.x) || !readfield(3, i, false, -HUGE_VAL, HUGE_VAL, p.y))
            return;
        // Curve numbers are 1 and up, point numbers 16-bit: anything else is
        // corrected in the source like a cell of letters.
        if (!readfield(4, i, true, 1, 32767, curve) || !checkcurve(curve))
            return;
        if (!readfield(5, i, true, -32768, 32767, point) || !checkpoint(i, record, int(curve), point))
            return;
        p.curve = std::int16_t(curve);
        p.point = std::int32_t(point);
        ds.pointbuf = p;
        files::Put(dataset::MainFile, dataset::pointpos(std::int16_t(layout), record), dataset::encode(p));
        ++ds.npointrecs;
    }
    dataset::setdirty(1, -1);
}

// The records the run wrote numbered by their places under the counts as
// they stand after the count check: a row out of order, repeated or
// missing in the sheet takes the numbers its place gives.
void numberrows(std::int32_t firstrec)
{
    const std::int32_t count = ds.npointrecs - firstrec + 1;
    if (count <= 0)
        return;
    const std::int16_t layout = updatingset() ? linkrun.oldcurves : ds.ncurves;
    const qint64 at = dataset::pointpos(layout, firstrec);
    const QByteArray before = files::Get(dataset::MainFile, at, qsizetype(count) * dataset::pointrec::length);
    QByteArray after = before;
    for (std::int32_t i = 0; i < count; ++i) {
        const auto place = placeof(firstrec + i);
        if (!place)
            break;
        char *record = after.data() + qsizetype(i) * dataset::pointrec::length;
        qToLittleEndian<std::int16_t>(std::int16_t(place->first), record + dataset::pointfield::Curve);
        qToLittleEndian<std::int32_t>(place->second, record + dataset::pointfield::Point);
    }
    if (after != before)
        files::Put(dataset::MainFile, at, after);
}

// --- finishing ---------------------------------------------------------------------------------

// The point records 1 to reccount moved from the old curves' layout to the
// new one, in large blocks: from the last block to the first when the area
// moves toward the end, from the first to the last when it moves toward the
// start, so that no record is overwritten before it was read.
void movepoints()
{
    if (!updatingset() || ds.ncurves == linkrun.oldcurves)
        return;
    constexpr std::int32_t Block = 32768;
    const std::int16_t from = linkrun.oldcurves, to = ds.ncurves;
    const std::int32_t n = ds.reccount;
    const bool grew = to > from;
    const std::int32_t blocks = (n + Block - 1) / Block;
    QByteArray buffer;
    for (std::int32_t b = 0; b < blocks; ++b) {
        const std::int32_t index = grew ? blocks - 1 - b : b;
        const std::int32_t first = index * Block + 1;
        const std::int32_t count = std::min(Block, n - first + 1);
        buffer.resize(qsizetype(count) * dataset::pointrec::length);
        files::Get(dataset::MainFile, dataset::pointpos(from, first), buffer);
        files::Put(dataset::MainFile, dataset::pointpos(to, first), buffer);
    }
}

namespace {

void writegeneral()
{
    files::Put(3, 1, dataset::encode(ds.generalbuf));
    dataset::setdirty(3, -1);
}

// Clears the 25 comment records whole, at the member's record length.
void clearcomments()
{
    for (int k = 1; k <= 25; ++k) {
        if (ds.commentreclen == dataset::commentxrec::length) {
            dataset::commentxrec c;
            c.kind = QStringLiteral(" ");
            c.text = QString(dataset::commentxrec::textLength, QLatin1Char(' '));
            c.label = QString(10, QLatin1Char(' '));
            c.flag = QStringLiteral(" ");
            files::Put(4, k, dataset::encode(c));
        } else {
            dataset::commentrec c;
            c.kind = QStringLiteral(" ");
            c.text = QString(dataset::commentrec::textLength, QLatin1Char(' '));
            c.label = QString(10, QLatin1Char(' '));
            c.flag = QStringLiteral(" ");
            ds.commentbuf = c;
            files::Put(4, k, dataset::encode(c));
        }
    }
    dataset::setdirty(4, -1);
}

// A text question whose empty answer asks 97; false when the box was closed.
bool asktext(const QString &prompt, const QString &title, const QString &defaulttext, QString &text)
{
    for (;;) {
        QString answer;
        if (messages::askbox(answer, prompt, title, defaulttext, 0, 0) == ui::Outcome::closed)
            return false;
        if (!answer.isEmpty() || box(msgtext(97), ui::vbYesNo + ui::vbQuestion, msgtext(98)) != ui::vbYes) {
            text = answer;
            return true;
        }
    }
}

dataset::generalrec freshgeneral()
{
    dataset::generalrec g;
    g.tag = QStringLiteral("00000");
    g.dateopt = 1;
    g.xdates = g.filter = g.xshiftupd = QStringLiteral("n");
    g.filteraxis = QStringLiteral("Y");
    g.namesaxis = QStringLiteral("X");
    g.extcomments = ds.commentreclen == dataset::commentxrec::length ? QStringLiteral("1") : QStringLiteral("0");
    g.spare1 = QStringLiteral("v6");
    return g;
}

} // namespace

void linkcurvenames()
{
    for (int i = 1; i <= ds.ncurves; ++i) {
        if (files::isOpen(2) && files::LOF(2) / 62 >= i)
            ds.curvebuf = dataset::decode<dataset::curverec>(files::Get(2, i, dataset::curverec::length));
        else
            ds.curvebuf = {};
        ds.curvebuf.npoints = ds.storedpoints[i];
        QString name;
        if (!asktext(msgtext(288) + QString::number(i), msgtext(289), ds.curvebuf.name.trimmed(), name))
            return;
        ds.curvebuf.name = name.leftJustified(40, QLatin1Char(' '), true);
        ds.curvebuf.weight = 1;
        ds.curvebuf.nweights = 0;
        files::Put(2, i, dataset::encode(ds.curvebuf));
    }
    if (makingset())
        ds.hasweights = QStringLiteral("n");
    dataset::setdirty(2, -1);
}

void linkgeneral()
{
    if (!makingset()) {
        if (ds.ncurves != ds.generalbuf.ncurves) {
            ds.generalbuf.ncurves = ds.ncurves;
            writegeneral();
        }
        linkcurvenames();
        return;
    }
    notice(msgtext(523), ui::vbInformation, msgtext(37));
    dataset::generalrec &g = ds.generalbuf;
    g.ncurves = ds.ncurves;
    g.nlines = 25;
    g.ncols = 80;
    g.xshift = QStringLiteral("O");
    g.yshift = QStringLiteral("n");
    g.weighted = QStringLiteral("n");
    g.xdates = QStringLiteral("n");
    g.xdigits = 5;
    g.ydigits = 5;
    QString title;
    if (!asktext(msgtext(133), QString(), QString(), title))
        return;
    g.title = title.leftJustified(50, QLatin1Char(' '), true);
    g.nnames = 0;
    writegeneral();
    linkcurvenames();
}

bool finishlink()
{
    movepoints();
    if (makingset())
        ds.generalbuf = freshgeneral();
    writegeneral();
    if (!makingset()) {
        linkgeneral();
        return !messages::cancelled();
    }
    // A new set's member 4 starts with its 25 blank records, written whole.
    clearcomments();
    const ui::Outcome outcome = messages::showprompt(msgtext(164) + nl() + msgtext(165), QStringLiteral("n"), true, true);
    if (outcome == ui::Outcome::closed)
        return false;
    // Cancel keeps the comments as they are.
    if (outcome == ui::Outcome::cancelled)
        return true;
    if (shell::isOany(messages::msg.answer))
        clearcomments();
    linkgeneral();
    return !messages::cancelled();
}

// --- the operation -----------------------------------------------------------------------------

namespace {

// The number of a server in the list, nothing for another answer.
std::optional<int> servernumber(const QString &answer)
{
    bool number = false;
    const int n = answer.trimmed().toInt(&number);
    if (!number || n < 0 || n > 10)
        return std::nullopt;
    return n;
}

// The server chosen by its number in the companion's query, asked again
// after a number outside the list; false when the query was not confirmed.
bool askservernumber()
{
    QString prompt = QStringLiteral("Liste des serveurs dde disponibles : ");
    for (int i = 1; i <= 10; ++i)
        prompt += nl() + QString::number(i) + QStringLiteral(" : ") + lienz.ddeservers[i];
    prompt += nl() + QStringLiteral("Veuillez sélectionner le numéro svp (1 à 10)");
    std::optional<int> chosen;
    while (!chosen) {
        QString answer;
        if (companion::inputquery(msgtext(1473), prompt, QStringLiteral("6"), answer) != 1)
            return false;
        chosen = servernumber(answer);
        if (!chosen)
            notice(shell::french() ? QString::fromUtf8("Le numéro du serveur est un nombre entier de 0 à 10.")
                                   : QStringLiteral("The server number is a whole number from 0 to 10."),
                   ui::vbExclamation, msgtext(1473));
    }
    const int n = *chosen;
    // The number alone names the server: a row without a key leads to the
    // typed service name, not back to the list's key.
    lienz.ddeservice.clear();
    serverkey(lienz.ddeservers[n], lienz.ddeprogram, lienz.ddeservice);
    return true;
}

// Waits the given milliseconds with the window served; a script waits a
// hundredth of it.
void servedwait(int milliseconds)
{
    const int wait = ui::Script::instance().active() ? milliseconds / 100 : milliseconds;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < wait) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

void closesource()
{
    for (;;) {
        if (lienz.ddeservice == QLatin1String("123w") || lienz.ddeservice == QLatin1String("excel"))
            notice(msgtext(531), ui::vbInformation, msgtext(11));
        lienz.listmode = QStringLiteral("srclose");
        // Only No waits and asks again; a box that went away unanswered
        // ends the loop as Yes does.
        if (box(msgtext(532), ui::vbYesNo + ui::vbQuestion + 256, QStringLiteral("confirmation")) != ui::vbNo)
            break;
        servedwait(10000);
    }
    // No window of the source program can be raised here: the activation
    // finds none, and the operation ends silently as it does then.
    QCoreApplication::processEvents();
}

void closingsteps()
{
    shell::markunloading(9);
    ++lienz.linkcount;
    ddelinked(LinkChannel);
    closesource();
}

// Where a pass of the dialog starts: the whole dialog, the dialog as it
// stands, or the question of the typed service name.
enum class Pass { Dialog, Inner, ServiceName, Go, End };

// The service name the user types; false when the operation ends.
bool asktypedservice()
{
    lienz.ddeprogram = QStringLiteral("0");
    for (;;) {
        QString typed;
        if (messages::askbox(typed, msgtext(492), msgtext(493), QString(), 0, 0) == ui::Outcome::closed)
            return false;
        if (!typed.isEmpty()) {
            lienz.ddeservice = typed;
            return true;
        }
        if (box(msgtext(101), ui::vbYesNo + ui::vbQuestion, msgtext(99)) != ui::vbYes) {
            ++messages::ops.opcount;
            return false;
        }
    }
}

Pass opensource();

// Steps 5 to 9: the dialog and the service key.
Pass choosesource(Pass from)
{
    if (from == Pass::ServiceName)
        return asktypedservice() ? opensource() : Pass::End;
    Feuille9 &f = feuille9();
    if (from == Pass::Dialog) {
        lienz.listmode = QStringLiteral("data");
        linkfilters(1);
        lienz.ddeservice.clear();
    }
    f.Texte1.setText(QString());
    f.Texte2.setText(QString());
    f.Commande1.setEnabled(true);
    f.Commande2.setEnabled(true);
    if (!f.Visible())
        surfaces::showform(9, 1);
    if (messages::testflag(2)) {
        closelinkform();
        return Pass::End;
    }
    lienz.linklistidx = std::int16_t(f.ListeModifiable1.ListIndex());
    serverkey(lienz.serverlabel, lienz.ddeprogram, lienz.ddeservice);
    if (box(msgtext(1472) + nl() + lienz.ddeservice + nl() + msgtext(287), ui::vbYesNo + ui::vbQuestion, msgtext(1473)) != ui::vbYes) {
        if (!askservernumber())
            return Pass::End;
    }
    if (lienz.ddeservice.isEmpty()) {
        if (lienz.serverlabel.isEmpty()) {
            notice(msgtext(490), ui::vbCritical, msgtext(491));
            f.Hide();
            return Pass::Dialog;
        }
        if (!asktypedservice())
            return Pass::End;
    }
    return opensource();
}

// Steps 10 to 17: the source, the conversation and the parameters.
Pass opensource()
{
    Feuille9 &f = feuille9();
    if (f.check1.Value() == ui::vbChecked) {
        lienz.srcname = shell::wrappers.dlgresult[1];
        lienz.srcfolder = shell::getfolder(lienz.srcname);
        lienz.srcpath = lienz.srcname;
        f.check1.setValue(ui::vbUnchecked);
    } else {
        savelinklists(QStringLiteral("data"));
    }
    if (lienz.srcname.isEmpty()) {
        if (box(msgtext(1146), ui::vbOKCancel + ui::vbQuestion, msgtext(102)) == ui::vbOK)
            return Pass::Dialog;
        ++messages::ops.opcount;
        shell::unloadform(9);
        messages::markcancelled();
        closelinkform();
        return Pass::End;
    }
    linkstatus(11782754, 837, QString(), false);
    f.check1.setValue(ui::vbUnchecked);
    f.check1.setEnabled(false);
    if (ddeinit(lienz.ddeservice) == 0) {
        notice(msgtext(1385), ui::vbCritical, msgtext(497));
        messages::setcancel();
        return Pass::End;
    }
    ddesettopic(lienz.ddeservice, lienz.srcpath);
    if (linkparams(0) == TargetAbandoned)
        return Pass::Inner;
    if (messages::testflag(1) || messages::testflag(4)) {
        closelinkform();
        return Pass::End;
    }
    f.Commande1.setEnabled(false);
    f.Commande2.setEnabled(false);
    f.Show(ui::vbModeless);
    ddeconnect(LinkChannel, 1);
    if (messages::testflag(1)) {
        closelinkform();
        return Pass::End;
    }
    return Pass::Go;
}

void checksource()
{
    if (lienz.skipcheck == QLatin1String("o"))
        return;
    for (;;) {
        if (box(msgtext(501), ui::vbYesNo + ui::vbQuestion, msgtext(502)) != ui::vbYes)
            return;
        notice(msgtext(503), ui::vbCritical, QStringLiteral("message"));
        if (box(msgtext(504), ui::vbYesNo + ui::vbQuestion, QStringLiteral("confirmation")) == ui::vbYes)
            return;
    }
}

// Steps 22 to 26 with the writes in the working copy; false when the link
// was cancelled, refused or failed (everything rolled back).
bool linkrows()
{
    beginwrites();
    linkrun.linkedrows = 0;
    linkstatus(12615935, 838, QString(), false);
    linkrun.timeoutflag.clear();
    linkrun.timeoutcount = 0;
    linkrun.runcancel.clear();
    requestcells(linkrun.firstrec);
    // A Cancel inside the run abandons the whole link.
    if (linkrun.runcancel == QLatin1String("o")) {
        messages::markcancelled();
        rollbackwrites();
        return false;
    }
    if (linkrun.timeoutflag == QLatin1String("o"))
        notice(msgtext(1384) + QStringLiteral(" : ") + QString::number(linkrun.timeoutcount), ui::vbInformation, msgtext(11));
    while (ds.npointrecs != ds.reccount) {
        const QString text = msgtext(868) + QLatin1Char(' ') + QString::number(ds.npointrecs) + QLatin1Char(' ')
                           + msgtext(869) + QLatin1Char(' ') + QString::number(ds.reccount) + QStringLiteral(". ")
                           + msgtext(870);
        if (box(text, ui::vbYesNo + ui::vbQuestion, msgtext(11)) != ui::vbYes) {
            notice(msgtext(1382), ui::vbInformation, msgtext(11));
            messages::setcancel();
            closelinkform();
            rollbackwrites();
            return false;
        }
        lienz.curveparams = QStringLiteral("n");
        const std::int32_t written = ds.npointrecs;
        linkparams(ParamsAgain);
        if (messages::testflag(1)) {
            rollbackwrites();
            return false;
        }
        // The records written stand; the new counts must describe them.
        ds.npointrecs = written;
    }
    numberrows(linkrun.firstrec);
    if (!finishlink() || !commitwrites()) {
        rollbackwrites();
        if (!messages::cancelled())
            messages::markcancelled();
        return false;
    }
    return true;
}

// Steps 1 to 4: the operation's start and the dialog as the last link
// left it.
void startlink()
{
    ds.reccount = 0;
    lienz.curveparams = QStringLiteral("n");
    lienz.skipcheck.clear();
    lienz.ddeprogram.clear();
    lienz.ddetimeout = 2000;
    lienz.ddeverb = QStringLiteral("Request");
    initddeservers();
    const bool fromthegrid = grid.fromgrid == QLatin1String("grille");
    if (!fromthegrid) {
        if (files::FreeFile() != 1)
            notice(msgtext(889), ui::vbInformation, QStringLiteral("information"));
        surfaces::drz_load(9, 1);
    }
    Feuille9 &f = feuille9();
    // The restore below needs the filled lists: a dialog not loaded yet
    // (the first link from the grid) is loaded now.
    if (!f.Loaded())
        f.Load();
    // The dialog stays loaded from one link to the next, and the last run
    // disabled its file-window box: a new link offers it again.
    f.check1.setEnabled(true);
    linkstatus(32768, 488, QStringLiteral("Application : "), true);
    // The list's handler runs even when the index stays as it was, so that
    // the server label always follows the restored entry.
    f.ListeModifiable1.setListIndex(lienz.linklistidx);
    f.ListeModifiable1_Click();
    f.Lecteur1.setListIndex(lienz.linkdrive != 0 ? lienz.linkdrive : -1);
    if (!lienz.linkfolder.isEmpty())
        f.Répertoire1.setPath(lienz.linkfolder);
    if (lienz.linkfile.isEmpty())
        lienz.filesel = -1;
    f.Fichier1.setListIndex(lienz.filesel);
    if (lienz.linkcount == 0)
        notice(msgtext(489), ui::vbInformation, msgtext(11));
}

// The operation from the dialog pass it starts with.
void linkoperation(Pass from, bool &closing)
{
    if (from == Pass::Dialog)
        startlink();
    const bool fromthegrid = grid.fromgrid == QLatin1String("grille");
    Feuille9 &f = feuille9();
    Pass pass = from;
    while (pass == Pass::Dialog || pass == Pass::Inner || pass == Pass::ServiceName)
        pass = choosesource(pass);
    if (pass == Pass::End)
        return;
    checksource();
    askrows();
    if (messages::testflag(1)) {
        closelinkform();
        return;
    }
    if (fromthegrid && QFileInfo(ds.datafile).size() > 0) {
        // A Cancel at the backup question ends the link before a cell is
        // written to the set.
        if (dataset::backupdata() == ui::Outcome::cancelled) {
            messages::setcancel();
            closelinkform();
            return;
        }
        ds.commentreclen = ds.extcomments == QLatin1String("1") ? 212 : 82;
        dataset::openset(0, QStringLiteral("111100"), ds.commentreclen);
        if (messages::testflag(4))
            return;
        readgeneral();
    }
    if (!askfirstrecord())
        return;
    if (!linkrows())
        return;
    f.Hide();
    if (fromthegrid) {
        grid.fromgrid = QStringLiteral("liaison");
        run_grid(QString());
    }
    closing = true;
    closingsteps();
}

// A folder of the dialog or of the source program that is no longer
// there: OK types the service name, Cancel goes back to the dialog.
Pass pathnotfound()
{
    if (box(msgtext(529), ui::vbOKCancel + ui::vbCritical, QStringLiteral("message")) == ui::vbOK)
        return Pass::ServiceName;
    ++lienz.linkcount;
    feuille9().Hide();
    return Pass::Inner;
}

} // namespace

void dropnewtarget()
{
    if (linkrun.newfile.isEmpty())
        return;
    dataset::closefile(0);
    dataset::dropNewSet(linkrun.newfile, linkrun.newtarget.chopped(3));
    if (ds.datafile == linkrun.newfile) {
        for (QString *name : {&ds.datafile, &ds.chosenfile, &ds.setbase, &ds.setfile2, &ds.setfile3, &ds.setfile4,
                              &ds.setfile5, &ds.setfile7})
            name->clear();
    }
    linkrun.newtarget.clear();
    linkrun.newfile.clear();
}

void run_ddelink()
{
    shell::shell.modword = QStringLiteral("liaison");
    linkrun = {};
    const auto drop = qScopeGuard([] { messages::resumenext([] { dropnewtarget(); }); });
    bool closing = false;
    Pass from = Pass::Dialog;
    for (;;) {
        try {
            linkoperation(from, closing);
            return;
        } catch (const runtime::vberror &error) {
            rollbackwrites();
            if (closing)
                return;
            if (error.number() == runtime::err::PathNotFound) {
                from = pathnotfound();
                continue;
            }
            notice(msgtext(530) + QLatin1Char(' ') + error.description(), ui::vbInformation, QStringLiteral("information"));
            closingsteps();
            return;
        }
    }
}

} // namespace grid
