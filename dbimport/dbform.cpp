/*
 * Provides the common window of the database import: it builds the controls, puts questions, moves
 * between fields and records, and checks a field chosen as key. A caller prints its lines and
 * calls wait, which shows the form modally; a button handler stores the reply in
 * messages::msg.answer and hides the form, and the caller resumes. Record moves come from the data
 * control, first to update state.recpos and then to mark the display, which is written at once if
 * the form is visible or at the next wait. Derived forms supply the data control and must call
 * wireform from their constructors.
 */
#include "dbimport/dbform.h"

#include "dbimport/routing.h"
#include "dbimport/selection.h"
#include "dbimport/state.h"
#include "messages/errors.h"
#include "messages/msgbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "options/layout.h"
#include "platform/runtime/numtext.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/dialogs.h"
#include "shell/flags.h"
#include "shell/registry.h"
#include "shell/state.h"
#include "surfaces/registry.h"

#include <QStringList>

#include <algorithm>

#include <utility>

namespace dbimport {

namespace {

// The names hold accented letters, so their bytes are read as UTF-8.
QString name(const char *text) { return QString::fromUtf8(text); }

const QString &nl() { return shell::shell.nl; }

} // namespace

// Builds the shared controls and registers the form and its three pictures. The buttons whose
// action differs between forms get their handlers later, in wireform.
DbForm::DbForm(const DbFormNames &names)
    : ui::Form(name(names.form)),
      Image3{this, name(names.image3)},
      selectionner{this, QStringLiteral("sélectionner")},
      precedent{this, QStringLiteral("précédent")},
      suivant{this, QStringLiteral("suivant")},
      cleprim{this, name(names.key)},
      critere{this, QStringLiteral("critère")},
      classement{this, QStringLiteral("classement")},
      finselect{this, QStringLiteral("finselect")},
      Image1{this, name(names.image1)},
      Texte1{this, QStringLiteral("Texte1")},
      Commande1{this, name(names.ok)},
      Commande2{this, name(names.cancel)},
      Commande3{this, name(names.close)},
      Image2{this, name(names.image2)},
      Adodc1{this, QStringLiteral("Adodc1")},
      names_(names)
{
    Texte1.setMultiLine(true);
    Commande1.setCaption(QStringLiteral("ok"));
    Commande1.setDefault(true);
    // Only controls that exist by now are reached. The arrows are added below and a derived form's
    // own controls are built after this constructor, so adddataarrows sets its font itself.
    for (ui::Control *control : Controls()) {
        control->setFontName(QStringLiteral("Arial"));
        control->setFontSize(8.25);
        control->setFontBold(true);
    }
    Commande1.Click = [this] { ok_Click(); };
    Commande2.Click = [this] { cancel_Click(); };
    precedent.Click = [this] { precedent_Click(); };
    suivant.Click = [this] { suivant_Click(); };
    cleprim.Click = [this] { cleprim_Click(); };
    adddataarrows();
    surfaces::registerForm(names.number, 0, this);
    surfaces::registerPicture(surface(1), 0, &Image1);
    surfaces::registerPicture(surface(2), 0, &Image2);
    surfaces::registerPicture(surface(3), 0, &Image3);
}

void DbForm::adddataarrows()
{
    const char *faces[] = {"|<", "<", ">", ">|"};
    for (int i = 0; i < 4; ++i) {
        // The index ties three places together: the face set here, the move chosen in arrow_Click
        // and the position given by placedatacontrol.
        ui::CommandButton &arrow = Adodc1Arrow.add(i);
        arrow.setCaption(QString::fromLatin1(faces[i]));
        arrow.setFontName(QStringLiteral("Arial"));
        arrow.setFontSize(8.25);
        arrow.setFontBold(true);
    }
    Adodc1Arrow.bind([this](int i, ui::CommandButton &arrow) { arrow.Click = [this, i] { arrow_Click(i); }; });
    Adodc1.setAlignment(ui::vbCenter);
}

void DbForm::arrow_Click(int index)
{
    db::DataControl &control = datacontrol();
    // The control's own flag is tested too, since other code can turn the control off without
    // going through enabledatacontrol.
    if (!control.enabled)
        return;
    switch (index) {
    case 0: control.first(); break;
    case 1: control.previous(); break;
    case 2: control.next(); break;
    case 3: control.last(); break;
    default: break;
    }
}

void DbForm::placedatacontrol(double left, double top, double width, double height)
{
    // Square arrows as long as the box is at least eight of them wide.
    const double side = std::min(height, width / 8);
    // Two arrows stand at each end and the caption fills the middle. For a box at 840, 2295 wide
    // and 375 high, the side is min(375, 286.875) = 286.875, the arrows start at 840, 1126.875,
    // 2561.25 and 2848.125, and the caption at 1413.75 is 1147.5 wide.
    const double lefts[] = {left, left + side, left + width - 2 * side, left + width - side};
    for (int i = 0; i < 4; ++i)
        Adodc1Arrow(i).Move(lefts[i], top, side, height);
    Adodc1.Move(left + 2 * side, top, width - 4 * side, height);
}

void DbForm::enabledatacontrol(bool on)
{
    // The control and the widgets that stand for it must change together: the flag stops the
    // moves, the widgets show that they are off.
    datacontrol().enabled = on;
    Adodc1.setEnabled(on);
    for (int i = 0; i < 4; ++i)
        Adodc1Arrow(i).setEnabled(on);
}

void DbForm::showdatacontrol(bool on)
{
    Adodc1.setVisible(on);
    for (int i = 0; i < 4; ++i)
        Adodc1Arrow(i).setVisible(on);
}

void DbForm::showdatacaption()
{
    Adodc1.setCaption(datacontrol().caption);
}

void DbForm::setcaptions(std::span<const Caption> captions, bool french)
{
    for (const Caption &c : captions)
        (this->*c.button).setCaption(QString::fromUtf8(french ? c.french : c.english));
}

void DbForm::placerow(const RowButton (&row)[7], double top, double height)
{
    // The order of the row passed in must match this one, as captions and places are assigned by
    // position.
    ui::CommandButton *buttons[] = {&selectionner, &precedent, &suivant, &cleprim, &critere, &classement, &finselect};
    for (int i = 0; i < 7; ++i) {
        buttons[i]->setCaption(QString::fromUtf8(row[i].caption));
        buttons[i]->Move(row[i].left, top, row[i].width, height);
    }
}

void DbForm::wireform(Handlers handlers)
{
    classement.Click = std::move(handlers.sort);
    Commande3.Click = std::move(handlers.close);
    selectionner.Click = std::move(handlers.select);
    critere.Click = std::move(handlers.criteria);
    finselect.Click = std::move(handlers.endselect);
    wiredatacontrol();
}

// Kept apart from wireform so that a form can repeat it when its data control has been made anew.
// willmove updates the record number before movecomplete asks for the display that prints it.
void DbForm::wiredatacontrol()
{
    datacontrol().willmove = [this](int reason) { adodc_validate(reason); };
    datacontrol().movecomplete = [this] { adodc_reposition(); };
}

void DbForm::say(int picture, const QString &text)
{
    // Numbers other than 1 and 2 mean Image3.
    ui::PictureBox &p = picture == 1 ? Image1 : picture == 2 ? Image2 : Image3;
    p.Print(text);
}

void DbForm::clear(int picture)
{
    ui::PictureBox &p = picture == 1 ? Image1 : picture == 2 ? Image2 : Image3;
    p.Cls();
}

void DbForm::settext(const QString &text)
{
    // A text set on purpose wins over a record display still waiting; without this the next wait
    // would write the record over it.
    pending_ = false;
    Texte1.setText(text);
}

// Holds the caller until a handler hides the form. The result is false when flag 2 is set, meaning
// the program is ending, and the answer must then not be used.
bool DbForm::wait()
{
    // Show starts a modal wait only from a hidden form, so one already on display is hidden first.
    if (Visible())
        Hide();
    flushdisplay();
    Show(ui::vbModal);
    return messages::testflag(2) == 0;
}

bool DbForm::ask(const QStringList &lines, bool masked)
{
    clear(1);
    settext(QString());
    for (const QString &line : lines)
        say(1, line);
    Texte1.setEnabled(true);
    Texte1.setPasswordChar(masked ? QStringLiteral("*") : QString());
    const bool going = wait();
    // The mask is removed whatever the outcome, so that the next question shows what is typed.
    Texte1.setPasswordChar(QString());
    return going;
}

// Runs the setup only while the shell does not count the form as loaded, and marks it loaded after
// the setup has finished. The caller's own flag is set on each call.
void DbForm::loadform(bool &loaded, const std::function<void()> &setup)
{
    if (!shell::formloaded(number())) {
        options::inifdim(number());
        setup();
    }
    loaded = true;
    shell::markloaded(number(), 0);
}

bool DbForm::asksort(const QString &request)
{
    return ask({messages::msgtext(354), request, messages::msgtext(355), messages::msgtext(356)});
}

bool DbForm::ownrequest()
{
    // "O" is a yes in both languages, "Y" only outside French; case does not matter. The reply is
    // the one left by the latest question, so this must be called before another is asked.
    const QString reply = messages::msg.answer.toUpper();
    return reply == QLatin1String("O") || (!shell::french() && reply == QLatin1String("Y"));
}

bool DbForm::askrequest(QString &request)
{
    if (!ask({messages::msgtext(357),
              messages::msgtext(358) + QLatin1Char(' ') + state.dbtable + QLatin1Char(' ') + messages::msgtext(359)}))
        return false;
    request = messages::msg.answer;
    return true;
}

// Offers `base` as the name. No value means that the program is ending during the first question;
// the same event in the second question gives SetName::Ended.
std::optional<DbForm::SetName> DbForm::askradical(const QString &base, QString &name)
{
    clear(1);
    settext(QString());
    say(1, messages::msgtext(449) + QLatin1Char(' ') + base);
    say(1, messages::msgtext(450));
    say(1, messages::msgtext(451));
    if (!wait())
        return std::nullopt;
    return asksetname(base, name);
}

DbForm::SetName DbForm::asksetname(const QString &base, QString &name)
{
    const QString annul = QStringLiteral("annul");
    // An answer other than "annul" accepts the proposed name, whatever was typed. "annul" here
    // means that the user wants another name, and only a second "annul", in the loop, goes back.
    if (messages::msg.answer != annul) {
        name = base;
        return SetName::Named;
    }
    for (;;) {
        if (!ask({messages::msgtext(452)}))
            return SetName::Ended;
        if (messages::msg.answer == annul) {
            messages::msgbox(0, messages::msgtext(29), ui::vbInformation, messages::msgtext(99));
            return SetName::Back;
        }
        // An empty name is not accepted and the question is put again. ok_Click has already
        // replaced an empty text by the default answer, so this happens only when that is empty as
        // well.
        if (!messages::msg.answer.isEmpty()) {
            name = messages::msg.answer;
            return SetName::Named;
        }
    }
}

// Leaves out the key and criteria buttons, which compatcritere switches, so that callers can treat
// the two groups separately.
void DbForm::setrow(bool on)
{
    for (ui::CommandButton *b : {&selectionner, &precedent, &suivant, &classement, &finselect})
        b->setEnabled(on);
}

void DbForm::compatcritere(bool on)
{
    critere.setEnabled(on);
    cleprim.setEnabled(on);
}

// Keeps state.recpos, counted from 1, in step with the move announced. With 3 records, Next takes
// 2 to 3 and then stays at 3, and Previous stays at 1.
void DbForm::adodc_validate(int reason)
{
    std::int32_t n = 0;
    try {
        n = datacontrol().recordset ? datacontrol().recordset->recordcount() : db_reccount();
    } catch (const runtime::vberror &) {
        // Without a record count the position is left as it was.
        return;
    }
    std::int32_t &recno = state.recpos;
    switch (reason) {
    case db::movereason::First: recno = 1; break;
    case db::movereason::Previous:
        if (recno > 1)
            --recno;
        break;
    case db::movereason::Next: recno = recno < n ? recno + 1 : n; break;
    case db::movereason::Last: recno = n; break;
    case 8: recno = 0; break;
    default: break;
    }
}

// The display is only marked here: a walk over many records writes it once,
// when the form can next be seen.
void DbForm::adodc_reposition()
{
    pending_ = true;
    if (Visible())
        flushdisplay();
}

void DbForm::flushdisplay()
{
    if (!pending_)
        return;
    // Cleared before the text is built, so a display that fails is not tried again until another
    // move marks it.
    pending_ = false;
    try {
        Texte1.setText(recorddisplay());
    } catch (const runtime::vberror &) {
        // The display keeps what it had shown.
    }
}

// Gives the field name, its value and the record number of the current record. Until the selection
// has ended the field is the one named in sel.showfield; afterwards it is the one chosen for the
// curve in sel.showcurve.
QString DbForm::recorddisplay()
{
    const QString label = messages::msgtext(365) + QString::number(state.recpos);
    // An empty name falls back to the first field, and the choice is kept for later displays.
    if (sel.showfield.isEmpty())
        sel.showfield = db_fieldname(0);
    if (db_eof())
        return messages::msgtext(366);
    if (!selectionended())
        return db_fieldnameof(sel.showfield) + nl() + runtime::CStr(db_valueof(sel.showfield))
               + QStringLiteral("     ") + label;
    // The selection counts fields from 1 and the table functions from 0, so a stored 3 reads field
    // 2.
    const auto field = std::int16_t(sel.selaxes[2][std::size_t(sel.showcurve)] - 1);
    return db_fieldname(field) + nl() + runtime::CStr(db_fieldvalue(field)) + QStringLiteral("     ") + label;
}

void DbForm::ok_Click()
{
    const QString text = Texte1.Text();
    // The answer is stored before Hide lets the waiting caller go on. An empty text stands for the
    // default answer.
    messages::msg.answer = text.isEmpty() ? messages::msg.defanswer : text;
    Hide();
}

void DbForm::cancel_Click()
{
    // The word that waitcount and asksetname look for, so typing it and pressing ok has the same
    // effect as this button.
    messages::msg.answer = QStringLiteral("annul");
    Hide();
}

void DbForm::precedent_Click()
{
    Hide();
    clear(3);
    clear(1);
    // sel.scratchpos counts from 0; at the first field it stays and message 372 is shown instead.
    // The move is flagged and the data control enabled in both cases.
    if (sel.scratchpos != 0) {
        --sel.scratchpos;
        showfielddisplay();
    } else {
        say(3, messages::msgtext(372));
    }
    sel.fieldmoved = QStringLiteral("o");
    enabledatacontrol(true);
}

void DbForm::suivant_Click()
{
    Hide();
    clear(3);
    clear(1);
    const db::Recordset *rs = datacontrol().recordset;
    const int fields = rs ? rs->fieldcount() : 0;
    // Without a recordset the field count is 0, so the end message is shown. With 5 fields,
    // position 3 moves to 4, and position 4 stays because 4 + 1 is not below 5.
    if (sel.scratchpos + 1 >= fields) {
        say(3, messages::msgtext(373));
    } else {
        ++sel.scratchpos;
        showfielddisplay();
    }
    sel.fieldmoved = QStringLiteral("o");
    enabledatacontrol(true);
}

// Sorts a field type into the kind of key the finder needs; 0 means that the type cannot be a key.
// For example, 3 gives NumericKey and 11 gives 0.
std::int32_t keytypeof(int t)
{
    if ((t >= 2 && t <= 6) || t == 10 || t == 12 || t == 14 || (t >= 16 && t <= 21) || t == 131)
        return NumericKey;
    if (t == 7 || (t >= 133 && t <= 135))
        return DateKey;
    if (t == 8 || t == 72 || t == 129 || t == 130 || (t >= 200 && t <= 203))
        return TextKey;
    return 0;
}

// A key locates records by its value, so a field whose values repeat or hold
// nulls cannot serve, whatever its type.
static bool keyusable(const db::Recordset &rs, int field)
{
    QSet<QString> seen;
    for (int row = 0; row < rs.recordcount(); ++row) {
        const QVariant &v = rs.valueat(row, field);
        if (v.isNull())
            return false;
        // Values are compared by their key text, so two that give the same text count as repeated.
        // A table without rows passes.
        const QString key = db::keytext(v);
        if (seen.contains(key))
            return false;
        seen.insert(key);
    }
    return true;
}

void DbForm::cleprim_Click()
{
    const db::Recordset *rs = datacontrol().recordset;
    const QString title = messages::msgtext(37);
    // The position is checked before it is used as an index into the fields.
    if (!rs || sel.scratchpos < 0 || sel.scratchpos >= rs->fieldcount()) {
        messages::msgbox(0, messages::msgtext(831), ui::vbCritical, title);
        return;
    }
    const db::Field &field = rs->fields()[std::size_t(sel.scratchpos)];
    const std::int32_t keytype = keytypeof(field.type);
    // The type is tested first, which avoids reading all the rows for a field that could not serve
    // anyway.
    if (keytype == 0 || !keyusable(*rs, sel.scratchpos)) {
        messages::msgbox(0, messages::msgtext(831), ui::vbCritical, title);
        return;
    }
    // The key is recorded only after both checks, so a refused field leaves the earlier key in
    // place. A finder that already exists is told at once.
    imp.keyfield = field.name;
    imp.pkindex = sel.scratchpos;
    if (state.finder)
        state.finder->PrimaryKey(imp.keyfield, keytype);
    messages::msgbox(0, messages::msgtext(833), ui::vbInformation, title);
}

QString typeword(int t)
{
    // The word for a type not listed below. The groups are finer than those of keytypeof: 8 and 72
    // are both text keys but have the words 435 and 823.
    int n = 827;
    if (t == 0) n = 821;
    else if (t == 2 || t == 3 || t == 16 || t == 20) n = 818;
    else if (t == 4) n = 432;
    else if (t == 5) n = 433;
    else if (t == 6) n = 431;
    else if (t == 7 || (t >= 133 && t <= 135)) n = 434;
    else if (t == 8 || t == 129 || t == 130 || (t >= 200 && t <= 203)) n = 435;
    else if (t == 10) n = 822;
    else if (t == 11) n = 427;
    else if (t == 12) n = 826;
    else if (t == 14 || t == 131) n = 820;
    else if ((t >= 17 && t <= 19) || t == 21) n = 824;
    else if (t == 72) n = 823;
    else if (t == 128 || t == 204 || t == 205) n = 819;
    else if (t == 132) n = 825;
    return messages::msgtext(n);
}

} // namespace dbimport
