/*
 * Runs the question window of a file import and keeps it in step with the open table. Questions
 * are printed on the picture surfaces, a modal wait inherited from DbForm holds the caller, and
 * the reply comes back in messages::msg.answer. The sort button closes and reopens the source and
 * asks again until a request opens. The field display is a list of small steps, so an error in one
 * can be skipped, retried or used to cancel. The window shares the data control in `state`, the
 * field position in `sel` and the record count in `imp` with the rest of the import.
 */
#include "dbimport/criteriaform.h"

#include "dbimport/connect.h"
#include "dbimport/endselect.h"
#include "dbimport/routing.h"
#include "dbimport/select.h"
#include "dbimport/selection.h"
#include "dbimport/state.h"
#include "messages/errors.h"
#include "messages/msgbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "options/layout.h"
#include "platform/runtime/numtext.h"
#include "platform/ui/dialogs.h"
#include "shell/registry.h"
#include "shell/shell.h"
#include "shell/state.h"

namespace dbimport {

namespace {

// 41 is the surface of Image1, with Image3 on 43. The final 4 is the form number and must agree
// with the 4s written out in f4init, Form_QueryUnload and tablelist.
const DbFormNames names4{"Feuille4", "Image1", "Image2", "Image3", "Commande1", "Commande2", "Commande3",
                         "cleprim", 41, 4};

QString sayfield(int i) { return selfield(i); }

// The faces f4init puts on the buttons once the language is known; they replace the French ones
// the constructor sets. The key button reads the same in both languages.
const DbForm::Caption captions[] = {
    {&Feuille4::selectionner, "sélect", "select"}, {&Feuille4::precedent, "précédent", "previous"},
    {&Feuille4::suivant, "suivant", "next"},       {&Feuille4::cleprim, "clé prim.", "clé prim."},
    {&Feuille4::critere, "critère", "criteria"},   {&Feuille4::classement, "classt", "sort"},
    {&Feuille4::finselect, "fin sél.", "end sel."}, {&Feuille4::Commande2, "annuler", "cancel"},
    {&Feuille4::Commande3, "fermer", "close"},
};

} // namespace

// The data control lives in the shared import state, not in the form, so it can be replaced while
// the form stays. Whoever replaces it must have showdatactl wire it again.
db::DataControl &Feuille4::state_adodc1() { return state.adodc1; }

Feuille4 &Feuille4::instance()
{
    // Allocated once and not deleted here, so the handlers that capture the form keep a valid
    // pointer to it.
    static Feuille4 *form = new Feuille4;
    return *form;
}

Feuille4::Feuille4() : DbForm(names4)
{
    Move(0, 0, 9060, 4545);
    Image3.Move(30, 120, 2055, 495);
    placerow({{"sélect", 2160, 800}, {"précédent", 3080, 1000}, {"suivant", 4240, 800}, {"clé prim.", 5200, 855},
              {"critère", 6150, 800}, {"classt", 7100, 800}, {"fin sél.", 7980, 900}},
             120, 375);
    Image1.Move(0, 720, 9000, 1815);
    Texte1.Move(30, 2760, 5655, 855);
    Commande1.Move(6000, 2760, 975, 855);
    Commande2.setCaption(QStringLiteral("annulation"));
    Commande2.Move(7320, 2760, 1095, 375);
    Commande3.setCaption(QStringLiteral("fermer"));
    Commande3.Move(7320, 3240, 1095, 375);
    Donnee1.Move(30, 3720, 3975, 735);
    Donnee1.setVisible(false);
    Donnee1.setEnabled(false);
    Image2.Move(4200, 3720, 4335, 735);
    placedatacontrol(840, 3960, 2295, 375);
    // The handlers can be wired only from this constructor: datacontrol() is virtual and does not
    // reach this class's override while the DbForm part is being built.
    wireform({[this] { classement_Click(); }, [this] { Commande3_Click(); }, dbselect, critere4, endselection});
}

void Feuille4::Form_Load()
{
    loadform(f4_loaded, [this] { f4init(); });
}

void Feuille4::f4init()
{
    resetdbimages(4);
    options::tagform(*this, 4);
    QString caption = messages::msgtext(929);
    options::fitform(*this, 0);
    options::colorform(*this);
    const bool french = shell::french();
    caption += french ? QStringLiteral(" : accès aux bases de données") : QStringLiteral(" : data bases access");
    setCaption(caption);
    setcaptions(captions, french);
    db_setname(QString());
    for (ui::PictureBox *p : {&Image1, &Image2, &Image3})
        p->setAutoRedraw(true);
    // No criterion is waiting when the form is first set up.
    sel.critpending = QStringLiteral("n");
}

void Feuille4::Form_QueryUnload(int &, int unloadMode)
{
    // The cancel argument is left alone, so closing is not refused here; a result of 1 only marks
    // the operation as cancelled.
    if (shell::answerclosebox(*this, 4, unloadMode) == 1)
        messages::markcancelled();
    shell::markunloading(4);
    f4_loaded = false;
}

void Feuille4::donnee_enable(bool on)
{
    enabledatacontrol(on);
}

void Feuille4::showdatactl()
{
    // The moves of the data control report to this form, even after the
    // import's objects were made anew.
    wiredatacontrol();
    Donnee1.setVisible(false);
    Donnee1.setEnabled(false);
    showdatacontrol(true);
    donnee_enable(true);
    cleprim.setEnabled(true);
    placeadodc();
}

// The values pass unscaled: the layout engine does not see this move.
void Feuille4::placeadodc()
{
    // The width of 3975 gives arrows of min(735, 3975 / 8) = 496.875, which leaves a caption box
    // 1987.5 wide between the two pairs.
    placedatacontrol(30, 3920, 3975, 735);
    state.adodc1.caption.clear();
    showdatacaption();
}

void Feuille4::showfielddisplay() { showdbfield(); }

void Feuille4::Commande3_Click()
{
    // The cancelled mark is set before Hide ends the modal wait, so the code that was waiting can
    // find it. The source is closed only when records had been counted.
    messages::markcancelled();
    imp.accessword.clear();
    shell::shell.modword.clear();
    Hide();
    if (imp.maxrec != 0)
        db_close();
    ++messages::ops.opcount;
}

// One try of the request: the source reopened, then the records read in the
// request's order. false when the program is ending; again when the request
// could not be opened and the sort must start over.
bool Feuille4::sortonce(const QString &generated, bool &again)
{
    // Cleared first, so that each early return leaves the caller with no wish to repeat.
    again = false;
    if (!asksort(generated))
        return false;
    donnee_enable(false);
    // Reads the reply to asksort, so it must come before askrequest, whose own question overwrites
    // messages::msg.answer.
    const bool own = ownrequest();
    QString request;
    if (own && !askrequest(request))
        return false;
    // Failures before the records are opened are passed over.
    messages::resumenext([] { db_close(); });
    bool stopped = false;
    // A failure in one of these calls skips the rest of the block and is not reported here.
    // `stopped` is kept outside the block because a return inside it leaves only the lambda, not
    // sortonce.
    messages::resumenext([&stopped] {
        makeconnect();
        stopped = messages::testflag(2) != 0;
        if (stopped)
            return;
        db_setname(imp.folder);
        db_open(state.dbtable, imp.filename, imp.folder);
    });
    if (stopped)
        return false;
    try {
        // The request that runs is built anew with quoted table and field names; `generated` is
        // only the readable form shown in the question.
        const QString field = db::Connection::quoted(sortfield_);
        openrequest(own ? request
                        : QStringLiteral("select * from ") + db::Connection::quoted(state.opentable)
                              + QStringLiteral(" order by ") + field);
    } catch (const runtime::vberror &) {
        // A request that cannot be opened is reported, and the true result with `again` set sends
        // classement_Click round its loop to ask from the start.
        messages::msgbox(0, messages::msgtext(361), ui::vbExclamation, messages::msgtext(98));
        again = true;
    }
    return true;
}

void Feuille4::classement_Click()
{
    Hide();
    sel.fieldmoved = QStringLiteral("n");
    setrow(false);
    compatcritere(false);
    // The field name is taken now, while the table is still open, because sortonce closes the
    // source before it opens the sorted records.
    sortfield_ = db_fieldname(sel.scratchpos);
    const QString generated = QStringLiteral("select * from ") + state.dbtable + QStringLiteral(" order by ") + sortfield_;
    for (bool again = true; again;) {
        if (!sortonce(generated, again))
            return;
    }
    // With nothing selected yet, the sorted table simply starts the selection. Otherwise the user
    // is asked message 362 and the reply is kept in sel.selrestart.
    if (sel.selcount <= 0) {
        sel.sortfirst = QStringLiteral("o");
        settext(QString());
    } else {
        if (!ask({messages::msgtext(362)}))
            return;
        sel.selrestart = messages::msg.answer;
    }
    setrow(true);
    compatcritere(true);
    showdbfield();
}

// Runs the steps in order, each inside its own retry loop: `break` goes on to the next step and
// `continue` runs the same one again from its start, including what it had already printed. Only
// runtime::vberror is handled; another exception leaves the function. Abort returns at once, so
// later steps do not run.
void displaysteps(const std::vector<std::function<void()>> &steps)
{
    for (std::size_t i = 0; i < steps.size(); ++i) {
        for (;;) {
            try {
                steps[i]();
                break;
            } catch (const runtime::vberror &e) {
                if (e.number() == 3426)
                    break;
                const int answer = messages::msgask(e.description(), ui::vbAbortRetryIgnore + ui::vbQuestion,
                                                    messages::msgtext(98));
                if (answer == ui::vbRetry)
                    continue;
                if (answer == ui::vbIgnore)
                    break;
                ++messages::ops.opcount;
                messages::markcancelled();
                return;
            }
        }
    }
}

void showdbfield()
{
    Feuille4 &f = Feuille4::instance();
    // Filled by one step and read by later ones. If the user ignores an error in the step that
    // fills them, they stay empty and the display goes on without them.
    QString name;
    QString value;
    displaysteps({
        [&] {
            f.clear(1);
            f.clear(3);
        },
        [&] {
            f.Image1.Print(messages::msgtext(374) + QLatin1Char(' ') + QString::number(sel.selcount)
                               + QStringLiteral(", ") + sayfield(sel.selcount),
                           gdi::PrintEnd::Comma);
        },
        [&] { f.Image1.Print(messages::msgtext(377) + sel.crittext[std::size_t(sel.selcurve)]); },
        [&] {
            name = db_fieldname(sel.scratchpos);
            f.say(3, name);
        },
        [&] {
            f.Image1.Print(QStringLiteral("position :  "), gdi::PrintEnd::Semicolon);
            f.Image1.Print(QString::number(db_fieldpos(sel.scratchpos)));
            std::int16_t code = 0;
            f.Image1.Print(QStringLiteral("type :  "), gdi::PrintEnd::Semicolon);
            f.Image1.Print(db_fieldtype(sel.scratchpos, code) + QLatin1Char(' '), gdi::PrintEnd::Semicolon);
            f.Image1.Print(messages::msgtext(437) + QLatin1Char(' ') + QString::number(db_fieldsize(sel.scratchpos)));
        },
        [&] {
            // The value shown beside the field name is that of the last record, and the record
            // count printed after it is imp.maxrec.
            db_movelast();
            value = runtime::CStr(db_fieldvalue(sel.scratchpos));
        },
        [&] {
            // settext also drops a record display left pending by the move to the last record,
            // which would otherwise overwrite this text at the next wait.
            f.settext(name + shell::shell.nl + value + QStringLiteral("     ") + messages::msgtext(438)
                      + QString::number(imp.maxrec));
        },
        [&] { sel.showfield = name; },
    });
}

void lockdbform()
{
    Feuille4 &f = Feuille4::instance();
    // setrow leaves the key and criteria buttons alone, so compatcritere is needed as well.
    f.setrow(false);
    f.compatcritere(false);
    f.k1enable(false);
}

void applyfont(int mode, const QString &name, float size, bool bold, bool italic)
{
    if (mode != 4)
        return;
    ui::PictureBox &p = Feuille4::instance().Image1;
    p.setFontName(name);
    p.setFontSize(size);
    p.setFontBold(bold);
    p.setFontItalic(italic);
}

void setdbcaption()
{
    // The control holds the caption but the form draws it in its own box, so it has to be copied
    // there after each change.
    state.adodc1.caption = imp.settitle;
    Feuille4::instance().showdatacaption();
}

namespace {

enum class CountAnswer { Given, Back, Ended };

// Shows the count of names on Image2 and waits for the answer: Ended, with
// the form unloaded, when the wait was ended; Back after "annul" (box 29).
CountAnswer waitcount(DbForm &f, const QString &count)
{
    // Image2 is cleared first so that repeated pauses do not pile up the count.
    f.clear(2);
    f.say(2, count);
    if (!f.wait()) {
        shell::unloadform(f.number());
        return CountAnswer::Ended;
    }
    if (messages::msg.answer == QLatin1String("annul")) {
        messages::msgbox(0, messages::msgtext(29), ui::vbInformation, messages::msgtext(99));
        return CountAnswer::Back;
    }
    return CountAnswer::Given;
}

} // namespace

// Prints the names `perline` to a line and pauses after each full line. With 5 names and 2 to a
// line it pauses before the 3rd and the 5th, then asks for the choice. "annul" at a pause or at
// the final question starts the list again from the first name. `chosen` is written only when the
// result is true.
bool tablelist(DbForm &f, const QStringList &names, int perline, QString &chosen)
{
    const int n = int(names.size());
    const QString count = messages::msgtext(446) + QLatin1Char(' ') + QString::number(n);
    for (;;) {
        int line = 0;
        // j is the place the next name takes on the current line, from 1; a line is full when j
        // reaches perline + 1.
        int j = 1;
        f.clear(1);
        f.settext(QString());
        bool restart = false;
        for (int k = 1; k <= n && !restart; ++k) {
            if (j > perline) {
                // A full line ends here; the next names start the next one.
                f.Image1.Print();
                ++line;
                // (j - 1) * line is the number of names shown so far: before the 3rd of 5 names at
                // 2 to a line it is 2 * 1 = 2, so message 444 is shown.
                f.settext(messages::msgtext((j - 1) * line < n ? 444 : 445));
                const CountAnswer answer = waitcount(f, count);
                if (answer == CountAnswer::Ended)
                    return false;
                if (answer == CountAnswer::Back) {
                    restart = true;
                    break;
                }
                // line is not reset when the surface is cleared, because the count of names shown
                // so far depends on it.
                if (line > perline)
                    f.clear(1);
                j = 1;
            }
            if (k < n) {
                f.Image1.Print(names[k - 1] + QStringLiteral(", "), gdi::PrintEnd::Semicolon);
            } else {
                f.Image1.Print(names[k - 1]);
                if (f.number() == 4)
                    f.say(1, messages::msgtext(445));
            }
            ++j;
        }
        if (restart)
            continue;
        f.settext(QString());
        f.say(1, messages::msgtext(447));
        f.say(1, messages::msgtext(448));
        const CountAnswer answer = waitcount(f, count);
        if (answer == CountAnswer::Ended)
            return false;
        if (answer == CountAnswer::Back)
            continue;
        // A name the source lacks would only fail later, when the records
        // are opened: it is refused here, naming it.
        const QString typed = messages::msg.answer;
        // The comparison is exact, capitals included, so the name must be typed as it was listed.
        if (!names.contains(typed)) {
            messages::msgbox(0, typed + QLatin1Char(' ') + messages::msgtext(442), ui::vbExclamation,
                             messages::msgtext(454));
            continue;
        }
        chosen = typed;
        return true;
    }
}

} // namespace dbimport
