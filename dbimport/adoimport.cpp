/*
 * Runs the import from the database browser as a chain of steps, from the name of the set to the
 * writing and closing. Each step function returns the next step, and saveimport_ado loops until
 * Done; a runtime error raised in a step goes to onfailure, which picks where to go on. The steps
 * share the form Feuille10, the import state imp and the selection state sel. An emptied
 * accessword is the sign, read after the form's wait, that the import has already ended elsewhere.
 */
#include "dbimport/adoimport.h"

#include "dbimport/browserform.h"
#include "dbimport/importcmd.h"
#include "dbimport/makepath.h"
#include "dbimport/selection.h"
#include "dbimport/state.h"
#include "dbimport/writer.h"
#include "messages/errors.h"
#include "messages/msgbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/dialogs.h"
#include "plot/frame/state.h"
#include "shell/flags.h"
#include "shell/registry.h"
#include "shell/state.h"

namespace dbimport {

using messages::msgtext;

void importover()
{
    imp.accessword.clear();
    shell::shell.modword.clear();
}

namespace {

// The order matters: onfailure reaches the next step by adding 1 to the value, so a step inserted
// or moved here changes where a failed one goes on.
enum class Step { Radical, Count, Browser, Reminder, Writing, Ending, Done };

QString annul() { return QStringLiteral("annul"); }
void backbox() { messages::msgbox(0, msgtext(29), ui::vbInformation, msgtext(99)); }
Feuille10 &f10() { return Feuille10::instance(); }

Step finished()
{
    importover();
    return Step::Done;
}

// Ends the import and unloads the form as well; finished leaves the form alone.
Step leave()
{
    shell::unloadform(10);
    return finished();
}

// The selection buttons stay disabled while the name is asked, and count enables part of them
// again. No answer unloads the form, Back asks again, and Ended finishes without unloading it
// here.
Step radical()
{
    Feuille10 &f = f10();
    f.clear(2);
    for (ui::CommandButton *b : {&f.selectionner, &f.precedent, &f.suivant, &f.critere, &f.cleprim, &f.classement,
                                 &f.finselect})
        b->setEnabled(false);
    f.Texte1.setEnabled(false);
    const std::optional<DbForm::SetName> named = f.askradical(imp.dbbase, imp.dbsetname);
    if (!named)
        return leave();
    switch (*named) {
    case DbForm::SetName::Named:
        return Step::Count;
    case DbForm::SetName::Back:
        return Step::Radical;
    case DbForm::SetName::Ended:
        break;
    }
    return finished();
}

void sortreminder()
{
    sel.fieldmoved = QStringLiteral("n");
    f10().say(1, msgtext(456));
    f10().say(1, msgtext(727));
}

Step count()
{
    Feuille10 &f = f10();
    db::Recordset *rs = f.adodc.recordset;
    imp.srcrecords = rs ? rs->recordcount() : 0;
    // A data source has no file whose name would be the title: the title
    // the set takes at its writing, the radical, is shown meanwhile.
    f.adodc.caption = imp.settitle.isEmpty() ? imp.dbsetname : imp.settitle;
    f.showdatacaption();
    f.adodc.last();
    f.clear(2);
    f.say(2, msgtext(455));
    imp.maxrec = rs ? rs->recordcount() : 0;
    // The count is taken again after the move to the last record. If it then says 1 where the
    // first count said 250, the 250 is kept.
    if (imp.maxrec != imp.srcrecords && imp.maxrec == 1)
        imp.maxrec = imp.srcrecords;
    f.say(2, QString::number(imp.maxrec));
    // This is a notice alone: the import goes on with the full count.
    if (imp.maxrec > 32766)
        messages::msgbox(0, msgtext(747), ui::vbInformation, msgtext(37));
    // The display starts at the first field. fieldinfo_ado reads scratchpos and also prints
    // maxrec, so both must be set before it is called.
    sel.scratchpos = 0;
    f.clear(3);
    f.settext(QString());
    f.clear(1);
    fieldinfo_ado();
    if (messages::testflag(1) != 0)
        return leave();
    for (ui::CommandButton *b : {&f.selectionner, &f.precedent, &f.suivant, &f.classement})
        b->setEnabled(true);
    for (ui::CommandButton *b : {&f.critere, &f.cleprim, &f.finselect})
        b->setEnabled(false);
    f.Texte1.setEnabled(true);
    sortreminder();
    return Step::Browser;
}

// One wait on the form, then the first matching case decides. Cases that return Browser print a
// reminder and wait again; with none matching, the writing starts.
Step browser()
{
    Feuille10 &f = f10();
    if (!f.wait())
        return leave();
    // The end of selection runs the writing from the form's button: an
    // import it ended (a Cancel at the folder) is over here too.
    if (imp.accessword.isEmpty())
        return Step::Done;
    if (messages::msg.answer == annul()) {
        backbox();
        f.settext(QString());
        return Step::Radical;
    }
    if (shell::isOany(plot::frame::pf.optshown))
        return Step::Ending;
    if ((fieldmoved() && sel.selcount > 0) || selectionmade()) {
        // The message alternates with the parity of the count: 2 selected gives text 459, 3 gives
        // text 460.
        f.say(1, msgtext(sel.selcount % 2 == 0 ? 459 : 460));
        return Step::Browser;
    }
    if (selectionrestarted()) {
        f.say(1, msgtext(458));
        return Step::Browser;
    }
    if (sortfirst() && sel.selcount == 0) {
        f.say(1, msgtext(457));
        f.say(1, msgtext(458));
        return Step::Browser;
    }
    if (!sortfirst() && fieldmoved()) {
        sortreminder();
        return Step::Browser;
    }
    return Step::Writing;
}

Step writing()
{
    switch (writeset(f10(), false)) {
    case WriteEnd::Written:
        // The cancel flag is raised after a successful writing too, before the closing step runs.
        messages::markcancelled();
        return Step::Ending;
    case WriteEnd::Unloaded:
    case WriteEnd::Returned: return finished();
    case WriteEnd::Ending: return Step::Ending;
    }
    return Step::Done;
}

// The recordset is closed before the form that holds its data control is unloaded.
void ending()
{
    ++messages::ops.opcount;
    Feuille10 &f = f10();
    f.adodc.connectionstring.clear();
    if (f.adodc.recordset)
        f.adodc.recordset->close();
    shell::unloadform(10);
    messages::abortop();
    finished();
}

// The writer's failure table: the step to go on with.
Step onfailure(const runtime::vberror &e, Step failed)
{
    messages::errwhere();
    switch (e.number()) {
    case 10: case 53: case 890: case 3426:
        // A failed Count (1) goes on with Browser (2). Browser jumps straight to Writing, because
        // adding 1 would give Reminder, which runstep turns back into Browser.
        return failed == Step::Browser ? Step::Writing : Step(int(failed) + 1);
    case 91: case 3041: case 3049: return Step::Ending;
    default: break;
    }
    const int answer = messages::msgask(
                                        e.description() + QStringLiteral("  ") + msgtext(469)
                                            + messages::ops.errwheretext + QStringLiteral(" ; ") + msgtext(101),
                                        ui::vbYesNo + ui::vbCritical, msgtext(454));
    if (answer == ui::vbYes) {
        // The failed import ends before the new one starts, so that its
        // ending does not close the source the new import opens.
        sel.selended.clear();
        ending();
        run_dbimport();
        return Step::Done;
    }
    return Step::Ending;
}

Step runstep(Step step)
{
    switch (step) {
    case Step::Radical: return radical();
    case Step::Count: return count();
    case Step::Browser: return browser();
    case Step::Reminder: return Step::Browser;
    case Step::Writing: return writing();
    case Step::Ending: ending(); return Step::Done;
    case Step::Done: break;
    }
    return Step::Done;
}

} // namespace

// A start marked "new" resumes at the browser, a finished selection goes straight to the writing,
// and anything else begins with the name.
void saveimport_ado()
{
    Step step = Step::Radical;
    if (sel.selnew == QLatin1String("new")) {
        // The entry goes back to the browser once for a failed criterion.
        sel.selnew.clear();
        step = Step::Browser;
    } else if (selectionended()) {
        step = Step::Writing;
    }
    while (step != Step::Done) {
        try {
            step = runstep(step);
        } catch (const runtime::vberror &e) {
            // An error in the closing step ends the loop, since running that step again could fail
            // the same way without end.
            step = step == Step::Ending ? Step::Done : onfailure(e, step);
        }
    }
}

} // namespace dbimport
