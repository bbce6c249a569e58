/*
 * Builds the grid window, wires its controls to their handlers and sets it up afresh at each load.
 * The constructor lays the controls out through design() and then connects the events. Form_Load
 * later clears the entry and timer state, has initgridform() fill in texts, lists and starting
 * states, and marks the form loaded last. The form object sits behind one static pointer and
 * serves again after an unload, so whatever must start clean is reset at load, not in the
 * constructor. Resizing only requests a new layout, which the next paint carries out.
 */
#include "grid/feuille8.h"

#include "grid/grid.h"
#include "messages/msgtext.h"
#include "options/layout.h"
#include "shell/registry.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "surfaces/registry.h"

namespace grid {

namespace {

// Returns the pointer by reference, so that registeredonce() in feuille8() can work on the static
// itself while gridloaded() merely looks at it.
Feuille8 *&made()
{
    static Feuille8 *form = nullptr;
    return form;
}

} // namespace

bool gridloaded()
{
    // The pointer is tested first: going through feuille8() here would make the window just to
    // learn that it is not loaded.
    return made() && made()->f8_loaded;
}

void applygridfont(const QString &name, double size, bool bold, bool italic)
{
    // Goes through feuille8(), so a call before the window exists makes it; the font is then set
    // on the grid whether or not the form is loaded.
    ui::FlexGrid &g = feuille8().Grid1;
    g.setFontName(name);
    g.setFontSize(size);
    g.setFontBold(bold);
    g.setFontItalic(italic);
}

Feuille8 &feuille8()
{
    // The shell unloads and shows forms by number through the registry.
    return surfaces::registeredonce(made(), 8);
}

Feuille8::Feuille8() : Form(QStringLiteral("Feuille8"))
{
    // Runs before the handlers are attached, so nothing design() sets can reach one of them while
    // the form is half built.
    design();
    Commande3.Click = [this] { Commande3_Click(); };
    Commande4.Click = [this] { Commande4_Click(); };
    Commande5.Click = [this] { Commande5_Click(); };
    Commande6.Click = [this] { Commande6_Click(); };
    Commande7.Click = [this] { Commande7_Click(); };
    Commande11.Click = [this] { Commande11_Click(); };
    Commande12.Click = [this] { Commande12_Click(); };
    Commande13.Click = [this] { Commande13_Click(); };
    Commande14.Click = [this] { Commande14_Click(); };
    List1.Click = [this] { List1_Click(); };
    coche1.Click = [this] { coche1_Click(); };
    Commande1.Click = [this] { Commande1_Click(); };
    Commande2.Click = [this] { Commande2_Click(); };
    Commande10.Click = [this] { Commande10_Click(); };
    Grid1.DblClick = [this] { Grid1_DblClick(); };
    Coche2.Click = [this] { Coche2_Click(); };
    coche3.Click = [this] { coche3_Click(); };
    coche3.MouseMove = [this](int, int, double, double) { coche3_MouseMove(); };
    Combo1.Change = [this] { Combo1_Change(); };
    Combo2.Change = [this] { Combo2_Change(); };
    Text1.Change = [this] { Text1_Change(); };
    Text2.Change = [this] { Text2_Change(); };
    Commande8.Click = [this] { Commande8_Click(); };
    Commande9.Click = [this] { Commande9_Click(); };
    Commande15.Click = [this] { Commande15_Click(); };
    Commande16.Click = [this] { Commande16_Click(); };
    Commande17.Click = [this] { Commande17_Click(); };
    Slider1.Change = [this] { Slider1_Change(); };
    Timer1.Tick = [this] { Timer1_Timer(); };
}

// The window as designed, in twips; the layout engine rescales it.
void Feuille8::design()
{
    setWidth(9390);
    setHeight(6600);
    setTag(QStringLiteral("feuille8"));
    setFontName(QStringLiteral("Arial"));
    setFontSize(8.25);
    setFontBold(true);
    Text3.setMultiLine(true);
    Text3.Move(120, 0, 9255, 405);
    // Header frame and grid share the left edge 1800 and the width 5295, so the labels stand over
    // the grid; change both together. The middle column ends at 1800 + 5295 = 7095, just short of
    // the right-hand frames, which start at 7150.
    frame2.Move(1800, 360, 5295, 495);
    for (int k = 1; k <= 8; ++k) {
        // All eight labels get the same place here; this loop does not spread them over the
        // columns.
        etiq(k).setAutoSize(true);
        etiq(k).Move(0, 120, 500, 255);
    }
    Grid1.Move(1800, 840, 5295, 4815);
    Slider1.Move(1800, 5760, 5175, 375);

    Frame7.Move(120, 460, 1575, 3000);
    // Positions inside a frame count from the frame's corner: with Frame7 at (120, 460), this
    // button stands at (240, 700) in the window.
    Commande5.Move(120, 240, 840, 300);
    Commande5.setCaption(QStringLiteral("copier"));
    Coche2.Move(1080, 160, 255, 200);
    coche3.Move(1080, 440, 255, 200);
    Commande7.Move(120, 700, 1200, 300);
    Commande7.setCaption(QStringLiteral("statistiques"));
    Commande6.Move(120, 1160, 1200, 300);
    Commande6.setCaption(QStringLiteral("liaison"));
    Commande15.Move(120, 1620, 1200, 300);
    Commande15.setCaption(QStringLiteral("rechercher"));
    Commande16.Move(120, 2080, 1200, 300);
    Commande16.setCaption(QStringLiteral("appliquer"));
    Commande17.Move(120, 2500, 1200, 300);
    Commande17.setCaption(QStringLiteral("restaurer"));

    Frame3.Move(120, 3600, 1575, 2055);
    Frame3.setCaption(QStringLiteral("points/poids"));
    List1.Move(120, 240, 1095, 240);
    Commande1.Move(120, 700, 1000, 300);
    Commande1.setCaption(QStringLiteral("ajouter"));
    Commande2.Move(120, 1100, 1000, 300);
    Commande2.setCaption(QStringLiteral("supprimer"));
    coche1.Move(120, 1600, 950, 350);
    coche1.setCaption(QString::fromUtf8("mise à jour"));

    Frame6.Move(7185, 1200, 2175, 3255);
    Frame6.setCaption(QStringLiteral("conversions dates"));
    Label1.Move(100, 300, 700, 255);
    Label1.setCaption(QStringLiteral("jour :"));
    Combo1.Move(800, 300, 800, 315);
    Label2.Move(100, 800, 700, 255);
    Label2.setCaption(QStringLiteral("mois :"));
    Combo2.Move(800, 800, 800, 315);
    Label3.Move(100, 1300, 700, 255);
    Label3.setCaption(QStringLiteral("an :"));
    Text1.Move(800, 1300, 800, 315);
    Label4.Move(100, 1900, 700, 255);
    Label4.setCaption(QStringLiteral("nombre :"));
    Text2.Move(800, 1900, 800, 315);
    Commande8.Move(100, 2280, 1600, 375);
    Commande8.setCaption(QStringLiteral("nombre -> date"));
    Commande9.Move(100, 2760, 1600, 315);
    Commande9.setCaption(QStringLiteral("date -> nombre"));
    for (ui::Label *label : {&Label1, &Label2, &Label3, &Label4})
        label->setBackColor(0xFFFFC0);

    Frame1.Move(7185, 480, 2025, 615);
    Commande11.Move(120, 240, 420, 300);
    Commande11.setCaption(QStringLiteral("<<"));
    Commande12.Move(580, 240, 420, 300);
    Commande12.setCaption(QStringLiteral("<"));
    Commande13.Move(1040, 240, 420, 300);
    Commande13.setCaption(QStringLiteral(">"));
    Commande14.Move(1500, 240, 420, 300);
    Commande14.setCaption(QStringLiteral(">>"));

    Frame4.Move(7150, 4500, 2175, 1700);
    Text4.setMultiLine(true);
    Text4.Move(100, 240, 1975, 700);
    Text5.Move(100, 1000, 1975, 315);
    Commande10.Move(100, 1340, 1200, 300);
    Commande10.setCaption(QStringLiteral("validation"));
    Commande10.setDefault(true);

    Commande4.Move(120, 5760, 700, 400);
    Commande4.setCaption(QStringLiteral("ok"));
    Commande3.Move(960, 5760, 700, 400);
    Commande3.setCaption(QStringLiteral("fermer"));
    Timer1.setInterval(1000);
    // The layout engine finds each frame by its tag and the controls inside
    // a frame by the same tag.
    int n = 0;
    // The number comes from the place in this list, not from the control's name: frame2 gets
    // "frame1", Frame7 "frame2", and Frame4, the last, "frame6". Reordering the list changes the
    // tags the layout engine looks for.
    for (ui::Control *frame : {static_cast<ui::Control *>(&frame2), static_cast<ui::Control *>(&Frame7),
                               static_cast<ui::Control *>(&Frame3), static_cast<ui::Control *>(&Frame6),
                               static_cast<ui::Control *>(&Frame1), static_cast<ui::Control *>(&Frame4)})
        frame->setTag(QStringLiteral("frame") + QString::number(++n));
    // Must follow the loop above, since it copies the tags given there: Commande5, inside Frame7,
    // becomes "frame2". Controls without a container keep their own tag.
    for (ui::Control *control : Controls())
        if (control->Container())
            control->setTag(control->Container()->Tag());
}

ui::Label &Feuille8::etiq(int k)
{
    // k must lie in 1 to 8, as it indexes the array at k - 1: etiq(1) is etiq1, etiq(8) is etiq8.
    ui::Label *labels[] = {&etiq1, &etiq2, &etiq3, &etiq4, &etiq5, &etiq6, &etiq7, &etiq8};
    return *labels[k - 1];
}

void Feuille8::f8disablero(std::int16_t state)
{
    // Switches the whole points/weights frame, not its list, buttons and box one by one. Any value
    // but 0 enables it, -1 included.
    Frame3.setEnabled(state != 0);
}

void Feuille8::initgridform()
{
    // Leaves a form the shell already counts as loaded untouched. Form_Load calls markloaded()
    // only after this method, so the set-up comes before the mark.
    if (shell::formloaded(8))
        return;
    colorstate = -1;
    options::inifdim(8);
    options::tagform(*this, 8);
    setCaption(messages::msgtext(929));
    shell::placeform(*this, std::int32_t(Width()), std::int32_t(Height()), 2);
    options::fitform(*this, 0);
    options::colorform(*this);
    // Cleared first because a later load fills the same list again. The order fixes the indexes: 0
    // blank, 1 points, 2 weights, the last added further down once the language is known.
    List1.Clear();
    List1.AddItem(QString());
    List1.AddItem(QStringLiteral("points"));
    const bool french = shell::french();
    // Appends to the caption set from message 929 above; as that call replaces the whole text, the
    // suffix does not pile up over repeated loads.
    setCaption(Caption() + (french ? QStringLiteral(" : grille") : QStringLiteral(" : grid")));
    // Any language other than French gets the English text. The choice is made here at load, so
    // these captions follow a language change only at the next load. The literals are read as
    // UTF-8 for their accents.
    const auto pick = [french](const char *fr, const char *en) {
        return QString::fromUtf8(french ? fr : en);
    };
    Commande1.setCaption(pick("ajouter", "add"));
    Commande2.setCaption(pick("supprimer", "delete"));
    Commande3.setCaption(pick("fermer", "close"));
    Commande5.setCaption(pick("copier", "copy"));
    Commande6.setCaption(pick("liaison", "link"));
    Commande7.setCaption(pick("statistiques", "statistics"));
    coche1.setCaption(pick("mise à jour", "update"));
    Label1.setCaption(pick("jour :", "day :"));
    Label2.setCaption(pick("mois :", "month :"));
    Label3.setCaption(pick("an :", "year :"));
    Label4.setCaption(pick("nombre :", "number :"));
    Commande8.setCaption(pick("nombre -> date", "number -> date"));
    Commande9.setCaption(pick("date -> nombre", "date -> number"));
    List1.AddItem(pick("poids", "weights"));
    f8disablero(shell::shell.gridedit);
    Combo1.Clear();
    // Offers 31 days whatever the month chosen. Day d stands at index d - 1, so day 15 is entry
    // 14; the months below follow the same rule.
    for (int d = 1; d <= 31; ++d)
        Combo1.AddItem(QString::number(d));
    Combo2.Clear();
    for (int m = 1; m <= 12; ++m)
        Combo2.AddItem(QString::number(m));
    Frame1.setBackColor(0x4080FF);
    Coche2.setCaption(QString());
    coche3.setCaption(QString());
    coche1.setToolTipText(messages::msgtext(1132));
    Coche2.setToolTipText(messages::msgtext(1131));
    coche3.setToolTipText(messages::msgtext(1138));
    List1.setToolTipText(messages::msgtext(1133));
    Commande15.setToolTipText(messages::msgtext(1134));
    Commande16.setToolTipText(messages::msgtext(1135));
    Commande17.setToolTipText(messages::msgtext(1136));
    // Disabled at each load, so a state left by an earlier use of the same form object does not
    // carry over.
    for (ui::Control *c : {static_cast<ui::Control *>(&Commande8), static_cast<ui::Control *>(&Commande9),
                           static_cast<ui::Control *>(&Commande10), static_cast<ui::Control *>(&Commande16),
                           static_cast<ui::Control *>(&Commande17)})
        c->setEnabled(false);
    // Both hidden and disabled: code that brings the slider into use has to undo the two settings.
    Slider1.setVisible(false);
    Slider1.setEnabled(false);
}

void Feuille8::Form_Load()
{
    Grid1.setClosing(false);
    tickcount = 0;
    hovercount = 0;
    // A fresh EntryState has all counts zero and all texts empty, the state between series, so a
    // series cut off by an unload cannot resume here.
    entrystate = {};
    entryphase.clear();
    initgridform();
    // Set only after initgridform(), so gridloaded() still answers false while the controls are
    // being filled on a first load.
    f8_loaded = true;
    shell::markloaded(8, 0);
}

void Feuille8::Form_Resize()
{
    // 0 is the request for a new fit that Form_Paint tests; the fitting itself is left to the
    // paint that Refresh() asks for.
    options::lay.layoutstate = 0;
    Refresh();
}

void Feuille8::Form_Paint()
{
    // A hidden window is not fitted, and the request is not cleared here, so it can still be met
    // by a paint after the window shows. Mode 1 is used here, mode 0 during the load.
    if (Visible() && options::lay.layoutstate == 0)
        options::fitform(*this, 1);
}

} // namespace grid
