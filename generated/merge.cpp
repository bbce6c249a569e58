// "fusion": the merge of data sets. The introduction on the report page,
// the selection of the sets one after the other, the name of the merged
// set, the reading and checks of the sets, then the writing of the merged
// set, which becomes the current data set. The merge has its own error
// handler: a dialog cancelled or a property refused asks whether to start
// again; any other failure ends it.
#include "generated/merge.h"

#include "dataset/capacity.h"
#include "dataset/general.h"
#include "dataset/backup.h"
#include "dataset/dataset.h"
#include "dataset/opening.h"
#include "dataset/filechoice.h"
#include "generated/newset.h"
#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "messages/prompt.h"
#include "platform/files/filenum.h"
#include "platform/files/fs.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/dialogs.h"
#include "plot/curves/state.h"
#include "plot/frame/state.h"
#include "plot/window/window.h"
#include "shell/flags.h"
#include "shell/folders.h"
#include "shell/state.h"
#include "shell/wrappers.h"
#include "surfaces/surfaces.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace generated {

using dataset::ds;
using messages::msg;
using messages::msgtext;

namespace {

// Message-box styles of the merge's questions.
constexpr int YesNoQuestion = ui::vbYesNo + ui::vbQuestion;
constexpr int OkCancelQuestion = ui::vbOKCancel + ui::vbQuestion;

bool isoff(const QString &flag) { return flag == QLatin1String("N") || flag == QLatin1String("n"); }

QString withoutextension(const QString &name) { return name.left(std::max<int>(0, int(name.size()) - 3)); }

// The report page of the listing: the plot picture over the window, the
// plot frames hidden, the window's button shown as its default.
void reportwin()
{
    plot::window::Feuille1 &window = plot::window::mainplot();
    // The client area: a picture as high as the window would hide its
    // bottom under the window's title bar.
    window.relayout();
    window.Image1.setWidth(window.innerWidth());
    window.Image1.setHeight(window.innerHeight());
    if (surfaces::drz.nest) {
        surfaces::drz.nest->setcurtarget(0);
        surfaces::drz.nest->ivisible(0, 0);
    }
    window.Commande1.setVisible(true);
    window.Commande1.setEnabled(true);
    window.Commande1.setDefault(true);
    // The picture now covers the window: the button must stay in front of
    // it for the user to close the page.
    window.Commande1.ZOrder(0);
}

// The report page shown until the user closes it; false when the command
// is to end.
bool showreport(const QStringList &lines)
{
    showexplanation(lines);
    plot::window::Feuille1 &window = plot::window::mainplot();
    window.Commande1.setVisible(true);
    window.Commande1.setEnabled(true);
    plot::frame::pf.pkeymode = QStringLiteral("ena");
    window.Hide();
    surfaces::showform(1, 0);
    return messages::testflag(2) == 0;
}

void endcommand()
{
    ++messages::ops.opcount;
    messages::abortop();
}

bool emptyfile(const QString &path)
{
    return path.isEmpty() || !files::exists(path) || files::FileLen(path) == 0;
}

// Message 17 for a selection that is not a data set; true for OK (choose
// again). A file of length 0 is closed and deleted first.
bool refusedselection(const QString &path)
{
    if (!path.isEmpty() && files::exists(path) && files::FileLen(path) == 0) {
        dataset::closefile(0);
        messages::resumenext([&] { files::killFile(path); });
    }
    if (messages::msgask(msgtext(17), OkCancelQuestion, msgtext(118)) == ui::vbOK)
        return true;
    endcommand();
    return false;
}

// The merged set must be one a data set can hold: more curves are told
// before anything is written, and the command ends.
bool mergefits(const std::vector<MergeSetFlags> &sets)
{
    int total = 0;
    for (const MergeSetFlags &set : sets)
        total += set.ncurves;
    if (total <= dataset::MaxSetCurves)
        return true;
    messages::msgbox(0,
                     dataset::toomanycurves(total)
                         + (shell::french() ? QString::fromUtf8(" : la fusion n'est pas faite.")
                                            : QStringLiteral(": the sets are not merged.")),
                     ui::vbExclamation, msgtext(353));
    endcommand();
    return false;
}

enum class Next { Go, Again, End };

// The names of an open data set, taken and put back whole.
struct KeptSet {
    explicit KeptSet(const dataset::DataSetState &state)
        : datafile(state.datafile), chosenfile(state.chosenfile), setbase(state.setbase), settitle(state.settitle),
          members{state.setfile0, state.setfile2, state.setfile3, state.setfile4, state.setfile5, state.setfile7}
    {
    }
    void restore(dataset::DataSetState &state) const
    {
        state.datafile = datafile;
        state.chosenfile = chosenfile;
        state.setbase = setbase;
        state.settitle = settitle;
        QString *names[] = {&state.setfile0, &state.setfile2, &state.setfile3,
                            &state.setfile4, &state.setfile5, &state.setfile7};
        for (std::size_t m = 0; m < std::size(names); ++m)
            *names[m] = members[m];
    }
    QString datafile, chosenfile, setbase, settitle;
    QString members[6];
};

class Merge {
public:
    // One run from step 1; Again when the handler is to start over.
    void run()
    {
        shell::shell.modword = QStringLiteral("fusion");
        mst.mergeword = QStringLiteral("fusion");
        messages::ops.opcount = 1;
        if (!introduce())
            return;
        for (;;) {
            if (select() != Next::Go || !namemerged())
                return;
            const Next read = readsets();
            if (read == Next::End)
                return;
            if (read == Next::Go) {
                writemerged();
                return;
            }
        }
    }

private:
    bool introduce()
    {
        reportwin();
        return showreport({QString(), QString(), msgtext(342), msgtext(343)});
    }

    // --- the selection ----------------------------------------------------------
    Next select()
    {
        mst.mergecount = 0;
        mst.mergetitles = {};
        mst.mergepaths = {};
        mst.tempfiles.assign(6, QString());
        messages::msgok(msgtext(344), ui::vbInformation, msgtext(37));
        if (!ds.datafile.isEmpty() && keepopenset()) {
            record(ds.datafile);
        } else if (!firstselection()) {
            return Next::End;
        }
        for (;;) {
            if (mst.mergecount > 1) {
                const Next more = askmore();
                if (more == Next::End)
                    return Next::End;
                if (more == Next::Go)
                    return Next::Go;
            }
            if (!nextselection())
                return Next::End;
        }
    }

    // Step 4: true when the open data set is the first selection.
    bool keepopenset()
    {
        if (messages::msgask(msgtext(755) + ds.datafile, YesNoQuestion, msgtext(756)) == ui::vbYes) {
            kept_ = KeptSet{ds};
            mst.maxweights = 0;
            maxweightcount();
            for (const QString &member : {ds.setfile2, ds.setfile3, ds.setfile4, ds.setfile5, ds.setfile7})
                if (!member.isEmpty())
                    mst.keptfiles.push_back(member);
            if (!ds.setfile0.isEmpty())
                mst.markerfiles.push_back(ds.setfile0);
            return true;
        }
        if (dataset::anydirty(2, 5))
            dataset::saveset();
        else
            dataset::cleartag();
        return false;
    }

    bool firstselection()
    {
        for (;;) {
            dataset::closefile(0);
            ds.datafile.clear();
            mst.maxweights = 0;
            dataset::opendialog(folder_);
            mst.tempfiles.assign(6, QString());
            addtempfiles(0);
            maxweightcount();
            if (messages::testflag(1))
                return false;
            if (!emptyfile(ds.datafile)) {
                record(ds.chosenfile);
                return true;
            }
            if (!refusedselection(ds.datafile))
                return false;
        }
    }

    // Step 8: the selections so far on the report page, then the next set.
    bool nextselection()
    {
        QStringList lines = {QString(), QString(), msgtext(342), msgtext(343), QString()};
        for (int i = 1; i <= mst.mergecount; ++i)
            lines << msgtext(988) + mst.mergetitles[std::size_t(i)];
        lines << msgtext(346) + QLatin1Char('\t') + QString::number(mst.mergecount + 1) + QLatin1Char('\t')
                + msgtext(347);
        if (!showreport(lines))
            return false;
        for (;;) {
            dataset::closefile(0);
            ds.datafile.clear();
            dataset::opendialog(folder_);
            mst.tempfiles.resize(std::size_t(5 * mst.mergecount + 6));
            addtempfiles(mst.mergecount);
            maxweightcount();
            if (messages::testflag(1))
                return false;
            ds.datafile = ds.chosenfile;
            if (!emptyfile(ds.datafile)) {
                record(ds.chosenfile);
                return true;
            }
            if (!refusedselection(ds.datafile))
                return false;
        }
    }

    // Step 6: the selection recorded. A selection beyond the tables is a
    // subscript error, which the handler reports.
    void record(const QString &path)
    {
        if (mst.mergecount >= MaxMergeSets)
            runtime::raise(runtime::err::SubscriptOutOfRange);
        ++mst.mergecount;
        mst.mergepaths[std::size_t(mst.mergecount)] = path;
        mst.mergetitles[std::size_t(mst.mergecount)] = shell::filepart(path);
    }

    // Steps 7 and 9: Go when the selection is complete, Again for one more
    // set.
    Next askmore()
    {
        for (;;) {
            messages::closeask();
            msg.prompt = messages::addprompt(1, shell::shell.nl + msgtext(345, 1));
            msg.needanswer = QStringLiteral("n");
            messages::Feuille3::instance().commande2.setEnabled(false);
            msg.richpane = QStringLiteral("o");
            if (messages::showask() != ui::Outcome::answered) {
                endcommand();
                return Next::End;
            }
            msg.lastreply = msg.answer;
            if (shell::isO(messages::yesno(msg.answer, QStringLiteral("non"))))
                return Next::Again;
            // The proposed answer confirms in either language.
            QString confirm;
            const QString nootherfile = QStringLiteral("pas d'autre fichier/No other file") + QStringLiteral(". ");
            if (messages::askbox(confirm, nootherfile + msgtext(287), msgtext(102), QStringLiteral("oui/yes"), 0, 0)
                != ui::Outcome::answered) {
                endcommand();
                return Next::End;
            }
            if (shell::isO(messages::yesno(confirm, QStringLiteral("oui"))))
                return Next::Go;
        }
    }

    // --- the name of the merged set ---------------------------------------------
    bool namemerged()
    {
        messages::closeask();
        msg.prompt = messages::addprompt(1, msgtext(348) + msgtext(349, 1) + shell::shell.nl + msgtext(779, 1)
                                                + shell::shell.nl + msgtext(778, 1));
        msg.needanswer = QStringLiteral("n");
        messages::Feuille3 &prompt = messages::Feuille3::instance();
        prompt.commande2.setEnabled(false);
        prompt.Texte2.setEnabled(false);
        msg.richpane = QStringLiteral("o");
        if (messages::showask() != ui::Outcome::answered) {
            endcommand();
            return false;
        }
        QString path;
        for (;;) {
            shell::shell.dlgbusy = QStringLiteral("o");
            shell::setdlgflags(6, 2, QStringLiteral("save"));
            shell::wrappers.dlgresult[1].clear();
            shell::wrappers.dlgresult[2].clear();
            // The merge's handler answers a Cancel as the cancel error.
            shell::raiseoncancel(shell::filedialog(2, 0, QString(), QString(),
                                                   QStringLiteral("data file (*.xy)|*.xy"), 0,
                                                   QStringLiteral("xy"), folder_));
            shell::shell.dlgbusy = QStringLiteral("n");
            path = shell::wrappers.dlgresult[1];
            dataset::choice.mergename = withoutextension(shell::filepart(path));
            if (!dataset::choice.mergename.isEmpty())
                break;
            messages::msgok(msgtext(39), ui::vbQuestion, msgtext(118));
        }
        ds.datafile = path;
        dataset::fitnames();
        dataset::closefile(0);
        return true;
    }

    // --- the reading ---------------------------------------------------------------
    Next readsets()
    {
        std::vector<MergeSetFlags> sets;
        for (int i = 1; i <= mst.mergecount; ++i) {
            ds.settitle = withoutextension(mst.mergetitles[std::size_t(i)]);
            ds.setbase = withoutextension(mst.mergepaths[std::size_t(i)]);
            ds.setfile2 = dataset::memberPath(ds.setbase, 2);
            ds.setfile3 = dataset::memberPath(ds.setbase, 3);
            ds.setfile4 = dataset::memberPath(ds.setbase, 4);
            ds.setfile7 = dataset::memberPath(ds.setbase, 7);
            ds.datafile = ds.setbase + QStringLiteral(".xy");
            const int n = 4 * (i - 1);
            const struct {
                const QString &path;
                const char *mode;
                int reclen;
            } members[] = {{ds.datafile, "b", 0},
                         {ds.setfile2, "r", dataset::curverec::length},
                         {ds.setfile3, "r", dataset::generalrec::length},
                         {ds.setfile7, "r", dataset::weightrec::length}};
            for (int f = 0; f < 4; ++f) {
                dataset::openfile(0, members[f].path, n + f + 1, QLatin1String(members[f].mode), members[f].reclen, 0);
                if (messages::testflag(4))
                    return Next::End;
            }
            if (files::LOF(n + 3) != dataset::generalrec::length
                && messages::msgask(msgtext(350) + QString::number(i) + msgtext(351), YesNoQuestion, msgtext(58))
                    == ui::vbYes) {
                dataset::closefile(0);
                return Next::Again;
            }
            dataset::refreshgeneralrec(n + 3);
            const dataset::generalrec &g = ds.generalbuf;
            sets.push_back({g.xdates, g.xshift, g.yshift, g.dateopt, g.coloropt, g.weighted, g.ncurves});
        }
        if (!mergecompatible(sets)) {
            messages::msgok(msgtext(352), ui::vbCritical, msgtext(353));
            endcommand();
            return Next::End;
        }
        if (!mergefits(sets))
            return Next::End;
        combined_ = combineflags(sets);
        lastgeneral_ = ds.generalbuf;
        readmergedcurves(sets);
        return Next::Go;
    }

    // --- the writing ---------------------------------------------------------------
    void writemerged()
    {
        dataset::closefile(0);
        killtempfiles();
        ds.settitle = dataset::choice.mergename;
        ds.datafile = dataset::choice.curfolder + dataset::choice.mergename + QStringLiteral(".xy");
        ds.setbase = withoutextension(ds.datafile);
        ds.setfile0.clear();
        ds.setfile2 = dataset::memberPath(ds.setbase, 2);
        ds.setfile3 = dataset::memberPath(ds.setbase, 3);
        ds.setfile4 = dataset::memberPath(ds.setbase, 4);
        ds.setfile5.clear();
        ds.setfile7 = dataset::memberPath(ds.setbase, 7);
        if (!beginnewset())
            return;
        dataset::openset(0, QStringLiteral("111101"), ds.commentreclen);
        if (messages::testflag(4))
            return;
        const std::int16_t total = dataset::ds.ncurves;
        ds.ncurves = total;
        ds.reccount = writemergedcurves();
        ds.generalbuf = lastgeneral_;
        askgraphparams(0, 0, 0, 0);
        if (messages::testflag(1))
            return;
        dataset::generalrec &g = ds.generalbuf;
        g.ncurves = total;
        g.xshift = combined_.xshift;
        g.yshift = combined_.yshift;
        g.coloropt = combined_.coloropt;
        g.dateopt = combined_.dateopt;
        g.weighted = combined_.weighted;
        g.nnames = 0;
        markcommentlength(g);
        files::Put(3, 1, dataset::encode(g));
        dataset::setdirty(3, -1);
        writeblankcomments();
        if (!savenewset())
            return;
        ds.merged = QStringLiteral("O");
        dataset::closefile(0);
        ds.ncurves = total;
        written_ = true;
    }

    static void writeblankcomments()
    {
        for (int m = 1; m <= dataset::CommentCount; ++m) {
            if (ds.commentreclen == dataset::commentxrec::length) {
                ds.commentxbuf.text.clear();
                ds.commentxbuf.label.clear();
                files::Put(4, m, dataset::encode(ds.commentxbuf));
            } else {
                ds.commentbuf.text.clear();
                ds.commentbuf.label.clear();
                files::Put(4, m, dataset::encode(ds.commentbuf));
            }
        }
        dataset::setdirty(4, -1);
    }

public:
    // The merged set was written; else what the selections made is of no
    // use (the merge was refused or left).
    bool written() const { return written_; }
    // The names of the data set that was open and kept as the first
    // selection, so that a refused merge leaves it open as it was.
    const std::optional<KeptSet> &kept() const { return kept_; }

private:
    // The data folder of the first selection, where the save dialog starts.
    QString folder_;
    bool written_ = false;
    std::optional<KeptSet> kept_;
    MergedFlags combined_;
    dataset::generalrec lastgeneral_;
};

// The merge's handler: true when the user asks to start again.
bool startagain(const runtime::vberror &error)
{
    shell::shell.dlgbusy = QStringLiteral("n");
    dataset::closefile(0);
    const int number = error.number();
    if (number == runtime::err::InvalidPropertyValue || number == runtime::err::CommonDialogCancel) {
        if (messages::msgask(error.description() + QStringLiteral(". ") + msgtext(196), YesNoQuestion, msgtext(98))
            == ui::vbYes)
            return true;
    } else {
        messages::msgok(error.description() + QStringLiteral(". ") + msgtext(698), ui::vbCritical, msgtext(98));
    }
    ++messages::ops.opcount;
    messages::markcancelled();
    messages::abortop();
    return false;
}

void releasemarkers(const QStringList &current);

// A run that ended on an error leaves none of the members its selection
// made: the next run records its own, and nothing else would delete these.
void droptempfiles()
{
    for (const QString &path : mst.tempfiles) {
        if (path.isEmpty())
            continue;
        messages::resumenext([&] {
            if (files::exists(path))
                files::killFile(path);
        });
    }
    // The set the selection opened last is no longer open: its members are
    // gone, and its marker goes back with the others.
    const bool selected = std::find(mst.tempfiles.begin(), mst.tempfiles.end(), ds.setfile2) != mst.tempfiles.end();
    if (selected) {
        ds.datafile.clear();
        for (QString *member : {&ds.setfile2, &ds.setfile3, &ds.setfile4, &ds.setfile5, &ds.setfile7})
            member->clear();
    }
    mst.tempfiles.clear();
    mst.tempsdone = QStringLiteral("O");
}

// Whatever ended a run, no half-made merged set stays, and the sets it
// selected are no longer marked in use, but for the current data set.
void endattempt()
{
    dropnewset();
    releasemarkers(ds.datafile.isEmpty() ? QStringList() : QStringList{ds.setfile0});
}

} // namespace

bool mergecompatible(const std::vector<MergeSetFlags> &sets)
{
    return std::all_of(sets.begin(), sets.end(),
                       [&](const MergeSetFlags &set) { return shell::isOany(set.xdates) == shell::isOany(sets.front().xdates); });
}

MergedFlags combineflags(const std::vector<MergeSetFlags> &sets)
{
    MergedFlags merged;
    const auto any = [&](auto test) { return std::any_of(sets.begin(), sets.end(), test); };
    merged.xshift = any([](const MergeSetFlags &s) { return isoff(s.xshift); }) ? QStringLiteral("n")
                                                                                : QStringLiteral("o");
    merged.yshift = any([](const MergeSetFlags &s) { return isoff(s.yshift); }) ? QStringLiteral("n")
                                                                                : QStringLiteral("o");
    merged.coloropt = any([](const MergeSetFlags &s) { return s.coloropt == 1; }) ? 1 : 0;
    merged.weighted = any([](const MergeSetFlags &s) { return shell::isOany(s.weighted); }) ? QStringLiteral("O")
                                                                                     : QStringLiteral("n");
    merged.dateopt = 0;
    if (!sets.empty() && shell::isOany(sets.front().xdates)) {
        for (std::int16_t option : {2, 1, 3, 4}) {
            if (any([&](const MergeSetFlags &s) { return s.dateopt == option; })) {
                merged.dateopt = option;
                break;
            }
        }
    }
    return merged;
}

void mergesets()
{
    for (;;) {
        try {
            Merge merge;
            merge.run();
            if (!merge.written()) {
                // The members and markers the selections made go; a set that
                // was open stays the current set.
                droptempfiles();
                if (merge.kept())
                    merge.kept()->restore(ds);
            }
            endattempt();
            return;
        } catch (const runtime::vberror &error) {
            if (startagain(error)) {
                endattempt();
                continue;
            }
            // The merge ends on the error: the members its selection made go.
            droptempfiles();
            endattempt();
            return;
        }
    }
}

void addtempfiles(int i)
{
    const std::size_t at = std::size_t(5 * i);
    if (mst.tempfiles.size() < at + 6)
        mst.tempfiles.resize(at + 6);
    const QString members[] = {ds.setfile2, ds.setfile3, ds.setfile4, ds.setfile5, ds.setfile7};
    for (std::size_t m = 0; m < 5; ++m)
        mst.tempfiles[at + 1 + m] = members[m];
    if (i == 0)
        mst.tempsdone.clear();
    if (!ds.setfile0.isEmpty() && std::find(mst.markerfiles.begin(), mst.markerfiles.end(), ds.setfile0) == mst.markerfiles.end())
        mst.markerfiles.push_back(ds.setfile0);
}

namespace {

void releasemarkers(const QStringList &current)
{
    for (const QString &marker : mst.markerfiles)
        if (!current.contains(marker))
            dataset::releasemarker(marker);
    mst.markerfiles.clear();
}

} // namespace

void killtempfiles()
{
    plot::frame::pf.curmodule = QStringLiteral("dokil");
    releasemarkers({});
    const std::size_t last = std::min(mst.tempfiles.size() - 1, std::size_t(5 * mst.mergecount));
    for (std::size_t k = 1; k <= last && !mst.tempfiles.empty(); ++k) {
        const QString &path = mst.tempfiles[k];
        if (path.isEmpty())
            continue;
        try {
            files::killFile(path);
        } catch (const runtime::vberror &error) {
            if (error.number() == runtime::err::FileNotFound)
                continue;
            if (messages::msgask(error.description() + QStringLiteral(". ") + msgtext(101), YesNoQuestion,
                                 msgtext(98))
                != ui::vbYes)
                return;
        }
    }
    mst.tempsdone = QStringLiteral("O");
}

void maxweightcount()
{
    for (int c = 1; c <= ds.ncurves && c <= ds.weightcount.ubound(); ++c)
        mst.maxweights = std::int16_t(std::max<std::int32_t>(mst.maxweights, ds.weightcount[c]));
}

void cleanmergefiles()
{
    if (mst.mergeword != QLatin1String("fusion"))
        return;
    const QStringList current = {ds.setfile0, ds.setfile2, ds.setfile3, ds.setfile4,
                                 ds.setfile5, ds.setfile7, ds.tuningpath};
    const auto drop = [&](const QString &path) {
        if (path.isEmpty() || current.contains(path))
            return;
        messages::resumenext([&] {
            if (files::exists(path))
                files::killFile(path);
        });
    };
    if (!shell::isO(mst.tempsdone))
        std::for_each(mst.tempfiles.begin(), mst.tempfiles.end(), drop);
    std::for_each(mst.keptfiles.begin(), mst.keptfiles.end(), drop);
    mst.keptfiles.clear();
    releasemarkers(current);
    mst.tempsdone = QStringLiteral("O");
}

} // namespace generated
