/*
 * Shows a database table field by field on the form Feuille10, sorts it on request and opens the
 * source it comes from. odbcsource asks for the source and table, opens the connection and has the
 * form's refresh open the recordset on display. From then on fieldinfo_ado describes the field at
 * sel.scratchpos, while recorddisplay gives the text for the current record. The connection, the
 * table name and the finder live in state, the open marks in imp and the chosen fields in sel. A
 * connection must be open before refresh runs, or it raises an error.
 */
#include "dbimport/browserform.h"

#include "dbimport/connect.h"
#include "dbimport/criteriaform.h"
#include "dbimport/endselect.h"
#include "dbimport/routing.h"
#include "dbimport/select.h"
#include "dbimport/selection.h"
#include "dbimport/state.h"
#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "options/layout.h"
#include "platform/db/connection.h"
#include "platform/runtime/numtext.h"
#include "platform/ui/dialogs.h"
#include "shell/flags.h"
#include "shell/registry.h"
#include "shell/settingskeys.h"
#include "shell/shell.h"
#include "shell/state.h"
#include "shell/wrappers.h"

namespace dbimport {

using messages::msgtext;

namespace {

const DbFormNames names10{"Feuille10", "image1", "image2", "image3", "commande1", "commande2", "commande3",
                          "cléprim", 101, 10};

const DbForm::Caption captions[] = {
    {&Feuille10::Commande2, "annuler", "cancel"},  {&Feuille10::Commande3, "fermer", "close"},
    {&Feuille10::finselect, "fin sél.", "end sel."}, {&Feuille10::selectionner, "sélect", "select"},
    {&Feuille10::classement, "classt", "sort"},    {&Feuille10::suivant, "suivant", "next"},
    {&Feuille10::precedent, "précédent", "previous"}, {&Feuille10::critere, "critère", "criteria"},
};

// A null value shows as empty text. Floating-point values go through the runtime's CStr, so that
// they read as its numbers do and not in Qt's own format; other types use Qt's conversion.
QString valuetext(const QVariant &v)
{
    if (v.isNull())
        return QString();
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return runtime::CStr(v.toDouble());
    return v.toString();
}

} // namespace

// Made at the first call and not deleted by this function, so the form's destructor does not run
// among the static destructors at program exit.
Feuille10 &Feuille10::instance()
{
    static Feuille10 *form = new Feuille10;
    return *form;
}

// Sets the positions, the first captions and the button handlers. initbrowser later replaces
// captions according to the language, so a caption changed here alone may not be the one shown.
Feuille10::Feuille10() : DbForm(names10)
{
    Move(0, 0, 8880, 4470);
    setCaption(QStringLiteral("Quorel : accès aux bases de données"));
    Image3.Move(30, 120, 2055, 495);
    placerow({{"select", 2160, 735}, {"précédent", 3000, 975}, {"suivant", 4080, 735}, {"clé primaire", 4920, 975},
              {"critère", 6000, 735}, {"classement", 6840, 975}, {"fin sélect", 7920, 855}},
             120, 495);
    Image1.Move(30, 720, 8775, 1695);
    Texte1.Move(120, 2520, 5415, 855);
    Commande1.Move(5760, 2520, 1455, 855);
    Commande2.setCaption(QStringLiteral("annulation"));
    Commande2.Move(7440, 2520, 1335, 375);
    Commande3.setCaption(QStringLiteral("fermer"));
    Commande3.Move(7440, 3000, 1335, 375);
    placedatacontrol(120, 3480, 4335, 855);
    Image2.Move(4680, 3480, 4095, 855);
    wireform({[this] { classement_Click(); }, [this] { commande3_Click(); }, browserselect, critere10, finselect10});
}

void Feuille10::Form_Load()
{
    loadform(f10_loaded, [this] { initbrowser(); });
}

void Feuille10::initbrowser()
{
    options::tagform(*this, 10);
    const bool french = shell::french();
    setCaption(french ? QStringLiteral("Quorel : accès aux bases de données") : QStringLiteral("Quorel : data bases access"));
    setcaptions(captions, french);
    adodc.connectionstring.clear();
    // With redrawing on, what is printed into the picture boxes is kept and survives a repaint;
    // fieldinfo_ado prints its texts once and relies on that.
    for (ui::PictureBox *p : {&Image1, &Image2, &Image3})
        p->setAutoRedraw(true);
    sel.critpending = QStringLiteral("n");
    options::fitform(*this, 0);
    options::colorform(*this);
}

// A requery or a move resets the record position to 0 and skips the base class. Reason 8 changes
// nothing, and the remaining reasons go to the base class.
void Feuille10::adodc_validate(int reason)
{
    if (reason == db::movereason::Requery || reason == db::movereason::Move) {
        state.recpos = 0;
        return;
    }
    if (reason == 8)
        return;
    DbForm::adodc_validate(reason);
}

// Builds the text for the current record: field name, new line, value, then the record position. A
// negative selcount keeps the text already shown, and an empty showfield falls back to the first
// field and remembers it.
QString Feuille10::recorddisplay()
{
    if (sel.selcount < 0)
        return Texte1.Text();
    const db::Recordset *rs = adodc.recordset;
    if (!rs)
        return QString();
    if (sel.showfield.isEmpty() && rs->fieldcount() > 0)
        sel.showfield = rs->fields()[0].name;
    // Tested before a value is read, because past the last record there is no current one.
    if (rs->iseof())
        return msgtext(366);
    int field = rs->fieldindex(sel.showfield);
    // Once the selection has ended, the field comes from the selected curve's entry in selaxes,
    // which counts from 1: an entry of 3 reads field index 2. An entry of 0 gives -1, which the
    // range test below turns into empty text.
    if (selectionended())
        field = sel.selaxes[2][std::size_t(sel.showcurve)] - 1;
    if (field < 0 || field >= rs->fieldcount())
        return QString();
    return rs->fields()[std::size_t(field)].name + shell::shell.nl + valuetext(rs->value(field))
           + QStringLiteral("     ") + msgtext(365) + QString::number(state.recpos);
}

// fieldinfo_ado can leave flag 1 set; the form is then unloaded instead of staying up with a
// partial display.
void Feuille10::showfielddisplay()
{
    fieldinfo_ado();
    if (messages::testflag(1) != 0)
        shell::unloadform(10);
}

// Opens the recordset again from recordsource and commandtype, which the caller sets beforehand. A
// failure to open raises an error that sortonce and odbcsource catch.
void Feuille10::refresh()
{
    // The data control holds a plain pointer to the object that records owns, so it is cleared
    // before that object is destroyed. If opening then fails, it stays null and recorddisplay
    // returns empty text.
    adodc.recordset = nullptr;
    records.reset();
    if (!state.adocn || !state.adocn->isopen())
        runtime::raise(runtime::err::ObjectNotSet, QStringLiteral("No source is open"));
    records = adodc.commandtype == db::CommandTable ? state.adocn->opentable(adodc.recordsource)
                                                    : state.adocn->openquery(adodc.recordsource, {}, state.dbtable);
    adodc.recordset = records.get();
    adodc_validate(db::movereason::Requery);
    adodc_reposition();
}

// One try of the sort; false when the program is ending, again when the
// request could not be read and the sort starts over at its question.
bool Feuille10::sortonce(const QString &sortquery, const QString &basequery, bool &again)
{
    again = false;
    if (!asksort(sortquery))
        return false;
    enabledatacontrol(false);
    // The user's own request is asked in two parts, the query and then its order clause. They are
    // joined by a space for the recordset, so "select * from t" and "order by a" make one
    // statement.
    const bool own = ownrequest();
    QString querypart, orderpart;
    if (own) {
        if (!askrequest(querypart))
            return false;
        if (!ask({msgtext(357), msgtext(832) + QLatin1Char(' ') + msgtext(359)}))
            return false;
        orderpart = messages::msg.answer;
    }
    if (records)
        records->close();
    adodc.connectionstring = QStringLiteral("dsn=") + state.dsnname + QLatin1Char(';');
    adodc.commandtype = db::CommandText;
    adodc.recordsource = own ? querypart + QLatin1Char(' ') + orderpart : sortquery;
    // The query is kept without its order clause, apart from the sorted one given to the data
    // control.
    imp.basequery = own ? querypart : basequery;
    try {
        refresh();
    } catch (const runtime::vberror &) {
        messages::msgbox(0, msgtext(361), ui::vbExclamation, msgtext(98));
        // Returning true with again set makes classement_Click call this function once more, with
        // the same prepared queries.
        again = true;
    }
    return true;
}

// Sorts the table by the field on display. The button row is switched off during the questions and
// comes back once the sorted recordset is open and the follow-up is settled.
void Feuille10::classement_Click()
{
    Hide();
    sel.fieldmoved = QStringLiteral("n");
    sortfield = {};
    setrow(false);
    compatcritere(false);
    const db::Recordset *rs = adodc.recordset;
    // scratchpos counts fields from 0. With fields id and price and scratchpos 1, the name stored
    // is price and the query orders by it. The range test keeps a stale position from reading
    // outside the field list.
    if (rs && sel.scratchpos >= 0 && sel.scratchpos < rs->fieldcount())
        sortfield[std::size_t(sel.selcurve)] = rs->fields()[std::size_t(sel.scratchpos)].name;
    const QString table = db::Connection::quoted(state.dbtable);
    const QString basequery = QStringLiteral("select * from ") + table;
    const QString sortquery = basequery + QStringLiteral(" order by ")
                              + db::Connection::quoted(sortfield[std::size_t(sel.selcurve)]);
    for (bool again = true; again;)
        if (!sortonce(sortquery, basequery, again))
            return;
    // Before anything is selected, the sort is recorded in sortfirst and the text box emptied.
    // With a selection already begun, the user is asked about it and the answer goes to
    // selrestart, which the selection state carries back to the import loop.
    if (sel.selcount < 1) {
        sel.sortfirst = QStringLiteral("o");
        settext(QString());
    } else {
        if (!ask({msgtext(362)}))
            return;
        sel.selrestart = messages::msg.answer;
    }
    setrow(true);
    compatcritere(true);
    showfielddisplay();
}

// Both the mark and the pointer are tested: odbcsource creates the connection object before
// opening it, so a pointer alone does not show that anything is open. The recordset is closed
// ahead of the connection it was opened from.
void Feuille10::closeobjects()
{
    if (imp.rsopen == QLatin1String("o") && state.adors)
        state.adors->close();
    if (imp.connopen == QLatin1String("o") && state.adocn)
        state.adocn->close();
    if (records)
        records->close();
}

// The close button cancels the import. Emptying accessword tells the import's browser step, after
// its wait, that nothing is left to write.
void Feuille10::commande3_Click()
{
    messages::markcancelled();
    imp.accessword.clear();
    shell::shell.modword.clear();
    Hide();
    if (imp.maxrec != 0)
        closeobjects();
    ++messages::ops.opcount;
}

// An answer of 1 from the close-box question closes the source and cancels the import. The
// unloading is marked and f10_loaded cleared whatever the answer, so that Form_Load sees the form
// as not loaded next time.
void Feuille10::Form_QueryUnload(int &, int unloadMode)
{
    if (shell::answerclosebox(*this, 10, unloadMode) == 1) {
        closeobjects();
        messages::markcancelled();
    }
    shell::markunloading(10);
    f10_loaded = false;
}

// Fills the display for the field at sel.scratchpos through a list of small steps given to
// displaysteps. Their order counts: the boxes are cleared first, and the value is read before the
// step that shows it.
void fieldinfo_ado()
{
    Feuille10 &f = Feuille10::instance();
    db::Recordset *rs = f.adodc.recordset;
    // Checks the recordset and the position at each use and raises an error when no field can be
    // shown, so that the steps using it need no test of their own.
    const auto field = [&]() -> const db::Field & {
        if (!rs || sel.scratchpos < 0 || sel.scratchpos >= rs->fieldcount())
            runtime::raise(runtime::err::ObjectNotSet, QStringLiteral("No field is on display"));
        return rs->fields()[std::size_t(sel.scratchpos)];
    };
    // Declared outside the steps because one step reads the value and the next one prints it.
    QString value;
    displaysteps({
        [&] {
            f.clear(1);
            f.clear(3);
        },
        [&] {
            f.Image1.Print(msgtext(374) + QLatin1Char(' ') + QString::number(sel.selcount) + QStringLiteral(", ")
                               + selfield(sel.selcount),
                           gdi::PrintEnd::Comma);
        },
        [&] { f.Image1.Print(msgtext(377) + sel.crittext[std::size_t(sel.selcurve)]); },
        [&] { f.say(3, field().name); },
        [&] {
            f.Image1.Print(QStringLiteral("position :  "), gdi::PrintEnd::Semicolon);
            // Shown from 1: the field at index 0 appears as position 1.
            f.Image1.Print(QString::number(sel.scratchpos + 1));
        },
        [&] {
            f.Image1.Print(QStringLiteral("type :  "), gdi::PrintEnd::Semicolon);
            f.Image1.Print(typeword(field().type), gdi::PrintEnd::Comma);
        },
        [&] {
            f.Image1.Print(msgtext(437) + QLatin1Char(' '), gdi::PrintEnd::Semicolon);
            f.Image1.Print(QString::number(field().definedsize));
        },
        [&] {
            // The value shown is that of the last record, which is why the text beside it ends
            // with the record count maxrec.
            f.adodc.last();
            value = valuetext(rs->value(sel.scratchpos));
        },
        [&] {
            f.settext(field().name + shell::shell.nl + value + QStringLiteral("     ") + msgtext(438)
                      + QString::number(imp.maxrec));
        },
        [&] { sel.showfield = field().name; },
    });
}

namespace {

// The failure of the source choice: shown, and the import cancelled.
void refusesource(const QString &text)
{
    messages::msgbox(0, text, ui::vbExclamation, msgtext(454));
    messages::markcancelled();
    ++messages::ops.opcount;
}

// The data source name, asked until a usable one; false when cancelled.
bool askdsn()
{
    for (;;) {
        if (messages::askbox(state.dsnname, msgtext(828), msgtext(829), QStringLiteral("access"), 0, 0)
            != ui::Outcome::answered)
            return false;
        // A name that begins with "access" needs the mdbtools driver in the list, and any other
        // name is accepted at once. The comparison respects case: "access97" is checked for the
        // driver, "Access97" is not.
        if (!state.dsnname.startsWith(QLatin1String("access")) || db::odbcdriverlisted(QStringLiteral("mdbtools")))
            return true;
        messages::msgbox(0, state.dsnname + QLatin1Char(' ') + msgtext(442), ui::vbExclamation, msgtext(454));
        // Flag 2 set once the notice has been shown ends the questions as a cancel does; otherwise
        // the name is asked again.
        if (messages::testflag(2) != 0)
            return false;
    }
}

// The table, asked until the source's catalogue has it; false when cancelled.
bool asktable(const QStringList &tables)
{
    for (;;) {
        if (messages::askbox(state.dbtable, msgtext(873), msgtext(829), QStringLiteral("table1"), 0, 0)
            != ui::Outcome::answered)
            return false;
        // The name must match the catalogue exactly, case included: "Table1" is refused when the
        // source lists "table1".
        if (tables.contains(state.dbtable))
            return true;
        messages::msgbox(0, state.dbtable + QLatin1Char(' ') + msgtext(442), ui::vbExclamation, msgtext(454));
        if (messages::testflag(2) != 0)
            return false;
    }
}

} // namespace

// Opens the source and prepares everything the browser needs, returning true when the form's
// recordset, the second recordset and the finder are all ready. Each pass of the loop starts from
// a new connection object, so a retry asks all its questions again.
bool odbcsource()
{
    Feuille10 &f = Feuille10::instance();
    state.dbtype = OdbcSource;
    for (;;) {
        try {
            state.adocn = std::make_unique<db::Connection>();
            state.adors.reset();
            if (!askdsn())
                return false;
            f.adodc.connectionstring = QStringLiteral("dsn=") + state.dsnname + QLatin1Char(';');
            db::Source source;
            // Two roads meet again below: a data source name is opened directly and its table
            // typed in, while an "access" name leads to a file dialog and a list of the file's
            // tables.
            if (!state.dsnname.startsWith(QLatin1String("access"))) {
                source.kind = db::SourceKind::Odbc;
                source.path = state.dsnname;
                state.adocn->open(source);
                // Set after open has returned, so a connection that failed to open does not get
                // its mark from this pass.
                imp.connopen = QStringLiteral("o");
                if (!asktable(state.adocn->tables()))
                    return false;
                imp.dbbase = odbcbase(state.dbtable);
            } else {
                // Marks the dialog as running. The catch block sets the mark back to "n" as well,
                // in case the dialog raises an error before the line that does so here.
                shell::shell.dlgbusy = QStringLiteral("o");
                const ui::Outcome outcome = shell::filedialog(
                    1, 0, QString(), QString(),
                    QStringLiteral("all files (*.*)|*.*|text files (*.txt)|*.txt|data files (*.mdb)|*.mdb"), 3,
                    QString(), QString());
                shell::shell.dlgbusy = QStringLiteral("n");
                // Cancel and the close box end the browsing, as at the
                // source's own question: no database is opened.
                if (outcome != ui::Outcome::answered)
                    return false;
                // The chosen path serves as the title too, and the import's counting step shows it
                // as the caption of the data control.
                imp.settitle = shell::wrappers.dlgresult[1];
                source.kind = db::SourceKind::Access;
                source.path = imp.settitle;
                state.adocn->open(source);
                imp.connopen = QStringLiteral("o");
                imp.daoopen = QStringLiteral("o");
                QString chosen;
                if (!tablelist(f, state.adocn->tables(), 5, chosen))
                    return false;
                state.dbtable = chosen;
                imp.dbbase = chosen;
            }
            state.dbtable = state.dbtable;
            // refresh reads these two settings to choose between opening a table and running a
            // query, so they come before the call.
            f.adodc.recordsource = state.dbtable;
            f.adodc.commandtype = db::CommandTable;
            f.refresh();
            // A second recordset on the same table, separate from the one refresh opened for
            // display; the finder works on this one.
            state.adors = state.adocn->opentable(state.dbtable);
            state.adors->cursorlocation = db::ClientCursor;
            state.opentable = state.dbtable;
            imp.rsopen = QStringLiteral("o");
            state.finder = std::make_unique<multifind>();
            // The finder is given plain pointers to objects that state owns, so replacing the
            // recordset or the connection calls for giving it the new ones.
            state.finder->RecordSource(state.adors.get(), state.adocn.get());
            state.finder->Connect(state.adocn.get());
            return true;
        } catch (const runtime::vberror &e) {
            messages::errwhere();
            shell::shell.dlgbusy = QStringLiteral("n");
            // Error 175 alone offers a choice; any other error is shown and cancels the import.
            // Retry begins again with a new connection, Abort cancels and clears the module word,
            // and Ignore returns false without marking a cancel.
            if (e.number() != 175) {
                refusesource(e.description());
                return false;
            }
            const int answer = messages::msgask(e.description() + msgtext(453),
                                                ui::vbAbortRetryIgnore + ui::vbQuestion, msgtext(454));
            if (answer == ui::vbRetry)
                continue;
            if (answer == ui::vbAbort) {
                messages::markcancelled();
                shell::shell.modword.clear();
                f.adodc.connectionstring.clear();
                ++messages::ops.opcount;
            }
            return false;
        }
    }
}

} // namespace dbimport
