/*
 * Drives the form that describes, connects and calls a SOAP service, and that picks the xy data
 * set. The constructor lays the controls out and binds their events; Form_Load then colours,
 * captions and scales them through initform12. Command5_Click completes the address of Text2 into
 * ws.wsdlurl and loads it, and connected() opens the frames for the steps of Commandusr_Click:
 * service, port, operation, map, send. Edits made once ws.formready is set are mirrored into
 * ws.soafields, from which Command4_Click has them kept. Most of this state lives in ws, outside
 * the form, and failures travel as runtime::vberror, so handlers differ mainly in which ones they
 * swallow.
 */
#include "webservices/feuille12.h"

#include "dataset/filechoice.h"
#include "dataset/filetable.h"
#include "dataset/layout.h"
#include "dataset/records.h"
#include "dataset/state.h"
#include "editing/addstate.h"
#include "grid/grid.h"
#include "grid/newset.h"
#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "options/layout.h"
#include "platform/companion/inputquery.h"
#include "platform/files/filenum.h"
#include "platform/runtime/texts.h"
#include "platform/runtime/vberror.h"
#include "platform/soap/wsdl.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/framecaption.h"
#include "platform/ui/screen.h"
#include "plot/frame/state.h"
#include "shell/flags.h"
#include "shell/registry.h"
#include "shell/shell.h"
#include "shell/state.h"
#include "surfaces/registry.h"
#include "webservices/links.h"
#include "webservices/state.h"
#include "webservices/webservices.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace webservices {

namespace {

using messages::msgtext;

// Colours hold blue in the high byte, green in the middle and red in the low one, so 0x808000 is
// blue 128, green 128, red 0.
constexpr long Teal = 0x808000;         // red 0, green 128, blue 128
// The high bit marks an index into the system colours instead of a blue-green-red value.
constexpr long WindowBackground = 0x80000005;
// The failure of a control's own event that the close passes over.
constexpr int PassedOverOnClose = 30015;

// Entry n - 1 describes the service that demoendpoint(n) returns, so both must keep the same
// order. A change in the number of entries also touches DemoCount and the "1 à 18" written out in
// demolist.
const char *const demodescriptions[DemoCount] = {
    "simple arithmetic",
    "currency convertor",
    "temperature convertor",
    "BMI calculator",
    "Massspec api",
    "aonaware dictservice",
    "gives country from IP address",
    "airport information",
    "sunrise & sunset for a given location & a given date",
    "distance between 2 US zip codes",
    "gives information on a zip code",
    "retrieves name of german cities starting with a specific string",
    "local time for a specific US zip code",
    "cdyne weather service",
    "US city weather forecast",
    "composite material analysis",
    "stock exchange quotation",
    "meteo forecasts",
};

QString nl() { return shell::shell.nl; }

QString pick(bool french, const char *fr, const char *en) { return QString::fromUtf8(french ? fr : en); }

QString info() { return QStringLiteral("information"); }

// Returns a reference to the pointer itself, so that feuille12() can have it filled on first use
// while feuille12made() looks at it without making the form.
Feuille12 *&made()
{
    static Feuille12 *form = nullptr;
    return form;
}

// The scheme an address begins with, "http://" or "https://", else empty.
QString schemeof(const QString &address)
{
    for (const char *scheme : {"http://", "https://"}) {
        if (address.startsWith(QLatin1String(scheme)))
            return QLatin1String(scheme);
    }
    return QString();
}

// Runs a handler's body; a failure ends it, with the box of message 1201
// first when an object was not set.
void stephandler(const std::function<void()> &body)
{
    // Any other vberror ends the step silently, and exceptions of other types pass through to the
    // caller.
    try {
        body();
    } catch (const runtime::vberror &error) {
        if (error.number() == runtime::err::ObjectNotSet)
            messages::msgbox(0, msgtext(1201), ui::vbCritical, info());
    }
}

} // namespace

// --- address completion and the demonstration list -----------------------------

QString completewsdl(const QString &typed, const QString &intranetsrv, int proxyflag)
{
    QString address = typed.trimmed();
    if (address.startsWith(QLatin1Char('/')) || address.startsWith(QLatin1Char('\\')))
        address.remove(0, 1);
    QString prefix;
    if (!address.contains(QLatin1String("localhost")) && !intranetsrv.trimmed().isEmpty())
        prefix = intranetsrv.trimmed() + QLatin1Char('/');
    QString result = address;
    // This test has to come before the next one: the "?WSDL" added here already satisfies the
    // check of the last four characters, so ".wsdl" is not appended as well.
    if (result.endsWith(QLatin1String(".asmx")))
        result += QLatin1String("?WSDL");
    if (result.right(4).toUpper() != QLatin1String("WSDL"))
        result += QLatin1String(".wsdl");
    // The prefix goes in only in intranet mode and only when the address does not hold it yet, so
    // completing an already completed address does not double it.
    const bool insert = proxyflag == 0 && !prefix.isEmpty() && !address.contains(prefix);
    const QString scheme = schemeof(result);
    if (!scheme.isEmpty())
        return insert ? scheme + prefix + result.mid(scheme.size()) : result;
    if (proxyflag != 0)
        return QStringLiteral("http://") + result;
    return QStringLiteral("http://") + (insert ? prefix : QString()) + result;
}

// Takes the first match, which relies on the list running upward: "8 : " also occurs inside "18 :
// ", but entry 8 stands earlier. indexOf gives -1 for no match, which the + 1 turns into 0.
int fnstart(int number, const QString &text)
{
    return int(text.indexOf(QString::number(number) + QLatin1String(" : "))) + 1;
}

// command10_Click cuts the endpoint back out of this text, so each entry must keep the form
// number, " : ", endpoint, " : ", description.
QString demolist()
{
    QString text = QStringLiteral("soap services available :") + nl();
    for (int n = 1; n <= DemoCount; ++n)
        text += nl() + QLatin1Char(' ') + QString::number(n) + QLatin1String(" : ") + demoendpoint(n)
                + QLatin1String(" : ") + QString::fromUtf8(demodescriptions[n - 1]);
    return text + nl() + QString::fromUtf8("Veuillez sélectionner le numéro svp (1 à 18)");
}

// --- the form ------------------------------------------------------------------

bool feuille12made()
{
    return made() != nullptr;
}

// The form goes by two numbers: 120 here and in unloadform, 12 in the calls that mark it loaded or
// unloading and in the layout options.
Feuille12 &feuille12()
{
    return surfaces::registeredonce(made(), 120);
}

// design() runs first because it adds the elements of Text1 and Commandusr. The handlers of both
// arrays capture their index by value, so one method serves a whole array.
Feuille12::Feuille12() : Form(QStringLiteral("feuille12"))
{
    design();
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command6.Click = [this] { Command6_Click(); };
    Command7.Click = [this] { Command7_Click(); };
    Command8.Click = [this] { Command8_Click(); };
    Command9.Click = [this] { Command9_Click(); };
    command10.Click = [this] { command10_Click(); };
    Check1.Click = [this] { Check1_Click(); };
    Check2.Click = [this] { Check2_Click(); };
    List1.Click = [this] { List1_Click(); };
    List2.Click = [this] { List2_Click(); };
    List3.Click = [this] { List3_Click(); };
    Text2.Change = [this] { Text2_Change(); };
    Timer1.Tick = [this] { Timer1_Timer(); };
    Text1.bind([this](int i, ui::TextBox &box) { box.Change = [this, i] { Text1_Change(i); }; });
    Commandusr.bind([this](int i, ui::CommandButton &button) { button.Click = [this, i] { Commandusr_Click(i); }; });
}

// The form as designed, in twips; the layout engine rescales it.
void Feuille12::design()
{
    setWidth(11310);
    setHeight(9285);
    setCaption(QString::fromUtf8("Paramêtres de service web"));
    // Left and top count from the container, so the 100, 200 of Frame7 lies inside Frame2.
    const struct {
        ui::Frame &frame;
        const char *caption;
        double left, top, width, height;
        bool teal;
    } frames[] = {
        {Frame2, "Fichier de données", 240, 120, 10935, 1695, true},
        {Frame7, "Fichiers données XY", 100, 200, 2500, 615, true},
        {Frame1, "Champs à remplir", 240, 1900, 6375, 6375, true},
        {Frame3, "Choix du service", 6720, 1900, 4455, 6375, false},
        {Frame4, "Selections", 120, 8400, 5295, 735, false},
        {Frame6, "Mises à jour", 5520, 8400, 2115, 735, false},
        {Frame5, "", 7750, 8400, 2055, 735, false},
    };
    for (const auto &f : frames) {
        f.frame.setCaption(QString::fromUtf8(f.caption));
        f.frame.Move(f.left, f.top, f.width, f.height);
        if (f.teal)
            f.frame.setBackColor(Teal);
    }
    const struct {
        ui::CommandButton &button;
        const char *caption;
        double left, top, width, height;
    } buttons[] = {
        {Command3, "existant", 300, 200, 900, 375},   {Command9, "nouveau", 1350, 200, 900, 375},
        {Command8, "fichier soa", 100, 900, 950, 255}, {Command5, "connect", 1100, 900, 900, 250},
        {Command6, "init", 2050, 900, 400, 255},       {command10, "demo", 800, 1250, 1000, 300},
        {Command4, "params", 100, 240, 735, 375},     {Command7, "XY", 940, 240, 735, 375},
        {Command2, "fermer", 120, 240, 800, 375},     {Command1, "ok", 1080, 240, 800, 375},
    };
    for (const auto &b : buttons) {
        b.button.setCaption(QString::fromUtf8(b.caption));
        b.button.Move(b.left, b.top, b.width, b.height);
    }
    const struct {
        const char *caption;
        double left, width;
    } steps[] = {{"Service", 120, 855}, {"Port", 1200, 735}, {"Operation", 2200, 915}, {"Map", 3400, 735}, {"send", 4400, 735}};
    // The index given here is the case that Commandusr_Click runs, so the order of this table is
    // the order of the chain.
    for (int i = 0; i < 5; ++i) {
        ui::CommandButton &b = Commandusr.add(i);
        b.setCaption(QString::fromUtf8(steps[i].caption));
        b.Move(steps[i].left, i < 3 ? 250 : 240, steps[i].width, 375);
    }
    Check1.Move(2500, 800, 200, 375);
    Check2.Move(1800, 360, 255, 195);
    Label21.Move(2500, 1200, 7000, 375);
    Text2.Move(2800, 750, 7000, 350);

    // The index is part of the data model: Text1_Change stores box i in ws.soafields[i + 1].
    // Renumbering a box would therefore move its value to another field. Index 11 is left out here
    // because that box belongs to Frame2 and is added further down.
    const struct {
        int index;
        ui::Label &label;
        const char *caption;
        double top;
        bool hidden;
    } fields[] = {
        {0, Label1, "Nom", 480, false},
        {1, Label2, "Mot de passe", 1000, false},
        {2, Label3, "URL du service", 1500, false},
        {3, Label4, "Nom du service", 2040, false},
        {4, Label5, "Port du service", 2500, false},
        {5, Label6, "Fonction du service", 3000, false},
        {6, Label7, "Paramêtres de la fonction", 3500, false},
        {7, Label10, "Résultat ", 4000, false},
        {8, Label12, "", 4500, true},
        {9, Label13, "soap action", 5000, true},
        {10, Label14, "name space", 5500, true},
        {15, Label15, "", 6000, true},
    };
    for (const auto &f : fields) {
        ui::TextBox &box = Text1.add(f.index);
        // Text1 is declared without a container because its boxes are spread over two frames, so
        // each box is given its frame here.
        box.setContainer(&Frame1);
        box.Move(2500, f.top, 3500, 300);
        f.label.setCaption(QString::fromUtf8(f.caption));
        f.label.Move(100, f.top, 2000, 300);
        if (f.hidden) {
            box.setVisible(false);
            f.label.setVisible(false);
        }
    }
    Text1(1).setPasswordChar(QStringLiteral("*"));
    ui::TextBox &xyfile = Text1.add(11);
    xyfile.setContainer(&Frame2);
    xyfile.Move(2800, 300, 7000, 350);

    const struct {
        ui::Label &label;
        ui::ListBox &list;
        const char *caption;
        double top;
    } lists[] = {
        {Label8, List1, "service :", 360},    {Label9, List2, "port :", 1320},
        {Label11, List3, "fonction :", 2280}, {Label16, List4, "paramêtres :", 3360},
        {Label17, List5, "réponse :", 4080},
    };
    for (const auto &l : lists) {
        l.label.setCaption(QString::fromUtf8(l.caption));
        l.label.Move(240, l.top, 3100, 240);
        l.list.Move(200, l.top + 240, 3100, 450);
    }
    Text3.setMultiLine(true);
    Text3.Move(200, 4920, 3100, 1335);
    // Must stay last: it walks the controls present on the form, and the array elements exist only
    // once they have been added above.
    tagframes();
}

// The layout engine places each frame as a container of its tag's digit and
// the controls tagged like it inside it. The frame inside Frame2 moves with
// Frame2, so it is a container of none (digit 0).
void Feuille12::tagframes()
{
    // The digit in a tag does not follow the frame's name: Frame1 carries "frame2" and Frame2
    // carries "frame1".
    const struct {
        ui::Frame &frame;
        const char *tag;
    } tags[] = {{Frame2, "frame1"}, {Frame7, "frame0"}, {Frame1, "frame2"}, {Frame3, "frame3"},
                {Frame4, "frame4"}, {Frame6, "frame5"}, {Frame5, "frame6"}};
    for (const auto &t : tags)
        t.frame.setTag(QLatin1String(t.tag));
    // Controls standing directly on the form have no container and keep their tag. Frames are
    // passed over so that the tags set just above survive, and the buttons inside Frame7 get none
    // here.
    for (ui::Control *control : Controls()) {
        ui::Control *frame = control->Container();
        if (frame && frame != &Frame7 && control->kind() != ui::Kind::Frame)
            control->setTag(frame->Tag());
    }
}

// initform12 returns at once when form 12 counts as loaded, so the mark is set only after it has
// run.
void Feuille12::Form_Load()
{
    initform12();
    f12_loaded = true;
    shell::markloaded(12, 0);
}

// Does not scale anything itself: it resets the state that Form_Paint tests, and the refresh asks
// for the paint that does the fitting.
void Feuille12::Form_Resize()
{
    options::lay.layoutstate = 0;
    Refresh();
}

void Feuille12::Form_Paint()
{
    // fitting_ keeps a paint raised while fitform moves the controls from starting a second fit
    // inside the first.
    if (!Visible() || options::lay.layoutstate != 0 || fitting_)
        return;
    fitting_ = true;
    options::fitform(*this, 1);
    fitting_ = false;
}

// Runs its body once per loading. The order matters: colours before defcolor is read, scaling
// before clearframecaption corrects the places it produced.
void Feuille12::initform12()
{
    if (shell::formloaded(12))
        return;
    options::colorform(*this);
    // Read after colorform and before a connection can turn the box green, so that Command8_Click
    // has the neutral colour to go back to.
    defcolor = Text2.BackColor();
    options::inifdim(12);
    options::tagform(*this, 12);
    tiptexts();
    ws.sendcount = 0;
    demoshown = false;
    options::fitform(*this, 0);
    clearframecaption();
    Check1.setValue(ui::vbChecked);
    // These open later: Frame1 when an existing data set is chosen or a connection succeeds,
    // Frame3 and Frame4 in connected(), and Frame6 at the first recorded change.
    for (ui::Frame *frame : {&Frame1, &Frame3, &Frame4, &Frame6})
        frame->setEnabled(false);
    const bool fr = shell::french();
    setCaption(pick(fr, "Paramêtres de service web", "Web service parameters"));
    // Controls missing from this table keep the caption given in design(). The table holds plain
    // Control references, so the loop below finds the concrete type first and sets the caption
    // through it.
    const struct {
        ui::Control &control;
        const char *fr;
        const char *en;
    } captions[] = {
        {Command2, "fermer", "close"},
        {Command3, "existant", "existing"},
        {Command9, "nouveau", "new"},
        {Frame7, "Fichier données XY", "Data file XY"},
        {Command4, "mis à jour", "update"},
        {Command5, "Connect", "Connect"},
        {Command8, "Fichier soa", "Soa file"},
        {Commandusr(3), "param.", "param."},
        {Commandusr(4), "envoyer", "send"},
        {Label1, "Identifiant", "User Id"},
        {Label2, "Mot de passe", "Password"},
        {Label3, "URL du service", "Service URL"},
        {Label4, "Nom du service", "Service name"},
        {Label5, "Port du service", "Service port"},
        {Label6, "Fonction du service", "Service function"},
        {Label7, "Paramêtres du service", "Service parameters"},
        {Label10, "Balise résultat", "Result tag"},
        {Label8, "service :", "service :"},
        {Label9, "port :", "port :"},
        {Label11, "fonction :", "function :"},
        {Label16, "paramêtres :", "parameters :"},
        {Label17, "liste résultat : ", "result list : "},
    };
    for (const auto &c : captions) {
        const QString text = pick(fr, c.fr, c.en);
        if (auto *button = dynamic_cast<ui::CommandButton *>(&c.control))
            button->setCaption(text);
        else if (auto *label = dynamic_cast<ui::Label *>(&c.control))
            label->setCaption(text);
        else if (auto *frame = dynamic_cast<ui::Frame *>(&c.control))
            frame->setCaption(text);
    }
    // Stays off until a changed value is recorded, and goes off again once Command4_Click has
    // handed the values over.
    Command4.setEnabled(false);
    Command7.setEnabled(false);
    Check2.setEnabled(false);
}

void Feuille12::tiptexts()
{
    const bool fr = shell::french();
    const struct {
        ui::Control &control;
        const char *fr;
        const char *en;
    } tips[] = {
        {Command3, "Sélection du fichier de données '.xy' concerné", "Selection of the relevant '.xy' data file"},
        {Command5, "Commande pour charger le fichier indiqué dans la zone de texte",
         "Command to load the file named in the text box "},
        {Command6, "analyse automatique du fichier wsdl", "automatic analyse of the wsdl file"},
        {Check1, "Case à cocher : décoché en cas de mode non connecté",
         "Checkbox : unchecked in case of unconnected mode"},
        {Check2, "Case à cocher en cas de nouveau fichier XY", "Checkbox : checked in case of new '.xy' file"},
        {Command8, "Chargement d'un autre fichier de paramêtres '.soa'", "Loading of a new '.soa' parameters file"},
        {Text1(6), "le signe '=' doit être placé avant chaque valeur de paramêtre, ceux-ci séparés par ';'",
         "the '=' mark must be placed before each parameter value, the latters separated by ';'"},
        {Text1(11), "Zone fichier données XY", "Data file area"},
        {Text2, "Zone adresse du service", "Web service address area"},
    };
    for (const auto &t : tips)
        t.control.setToolTipText(pick(fr, t.fr, t.en));
}

namespace {

// A control placed in the caption's band of its frame goes down below it,
// shortened when it would otherwise pass the frame's bottom edge.
void belowcaption(const ui::Frame &frame, ui::Control &control)
{
    const double band = ui::captionheight(frame);
    if (control.Top() >= band)
        return;
    // Example with a band of 300, a frame 615 high and 15 twips to a pixel: a button at top 200
    // and 375 high moves to 300, leaving room for 615 - 300 - 15 = 300, so its height is cut to
    // 300. Without positive room the height stays as it was.
    control.setTop(band);
    const double room = frame.Height() - band - ui::Screen::TwipsPerPixelY();
    if (room > 0 && control.Height() > room)
        control.setHeight(room);
}

} // namespace

// The layout scales the places of the controls but not their fonts: on a
// small screen the inner frame of the data-file buttons, and those buttons
// in it, would stand on the captions of their frames.
void Feuille12::clearframecaption()
{
    // The frame goes first because it may be shortened, and the room for its two buttons is
    // measured from its height.
    belowcaption(Frame2, Frame7);
    belowcaption(Frame7, Command3);
    belowcaption(Frame7, Command9);
}

// Must run before a load, since it is what turns the text of the box into ws.wsdlurl. Any other
// kind leaves the address alone.
void Feuille12::wfiles(const QString &kind)
{
    if (kind == QLatin1String("wsdl"))
        ws.wsdlurl = completewsdl(Text2.Text(), ws.intranetsrv, ws.proxyflag);
}

void Feuille12::frame3clear()
{
    for (ui::ListBox *list : {&List1, &List2, &List3, &List4, &List5})
        list->Clear();
}

void Feuille12::blink_select(int target)
{
    blinktarget = target;
}

// The target counts from 1, and 0 matches no label, which leaves all four grey. With target 2 at
// tick 3 Label9 turns brown; at tick 4 it is grey again.
void Feuille12::changecol()
{
    constexpr long Grey = 230 + 230 * 256 + 230 * 65536;
    constexpr long Brown = 191 + 117 * 256 + 52 * 65536;
    ui::Label *labels[] = {&Label8, &Label9, &Label11, &Label16};
    for (int k = 0; k < 4; ++k) {
        const bool target = blinktarget == k + 1;
        labels[k]->setBackColor(target && blinkticks % 2 != 0 ? Brown : Grey);
    }
}

void Feuille12::Timer1_Timer()
{
    ++blinkticks;
    changecol();
}

// --- ways out ------------------------------------------------------------------

void Feuille12::Command1_Click()
{
    // The form is only hidden, not unloaded, so its fields and its connection remain for the next
    // showing.
    grid::dropemptyset();
    Hide();
}

void Feuille12::Command2_Click()
{
    // Each step is tried on its own: failure 30015 skips just that step and the close goes on,
    // while any other failure shows its text and ends the loop, so the steps after it do not run.
    // The cancel mark comes last.
    const std::function<void()> steps[] = {
        [] { grid::dropemptyset(); },
        [] { ++messages::ops.opcount; },
        [] { shell::unloadform(120); },
        [] { messages::markcancelled(); },
    };
    for (const auto &step : steps) {
        try {
            step();
        } catch (const runtime::vberror &error) {
            if (error.number() == PassedOverOnClose)
                continue;
            messages::msgbox(0, msgtext(591) + error.description(), ui::vbInformation, info());
            return;
        }
    }
}

void Feuille12::Command7_Click()
{
    // Nothing of the form is used after the unload; links does not belong to it.
    shell::unloadform(120);
    links.progajout(QStringLiteral("frmsoap"));
}

void Feuille12::Form_QueryUnload(int &cancel, int unloadMode)
{
    (void)cancel;
    // The close is never refused; with a "no" the caller finds the command
    // cancelled.
    if (shell::answerclosebox(*this, 12, unloadMode) == 1)
        messages::markcancelled();
    shell::markunloading(12);
    f12_loaded = false;
}

// --- data set choice -----------------------------------------------------------

void Feuille12::Command3_Click()
{
    // The word tells an existing set from a new one ("filenew" in Command9_Click) and has to be in
    // place before the chooser is called.
    plot::frame::pf.curmodule = QStringLiteral("filexist");
    dataset::choosefile();
    // Giving up here closes the whole form, whereas Command9_Click merely returns to it.
    if (messages::testflag(1)) {
        shell::unloadform(120);
        return;
    }
    Text1(11).setText(dataset::ds.datafile);
    Frame1.setEnabled(true);
}

// Asks for a file until one is accepted or the choice is cancelled. A choice that brings grid data
// is dropped together with its flags and asked again; for an empty file the user confirms, or the
// file is removed and the question returns.
void Feuille12::Command9_Click()
{
    using dataset::ds;
    for (;;) {
        plot::frame::pf.curmodule = QStringLiteral("filenew");
        dataset::choosefile();
        if (dataset::hasgriddata()) {
            messages::ops.cancelflag.clear();
            ds.hasdata.clear();
            continue;
        }
        if (messages::testflag(1))
            return;
        // QFileInfo gives size 0 for a missing file as well as for an empty one, so both lead to
        // the question.
        if (QFileInfo(ds.datafile).size() == 0 && dataset::updatingset()) {
            if (messages::msgask(msgtext(423), ui::vbYesNo + ui::vbQuestion, msgtext(37)) != ui::vbYes) {
                // Closed before the removal, since an open file cannot be deleted on every
                // platform.
                dataset::closefile(0);
                QFile::remove(ds.datafile);
                continue;
            }
        }
        break;
    }
    ds.commentreclen = ds.extcomments == QLatin1String("1") ? 212 : 82;
    dataset::openset(0, QStringLiteral("111111"), ds.commentreclen);
    if (messages::testflag(4))
        return;
    ds.reccount = ds.npointrecs;
    // Tells whether file 3 already holds a record: 50 bytes give 0.495, rounded to 0, and the set
    // is initialised; 51 bytes give 0.505, rounded to 1, and the set is left as it is. This keeps
    // an existing general record from being overwritten.
    if (std::lround(double(files::LOF(3)) / 101.0) != 0)
        return;
    initnewset();
}

// Steps 8 to 12 of a new set: the general record's standard values, the
// dates question and 25 blank comments.
void Feuille12::initnewset()
{
    using dataset::ds;
    // Set before anything is asked, so the mark also stands when the dates question ends the
    // method early.
    ds.emptyset = QStringLiteral("o");
    dataset::generalrec &g = ds.generalbuf;
    g.ncurves = 0;
    messages::msgbox(0, msgtext(424), ui::vbInformation, msgtext(11));
    grid::newsetlayout(g);
    QString answer;
    // Leaving here writes neither file: the general record is changed in memory only, and the
    // blank comments are not made.
    if (!grid::askdates(answer))
        return;
    g.xdates = answer.left(1);
    if (shell::isOany(answer))
        g.dateopt = 1;
    files::Put(3, 1, dataset::encode(g));
    dataset::setdirty(3, -1);
    // Records are numbered from 1. Text and label are filled with blanks to 70 and 10 characters,
    // not left empty.
    for (int m = 1; m <= dataset::CommentCount; ++m) {
        ds.commentbuf.text = QString(70, QLatin1Char(' '));
        ds.commentbuf.label = QString(10, QLatin1Char(' '));
        files::Put(4, m, dataset::encode(ds.commentbuf));
    }
    dataset::setdirty(4, -1);
}

// --- parameters ----------------------------------------------------------------

void Feuille12::Command4_Click()
{
    soatorec();
    Command4.setEnabled(false);
}

void Feuille12::Command8_Click()
{
    loadsoafile(1);
    // Reset after the load, because the address just read in has not been connected and a green
    // box would claim that it had.
    Text2.setBackColor(defcolor);
    Label21.setBackColor(defcolor);
}

void Feuille12::Check1_Click()
{
    try {
        if (Check1.Value() == ui::vbChecked) {
            ws.proxyflag = 1;
            ws.intranetsrv.clear();
        } else {
            ws.proxyflag = 0;
            // The server is asked for only once a connection has been made; before that,
            // unchecking just switches the mode and keeps the server as it is.
            if (ws.formready == -1) {
                askintranet();
                // Leaves before the recording below, so neither the mode nor the server reaches
                // ws.soafields.
                if (messages::testflag(3))
                    return;
            }
        }
        if (ws.formready != 0) {
            ++ws.soacounts[16];
            ++ws.soacounts[17];
            // In a row of ws.soafields, column 2 holds the value and column 3 gets "1" when it
            // changes, the same pattern as in Text1_Change and Text2_Change.
            ws.soafields[16][2] = QString::number(ws.proxyflag);
            ws.soafields[16][3] = QStringLiteral("1");
            ws.soafields[17][2] = ws.intranetsrv;
            ws.soafields[17][3] = QStringLiteral("1");
            Frame6.setEnabled(true);
            Command4.setEnabled(true);
        }
    } catch (const runtime::vberror &) {
        // The mode's handler ends without a message on any failure.
    }
}

// Repeats until there is a usable answer. 25 characters are accepted; for 26 the user is asked
// whether to try again, and a "no" falls back to "localhost", as an empty answer does. Closing the
// box leaves ws.intranetsrv untouched.
void Feuille12::askintranet()
{
    constexpr int IntranetWidth = 25;
    for (;;) {
        QString answer;
        const QString title = QStringLiteral("Internet server");
        if (messages::askbox(answer, msgtext(1226), title, QStringLiteral("localhost"), 0, 0) == ui::Outcome::closed)
            return;
        if (answer.size() > IntranetWidth) {
            if (messages::msgask(msgtext(89) + QLatin1String(" ; ") + msgtext(97), ui::vbYesNo + ui::vbQuestion, info()) == ui::vbYes)
                continue;
            answer.clear();
        }
        ws.intranetsrv = answer.isEmpty() ? QStringLiteral("localhost") : answer;
        return;
    }
}

void Feuille12::Check2_Click()
{
    switch (Check2.Value()) {
    case ui::vbUnchecked:
        plot::frame::pf.curmodule = QStringLiteral("filexist");
        Command7.setEnabled(true);
        break;
    case ui::vbChecked:
        plot::frame::pf.curmodule = QStringLiteral("filenew");
        Command7.setEnabled(true);
        break;
    // The third, greyed state of a check box chooses neither kind of file, so the button is shut.
    default:
        Command7.setEnabled(false);
        break;
    }
}

// Box i belongs to row i + 1, so the address in Text1(2) shares row 3 with Text2. Blanks at either
// end do not count as a change, but the text is stored as typed. The counter rises even before a
// connection, when nothing is recorded.
void Feuille12::Text1_Change(int i)
{
    ++ws.soacounts[i];
    if (ws.formready != 0 && Text1(i).Text().trimmed() != ws.soafields[i + 1][2].trimmed()) {
        ws.soafields[i + 1][2] = Text1(i).Text();
        ws.soafields[i + 1][3] = QStringLiteral("1");
        Frame6.setEnabled(true);
        Command4.setEnabled(true);
    }
    // Editing the parameters is what releases the send button, which List3_Click shuts after
    // mapping a new operation.
    if (i == 6) {
        Commandusr(4).setEnabled(true);
        blink_select(0);
    }
}

void Feuille12::Text2_Change()
{
    // An address that differs from the loaded one loses the green of a good connection.
    if (Text2.Text() != ws.wsdlurl)
        Text2.setBackColor(WindowBackground);
    if (ws.formready == 0)
        return;
    ++ws.soacounts[3];
    ws.soafields[3][2] = Text2.Text();
    ws.soafields[3][3] = QStringLiteral("1");
    // The listed services, ports and operations came from the former address and no longer fit the
    // new one.
    frame3clear();
    Frame6.setEnabled(true);
    Command4.setEnabled(true);
}

// --- connection ----------------------------------------------------------------

void Feuille12::connected()
{
    Text2.setBackColor(Green);
    // Set before the address is written to Text1(2), so that a change event raised by that write
    // is already recorded.
    ws.formready = -1;
    // With no port address, the send step falls back on the address in Text1(2).
    ws.portaddress.clear();
    Text1(2).setText(ws.wsdlurl);
    for (ui::Frame *frame : {&Frame1, &Frame3, &Frame4})
        frame->setEnabled(true);
    soapbuttons();
    // Comes after soapbuttons() so that the first step of the chain is open whatever that call
    // decided.
    Commandusr(0).setEnabled(true);
}

// wsdlconnected is cleared first and becomes -1 only for WsdlLoad::First. WsdlLoad::Second opens
// the form as well but leaves it at 0. After a failed load the form is not opened, and the user
// may still take the address over into Text1(2).
void Feuille12::Command5_Click()
{
    try {
        ws.wsdlconnected = 0;
        wfiles(QStringLiteral("wsdl"));
        newwsdlreader();
        if (messages::cancelled())
            return;
        QString failure;
        int number = 0;
        const WsdlLoad load = loadwsdl(failure, number);
        if (load == WsdlLoad::First) {
            ws.wsdlconnected = -1;
            connected();
            return;
        }
        if (load == WsdlLoad::Second) {
            if (messages::msgask(msgtext(1208) + QLatin1String(". ") + msgtext(1207), ui::vbYesNo + ui::vbExclamation, info()) == ui::vbYes)
                Text1(2).setText(ws.wsdlurl.trimmed());
            connected();
            return;
        }
        messages::msgbox(0, loadfailure(failure, number), ui::vbCritical, info());
        if (messages::msgask(msgtext(1207), ui::vbYesNo + ui::vbCritical, info()) == ui::vbYes)
            Text1(2).setText(ws.wsdlurl.trimmed());
    } catch (const runtime::vberror &) {
        // A failure outside the load ends the handler without a message.
    }
}

// --- demonstration services ------------------------------------------------------

void Feuille12::command10_Click()
{
    const QString list = demolist();
    QString answer;
    if (companion::inputquery(QString::fromUtf8("Services soap de démonstration"), list, QStringLiteral("1"), answer) != 1)
        return;
    bool numeric = false;
    const double value = answer.trimmed().toDouble(&numeric);
    // Text that is no finite number becomes 0 and so empties the box. Fractions are rounded,
    // halves away from zero: "2.5" picks entry 3.
    const long number = numeric && std::isfinite(value) ? std::lround(value) : 0;
    if (number == 0 || std::abs(number) > 32767) {
        Text2.setText(QString());
        return;
    }
    const int p = fnstart(int(number), list);
    QString endpoint;
    if (p > 0) {
        // p counts from 1, so p + 3 is the start of the endpoint after a one-digit number. After a
        // two-digit one such as 12 it is the blank before the endpoint, which is taken along;
        // completewsdl trims it later. A missing second " : " takes the rest of the text.
        const int from = p + 3;
        const int to = int(list.indexOf(QLatin1String(" : "), from));
        endpoint = list.mid(from, to < 0 ? -1 : to - from);
    }
    Text2.setText(endpoint.trimmed().isEmpty() ? QString() : endpoint);
    // Shown at the first choice of each loading; initform12 clears the flag again.
    if (!demoshown) {
        demoshown = true;
        messages::msgbox(0, msgtext(1248), ui::vbInformation, info());
    }
}

// --- the steps of the WSDL chain ---------------------------------------------------

void Feuille12::Command6_Click()
{
    soapinit();
}

// Cases 0 to 3 prepare the call and then refresh the step buttons; case 4 sends it. A cancelled
// step only has its flag cleared, so the buttons stay as they were and the step can be repeated.
void Feuille12::Commandusr_Click(int index)
{
    stephandler([&] {
        switch (index) {
        case 0:
            if (ws.reader)
                ws.reader->LoadOnServer = false;
            listservices();
            break;
        case 1:
            listports();
            break;
        case 2:
            listoperations();
            break;
        case 3:
            mapparts();
            // Marked only when something has been sent since the form was loaded, as initform12
            // sets the count back to 0.
            if (ws.sendcount > 0)
                editing::ad.soapmapped = QStringLiteral("O");
            break;
        case 4:
            // The address of the chosen port goes before the one typed in the form.
            ws.soapendpoint = ws.portaddress.isEmpty() ? Text1(2).Text().trimmed() : ws.portaddress;
            // Only trailing blanks are cut from the user name and password; leading ones are sent.
            ws.soapuser = runtime::RTrim(Text1(0).Text());
            ws.soappassword = runtime::RTrim(Text1(1).Text());
            getresulttag();
            setpartvalues();
            // Set when the parameter values could not be used. The return leaves the whole step,
            // so nothing is sent or counted.
            if (ws.parseerr == -1)
                return;
            soapsend();
            ++ws.sendcount;
            break;
        default:
            break;
        }
        if (messages::testflag(1))
            messages::ops.cancelflag.clear();
        else if (index <= 3)
            soapbuttons();
    });
}

void Feuille12::List1_Click()
{
    selectservice(2);
}

void Feuille12::List2_Click()
{
    selectport(2);
}

void Feuille12::List3_Click()
{
    stephandler([&] {
        // Choosing an operation maps its parameters at once. Commandusr_Click catches its own
        // vberror, so the send button is shut even when the mapping fails. It is shut last because
        // a mapping that changes Text1(6) would open it through Text1_Change.
        selectoperation(2);
        Commandusr_Click(3);
        Commandusr(4).setEnabled(false);
    });
}

} // namespace webservices
