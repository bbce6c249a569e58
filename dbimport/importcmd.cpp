/*
 * Runs an import as a loop over named steps. run_dbimport hands the current step to runstep, each
 * step function does its part and returns the step to go on with, and Done leaves the loop. The
 * steps pass data to one another through the globals state, imp and sel and through the shared
 * form instance, so each relies on what earlier ones left there. A vberror thrown inside a step is
 * turned by onfailure into the step to continue with, which may be a way back or the Ending step
 * that closes the database.
 */
#include "dbimport/importcmd.h"

#include "dbimport/adoimport.h"
#include "dbimport/browserform.h"
#include "dbimport/connect.h"
#include "dbimport/criteriaform.h"
#include "dbimport/routing.h"
#include "dbimport/selection.h"
#include "dbimport/state.h"
#include "dbimport/writer.h"
#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "messages/result.h"
#include "plot/frame/state.h"
#include "platform/db/readers.h"
#include "platform/ui/dialogs.h"
#include "shell/flags.h"
#include "shell/registry.h"
#include "shell/settingskeys.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "shell/wrappers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace dbimport {

namespace {

// The order is part of the behaviour: for some errors onfailure goes on with the step numbered one
// higher. A new step put in the middle therefore changes where such a failure leads.
enum class Step { Warning, Initial, Menu, FileChoice, TableChoice, Radical, Worksheet, Connection, Criteria, Parity, Writing, Ending, Done };

using messages::msgtext;

// The answer that menu() and criteria() take as a wish to go back; both show backbox() for it.
QString annul() { return QStringLiteral("annul"); }

void backbox() { messages::msgbox(0, msgtext(29), ui::vbInformation, msgtext(99)); }

Feuille4 &f4() { return Feuille4::instance(); }

// Also runs when the user restarts after an unexpected error, so it has to cope with values left
// by a half-finished import.
void initialstate()
{
    // The copy is taken before sel is replaced, because the criterion count, the pending criterion
    // and the ended mark must outlive the reset.
    const Selection keep = sel;
    sel = Selection{};
    sel.critcount = keep.critcount;
    sel.critpending = keep.critpending;
    sel.selended = keep.selended;
    state.recpos = 0;
    imp.srcrecords = 0;
    imp.maxrec = 0;
    state.dbtable.clear();
    imp.dbbase.clear();
    imp.settitle.clear();
    messages::msg.defanswer.clear();
    f4().setrow(false);
    f4().compatcritere(false);
    f4().k1enable(false);
}

// The menu until a type is given; Done when the form was unloaded.
Step menu()
{
    messages::closeallfiles();
    db_setname(QString());
    messages::resultfont(4, 0);
    f4().showdatactl();
    f4().dataaccess();
    QStringList lines{msgtext(441)};
    lines << menulines() << QString() << msgtext(443);
    f4().clear(2);
    f4().clear(3);
    if (!f4().ask(lines)) {
        shell::unloadform(4);
        return Step::Done;
    }
    // Taken as a copy, since the boxes shown further down may go through the same message state.
    QString answer = messages::msg.answer;
    if (answer == annul()) {
        backbox();
        return messages::testflag(2) != 0 ? Step::Done : Step::Menu;
    }
    // An answer that checknum does not pass for the bounds 1 and 12 brings the menu up again, so
    // the conversion below works on a tested number.
    if (answer == QLatin1String("vide") || shell::checknum(answer, 1, 12) != QLatin1String("ok"))
        return Step::Menu;
    state.dbtype = std::int16_t(answer.toInt());
    // A type no driver here reads is refused now rather than after the
    // user has chosen a file.
    if (typerefused(state.dbtype)) {
        messages::msgbox(0, typelabel(state.dbtype).trimmed() + QLatin1Char(' ') + msgtext(442), ui::vbExclamation,
                         msgtext(454));
        return messages::testflag(2) != 0 ? Step::Done : Step::Menu;
    }
    // An ODBC source has no file to choose, so this branch leaves the step loop. The access word
    // is set before the browser runs because importmode() reports it meanwhile, and importover()
    // follows only when odbcsource() gives false.
    if (state.dbtype == OdbcSource) {
        shell::unloadform(4);
        imp.accessword = QStringLiteral("ado");
        if (!odbcsource())
            importover();
        return Step::Done;
    }
    return Step::FileChoice;
}

Step filechoice()
{
    // Set to "o" for the time of the dialog. When a Cancel raises, the line that sets "n" again is
    // skipped and the handler in run_dbimport does it instead.
    shell::shell.dlgbusy = QStringLiteral("o");
    // The import's error table answers a Cancel as the cancel error.
    shell::raiseoncancel(shell::filedialog(1, 0, QString(), QString(), importfilter(), filterindexof(state.dbtype),
                                           QString(), QString()));
    imp.settitle = shell::wrappers.dlgresult[1];
    const QFileInfo info(imp.settitle);
    imp.folder = info.absolutePath();
    imp.filename = info.fileName();
    db_setname(imp.folder);
    tablefromfile(state.dbtype, imp.filename, state.dbtable, imp.dbbase);
    shell::shell.dlgbusy = QStringLiteral("n");
    // Access and Btrieve sources go on to a table list; the others keep the table that came with
    // the file name and skip that step.
    return state.dbtype == AccessSource || state.dbtype == BtrieveSource ? Step::TableChoice : Step::Radical;
}

// Opens the database first because the list is read from the live connection. The choice goes into
// a local, so state.dbtable keeps its earlier value when the list is left without one.
Step tablechoice()
{
    db_open(state.dbtable, imp.filename, imp.folder);
    QString chosen;
    if (!tablelist(f4(), state.adocn->tables(), 4, chosen))
        return Step::Done;
    state.dbtable = chosen;
    return Step::Radical;
}

Step radical()
{
    Feuille4 &f = f4();
    f.setrow(false);
    f.compatcritere(false);
    f.k1enable(false);
    f.Texte1.setEnabled(false);
    // An empty result means the form is still to be unloaded here. Back repeats this step with the
    // form set up afresh, while Ended goes to Done without unloading anything.
    const std::optional<DbForm::SetName> named = f.askradical(imp.dbbase, imp.dbsetname);
    if (!named) {
        shell::unloadform(4);
        return Step::Done;
    }
    switch (*named) {
    case DbForm::SetName::Named:
        return Step::Worksheet;
    case DbForm::SetName::Back:
        return Step::Radical;
    case DbForm::SetName::Ended:
        break;
    }
    return Step::Done;
}

// Asks for the data area of a spreadsheet source and passes other types straight on. An empty area
// leads to a question: Yes asks for the area again, any other reply cancels the operation. Closing
// the input box ends the step at once.
Step worksheet()
{
    if (state.dbtype != ExcelSource && state.dbtype != LotusSource)
        return Step::Connection;
    for (;;) {
        QString area;
        if (messages::askbox(area, msgtext(810), msgtext(811), QStringLiteral("data1"), 0, 0) == ui::Outcome::closed)
            return Step::Done;
        if (!area.isEmpty()) {
            imp.dbrange = area;
            state.dbsheet = area;
            break;
        }
        if (messages::msgask(msgtext(812), ui::vbYesNo + ui::vbInformation, msgtext(811)) != ui::vbYes) {
            messages::markcancelled();
            ++messages::ops.opcount;
            shell::unloadform(4);
            return Step::Done;
        }
    }
    if (state.dbtype == ExcelSource)
        excelversion(imp.excelver, imp.excelhdr);
    return Step::Connection;
}

void showcount()
{
    Feuille4 &f = f4();
    f.clear(2);
    f.say(2, msgtext(455));
    f.say(2, QString::number(imp.srcrecords));
}

// The record count and the first field; Done when the display was abandoned.
Step firstdisplay()
{
    Feuille4 &f = f4();
    showcount();
    sel.scratchpos = 0;
    f.clear(3);
    f.settext(QString());
    f.clear(1);
    showdbfield();
    // Tested right after the field is shown, before the browsing row is enabled for a display that
    // was given up.
    if (messages::testflag(1) != 0) {
        shell::unloadform(4);
        return Step::Done;
    }
    f.setrow(true);
    f.finselect.setEnabled(false);
    f.compatcritere(false);
    f.k1enable(false);
    // criteria() reads this mark: while it is "n", with no sort chosen and the options at "n", it
    // shows a box and comes back to the first display instead of writing.
    sel.fieldmoved = QStringLiteral("n");
    f.say(1, msgtext(456));
    f.say(1, msgtext(727));
    return Step::Criteria;
}

// Opens the source chosen; false when a text file was refused because its
// header names more columns than a table can take, which the user is told
// with both numbers before the import ends.
bool opensource()
{
    try {
        db_open(state.dbtable, imp.filename, imp.folder);
        return true;
    } catch (const runtime::vberror &error) {
        // Only the column limit is explained here; other errors travel on to onfailure, which
        // chooses the next step.
        if (error.number() != db::TooManyColumns)
            throw;
    }
    QFile file(QDir(imp.folder).filePath(imp.filename));
    // The header is read again from the file to get the number for the box; 0 is shown if the file
    // does not open.
    const int columns = file.open(QIODevice::ReadOnly) ? db::headerwidth(file.readAll()) : 0;
    messages::msgbox(0, msgtext(1485) + QStringLiteral("%1 / %2").arg(columns).arg(db::MaxColumns), ui::vbExclamation,
                     msgtext(98));
    messages::markcancelled();
    ++messages::ops.opcount;
    shell::unloadform(4);
    return false;
}

// Makes the connection text, opens the source and takes the count after moving to the last record.
// Flag 2 is tested before opening, so a connection that was called off touches no source.
Step connection()
{
    makeconnect();
    if (messages::testflag(2) != 0)
        return Step::Done;
    if (!opensource())
        return Step::Done;
    db_refresh();
    setdbcaption();
    db_movelast();
    imp.srcrecords = db_reccount();
    imp.maxrec = imp.srcrecords;
    // Only a notice: 32766 records pass silently, 32767 bring the box, and the import goes on in
    // both cases.
    if (imp.srcrecords > 32766)
        messages::msgbox(0, msgtext(747), ui::vbInformation, msgtext(37));
    return firstdisplay();
}

// Waits for the user and then decides by the first test that fits, so the order of the tests
// matters. Going back and the graph options come before the selection tests, and whatever fits
// none of them goes on to Writing.
Step criteria()
{
    Feuille4 &f = f4();
    if (!f.wait()) {
        shell::unloadform(4);
        return Step::Done;
    }
    // Read after the wait, so that it holds what the form left there.
    const QString optshown = plot::frame::pf.optshown;
    if (messages::msg.answer == annul()) {
        backbox();
        return Step::Radical;
    }
    if (shell::isOany(optshown))
        return Step::Ending;
    if ((fieldmoved() && sel.selcount > 0) || selectionmade())
        return Step::Parity;
    if (selectionrestarted()) {
        f.say(1, msgtext(458));
        return Step::Criteria;
    }
    if (sortfirst() && sel.selcount == 0) {
        f.say(1, msgtext(457));
        f.say(1, msgtext(458));
        return Step::Criteria;
    }
    if (!sortfirst() && fieldmoved()) {
        sel.fieldmoved = QStringLiteral("n");
        f.say(1, msgtext(456));
        f.say(1, msgtext(727));
        return Step::Criteria;
    }
    if (sel.sortfirst.isEmpty() && sel.fieldmoved == QLatin1String("n") && optshown.toUpper() == QLatin1String("N")) {
        messages::msgbox(0, msgtext(1339), ui::vbInformation, msgtext(37));
        return firstdisplay();
    }
    return Step::Writing;
}

Step parity()
{
    // An even count, such as 0 or 2, gets text 459 and an odd one, such as 3, text 460; then the
    // form waits again.
    f4().say(1, msgtext(sel.selcount % 2 == 0 ? 459 : 460));
    return Step::Criteria;
}

// The gathered points written as a data set; the ending follows unless the
// writing returned on the way.
Step writing()
{
    switch (writeset(f4(), true)) {
    case WriteEnd::Written:
    case WriteEnd::Ending: return Step::Ending;
    case WriteEnd::Returned:
    case WriteEnd::Unloaded: break;
    }
    return Step::Done;
}

// The database is closed before the operation is aborted. An error raised in here ends the loop
// directly, without a question.
void ending()
{
    db_setname(QString());
    db_close();
    messages::markcancelled();
    messages::abortop();
}

// The failure table of the command: the step to go on with.
Step onfailure(const runtime::vberror &e, Step failed)
{
    messages::errwhere();
    const int n = e.number();
    const QString title = msgtext(454);
    switch (n) {
    case 10: case 53: case 76: case 890: case 3279: case 3426:
        // The failed step is passed over: a 53 in Writing, number 10, leads to Ending, number 11.
        // Ending itself never gets here, so the sum stays within the enumeration.
        return failed == Step::Connection ? Step::Criteria : Step(int(failed) + 1);
    case 91: case 3041: case 3049:
        // Ending without a word would look like success: the hint is shown.
        messages::msgbox(0, e.description() + QLatin1Char(' ') + msgtext(n == 91 ? 813 : 468), ui::vbInformation,
                         title);
        return Step::Ending;
    case 175:
        // Only Retry returns to the file choice; Abort and Ignore both end the import.
        return messages::msgask(e.description() + msgtext(453), ui::vbAbortRetryIgnore + ui::vbQuestion, title)
                       == ui::vbRetry
                   ? Step::FileChoice
                   : Step::Ending;
    // 32755 is the cancel error of the common dialogs, so a cancelled file choice offers the menu
    // again.
    case 380: case 32755:
        return messages::msgask(e.description() + QStringLiteral(". ") + msgtext(196),
                                ui::vbYesNo + ui::vbQuestion, msgtext(98))
                       == ui::vbYes
                   ? Step::Menu
                   : Step::Ending;
    default:
        // Yes starts over at Initial, which clears the selection but does not repeat the opening
        // warning.
        return messages::msgask(
                                e.description() + QLatin1Char(' ') + msgtext(469) + messages::ops.errwheretext
                                    + QStringLiteral(" ; ") + msgtext(101),
                                ui::vbYesNo + ui::vbCritical, title)
                       == ui::vbYes
                   ? Step::Initial
                   : Step::Ending;
    }
}

Step runstep(Step step)
{
    switch (step) {
    case Step::Warning:
        messages::msgbox(0, msgtext(439), ui::vbInformation, msgtext(440));
        return Step::Initial;
    case Step::Initial: initialstate(); return Step::Menu;
    case Step::Menu: return menu();
    case Step::FileChoice: return filechoice();
    case Step::TableChoice: return tablechoice();
    case Step::Radical: return radical();
    case Step::Worksheet: return worksheet();
    case Step::Connection: return connection();
    case Step::Criteria: return criteria();
    case Step::Parity: return parity();
    case Step::Writing: return writing();
    case Step::Ending: ending(); return Step::Done;
    case Step::Done: break;
    }
    return Step::Done;
}

} // namespace

// Starts at one of three places: Criteria for a renewed selection, Writing for an ended one,
// otherwise the warning. The first two rely on what an earlier run left in the globals, as
// initialstate() is not called for them.
void run_dbimport()
{
    shell::shell.modword = QStringLiteral("import");
    Step step = Step::Warning;
    if (sel.selnew == QLatin1String("new")) {
        // The entry goes back to the form once for a failed criterion.
        sel.selnew.clear();
        step = Step::Criteria;
    }
    else if (selectionended())
        step = Step::Writing;
    while (step != Step::Done) {
        try {
            step = runstep(step);
        } catch (const runtime::vberror &e) {
            shell::shell.dlgbusy = QStringLiteral("n");
            // A failure in Ending must not go through onfailure, which could answer with Ending
            // again and keep the loop turning.
            step = step == Step::Ending ? Step::Done : onfailure(e, step);
        }
    }
}

// initialstate() carries selended over on purpose, so it has to be set back here.
void resetimport()
{
    sel.selended = QStringLiteral("n");
    plot::frame::pf.optshown = QStringLiteral("n");
}

QString importmode() { return imp.accessword; }

} // namespace dbimport
