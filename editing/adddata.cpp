// The add-data program: the explanation, the file choice and opening, the
// choice of what to add and its sub-programs, then the end that puts the
// new points in the data file's place and offers the consistency check.
#include "editing/adddata.h"

#include "dataset/general.h"
#include "dataset/filetable.h"
#include "editing/ask.h"
#include "editing/insertion.h"
#include "editing/names.h"
#include "editing/newcurves.h"
#include "editing/links.h"
#include "editing/rebuild.h"
#include "editing/session.h"
#include "editing/soappoint.h"
#include "dataset/dataset.h"
#include "dataset/services.h"
#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "messages/prompt.h"
#include "plot/curves/state.h"
#include "plot/frame/state.h"
#include "plot/window/form.h"
#include "plot/window/state.h"
#include "plot/window/window.h"
#include "shell/registry.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "surfaces/surfaces.h"
#include "platform/files/filenum.h"
#include "platform/runtime/convert.h"
#include "platform/ui/dialogs.h"

#include <algorithm>
#include <array>
#include <type_traits>
#include <vector>

namespace editing {

// --- the working copy --------------------------------------------------------------------------

EditSession &session()
{
    static EditSession one;
    return one;
}

// Drops the copy and the failure mark of an earlier session, then takes the snapshot that rollback
// restores. It has to run once the data set is open and before the first beginwrite.
void EditSession::start()
{
    copy_.reset();
    failed_ = false;
    snapshot_ = std::make_unique<dataset::SetSnapshot>();
}

// Makes the working copy at the first write; later calls find it and return, so a sub-program may
// call this before each write.
void EditSession::beginwrite()
{
    if (copy_)
        return;
    // The copy is opened under the same file number as the data file, so that number has to be
    // free first. The open mark stays 0 in between and is set again once the copy exists.
    files::Close(dataset::MainFile);
    dataset::ds.opentable[dataset::MainFile] = 0;
    copy_ = std::make_unique<dataset::WorkCopy>(dataset::ds.datafile, dataset::MainFile);
    dataset::ds.opentable[dataset::MainFile] = 1;
}

// Ends the session by rebuilding the data file from the working copy. False means that the changes
// were rolled back. Without a copy there is nothing to rebuild and the result is true, so a second
// call after a successful one does no work.
bool EditSession::commit()
{
    if (failed_) {
        rollback();
        return false;
    }
    if (!copy_) {
        snapshot_.reset();
        return true;
    }
    copy_->release();
    dataset::ds.opentable[dataset::MainFile] = 0;
    // The place of point 1 depends on the number of curves, so ds.ncurves must be the count the
    // copy was written with.
    const PointSource source{copy_->copypath(), dataset::pointpos(dataset::ds.ncurves, 1), false};
    const Rebuilt failure = rebuildxy(source);
    // A value in the result means failure; it is reported before the rollback.
    if (failure) {
        reportrebuild(*failure);
        rollback();
        return false;
    }
    // The copy is the source of the rebuild and the snapshot the way back from it, so both are
    // kept until the rebuild has succeeded.
    copy_.reset();
    snapshot_.reset();
    return true;
}

// Discards the copy, then restores the snapshot. After a commit or an earlier rollback both are
// gone, and the call merely clears the failure mark.
void EditSession::rollback()
{
    if (copy_) {
        copy_->discard();
        dataset::ds.opentable[dataset::MainFile] = 0;
    }
    copy_.reset();
    if (snapshot_)
        messages::resumenext([&] { snapshot_->restore(); });
    snapshot_.reset();
    failed_ = false;
}

// Opens the working copy again under its file number when something has closed it in the meantime.
// Without a copy, or with the number still open, nothing happens.
void EditSession::reopen()
{
    if (!copy_ || files::isOpen(dataset::MainFile))
        return;
    files::Open(copy_->copypath(), files::Mode::Binary, dataset::MainFile, 0, files::Lock::Shared, files::Access::ReadWrite);
    dataset::ds.opentable[dataset::MainFile] = 1;
}

// Asks with the old answer cleared, so that a stale text cannot pass for a new one. An empty
// answer to a needed question cancels the operation and comes back as Stopped, so callers need no
// test of their own for it.
Reply askentry(const QString &text, bool needed, bool rich, bool notice)
{
    messages::msg.answer.clear();
    const Reply reply = ask(text, needed, rich, notice);
    if (reply != Reply::Given || !needed || !messages::msg.answer.isEmpty())
        return reply;
    messages::abortop();
    messages::markcancelled();
    return Reply::Stopped;
}

// --- the program ---------------------------------------------------------------------------

namespace {

using plot::curves::cv;

// These two modes skip the explanation and replace the three-way menu by webchoice.
bool webmode(const QString &mode)
{
    return mode == QLatin1String("frmsoap") || mode == QLatin1String("crtime");
}

void print(const QString &text, int mode = 0)
{
    surfaces::drz_print(11, 0, text, mode, 0);
}

// The states of the loop in Run::go: each step names the one that follows, and Leave ends the
// loop.
enum class Step {
    Explain,   // steps 2 and 3
    Choose,    // step 4
    Open,      // steps 5 to 9
    Choice,    // steps 10 to 14
    Question,  // steps 11 to 14 without the display
    End,       // steps 17 and 18
    Leave,     // the operation ended: the finished points are kept
};

const char *const explainfr[] = {
    "Ceci est un programme d'ajout de données entrées pour un tracé de courbes",
    "il contient également un module de détection d'incohérences",
    "avant de poursuivre il est utile de lancer le module détection afin de résoudre",
    "les problèmes existant avant l'ajout de nouvelles données.",
};
// Must have as many lines as the French text: explain picks one of the two arrays by reference,
// which needs equal array types. The choice texts below have 8 and 7 lines and are therefore
// printed by separate loops.
const char *const explainen[] = {
    "This program enables to enter data for making graphs.",
    "It permits also to detect anomalies of data and parameters",
    "before going on it is useful to launch the detection module in order",
    "to solve the existing problems before adding new data.",
};
const char *const choicefr[] = {
    "Veuillez choisir l'une des trois options ci-dessous en vous rappelant que ",
    "l'ordre de saisie est aussi l'ordre de tracé des points et donc que les données ",
    "doivent être entrées par ordre croissant des abscisses en règle générale.",
    "voulez-vous ajouter des données aux courbes existantes, (à la suite des données précédentes)(1)",
    "ou bien voulez-vous intercaler de nouvelles données (données antérieures ou inférieures ",
    "aux dernières de la courbe)(2)",
    "ou bien voulez-vous ajouter de nouvelles courbes (3)?  ",
    "ou sortie (0)?  ",
};
const char *const choiceen[] = {
    "Please choose one of the three options beneath and keep in mind that",
    "the entering order is also the plotting order and thus coordinates must be ",
    "entered in increasing order on the 'ox' axis in the general case.",
    "do you want to add data to existing curves, (following the previous one)(1)",
    "or do you want to insert new data (before the last of one curve) (2) ",
    "or do you want to add new curves (3)?  ",
    "or exit (0)?  ",
};

// A question whose Cancel button is hidden (the "annuler" disabled).
Reply askfixed(const QString &text, bool needed, bool rich)
{
    const QString kept = msg.hidecancel;
    // The setting is shared by later questions, so the previous value is put back once this one is
    // answered.
    msg.hidecancel = QStringLiteral("N");
    const Reply reply = ask(text, needed, rich, false);
    msg.hidecancel = kept;
    return reply;
}

// One run of the program as a chain of steps. Points pass through the session's working copy, and
// each way out ends in a commit or a rollback if something was written.
class Run {
public:
    explicit Run(const QString &mode) : mode_(mode) {}

    void go()
    {
        Step next = webmode(mode_) ? Step::Choose : Step::Explain;
        while (next != Step::Leave && !scope_.abandoned())
            next = perform(next);
        // An error answered No, or a failed write: the data set as before
        // the program. A program left after an error answered Yes keeps
        // the points finished before it.
        if (scope_.abandoned() || session().failed())
            session().rollback();
        else if (session().writing())
            session().commit();
    }

private:
    Step perform(Step step)
    {
        // Leave stands until the step hands back a successor, so a step that breaks off before
        // that ends the loop. End returns nothing and relies on this too.
        Step next = Step::Leave;
        switch (step) {
        case Step::Explain: scope_.step([&] { next = explain(); }); break;
        case Step::Choose: scope_.step([&] { next = choose(); }); break;
        case Step::Open: scope_.step([&] { next = open(); }); break;
        case Step::Choice: scope_.step([&] { next = choice(true); }); break;
        case Step::Question: scope_.step([&] { next = choice(false); }); break;
        case Step::End: scope_.step([&] { end(); }); break;
        case Step::Leave: break;
        }
        return next;
    }

    Step explain()
    {
        surfaces::drz_scalemode(11, 0, 1);
        QString text;
        const auto &lines = shell::french() ? explainfr : explainen;
        for (const char *line : lines)
            text += (text.isEmpty() ? QString() : shell::shell.nl) + QString::fromUtf8(line);
        if (askfixed(text, false, true) == Reply::Stopped)
            return Step::Leave;
        notice(msgtext(344), ui::vbInformation, msgtext(37));
        return Step::Choose;
    }

    Step choose()
    {
        return dataset::choosebackedup() ? Step::Open : Step::Leave;
    }

    Step open()
    {
        // The record length has to be known before the opening, which takes it as an argument.
        ds.commentreclen = dataset::commentreclenFor(ds.extcomments);
        if (!dataset::opencheckedset(QStringLiteral("111111"), ds.commentreclen))
            return Step::Leave;
        // The program reads the date flag in capitals; the general record
        // keeps the letter it was stored with, as a new curve does not
        // change it.
        ad.xdates = ds.generalbuf.xdates.toUpper();
        cv.xdates = ad.xdates;
        loadcurves();
        // A later rollback returns to the state at this point: the set is open, its tables are
        // loaded and no sub-program has run yet.
        session().start();
        plot::window::mainplot().Commande1.setVisible(false);
        return Step::Choice;
    }

    // Steps 7 and 8: the per-curve tables from member 2, the blocks and the
    // date-part tables.
    static void loadcurves()
    {
        // A negative count is taken as 0: the tables then hold element 0 alone and the loop does
        // not run.
        const int n = std::max<int>(0, ds.ncurves);
        cv.curvenames.redim(0, n);
        ds.storedpoints.redim(0, n);
        cv.curveweight.redim(0, n);
        ad.cumpoints.redim(0, n);
        ad.totalpoints = 0;
        cv.maxstored = 0;
        for (int c = 1; c <= n; ++c) {
            const auto r = dataset::decode<dataset::curverec>(files::Get(2, c, dataset::curverec::length));
            cv.curvenames[c] = r.name;
            ds.storedpoints[c] = r.npoints;
            cv.curveweight[c] = r.weight;
            cv.maxstored = std::max(cv.maxstored, r.npoints);
            // The running sum gives the number of each curve's last point in the data file. Curves
            // of 3, 5 and 2 points get 3, 8 and 10, so curve 2 owns points 4 to 8.
            ad.totalpoints += r.npoints;
            ad.cumpoints[c] = ad.totalpoints;
        }
        // Reads ds.storedpoints, so it must come after the loop.
        sizeblocks(true);
    }

    Step choice(bool display)
    {
        // Web mode turns off before display is looked at, so Choice and Question do the same
        // there.
        if (webmode(mode_))
            return webchoice();
        if (display) {
            surfaces::drz_cls(11, 0);
            if (shell::french()) {
                for (const char *line : choicefr)
                    print(QString::fromUtf8(line));
            } else {
                for (const char *line : choiceen)
                    print(QString::fromUtf8(line));
            }
            print(QString());
            print(msgtext(697));
            plot::window::mainplot().Hide();
            showplot();
        }
        // Without a curve the menu ends here, unlike web mode, where webchoice goes straight on to
        // new curves.
        if (ds.ncurves < 1) {
            notice(msgtext(9), ui::vbYesNo + ui::vbQuestion, msgtext(98));
            ++messages::ops.opcount;
            messages::abortop();
            messages::markcancelled();
            return Step::Leave;
        }
        const Reply reply = askentry(msgtext(696, 1), true, false);
        if (reply == Reply::Stopped)
            return Step::Leave;
        if (reply == Reply::Back) {
            // Back to the file choice: the points finished so far are kept.
            if (!session().commit())
                return failed();
            return webmode(mode_) ? Step::Choose : Step::Explain;
        }
        switch (readchoice(3, ad.addchoice)) {
        case Chosen::Again: return Step::Choice;
        case Chosen::Leave: return Step::Leave;
        case Chosen::Choice: break;
        }
        return dispatch();
    }

    // The answer read as a choice from 0 to high, into choice. A refused
    // answer asks message 337: Again on Yes, Leave on No with the operation
    // abandoned. 0 is the cancel: Leave.
    enum class Chosen { Choice, Again, Leave };
    static Chosen readchoice(int high, std::int16_t &choice)
    {
        QString answer = msg.answer;
        // A refused answer leaves choice as it was.
        if (shell::checknum(answer, 0, high) != QLatin1String("ok")) {
            if (errorbox(337) == ui::vbYes)
                return Chosen::Again;
            messages::abortop();
            messages::markcancelled();
            return Chosen::Leave;
        }
        choice = runtime::CInt(answer);
        // The 0 has already been stored in choice. Unlike a refusal answered No, this way out
        // marks the cancel without calling abortop.
        if (choice == 0) {
            messages::markcancelled();
            return Chosen::Leave;
        }
        return Chosen::Choice;
    }

    // Where the web-service results go: an existing curve (1), a new curve
    // (2) or, with several rows, several existing curves (3).
    Step webchoice()
    {
        // With no curve to add to, the results can go only to a new one, so the question is
        // skipped.
        if (ds.ncurves < 1) {
            ad.addchoice = 3;
            return dispatch();
        }
        const std::int32_t rows = soaprows();
        if (rows == 0) {
            notice(msgtext(285), ui::vbCritical, QStringLiteral("information"));
            messages::markcancelled();
            return Step::Leave;
        }
        // A single row cannot be spread over several curves, so option 3 is neither offered in the
        // text nor accepted by readchoice below.
        const QString text = rows == 1 ? msgtext(1218, 1)
                                       : msgtext(1218) + shell::shell.nl + msgtext(1235) + shell::shell.nl
                                             + msgtext(1236, 1);
        const Reply reply = askentry(text, true, false);
        if (reply == Reply::Stopped)
            return Step::Leave;
        if (reply == Reply::Back) {
            if (!session().commit())
                return failed();
            return Step::Choose;
        }
        switch (readchoice(rows == 1 ? 2 : 3, ad.soapchoice)) {
        case Chosen::Again: return Step::Question;
        case Chosen::Leave: return Step::Leave;
        case Chosen::Choice: break;
        }
        // Answers 1 and 3 both lead to appendpoints and answer 2 to addcurves. ad.soapchoice keeps
        // the answer itself, which still tells 1 from 3.
        ad.addchoice = ad.soapchoice == 2 ? 3 : 1;
        return dispatch();
    }

    Step dispatch()
    {
        // Cleared first, because the sub-programs use it to say where to go next and a code left
        // from an earlier choice would be obeyed below.
        ad.addnext = 0;
        if (ad.addchoice == 1)
            appendpoints(QStringLiteral("prog"), mode_);
        if (ad.addchoice == 2)
            insertpoints(QStringLiteral("prog"));
        if (ad.addchoice == 3)
            addcurves(QStringLiteral("prog"), mode_);
        // The cancel is tested before the failure mark; commit looks at that mark itself, so a
        // cancel after a failed write still rolls back.
        if (messages::testflag(1) != 0) {
            // The points finished before the cancel are kept.
            if (!session().commit())
                return failed();
            return Step::Leave;
        }
        if (session().failed())
            return failed();
        // 105 is what choosecurve leaves when the user goes back. The menu is shown again without
        // a commit, so a working copy already begun serves the next choice as well.
        if (ad.addnext == 105) {
            ad.addnext = 0;
            return Step::Choice;
        }
        // 665 asks for one more pass of appendpoints before the end step.
        if (ad.addnext == 665)
            appendpoints(QStringLiteral("redir"), mode_);
        return Step::End;
    }

    // A failed write or rebuild: the data set is as before the program.
    Step failed()
    {
        // After a commit that returned false the rollback is already done, and this call finds
        // nothing left to undo. It matters when a sub-program set the failure mark.
        session().rollback();
        messages::markcancelled();
        return Step::Leave;
    }

    void end()
    {
        // The commit comes before the offer of a check, so that the check meets the rebuilt data
        // file. When it fails the data set has already been put back and the cancel mark is all
        // that remains to do.
        if (!session().commit()) {
            messages::markcancelled();
            return;
        }
        ++messages::ops.opcount;
        shell::unloadform(1);
        if (question(msgtext(760), ui::vbYesNo + ui::vbQuestion, QStringLiteral("validation")) == ui::vbYes)
            links.progdetect();
    }

    QString mode_;
    // One scope serves all steps, so that go can still ask after the loop whether an error was
    // answered No.
    messages::ErrorScope scope_{messages::HandlerForm::Resume};
};

} // namespace

// Works out how many blocks the longest curve needs and makes the date tables at least that large.
// It relies on ds.storedpoints being up to date; fresh empties the tables even when they are large
// enough.
void sizeblocks(bool fresh)
{
    cv.maxstored = 0;
    for (int c = 1; c <= ds.ncurves; ++c)
        cv.maxstored = std::max(cv.maxstored, ds.storedpoints[c]);
    const std::int32_t block = plot::curves::BlockPoints;
    // Rounds up: a longest curve of exactly block points needs 1 block, one point more needs 2. An
    // empty set counts as one point here and gets 1 block, whose dimension is then 0.
    cv.nblocks = std::int16_t(1 + (std::max(cv.maxstored, 1) - 1) / block);
    cv.blockdim = cv.nblocks == 1 ? cv.maxstored : block;
    // Only the point and block bounds are compared. The bound by curve is left to resizedates,
    // which a caller can give its own curve count.
    if (!fresh && !cv.dateyear.empty() && cv.dateyear.ubound(1) >= cv.blockdim
        && cv.dateyear.ubound(2) >= cv.nblocks)
        return;
    resizedates(fresh);
}

// A negative curves means the current ds.ncurves; another value sizes the tables for that many
// curves. With fresh, or with empty tables, nothing is carried over.
void resizedates(bool fresh, int curves)
{
    const int n = std::max<int>(0, curves < 0 ? ds.ncurves : curves);
    const std::array<int, 3> bounds{int(cv.blockdim), int(cv.nblocks), n};
    if (fresh || cv.dateyear.empty()) {
        cv.dateyear.redim(bounds);
        cv.datemonth.redim(bounds);
        cv.dateday.redim(bounds);
        return;
    }
    // Growing keeps every part typed so far at its point: a run holds a
    // curve's parts by running number, whatever the block bounds.
    auto keep = [&](auto &table) {
        // The smaller of the old and new counts, so that neither the reading nor the writing back
        // leaves the table. This local hides the parameter of the same name.
        const int curves = std::min(table.ubound(3), n);
        // The runs are set aside before the redim and moved back after it; run c sits at position
        // c because curve 0 is included.
        std::vector<std::decay_t<decltype(table.run(1, 0))>> runs;
        for (int c = 0; c <= curves; ++c)
            runs.push_back(table.run(1, c));
        table.redim(bounds);
        for (int c = 0; c <= curves; ++c)
            table.run(1, c) = std::move(runs[std::size_t(c)]);
    };
    keep(cv.dateyear);
    keep(cv.datemonth);
    keep(cv.dateday);
}

void progajout(const QString &mode)
{
    ad.mode = mode;
    // Web mode leaves the module word as the caller set it.
    if (!webmode(mode))
        shell::shell.modword = QStringLiteral("ajout");
    plot::frame::pf.curmodule = QStringLiteral("progajout");
    ad.textsurface = 11;
    ad.modifying = 1;
    surfaces::drz_autoredraw(11, 0, 1);
    Run run(mode);
    run.go();
}

// Prints one line per curve with its name, point count and last abscissa. It reads the counts
// afresh from the curve records into ds.storedpoints, and takes the names from cv.curvenames,
// which must be loaded.
void curveoverview()
{
    std::int32_t t = 0;
    for (int c = 1; c <= ds.ncurves; ++c) {
        ds.curvebuf = dataset::decode<dataset::curverec>(files::Get(2, c, dataset::curverec::length));
        ds.storedpoints[c] = ds.curvebuf.npoints;
        // With the curve's own points added, t is the number of its last point: after curves of 3
        // and 5 points it is 8.
        t += ds.storedpoints[c];
        QString last = msgtext(1343) + QStringLiteral("n/a");
        if (ds.storedpoints[c] > 0) {
            ds.pointbuf = dataset::decode<dataset::pointrec>(
                files::Get(dataset::MainFile, dataset::pointpos(ds.ncurves, t), dataset::pointrec::length));
            // A point record that carries another curve's number is not shown; the "n/a" set above
            // stands, as it does for a curve without points.
            if (ds.pointbuf.curve == c)
                last = msgtext(1343) + QString::number(ds.pointbuf.x);
        }
        print(msgtext(577) + QString::number(c) + u'\t' + msgtext(661) + u'\t' + cv.curvenames[c]
              + QStringLiteral("\t\t") + msgtext(662) + QString::number(ds.storedpoints[c])
              + QStringLiteral("\t\t") + last);
    }
    print(msgtext(1086));
    print(msgtext(677));
}

// Returns a curve number from 1 to ds.ncurves, or 0 when none was chosen. The ways to 0 differ in
// what they leave behind: going back sets ad.addnext, while a typed 0 or a refusal answered No
// sets a cancel.
std::int16_t choosecurve()
{
    showplot();
    for (;;) {
        const Reply reply = askentry(msgtext(40, 1), true, false);
        if (reply == Reply::Stopped)
            return 0;
        if (reply == Reply::Back) {
            // dispatch reads this code and shows the choice again instead of ending the program.
            ad.addnext = 105;
            return 0;
        }
        QString answer = msg.answer;
        if (shell::checknum(answer, 0, ds.ncurves) == QLatin1String("ok")) {
            const std::int16_t n = runtime::CInt(answer);
            if (n == 0)
                messages::setcancel();
            return n;
        }
        // Yes goes round the loop and asks again.
        if (errorbox(337) != ui::vbYes) {
            messages::cancelop();
            return 0;
        }
    }
}

} // namespace editing
