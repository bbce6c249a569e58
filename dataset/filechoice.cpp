/*
 * Lets the user choose the data file to work on and brings the shared state in ds and choice into
 * line with it. choosefile runs a loop of steps: keep or save the set in use, show the dialog,
 * check the path, open or create the file, then name and back up the set. opendialog is a shorter
 * chooser whose result may instead be only a path or a SOAP file. Both take filters, accepted
 * extensions and messages from tables keyed by shell.modword, and report an abandoned choice
 * through the cancel flag, so callers must test that flag afterwards.
 */
#include "dataset/filechoice.h"

#include "dataset/backup.h"
#include "dataset/filetable.h"
#include "dataset/layout.h"
#include "dataset/links.h"
#include "dataset/members.h"
#include "dataset/opening.h"
#include "dataset/records.h"
#include "dataset/saving.h"
#include "dataset/services.h"
#include "dataset/state.h"
#include "messages/errors.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "platform/files/filenum.h"
#include "platform/files/fs.h"
#include "platform/files/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/texts.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/dialogs.h"
#include "shell/diagnostics.h"
#include "shell/flags.h"
#include "shell/folders.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "shell/wrappers.h"

#include <QFileInfo>


namespace dataset {

using messages::msgtext;

namespace {

// Each filter is a run of "label|pattern" pairs, and the filterindex values below count these
// pairs from 1: here *.* is 1, *.txt is 2 and *.xy is 3. Putting a pair in front or between shifts
// the type preselected by every rule that uses the string.
const QString AllTxtXy = QStringLiteral(
    "all files (*.*)|*.*|text files (*.txt)|*.txt|data files (*.xy)|*.xy");
// Appending keeps the first three positions, so the added type becomes number 4. These constants
// are built from one another at start-up and must stay below the ones they use.
const QString AllTxtXyLin = AllTxtXy + QStringLiteral("|data files (*.lin)|*.lin");
const QString AllTxtXyTms = AllTxtXy + QStringLiteral("|data files (*.tms)|*.tms");
// Five pairs: *.xy stays 3, *.tms is 4 and *.lin is 5.
const QString AllTxtXyTmsLin = AllTxtXyTms + QStringLiteral("|data files (*.lin)|*.lin");

const QString NewFileTitle = QStringLiteral("New file.xy");

using shell::is;

bool isListingOrPlot(const QString &word) { return is(word, "intero") || is(word, "entry"); }

} // namespace

// --- the tables of the module words -------------------------------------------

ChooseRule chooseRule(const QString &modword, const QString &curmodule)
{
    // The branches set only what differs from the defaults of ChooseRule. The kind of dialog is
    // changed in the last branch alone, for "soapcall" and "grille".
    ChooseRule rule;
    if (is(modword, "statistic1")) {
        rule.filter = AllTxtXyLin;
        rule.filterindex = 4;
        rule.accepted = {QStringLiteral(".LIN"), QStringLiteral(".XY")};
        rule.question = 851;
    } else if (is(modword, "statistic3")) {
        rule.filter = AllTxtXyTms;
        rule.filterindex = 4;
        rule.accepted = {QStringLiteral(".TMS"), QStringLiteral(".XY")};
        rule.question = 852;
    } else if (is(modword, "intero") || modword == QStringLiteral("édition")) {
        rule.filter = AllTxtXyTmsLin;
        // Index 3 preselects *.xy, although .tms and .lin files are accepted as well.
        rule.filterindex = 3;
        rule.accepted = {QStringLiteral(".TMS"), QStringLiteral(".XY"), QStringLiteral(".LIN")};
        rule.question = 16;
    } else {
        rule.filter = AllTxtXy;
        rule.filterindex = 3;
        rule.accepted = {QStringLiteral(".XY")};
        rule.question = 853;
        if (is(modword, "soaphard")) {
            rule.title = 1238;
        } else if (is(modword, "soapcall")) {
            // Inside module "filexist" the rule keeps the default dialog kind; anywhere else
            // "soapcall" gets the save dialog for a new file. restart derives ds.updexisting from
            // this choice.
            if (!is(curmodule, "filexist")) {
                rule.kind = DialogKind::Save;
                rule.titleText = NewFileTitle;
            }
        } else if (is(modword, "grille")) {
            // The table cannot decide here: restart asks the user whether the grid goes into an
            // existing file and picks the open or the save dialog from the answer.
            rule.kind = DialogKind::AskGrid;
        }
    }
    return rule;
}

OpenRule openRule(const QString &modword)
{
    struct Row {
        QStringList words;
        OpenRule rule;
    };
    const QStringList xy = {QStringLiteral(".XY")};
    const QStringList tmsxylin = {QStringLiteral(".TMS"), QStringLiteral(".XY"), QStringLiteral(".LIN")};
    // Each rule gives, in order, the filter, the preselected filter counted from 1, the title
    // message (0 for no title), the accepted extensions, the message asked on a wrong extension,
    // and what opendialog does with the path.
    const Row rows[] = {
        {{QStringLiteral("statistic1")},
         {QStringLiteral("all files (*.*)|*.*|text files (*.txt)|*.txt|data files (*.lin)|*.lin"), 3, 0,
          {QStringLiteral(".LIN")}, 851, OpenOutcome::DataFile}},
        {{QStringLiteral("statistic3")},
         {AllTxtXyTms, 4, 0, {QStringLiteral(".TMS"), QStringLiteral(".XY")}, 852, OpenOutcome::DataFile}},
        {{QStringLiteral("intero"), QStringLiteral("édition")},
         {AllTxtXyTmsLin, 3, 0, tmsxylin, 16, OpenOutcome::DataFile}},
        {{QStringLiteral("bmpbmc")},
         {QStringLiteral("bitmap files (*.bmp)|*.bmp"), 1, 0, {QStringLiteral(".BMP")}, 16,
          OpenOutcome::KeepPath}},
        {{QStringLiteral("bmcbmp")},
         {QStringLiteral("compressed bitmap files (*.bmc)|*.bmc"), 1, 0, {QStringLiteral(".BMC")}, 16,
          OpenOutcome::KeepPath}},
        {{QStringLiteral("soapcall")},
         {QStringLiteral("all files (*.*)|*.*|parameter files(*.soa)|*.soa"), 2, 0, {QStringLiteral(".SOA")},
          16, OpenOutcome::SoapCallFile}},
        {{QStringLiteral("soaphard")},
         {QStringLiteral("all files (*.*)|*.*|identification files(*.uid)|*.uid"), 2, 1237,
          {QStringLiteral(".UID")}, 16, OpenOutcome::SoapParmFile}},
        // The catalogue only reads the folder of the file chosen: opening
        // that file would drop the members of the set in use.
        {{QStringLiteral("paramfiles")},
         {QStringLiteral("all files (*.*)|*.*|data files(*.xy)|*.xy"), 2, 1393, xy, 853,
          OpenOutcome::KeepPath}},
        {{QStringLiteral("fusion")},
         {QStringLiteral("all files (*.*)|*.*|data files(*.xy)|*.xy"), 2, 0, xy, 853, OpenOutcome::DataFile}},
    };
    for (const Row &row : rows) {
        // Module words are compared exactly, case included. A word in no row, such as
        // "statistic2", gets the plain .xy rule below.
        if (row.words.contains(modword))
            return row.rule;
    }
    return {AllTxtXy, 3, 0, xy, 853, OpenOutcome::DataFile};
}

QString unlockFilter()
{
    return QStringLiteral("data files (*.xy)|*.xy|data files (*.tms)|*.tms|data files (*.lin)|*.lin");
}

bool hasExtension(const QString &path, const QStringList &accepted)
{
    // Only the path is put in upper case, so the accepted extensions must be written in upper case
    // with their dot: "C:\d\a.xy" becomes "C:\D\A.XY" and matches ".XY", while an entry ".xy"
    // could never match. An empty list accepts nothing.
    const QString upper = runtime::UCase(path);
    for (const QString &extension : accepted) {
        if (upper.endsWith(extension))
            return true;
    }
    return false;
}

bool modifiesdata(const QString &modword)
{
    // A word listed here makes the choice refuse a read-only file, both before the opening and
    // after it. A new module that writes to the data set must be added, spelt exactly as in
    // shell.modword.
    static const QStringList words = {
        QStringLiteral("traitementmono"), QStringLiteral("traitementmulti"),
        QStringLiteral("suppression"),    QStringLiteral("ajout"),
        QStringLiteral("détection"),      QStringLiteral("grillesup"),
        QStringLiteral("grill_addpnt"),   QStringLiteral("symxy"),
        QStringLiteral("liaison"),        QStringLiteral("édition"),
        QStringLiteral("grille"),         QStringLiteral("soapcall"),
        QStringLiteral("soaphard"),
    };
    return words.contains(modword);
}

// --- the file dialog ---------------------------------------------------------------

namespace {

// The shell's open or save dialog (action 1 or 2) with Cancel raising the
// cancel error, which the choosers' handlers answer; no name is proposed.
// The flags are given, so that those of an earlier dialog do not carry
// over: the choosers check the chosen file themselves. The chosen path.
QString showfiledialog(int action, const QString &title, const QString &filter, int filterindex,
                       const QString &initdir)
{
    // The cancel error leaves this function before the result is read, so a caller that assigns
    // the return value keeps its old path when the user cancels.
    shell::raiseoncancel(shell::filedialog(std::int16_t(action), ui::cdlOFNHideReadOnly | ui::cdlOFNExplorer, title,
                                           QString(), filter, std::int16_t(filterindex), QString(), initdir));
    return shell::wrappers.dlgresult[1];
}

} // namespace

// --- small helpers -----------------------------------------------------------------

namespace {

// A box closed in some other way counts as a refusal, like No.
bool yes(int answer) { return answer == ui::vbYes; }

messages::BoxReply ask(const QString &text, int style, const QString &title)
{
    return messages::msgask(text, static_cast<std::int16_t>(style), title);
}

void notice(const QString &text, int style, const QString &title)
{
    messages::msgbox(0, text, static_cast<std::int16_t>(style), title);
}

// opcount + 1 and the cancel flag: the user abandoned the choice.
void giveup()
{
    messages::setcancel();
}

// The last component of a path, whichever separator it uses.
QString filename(const QString &path)
{
    // Taking the later of the two positions handles mixed paths: "C:\data/a.xy" gives "a.xy".
    // Without a separator cut is -1 and the whole text is returned; a path ending in a separator
    // gives an empty name.
    const int cut = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    return path.mid(cut + 1);
}

// settitle without ".TMS", ".LIN" or ".XY" (compared ignoring case); false
// when it had none of them.
bool stripExtension(QString &title)
{
    // The comparison uses an upper-case copy, so the title keeps its own case. Only one extension
    // is removed: "Well.xy" becomes "Well", and "a.xy.xy" becomes "a.xy".
    const QString upper = runtime::UCase(title);
    if (upper.endsWith(QLatin1String(".TMS")) || upper.endsWith(QLatin1String(".LIN"))) {
        title.chop(4);
        return true;
    }
    if (upper.endsWith(QLatin1String(".XY"))) {
        title.chop(3);
        return true;
    }
    return false;
}

QString dialogTitle(int message, const QString &text)
{
    // Message number 0 stands for "no message" and selects the literal text.
    return message ? msgtext(message) : text;
}

qint64 fileLength(const QString &path)
{
    // A file that cannot be measured counts as empty, which lets afterOpening test a member file
    // without first checking that it exists.
    try {
        return files::FileLen(path);
    } catch (const runtime::vberror &) {
        return 0;
    }
}

// The read-only state of the file: its read-only attribute, or no write
// permission for this user (a file of another user).
bool readonlyfile(const QString &path)
{
    // A missing file is not read-only, so a new name typed in the save dialog passes this test and
    // can be created later.
    if (!files::exists(path))
        return false;
    const int attributes = files::GetAttr(path);
    // Just these two exact attribute values are taken as read-only here; other combinations are
    // decided by the write permission below.
    if (attributes == files::vbReadOnly || attributes == files::vbReadOnly + 32)
        return true;
    return !QFileInfo(files::mapPath(path)).isWritable();
}

void savecurrent()
{
    // One changed member among 2 to 5 is enough: saveset is called once and the loop ends. The tag
    // is cleared here only when none of the four has changed.
    for (int member : {2, 3, 4, 5}) {
        if (ds.dirtyflags[member]) {
            saveset();
            return;
        }
    }
    cleartag();
}

} // namespace

// --- choosefile --------------------------------------------------------------------

namespace {

// A chosen path that names a file: a missing path and a folder (which may
// well be called "x.xy") are refused alike, with message 17.
bool isfile(const QString &path)
{
    // Existence is tested first, so the attributes are read only for a path that is there.
    return files::exists(path) && !(files::GetAttr(path) & files::vbDirectory);
}

// The normal way is Start, Restart, Dialog, Chosen, Done. Going back to Restart closes the files
// and builds the rule again, while going back to Dialog shows the same dialog with the rule and
// folder already found.
enum class Step { Start, Restart, Dialog, Chosen, Done };

// The steps of choosefile as a small state machine: each step returns the next one, and a runtime
// error thrown in a step is turned by handle into the step to go on with. The members carry the
// rule, the folder and the path between steps, so one object serves one choice.
class FileChooser {
public:
    void run()
    {
        Step step = Step::Start;
        while (step != Step::Done) {
            try {
                step = perform(step);
            } catch (const runtime::vberror &fault) {
                step = handle(fault);
            }
        }
        // Whatever way the choice ended, no dialog is up any more.
        shell::shell.dlgbusy = QStringLiteral("n");
    }

private:
    Step perform(Step step)
    {
        switch (step) {
        case Step::Start: return start();
        case Step::Restart: return restart();
        case Step::Dialog: return dialog();
        case Step::Chosen: return chosen();
        case Step::Done: break;
        }
        return Step::Done;
    }

    // Cancel in the dialog arrives here as an error and offers the dialog again. For other errors
    // the description is shown, and Yes begins again at Start, which also repeats the question
    // about the set in use.
    Step handle(const runtime::vberror &fault)
    {
        if (fault.number() == runtime::err::InvalidPropertyValue || fault.number() == runtime::err::CommonDialogCancel) {
            // Only No shows the dialog again: a box closed any other way
            // abandons, so that the choice always ends.
            if (ask(msgtext(953), ui::vbYesNo | ui::vbQuestion, QStringLiteral("information")) != ui::vbNo)
                return abandon();
            shell::shell.dlgbusy = QStringLiteral("o");
            return Step::Dialog;
        }
        const QString text = fault.description() + msgtext(668) + QLatin1String(". ") + msgtext(196);
        if (yes(ask(text, ui::vbYesNo | ui::vbQuestion, QStringLiteral("information"))))
            return Step::Start;
        return abandon();
    }

    // Used where an error ends the choice. The cancel flag goes up before abortop is called, and
    // returning Done ends the loop in run.
    Step abandon()
    {
        giveup();
        shell::shell.dlgbusy = QStringLiteral("n");
        messages::abortop();
        return Step::Done;
    }

    // Step 1: keep the data set in use?
    Step start()
    {
        // Both are cleared before asksave because asksave sets them when the user keeps the set in
        // use; clearing them later would lose that answer.
        choice.keepfile.clear();
        ds.updexisting.clear();
        asksave();
        if (keptset())
            return Step::Done;
        return Step::Restart;
    }

    // Step 2: from a clean state to the dialog.
    Step restart()
    {
        closefile(0);
        // The old name must be copied before it is cleared: chosen uses it to decide whether a tag
        // has to be cleared. After a refused file, a second pass finds that refused path here.
        previous_ = ds.datafile;
        ds.datafile.clear();
        shell::shell.dlgbusy = QStringLiteral("o");
        initdir_ = shell::getworkdir(0);
        if (is(shell::shell.modword, "center"))
            choice.lastplotfile.clear();
        rule_ = chooseRule(shell::shell.modword, curmodule());
        if (rule_.kind == DialogKind::AskGrid) {
            // Yes means an existing file: updexisting is "o" and the open dialog follows. Any
            // other answer gives "n" and the save dialog.
            const bool existing =
                yes(ask(msgtext(871), ui::vbYesNo | ui::vbQuestion, msgtext(573)));
            ds.updexisting = existing ? QStringLiteral("o") : QStringLiteral("n");
            saveDialog_ = !existing;
        } else {
            saveDialog_ = rule_.kind == DialogKind::Save;
            if (is(shell::shell.modword, "soapcall"))
                ds.updexisting = saveDialog_ ? QStringLiteral("n") : QStringLiteral("o");
        }
        return Step::Dialog;
    }

    // Step 3: the dialog; Cancel raises the cancel failure.
    Step dialog()
    {
        // The save dialog has one fixed title; the title of the rule counts for the open dialog
        // only.
        const QString title = saveDialog_ ? NewFileTitle : dialogTitle(rule_.title, rule_.titleText);
        path_ = showfiledialog(saveDialog_ ? 2 : 1, title, rule_.filter, rule_.filterindex, initdir_);
        return Step::Chosen;
    }

    // Steps 4 to 19.
    Step chosen()
    {
        if (messages::cancelled()) {
            messages::abortop();
            return Step::Done;
        }
        // Nothing is cleared when no file was named before, when the general record does not carry
        // the "*****" tag, or when the set in use was declined.
        if (!previous_.isEmpty() && ds.generalbuf.tag == QLatin1String("*****")
            && !declinedsetinuse())
            cleartag();
        ds.datafile = path_;
        ds.settitle = filename(path_);
        // Yes goes back to the dialog, not to Restart, so previous_ and the grid answer stay as
        // they are. Any other answer abandons the choice.
        if (!hasExtension(ds.datafile, rule_.accepted)) {
            if (yes(ask(msgtext(rule_.question), ui::vbYesNo | ui::vbQuestion, msgtext(37))))
                return Step::Dialog;
            giveup();
            return Step::Done;
        }
        // The extension has to go before checknames, which looks at the last character of the
        // title: "set2.xy" must be seen as "set2", ending in "2", not in "y".
        stripExtension(ds.settitle);
        checknames();
        if (namedeclined())
            return Step::Restart;
        // selname keeps the extension, unlike settitle.
        ds.selname = filename(path_);
        ds.chosenfile = path_;
        shell::shell.dlgbusy = QStringLiteral("n");
        ds.setbase = ds.datafile;
        // An open dialog names an existing file: a name typed there that
        // does not exist is refused, never created.
        if (!saveDialog_ && !isfile(ds.datafile))
            return invalidFile();
        // Tested before the opening, so a module that changes data stops before the set is
        // touched. The test is made again in afterOpening, since read-only access may be accepted
        // in between.
        if (modifiesdata(shell::shell.modword) && readonlyfile(ds.datafile))
            return refuseReadOnly();
        return openChosen();
    }

    // Steps 11 to 14. Only the save dialog's new name is created here; an
    // existing file is only measured, so that a read-only file reaches the
    // opening, which offers read-only access.
    Step openChosen()
    {
        // Reached with a missing file only from the save dialog, as chosen has already refused a
        // missing name from the open dialog. If the creation fails, the choice ends here without a
        // further question.
        if (!files::exists(ds.datafile)) {
            if (openfile(1, ds.datafile, 1, QStringLiteral("b"), 0, 0) != OpenDone
                || messages::testflag(4))
                return Step::Done;
            closefile(1);
        }
        // A file of at most 5 bytes counts as empty, including one just created above. It is not
        // passed to openregroup; the user must confirm with Yes to go on with it.
        if (files::FileLen(ds.datafile) <= 5) {
            ds.emptyfile = QStringLiteral("o");
            closefile(0);
            if (!yes(ask(msgtext(423), ui::vbYesNo | ui::vbQuestion, msgtext(58)))) {
                giveup();
                return Step::Done;
            }
            if (is(shell::shell.modword, "entry"))
                links.progentry(QString());
        } else {
            ds.inusedeclined = QStringLiteral("n");
            closefile(0);
            openregroup();
        }
        // openregroup reports an abandoned opening through the cancel flag, so the flag is tested
        // before the set is checked and named.
        if (messages::cancelled())
            return Step::Done;
        return afterOpening();
    }

    // Message 885: the module cannot work on a read-only data file.
    Step refuseReadOnly()
    {
        // The files are closed first because this is reached both before the opening and after it,
        // when the set may be open.
        closefile(0);
        notice(msgtext(885), ui::vbCritical, msgtext(11));
        choice.keepfile = QStringLiteral("n");
        giveup();
        return Step::Done;
    }

    // Steps 15 to 19: the opened set is checked, named and backed up.
    Step afterOpening()
    {
        const QString &modword = shell::shell.modword;
        // A set whose altplace ends in "dro" or begins with "f" is usable only by the modules
        // "intero" and "entry"; for others the choice is abandoned.
        if ((ds.altplace.endsWith(QLatin1String("dro")) || ds.altplace.startsWith(u'f'))
            && !isListingOrPlot(modword)) {
            notice(msgtext(884), ui::vbQuestion, QStringLiteral("information"));
            choice.keepfile = QStringLiteral("n");
            giveup();
            return Step::Done;
        }
        // An empty file the user picked is refused, never deleted.
        if (ds.datafile.isEmpty()
            || (!is(modword, "grille") && !is(modword, "soapcall") && files::FileLen(ds.datafile) == 0))
            return invalidFile();
        if (ds.statkind != QLatin1String("deseas") && ds.statkind != QLatin1String("linrelat")) {
            // Three characters are cut, the length of ".xy": "C:\d\set.xy" gives "C:\d\set".
            ds.setbase = runtime::Left(ds.datafile, runtime::Len(ds.datafile) - 3);
            if (!ds.altplace.endsWith(QLatin1String("dro"))) {
                ds.setname = ds.settitle;
                namemembers();
            }
            closefile(0);
            // When no set is being made, the third member file may hold at most one record's
            // length; beyond that message 36 is shown and the choice starts again at Restart. A
            // missing file measures 0 and passes.
            if (!makingset() && fileLength(ds.setfile3) / generalrec::length > 1) {
                notice(msgtext(36), ui::vbQuestion, msgtext(58));
                return Step::Restart;
            }
        }
        closefile(0);
        shell::setworkdir(ds.datafile, 0);
        checkreadonly(ds.datafile);
        if (messages::cancelled())
            return Step::Done;
        // Read-only access accepted during the opening.
        if (modifiesdata(modword) && (readonlyfile(ds.datafile) || shell::shell.sharemode == 1))
            return refuseReadOnly();
        // The backup comes last, after the read-only checks, so no backup is made for a set that
        // is then refused. Cancelling it abandons the whole choice.
        if (backupdata() == ui::Outcome::cancelled)
            giveup();
        return Step::Done;
    }

    // OK starts again at Restart, with files closed and a fresh dialog; any other answer abandons.
    Step invalidFile()
    {
        closefile(0);
        if (ask(msgtext(17), ui::vbOKCancel | ui::vbQuestion, msgtext(118)) == ui::vbOK)
            return Step::Restart;
        giveup();
        return Step::Done;
    }

    static QString curmodule() { return links.curmodule(); }

    ChooseRule rule_;
    // Decided in restart and still valid when the dialog is shown again after a wrong extension.
    // chosen also reads it: only a name from the save dialog may be missing on disk.
    bool saveDialog_ = false;
    QString previous_;
    QString initdir_;
    QString path_;
};

// "prunlock": the chosen set and its in-use marker; nothing is opened.
void chooseunlock()
{
    // Both results are emptied first, so an abandoned choice cannot leave the set of an earlier
    // one behind.
    choice.unlockfile.clear();
    choice.unlockmarker.clear();
    shell::shell.dlgbusy = QStringLiteral("o");
    QString path;
    // Here any failure, Cancel included, abandons at once; there is no offer to choose again.
    try {
        path = showfiledialog(1, QString(), unlockFilter(), 1, shell::getworkdir(0));
    } catch (const runtime::vberror &) {
        shell::shell.dlgbusy = QStringLiteral("n");
        giveup();
        return;
    }
    shell::shell.dlgbusy = QStringLiteral("n");
    if (path.isEmpty()) {
        giveup();
        return;
    }
    QString name = filename(path);
    stripExtension(name);
    QString folder = shell::getfolder(path);
    if (!folder.endsWith(u'\\') && !folder.endsWith(u'/'))
        folder += QLatin1Char('\\');
    choice.unlockfile = path;
    // The marker has the name of the set without extension, followed by "0": "C:\data\set.xy"
    // gives "C:\data\set0". The separator is added above only when the folder lacks one, so it is
    // never doubled.
    choice.unlockmarker = folder + name + QLatin1Char('0');
}

} // namespace

void choosefile()
{
    if (is(shell::shell.modword, "prunlock")) {
        chooseunlock();
        return;
    }
    FileChooser().run();
}

// --- asksave -----------------------------------------------------------------------

void asksave()
{
    // With no set in use there is nothing to keep or save, and choice.keepfile stays as the caller
    // left it.
    if (ds.datafile.isEmpty())
        return;
    const QString &modword = shell::shell.modword;
    // These modules save the set without asking, and keepfile is not set. "progsuit" may stand
    // anywhere in the module word.
    if (modword == QStringLiteral("équation") || modword.contains(QLatin1String("progsuit"))) {
        savecurrent();
        return;
    }
    // Such a set is neither offered for keeping nor saved; the user is only told.
    if (ds.altplace.endsWith(QLatin1String("dro")) && !isListingOrPlot(modword)) {
        notice(msgtext(885), ui::vbCritical, msgtext(11));
        return;
    }
    if (declinedsetinuse())
        return;
    // Yes keeps the set: keepfile becomes "n/a" and nothing is written. Any other answer means
    // another file will be chosen, so pending changes are saved first.
    if (yes(ask(msgtext(755) + ds.datafile, ui::vbYesNo | ui::vbQuestion, msgtext(756)))) {
        choice.keepfile = QStringLiteral("n/a");
        if (is(modword, "grille") && makingset())
            ds.updexisting = QStringLiteral("o");
        return;
    }
    savecurrent();
}

// --- opendialog --------------------------------------------------------------------

namespace {

// The chooser behind opendialog. It does not ask about the set in use, and rule_.outcome decides
// whether the chosen file is opened or merely remembered.
class OtherFileChooser {
public:
    explicit OtherFileChooser(QString &initdir) : initdir_(initdir) {}

    void run()
    {
        shell::shell.dlgbusy = QStringLiteral("o");
        // initdir_ refers to the caller's variable, so an empty folder is filled in for the caller
        // too.
        if (initdir_.isEmpty())
            initdir_ = shell::getworkdir(0);
        if (is(shell::shell.modword, "center"))
            choice.lastplotfile.clear();
        rule_ = openRule(shell::shell.modword);
        bool again = true;
        // chooseOnce and retryAfter both answer true to show the dialog again, with the same rule
        // and folder.
        while (again) {
            try {
                again = chooseOnce();
            } catch (const runtime::vberror &fault) {
                again = retryAfter(fault);
            }
        }
        shell::shell.dlgbusy = QStringLiteral("n");
    }

private:
    // One pass from the dialog; false when done.
    bool chooseOnce()
    {
        // ds.datafile is replaced as soon as a file is chosen, before its extension is checked. On
        // Cancel the assignment does not happen and the old name stays.
        ds.datafile = showfiledialog(1, rule_.title ? msgtext(rule_.title) : QString(),
                                          rule_.filter, rule_.filterindex, initdir_);
        if (!hasExtension(ds.datafile, rule_.accepted)) {
            if (yes(ask(msgtext(rule_.question), ui::vbYesNo | ui::vbQuestion, msgtext(37))))
                return true;
            giveup();
            return false;
        }
        switch (rule_.outcome) {
        case OpenOutcome::KeepPath:
            shell::shell.dlgbusy = QStringLiteral("n");
            return false;
        case OpenOutcome::SoapCallFile:
            // The path moves to its own field and ds.datafile is emptied, so that a parameter file
            // is not taken for a data set in use.
            choice.soapcallfile = ds.datafile;
            ds.datafile.clear();
            shell::shell.dlgbusy = QStringLiteral("n");
            return false;
        case OpenOutcome::SoapParmFile:
            choice.soapparmfile = ds.datafile;
            ds.datafile.clear();
            shell::shell.dlgbusy = QStringLiteral("n");
            return false;
        case OpenOutcome::DataFile:
            break;
        }
        return openData();
    }

    bool openData()
    {
        ds.selname = filename(ds.datafile);
        ds.chosenfile = ds.datafile;
        ds.settitle = ds.selname;
        if (!stripExtension(ds.settitle))
            return true;
        // Checked before openregroup, so a missing file or a folder leads to message 17 and never
        // reaches the opening.
        if (!isfile(ds.datafile))
            return refused();
        ds.setbase = ds.datafile;
        openregroup();
        // A refused opening may be answered with another choice, whereas a raised cancel flag ends
        // the loop, so the refusal is tested first.
        if (openrefused())
            return refused();
        if (messages::cancelled())
            return false;
        ds.inusedeclined = QStringLiteral("n");
        shell::shell.dlgbusy = QStringLiteral("n");
        shell::setworkdir(ds.datafile, 0);
        return false;
    }

    // Message 17: OK chooses again; Cancel abandons. True to choose again.
    bool refused()
    {
        if (ask(msgtext(17), ui::vbOKCancel | ui::vbQuestion, msgtext(37)) == ui::vbOK)
            return true;
        giveup();
        return false;
    }

    bool retryAfter(const runtime::vberror &fault)
    {
        // Only Cancel and an invalid dialog property give the user a second try. Other errors
        // abandon without a message from here.
        if (fault.number() == runtime::err::InvalidPropertyValue || fault.number() == runtime::err::CommonDialogCancel) {
            const QString text = fault.description() + QLatin1String(". ") + msgtext(196);
            if (yes(ask(text, ui::vbYesNo | ui::vbQuestion, msgtext(98))))
                return true;
        }
        shell::shell.dlgbusy = QStringLiteral("n");
        messages::setcancel();
        messages::abortop();
        return false;
    }

    QString &initdir_;
    OpenRule rule_;
};

} // namespace

void opendialog(QString &initdir)
{
    OtherFileChooser(initdir).run();
}

// --- name checks -------------------------------------------------------------------

void checkreadonly(const QString &path)
{
    // The file attributes are read inside an error scope. A file that is not found counts as
    // writable, other errors go on to the scope, and if that step is abandoned the flags in ds
    // keep their old values.
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    bool readOnly = false;
    scope.step([&] {
        try {
            readOnly = readonlyfile(path);
        } catch (const runtime::vberror &fault) {
            if (fault.number() != runtime::err::FileNotFound)
                throw;
        }
    });
    if (scope.abandoned())
        return;
    if (readOnly) {
        // ds.readonly becomes 1 only when the file is read-only and sharemode is not 1. markon is
        // 0 for a read-only file in both cases; otherwise it follows the option markopt.
        ds.readonly = shell::shell.sharemode == 1 ? 0 : 1;
        ds.markon = 0;
    } else {
        ds.readonly = 0;
        ds.markon = ds.markopt;
    }
}

void checknames()
{
    // Set to "n" first, so a name that needs no question leaves that answer rather than the one of
    // an earlier choice.
    choice.namecheck = QStringLiteral("n");
    const QString name = is(shell::shell.modword, "fusion") ? choice.mergename : ds.settitle;
    const QString last = runtime::Right(name, 1);
    // A name ending in 2, 3, 4 or 5 is questioned: "well3" is, "well6" is not. The empty test must
    // come first, because contains finds an empty text in every string.
    if (last.isEmpty() || !QStringLiteral("2345").contains(last))
        return;
    if (!yes(ask(msgtext(783), ui::vbYesNo | ui::vbExclamation, msgtext(37))))
        choice.namecheck = QStringLiteral("O");
}

void fitnames()
{
    QString folder = shell::getfolder(ds.datafile);
    // A bare file name has no folder, so the current one is written out and curfolder is never
    // empty.
    if (folder.isEmpty())
        folder = QStringLiteral(".\\");
    choice.curfolder = folder;
    choice.basename = is(shell::shell.modword, "fusion") ? choice.mergename : ds.settitle;
}

// --- entry helpers -----------------------------------------------------------------

std::int16_t lettercode(const QString &text)
{
    // An empty text or a single space is a valid "no letter" and gives 0 without an error.
    if (text.isEmpty() || text == QLatin1String(" "))
        return 0;
    const QChar c = text.at(0);
    // Only the first character counts, and only small letters: "c" gives 99 - 97 + 1 = 3, and "g"
    // gives 7. Others, "C" included, set filtererr and also return 0, so the caller must look at
    // filtererr to tell an error from an empty text.
    if (c >= u'a' && c <= u'g')
        return static_cast<std::int16_t>(c.unicode() - u'a' + 1);
    choice.filtererr = 1;
    return 0;
}

std::int16_t decsep(const QString &text)
{
    // Tests whether the conversion understands the separator in text, using a known number. If the
    // separator were skipped, the value would be 178089, and if reading stopped there, 1780;
    // neither lies strictly between 1780 and 1781. A text without a comma tests the point.
    const QString probe = text.contains(u',') ? QStringLiteral("1780,89") : QStringLiteral("1780.89");
    try {
        const float value = runtime::CSng(probe);
        return value > 1780 && value < 1781 ? 1 : 0;
    } catch (const runtime::vberror &) {
        return 0;
    }
}

std::int16_t isinteger(QString &text)
{
    if (!shell::isnumtext(text))
        return 0;
    const double value = runtime::CDbl(text);
    // True is -1 here, not 1. "3.0" equals its whole number and gives -1; "2.5" differs from it
    // and gives 0, as does a text that is not a number.
    return value == double(runtime::CLng(value)) ? -1 : 0;
}

std::int16_t singleover(double v)
{
    // The largest finite single, about 3.4E38. The limit itself still fits and gives 0, 1E39 gives
    // 1 and -1E39 gives -1.
    constexpr double SingleLimit = 3.402823E38;
    if (v < -SingleLimit)
        return -1;
    if (v > SingleLimit)
        return 1;
    return 0;
}

QString quote(const QString &text)
{
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

void namecmdlineset(const QString &path, const QString &name)
{
    ds.selname = name;
    ds.setbase = name;
    // Expects a name ending in a three-character extension: "set.xy" gives "set". No check is made
    // here, so the caller must pass the name with its extension.
    ds.settitle = name.left(name.size() - 3);
    ds.datafile = path;
}

void clearset()
{
    // The open command lets the set in use go without the question of
    // choosefile; a change its members hold would be lost when a set is
    // split again from its main file, so it is saved first.
    if (!ds.datafile.isEmpty())
        savecurrent();
    // Emptied only after the save above. selname and settitle keep their values.
    ds.datafile.clear();
    ds.setbase.clear();
}

void resetchoice()
{
    // The placeholder names no file chosen yet. The main window is loaded
    // again after many commands, and the name of the set in use, which the
    // grid's caption shows, must outlive that.
    if (ds.datafile.isEmpty())
        ds.selname = QStringLiteral("123456789");
    // Cleared even while a set is in use, unlike selname.
    ds.chosenfile.clear();
}

void closeallfiles()
{
    closefile(0);
    shell::markdiagclosed();
}

} // namespace dataset
