// The options dialog's design, its loading in the three modes, its captions
// and tool tips, the initial texts of its combo boxes, the restore of the
// last plot type and its layout and closing events.
#include "options/dialog/feuille7.h"

#include "messages/result.h"
#include "options/dialog/dialog.h"
#include "options/dialog/flags.h"
#include "options/dialog/links.h"
#include "options/layout.h"
#include "options/plotoptions.h"
#include "platform/ui/dialogs.h"

#include "dataset/state.h"
#include "messages/errors.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/numtext.h"
#include "platform/runtime/vberror.h"
#include "plot/content/content.h"
#include "plot/content/state.h"
#include "plot/curves/state.h"
#include "plot/frame/state.h"
#include "plot/content/state.h"
#include "shell/registry.h"
#include "shell/settingskeys.h"
#include "shell/shell.h"
#include "shell/shellcmds.h"
#include "shell/state.h"
#include "surfaces/registry.h"
#include "surfaces/state.h"
#include "surfaces/surfaces.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>

namespace options::dialog {

using plot::curves::cv;
using plot::frame::pf;

namespace {

// A selection from code that the list may not hold is passed over.
void trylistindex(ui::ListControl &list, int index)
{
    // Indexes start at 0, so the last valid one is ListCount() - 1. A -1 or an index into a list
    // not filled yet leaves the selection as it was.
    if (index >= 0 && index < list.ListCount())
        list.setListIndex(index);
}

} // namespace

Feuille7 &optionsdialog()
{
    // Read before get(), which makes the form on the first call. Asked afterwards, made() would
    // already answer true and the form would not be registered with the drawing layer.
    const bool first = !ui::ApplicationForm<Feuille7>::made();
    Feuille7 &form = ui::ApplicationForm<Feuille7>::get();
    // Made here by whichever routine asks first, the drawing layer's code 7
    // finds it too.
    if (first)
        surfaces::registerForm(7, 0, &form);
    return form;
}

void releaseoptionsdialog()
{
    ui::ApplicationForm<Feuille7>::release();
}

// The layout comes before the handlers on purpose. designlayout sets Option4 and some combo box
// texts, and setting a control from code raises its handler. With the handlers still unconnected,
// building the form writes nothing into the plot options.
Feuille7::Feuille7() : ui::Form(QStringLiteral("Feuille7"))
{
    setFontName(QStringLiteral("Arial"));
    setFontSize(8);
    designlayout();
    connecthandlers();
}

// The design at 1024 x 768, in twips: the explanatory text across the top,
// then three columns. The controls inside a frame carry its Tag, which the
// layout engine reads to keep them inside it.
void Feuille7::designlayout()
{
    Move(0, 0, 8805, 7440);
    Texte1.setMultiLine(true);
    Texte1.setLocked(true);
    Texte1.Move(120, 60, 8480, 1000);

    struct Place {
        ui::Control &control;
        double left, top, width, height;
    };
    // Positions are relative to the container. Option4 at (100, 240) belongs to Cadre3 at (120,
    // 1120), so it appears near (220, 1360) on the form. That is why the same small coordinates
    // come back in several frames, and why moving a frame's row moves its contents with it. A
    // control declared in another frame needs its coordinates worked out again.
    const Place places[] = {
        // Left column: the plot types, the information level, the marks.
        {Cadre3, 120, 1120, 2800, 3450},
        {Option4, 100, 240, 2600, 240}, {Option5, 100, 490, 2600, 240},
        {Option6, 100, 740, 2600, 240}, {Option8, 100, 990, 2600, 240},
        {Option11, 100, 1240, 2600, 240}, {Option12, 100, 1490, 2600, 240},
        {Option9, 100, 1740, 2600, 240}, {Option10, 100, 1990, 2600, 240},
        {Check6, 100, 2250, 2600, 240},
        {label1, 100, 2540, 580, 240}, {Liste1, 700, 2520, 1990, 420},
        {label2, 100, 3000, 580, 240}, {Liste2, 700, 2980, 1990, 380},
        {Cadre5, 120, 4620, 2800, 800},
        {Option13, 100, 240, 1300, 240}, {Option14, 1450, 240, 1250, 240},
        {Option15, 100, 500, 1300, 240},
        {label3, 120, 5480, 2800, 220}, {Liste3, 120, 5700, 2800, 650},
        // Middle column: graphic options, miscellaneous, printed densities,
        // resolution.
        {Cadre7, 3000, 1120, 2800, 1500},
        {Coche7, 100, 240, 2600, 240}, {check2, 100, 500, 2600, 240},
        {Coche16, 100, 760, 2600, 240}, {Coche13, 100, 1020, 1550, 240},
        {ListeModifiable2, 1700, 1000, 950, 315},
        {Cadre6, 3000, 2680, 2800, 1560},
        {coche17, 100, 240, 2600, 240}, {Coche9, 100, 500, 2600, 240},
        {check5, 100, 760, 2600, 240}, {check3, 100, 1020, 2600, 240},
        {Coche14, 100, 1280, 2600, 240},
        {Cadre4, 3000, 4300, 2800, 900},
        {coche11, 100, 270, 1250, 240}, {ListeModifiable4, 1450, 240, 1200, 315},
        {Coche12, 100, 570, 1250, 240}, {ListeModifiable3, 1450, 540, 1200, 315},
        {Cadre1, 3000, 5260, 2800, 1600},
        {Option1, 100, 240, 2600, 240}, {Option2, 100, 490, 2600, 240},
        {Option3, 100, 740, 2600, 240}, {Option7, 100, 990, 2600, 240},
        {Check7, 100, 1270, 1000, 240}, {perftext, 1150, 1250, 600, 285},
        {Coche18, 1900, 1270, 800, 240},
        // Right column: the tuning, the small boxes and the buttons.
        {Cadre2, 5900, 1120, 2700, 2950},
        {Coche1, 100, 240, 2500, 240}, {Coche2, 100, 500, 2500, 240},
        {Coche3, 100, 760, 2500, 240}, {Coche4, 100, 1020, 2500, 240},
        {Coche5, 100, 1280, 2500, 240}, {Coche6, 100, 1540, 2500, 240},
        {Coche10, 100, 1800, 2500, 240}, {ListeModifiable1, 100, 2080, 1200, 315},
        {Label4, 100, 2470, 1250, 240}, {interspbox, 1400, 2440, 1200, 285},
        {check1, 5900, 4150, 2700, 240}, {check4, 5900, 4420, 1500, 240},
        {Check8, 7450, 4420, 1150, 240}, {Coche8, 5900, 4720, 1700, 240},
        {ListeModifiable5, 7650, 4700, 950, 315},
        {Commande1, 5900, 5400, 2700, 400}, {Commande2, 5900, 5900, 2700, 400},
        {Commande3, 5900, 6400, 2700, 400},
    };
    for (const Place &p : places)
        p.control.Move(p.left, p.top, p.width, p.height);

    // The frames and what they hold carry the frame's Tag.
    const std::pair<ui::Frame *, int> frames[] = {{&Cadre1, 1}, {&Cadre2, 2}, {&Cadre3, 3}, {&Cadre4, 4},
                                                  {&Cadre5, 5}, {&Cadre6, 6}, {&Cadre7, 7}};
    // The test looks only at the direct container, which is enough because no frame lies inside
    // another. Controls placed on the form itself, such as Liste3 or the buttons, match no frame
    // and get no Tag here.
    for (const auto &[frame, n] : frames) {
        const QString tag = QStringLiteral("frame") + QString::number(n);
        frame->setTag(tag);
        for (ui::Control *control : Controls()) {
            if (control->Container() == frame)
                control->setTag(tag);
        }
    }

    // The designer's captions; the load sets the final ones.
    Cadre5.setCaption(QStringLiteral("Informations"));
    Option13.setCaption(QStringLiteral("tout"));
    Option14.setCaption(QStringLiteral("axes"));
    Option15.setCaption(QStringLiteral("rien"));
    check4.setCaption(QStringLiteral("Echelle fixe"));
    // The doubled ampersand is the usual way to show a literal one, since a single one marks the
    // access key of the caption.
    Check8.setCaption(QStringLiteral("N && B"));
    Coche8.setCaption(QStringLiteral("filtre souris"));
    ListeModifiable5.setText(QStringLiteral("1"));
    Cadre7.setCaption(QStringLiteral("autres options graphiques"));
    Coche7.setCaption(QStringLiteral("graphique avec grille"));
    check2.setCaption(QStringLiteral("Image de fond"));
    Coche16.setCaption(QStringLiteral("Affichage progressif"));
    Coche13.setCaption(QStringLiteral("trait épais"));
    Cadre6.setCaption(QStringLiteral("options diverses"));
    coche17.setCaption(QStringLiteral("cumul"));
    Coche9.setCaption(QStringLiteral("régression"));
    check5.setCaption(QStringLiteral("Impression"));
    check3.setCaption(QStringLiteral("Vérifier options"));
    Coche14.setCaption(QStringLiteral("couleur de fond auto"));
    Cadre3.setCaption(QStringLiteral("options de tracé"));
    Option4.setCaption(QStringLiteral("lignes "));
    // Gives the group of plot types a choice from the start. rfixop replaces it when the last plot
    // type calls for another one.
    Option4.setValue(true);
    Option5.setCaption(QStringLiteral("nuage de points"));
    Option6.setCaption(QStringLiteral("surface"));
    Option8.setCaption(QStringLiteral("histogramme"));
    Option11.setCaption(QStringLiteral("ligne + histogramme"));
    Option12.setCaption(QStringLiteral("histogramme empilé"));
    Option9.setCaption(QStringLiteral("polaire"));
    Option10.setCaption(QStringLiteral("3 D"));
    Check6.setCaption(QStringLiteral("delimitation"));
    label1.setCaption(QStringLiteral("Motif"));
    label2.setCaption(QStringLiteral("Sens"));
    Cadre2.setCaption(QStringLiteral("réglage des graduations"));
    Coche1.setCaption(QStringLiteral("axe y écran"));
    Coche2.setCaption(QStringLiteral("axe x écran"));
    Coche3.setCaption(QStringLiteral("axe y imprimante"));
    Coche4.setCaption(QStringLiteral("axe x imprimante"));
    Coche5.setCaption(QStringLiteral("horizontal"));
    Coche6.setCaption(QStringLiteral("vertical"));
    Coche10.setCaption(QStringLiteral("hauteur fenêtre X,Y"));
    ListeModifiable1.setText(QStringLiteral("0"));
    Label4.setCaption(QStringLiteral("écart noms"));
    Cadre1.setCaption(QStringLiteral("Résolution écran"));
    Option1.setCaption(QStringLiteral("640 x 480"));
    Option2.setCaption(QStringLiteral("800 x 600"));
    Option3.setCaption(QStringLiteral("1024 x 768"));
    Option7.setCaption(QStringLiteral(" + 1024 x 768"));
    Check7.setCaption(QStringLiteral("turbo"));
    Coche18.setCaption(QStringLiteral("OH"));
    label3.setCaption(QStringLiteral("marques de points"));
    check1.setCaption(QStringLiteral("police caractères"));
    Cadre4.setCaption(QStringLiteral("Lignes imprimées : densité"));
    coche11.setCaption(QStringLiteral("axes"));
    Coche12.setCaption(QStringLiteral("courbes"));
    Commande1.setCaption(QStringLiteral("ok"));
    Commande1.setDefault(true);
    Commande2.setCaption(QStringLiteral("FERMER"));
    Commande3.setCaption(QStringLiteral("annulation"));
}

void Feuille7::connecthandlers()
{
    // The lambdas keep a pointer to the form. The controls are members of the form, so the
    // handlers last no longer than the object they call.
    Option4.Click = [this] { Option4_Click(); };
    Option5.Click = [this] { Option5_Click(); };
    Option6.Click = [this] { Option6_Click(); };
    Option8.Click = [this] { Option8_Click(); };
    Option9.Click = [this] { Option9_Click(); };
    Option10.Click = [this] { Option10_Click(); };
    Option11.Click = [this] { Option11_Click(); };
    Option12.Click = [this] { Option12_Click(); };
    Liste1.Click = [this] { Liste1_Click(); };
    Liste2.Click = [this] { Liste2_Click(); };
    Liste3.Click = [this] { Liste3_Click(); };
    // The combo boxes have two events wired, Change for their text and Click for a pick from the
    // list. Code that sets the text or the index can therefore end up in either handler.
    ListeModifiable1.Change = [this] { ListeModifiable1_Change(); };
    ListeModifiable1.Click = [this] { ListeModifiable1_Click(); };
    ListeModifiable2.Change = [this] { ListeModifiable2_Change(); };
    ListeModifiable2.Click = [this] { ListeModifiable2_Click(); };
    ListeModifiable3.Change = [this] { ListeModifiable3_Change(); };
    ListeModifiable3.Click = [this] { ListeModifiable3_Click(); };
    ListeModifiable4.Change = [this] { ListeModifiable4_Change(); };
    ListeModifiable4.Click = [this] { ListeModifiable4_Click(); };
    ListeModifiable5.Change = [this] { ListeModifiable5_Change(); };
    ListeModifiable5.Click = [this] { ListeModifiable5_Click(); };
    Option13.Click = [this] { Option13_Click(); };
    Option14.Click = [this] { Option14_Click(); };
    Option15.Click = [this] { Option15_Click(); };
    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
    Option3.Click = [this] { Option3_Click(); };
    Option7.Click = [this] { Option7_Click(); };
    perftext.Change = [this] { perftext_Change(); };
    interspbox.Change = [this] { interspbox_Change(); };
    check1.Click = [this] { check1_Click(); };
    check2.Click = [this] { check2_Click(); };
    check3.Click = [this] { check3_Click(); };
    check4.Click = [this] { check4_Click(); };
    check5.Click = [this] { check5_Click(); };
    Check6.Click = [this] { Check6_Click(); };
    Check7.Click = [this] { Check7_Click(); };
    Check8.Click = [this] { Check8_Click(); };
    coche17.Click = [this] { coche17_Click(); };
    // The four axis boxes share one handler and the two direction boxes another. The number is the
    // column that the handler receives, and it starts again at 1 for the directions: Coche4 passes
    // 4, Coche5 passes 1.
    Coche1.Click = [this] { gradaxis_Click(Coche1, 1); };
    Coche2.Click = [this] { gradaxis_Click(Coche2, 2); };
    Coche3.Click = [this] { gradaxis_Click(Coche3, 3); };
    Coche4.Click = [this] { gradaxis_Click(Coche4, 4); };
    Coche5.Click = [this] { graddir_Click(Coche5, 1); };
    Coche6.Click = [this] { graddir_Click(Coche6, 2); };
    Coche10.Click = [this] { Coche10_Click(); };
    Coche7.Click = [this] { Coche7_Click(); };
    Coche8.Click = [this] { Coche8_Click(); };
    Coche9.Click = [this] { Coche9_Click(); };
    coche11.Click = [this] { coche11_Click(); };
    Coche12.Click = [this] { Coche12_Click(); };
    Coche13.Click = [this] { Coche13_Click(); };
    Coche14.Click = [this] { Coche14_Click(); };
    Coche16.Click = [this] { Coche16_Click(); };
    Coche18.Click = [this] { Coche18_Click(); };
    Commande1.Click = [this] { Commande1_Click(); };
    Commande2.Click = [this] { Commande2_Click(); };
    Commande3.Click = [this] { Commande3_Click(); };
    Liste1.DblClick = [this] { Liste1_DblClick(); };
}

// --- events ----------------------------------------------------------------------

void Feuille7::Form_Load()
{
    // Every use starts from the designed state: the form variables too.
    listinit.fill(0);
    // With listinit cleared just above, list_custom gives each combo box its initial text again.
    // If the old marks stayed, a second load would keep the texts of the previous use.
    filteravail = 0;
    densityon.fill(QString());
    firstcurve = lastcurve = skipchange = 0;
    filtertext.clear();
    intersptext.clear();
    cumullist.clear();
    initoptions();
    // The marks come after initoptions because that routine returns almost at once when the shell
    // reports form 7 as loaded. They are also set when initoptions returned early, for instance
    // after a cancelled tuning run.
    f7_loaded = true;
    shell::forms.loadedflag[7] = true;
    shell::markloaded(7, 0);
}

void Feuille7::Form_Paint()
{
    // The fitting after a change of size is done here and not in Form_Resize, which only sets
    // layoutstate back to 0 and asks for a repaint. While the form is hidden nothing is fitted.
    if (isVisible() && lay.layoutstate == 0)
        fitform(*this, 1);
}

void Feuille7::Form_Resize()
{
    lay.layoutstate = 0;
    Refresh();
}

void Feuille7::Form_QueryUnload(int &cancel, int unloadMode)
{
    (void)cancel;
    // The answer is 6 to end the program or 99 to hide this form and show the options again. Any
    // other answer goes straight on to the unloading mark. The handler leaves cancel untouched, so
    // it does not itself refuse the unload.
    const std::int16_t answer = shell::confirmclose(shell::unloadkind(unloadMode, 7));
    if (answer == 6) {
        shell::quitprogram(*this);
    } else if (answer == 99) {
        Hide();
        options::showoptions(1);
    }
    shell::markunloading(7);
}

// --- the initialisation ------------------------------------------------------------

void Feuille7::initoptions()
{
    PlotOptions &po = plotopts;
    // Done before the test below, so the list of cumulated curves follows the number of curves in
    // the current data set even when the form is already loaded and the rest is skipped.
    cv.cumulcurves.redim(0, dataset::ds.ncurves);
    if (shell::formloaded(7))
        return;
    // The layout scales the controls, not their texts: on a small screen
    // the font follows the screen width so that the captions still fit. On a
    // larger one the texts keep their design size, which the layout draws,
    // as the rest of each control, in proportion with the form.
    const double fontsize = std::clamp(8.0 * shell::shell.scrwidth / 1024.0, 6.0, 8.0);
    // A width of 800 gives 6.25 points. A width of 640 would give 5 and is raised to 6, and 1920
    // would give 15 and is held at 8. The size is set on the form and then on each control as
    // well.
    setFontSize(fontsize);
    for (ui::Control *control : Controls())
        control->setFontSize(fontsize);
    inifdim(7);
    tagform(*this, 7);
    setCaption(messages::msgtext(929));
    fitform(*this, 0);
    colorform(*this);
    setmodeframes();
    if (surfaces::variationsplotted())
        Option6.setEnabled(false);
    if (incenter())
        surfaces::getplotdc(0, cv.curgraph);
    setcaptions();
    tiptexts();
    // From here on, giving a control a value also runs its Click handler, since the handlers were
    // connected in the constructor. The order of these settings is therefore also an order of
    // writes to the options.
    if (options::regression())
        Coche9.setValue(ui::vbChecked);
    if (plot::frame::backpicture())
        check2.setValue(ui::vbGrayed);

    shell::cmds.autobackcolor = 0xFFFFFF;
    // Must stay ahead of the resets that follow. backpicok, donecurve, fixedscale, printopt and
    // pointmark are all in the saved set, so a save made after them would keep the cleared values,
    // and restoreplotopts would bring those back. The save takes place in all three modes, because
    // the modes part only further down.
    saveplotopts();
    plot::content::resetplotopts();
    shell::cmds.backpicok = 0;
    plot::content::pc.donecurve = 0;
    pf.su.fixedscale.clear();
    pf.printopt.clear();
    po.pointmark = 1;
    // nselcurves and mousefilter are not in the saved set, and neither is autobackcolor above.
    // restoreplotopts does not bring back their earlier values.
    plot::content::pc.nselcurves = 0;
    po.mousefilter = QStringLiteral("n");

    // This use needs only the group of resolutions. The information text, the lists and the last
    // plot type are left alone.
    if (inpresolution()) {
        selectresolution();
        resolutionwarnings();
        return;
    }

    if (incenter()) {
        step([] { plot::content::initbasecolors(); });
        step([] { plot::content::initpalette(); });
        Texte1.setText(messages::msgtext(414));
        // Copied before the notes on the back picture and the surface plot are added below, so
        // optinfotext holds the plain text without them.
        po.optinfotext = Texte1.Text();
    }
    if (inpreglage())
        Texte1.setText(messages::msgtext(415));
    const QString nl = shell::shell.nl;
    // The two notes are added to whatever text the mode has set, each after an empty line. They
    // are independent, so both can appear, and then the back picture's comes first.
    if (surfaces::nobackpicture())
        Texte1.setText(Texte1.Text() + nl + nl + messages::msgtext(973));
    if (surfaces::nosurfaceplot())
        Texte1.setText(Texte1.Text() + nl + nl + messages::msgtext(975));
    // After a cancel the rest is skipped: the shift values, the resolution group, the text font
    // size and the last plot type.
    if (inpreglage() && !initpreglage())
        return;
    if (incenter())
        initcenter();
    if (incenter() || inpreglage()) {
        step([this] {
            // Fills the list with 41 values from -10 to 10 in steps of 0.5. The value for i stands
            // at index i + 20, so 0 is at index 20. Halves are exact in binary, so the texts show
            // no rounding remains.
            for (int i = -20; i <= 20; ++i)
                ListeModifiable1.AddItem(runtime::CStr(float(i) * 0.5f));
        });
    }
    step([this] {
        Coche18.setValue(options::overscan() ? ui::vbChecked : ui::vbUnchecked);
    });
    step([this] { selectresolution(); });
    step([this] { resolutionwarnings(); });
    step([this] { settextfontsize(); });
    // Comes last because it selects entries in lists that initcenter fills, and because the
    // handlers it sets off must write over the defaults from initcenter and not be overwritten by
    // them.
    if (!dataset::plotsmodel())
        step([this] { rfixop(); });
}

// The confirmation of a tuning run; false when the user cancelled it.
bool Feuille7::initpreglage()
{
    const QString text = messages::msgtext(416) + dataset::ds.tuningpath + messages::msgtext(417)
                         + QString::number(shell::shell.scrwidth) + messages::msgtext(418)
                         + runtime::CStr(messages::resfont.plotfontsize) + messages::msgtext(419);
    // The answer 2 is the Cancel button of the message box. Nothing has been disabled yet at that
    // point, and the caller stops the initialisation on false.
    if (messages::msgask(text, ui::vbOKCancel + ui::vbQuestion, QStringLiteral("confirmation")) == 2) {
        messages::markcancelled();
        ++messages::ops.opcount;
        return false;
    }
    // The print density frame is disabled just below, so its two boxes read N/A. initcenter calls
    // list_custom only for boxes 5 and 2, which leaves the first texts of boxes 3 and 4 open in
    // that mode.
    step([this] { list_custom(3); });
    step([this] { list_custom(4); });
    Coche7.setEnabled(false);
    Cadre5.setEnabled(false);
    Coche9.setEnabled(false);
    Cadre4.setEnabled(false);
    return true;
}

void Feuille7::initcenter()
{
    step([this] {
        Cadre4.setEnabled(false);
        Option13.setValue(true);
        // The list type is written out because the pointers are of different control classes, and
        // a bare braced list would have no common type to deduce. ListeModifiable5 is left out
        // because list_custom(5) decides from the number of curves whether it is enabled.
        for (ui::Control *c : std::initializer_list<ui::Control *>{&Liste1, &Liste2, &label1, &label2,
                                                                   &ListeModifiable2, &ListeModifiable3,
                                                                   &ListeModifiable4, &Check6})
            c->setEnabled(false);
        list_custom(5);
    });
    step([this] {
        for (int i = 1; i <= 5; ++i) {
            ListeModifiable3.AddItem(QString::number(i));
            ListeModifiable4.AddItem(QString::number(i));
        }
        // With 3 curves the list reads 1-3, 1, 1*, 2, 2*, 3, 3*, which is one range and two
        // entries for each curve. The star is the form that does not keep the scales of the data
        // set. With fewer than two curves the list stays empty, and list_custom(5) has already
        // disabled the box.
        if (dataset::ds.ncurves >= 2) {
            ListeModifiable5.AddItem(QStringLiteral("1-") + QString::number(dataset::ds.ncurves));
            for (int i = 1; i <= dataset::ds.ncurves; ++i) {
                ListeModifiable5.AddItem(QString::number(i));
                ListeModifiable5.AddItem(QString::number(i) + QStringLiteral("*"));
            }
        }
    });
    // The limit itself is excluded: with exactly 10000 points the box stays disabled.
    step([this] { Check7.setEnabled(cv.totalpoints > 10000); });
    step([this] { populiste1(); });
    step([this] { enamousefilter(); });
    step([this] { enacoche14(); });
    step([this] { enacoche17(); });
    step([this] { applyrestrictions(); });
    // These three are in the set that saveplotopts copied earlier, so writing the starting values
    // here leaves the saved ones intact.
    plotopts.scatterplot = QStringLiteral("N");
    plotopts.thickline = QStringLiteral("N");
    plotopts.thinline = QStringLiteral("O");
    step([this] {
        // The order of these 13 items is a contract with rfixop, which works out an index from a
        // thickness: 2 is at index 0, 10 at 8, 15 at 9 and 40 at 12. An item added, removed or
        // moved here needs the same change there. The text "2" is set once the list is filled.
        for (const char *item : {"2", "3", "4", "5", "6", "7", "8", "9", "10", "15", "20", "30", "40"})
            ListeModifiable2.AddItem(QString::fromLatin1(item));
        list_custom(2);
    });
    step([this] {
        const bool fr = shell::french();
        // The language changes only the words. The order is the same in both, so a position in the
        // list stands for the same mark.
        Liste3.AddItem(fr ? QStringLiteral("cônes") : QStringLiteral("cones"));
        Liste3.AddItem(fr ? QStringLiteral("carrés") : QStringLiteral("squares"));
        Liste3.AddItem(fr ? QStringLiteral("ronds") : QStringLiteral("rounds"));
        Liste3.AddItem(QStringLiteral("pixels"));
    });
    step([this] { enapointmarks(); });
    step([this] { filldirlist(); });
    step([this] { check3.setValue(ui::vbChecked); });
}

void Feuille7::selectresolution()
{
    // Only exact widths match up to 1024, and anything wider takes the last button, for example
    // 1280. A width such as 720 selects none. Each setValue also raises the Click handler of its
    // button.
    const int w = shell::shell.scrwidth;
    if (w == 640)
        Option1.setValue(true);
    else if (w == 800)
        Option2.setValue(true);
    else if (w == 1024)
        Option3.setValue(true);
    else if (w > 1024)
        Option7.setValue(true);
}

void Feuille7::resolutionwarnings()
{
    // Width and height are judged separately, so a screen can bring no message, one or both. 1280
    // x 720 gives only the second, as 720 is under 768 and neither 600 nor 480. 720 x 576 gives
    // both, and 800 x 480 none.
    const int w = shell::shell.scrwidth, h = shell::shell.scrheight;
    if (w < 1024 && w != 800 && w != 640)
        messages::msgbox(0, messages::msgtext(420), ui::vbInformation, messages::msgtext(37));
    if (h < 768 && h != 600 && h != 480)
        messages::msgbox(0, messages::msgtext(421), ui::vbInformation, messages::msgtext(37));
}

// The text font size of the plot from the main plot picture's font size and
// the screen width.
void Feuille7::settextfontsize()
{
    // With a picture font of 8, a width of 640 keeps 8, 800 gives floor(10) - 1 = 9, and 1024
    // gives floor(12.8) - 2 = 10. The limits 700 and 1000 belong to the lower band each time.
    // Above 700 the size is already whole, so only on narrower screens can a fraction reach CInt.
    const double s = surfaces::drz_getfontsize(11, 0);
    const int w = shell::shell.scrwidth;
    double size = s;
    if (w > 700 && w <= 1000)
        size = std::floor(s * w / 640.0) - 1;
    else if (w > 1000)
        size = std::floor(s * w / 640.0) - 2;
    pf.su.textfontsize = runtime::CInt(size);
}

// --- captions and tool tips ----------------------------------------------------------

void Feuille7::setcaptions()
{
    const bool fr = shell::french();
    // Below 800 pixels the mouse filter gets a shorter caption in both languages, while the point
    // marks and the cancel button get one in French only.
    const bool narrow = shell::shell.scrwidth < 800;
    struct Caption {
        ui::Control &control;
        const char *french;
        const char *english;
    };
    // Only the captions that the load sets; the others stay as designed.
    const Caption captions[] = {
        {Option13, "Tout", "All"}, {Option14, "Axes", "Axis"}, {Option15, "Rien", "Nothing"},
        {check4, "Echelle fixe", "Fixed scale"}, {Check8, "N && B", "B && W"},
        {Coche8, narrow ? "filtre s." : "filtre souris", narrow ? "m. filter" : "mouse filter"},
        {Cadre7, "autres options graphiques", "other graphic options"},
        {Coche7, "graphique avec grille", "graph with grid"},
        {check2, "Image de fond", "Back picture"},
        {Coche16, "Affichage progressif", "progressive display"},
        {Coche13, "Traits épais", "Thick lines"},
        {Cadre6, "options diverses", "miscellaneous"},
        {Coche9, "régression", "regression"}, {check5, "Impression", "To printer"},
        {check3, "Vérifier options", "Check options"},
        {Coche14, "couleur de fond auto", "auto back color"},
        {Cadre3, "Options de tracé", "Plotting options"},
        {Option4, "lignes", "lines"}, {Option5, "nuage de points", "scatter of points"},
        {Option6, "surface", "surface"}, {Option8, "histogramme", "bar graph"},
        {Option11, "ligne + histogramme", "line + bars"},
        {Option12, "histogramme empilé", "stacked bars"}, {Option9, "polaire", "polar"},
        {label1, "Motif", "Style"}, {label2, "Sens", "Direction"},
        {Cadre2, "Réglage graduations", "Graduations tuning"},
        {Coche1, "axe y écran", "axis y screen"}, {Coche2, "axe x écran", "axis x screen"},
        {Coche3, "axe y imprimante", "axis y printer"}, {Coche4, "axe x imprimante", "axis x printer"},
        {Coche10, "hauteur fenêtre XY", "height window XY"},
        {Label4, "écarts noms", "names intervals"},
        {Cadre1, "Résolution écran", "Screen resolution"},
        {label3, narrow ? "marques pts" : "marques de points", "points' marks"},
        {check1, "propriétés de fonte", "font properties"},
        {Cadre4, "Lignes imprimées : densité", "Printed lines : density"},
        {Coche12, "courbes", "curves"}, {Commande2, "fermer", "close"},
        {Commande3, narrow ? "annul." : "annulation", "cancel"},
    };
    // The texts are plain char literals with accented letters, so they are decoded as UTF-8.
    // Latin-1 would turn each accented letter into two wrong ones.
    for (const Caption &c : captions)
        setcontrolcaption(c.control, QString::fromUtf8(fr ? c.french : c.english));
}

void Feuille7::tiptexts()
{
    const bool english = shell::english();
    ListeModifiable5.setToolTipText(
        english ? QStringLiteral("Filtering by curve numbers. Select one number in the list or 2 numbers "
                                 "(range of curves). Do not enter values with the keyboard. without * = "
                                 "keeping the scales of the data set.")
                : QStringLiteral("Filtrage par courbe. Sélectionner un numéro dans la liste déroulante ou 2 "
                                 "numéros (plage de courbes). Ne pas entrer de valeurs au clavier. sans * = "
                                 "conservation echelles ensemble de données."));
    Coche8.setToolTipText(english ? QStringLiteral("Enables the functionality of mouse filtering")
                                  : QStringLiteral("Activation de la fonctionnalité de filtrage par la souris"));
    Coche18.setToolTipText(english ? QStringLiteral("Minimise horizontal overscan")
                                   : QStringLiteral("Minimiser overscan horizontal"));
    const bool fr = shell::french();
    Label4.setToolTipText(fr ? QStringLiteral("décalage des noms de courbes")
                             : QStringLiteral("space between names of curves"));
    interspbox.setToolTipText(
        fr ? QStringLiteral("chiffres séparés par un tiret (le 1° pour écran, le 2° pour imprimante) ex: 25-10 ou 25")
           : QStringLiteral("two figures with a dash in between (the first for screen, the 2° for printer) ex: "
                            "25-10 or 25"));
}

// --- the initial texts of the combo boxes and the last plot type ---------------------

void Feuille7::list_custom(int n)
{
    // One initial text per load and per box: a later call leaves alone what the user has typed or
    // picked since. The number must lie in 1 to 5, the bounds of listinit.
    if (listinit[n] == 1)
        return;
    // Marked before the text is set. Setting the text raises the Change handler of the box, and a
    // call back into this routine from there would then stop at the test above.
    listinit[n] = 1;
    switch (n) {
    case 2:
        ListeModifiable2.setText(QStringLiteral("2"));
        break;
    case 3:
        ListeModifiable3.setText(QStringLiteral("N/A"));
        break;
    case 4:
        ListeModifiable4.setText(QStringLiteral("N/A"));
        break;
    case 5:
        // filteravail follows the number of curves: 0 with a disabled box below two, 1 from two
        // on. It turns 1 only after the initial text is in place, so the Change event raised by
        // that text still finds the 0 from the load.
        if (dataset::ds.ncurves < 2) {
            ListeModifiable5.setText(QStringLiteral("n/a"));
            ListeModifiable5.setEnabled(false);
            filteravail = 0;
        } else {
            ListeModifiable5.setEnabled(true);
            ListeModifiable5.setText(QStringLiteral("1-") + QString::number(dataset::ds.ncurves));
            filteravail = 1;
        }
        break;
    default:
        break;
    }
}

void Feuille7::rfixop()
{
    PlotOptions &po = plotopts;
    const QString &kind = po.lastplottype;
    // Taken as a copy before any control is set. The handlers set off below write into the same
    // options, so a later reading of borderline might no longer be the value of the last plot.
    const bool solid = po.borderline == u"solid";
    // At most one branch runs, and a word that matches none, or an empty one, leaves the current
    // choice as it is.
    if (kind == u"ligne") {
        Option4.setValue(true);
    } else if (kind == u"nuage") {
        Option5.setValue(true);
    } else if (kind == u"surface") {
        Option6.setValue(true);
        if (solid)
            Check6.setValue(ui::vbChecked);
    } else if (kind == u"histo") {
        Option8.setValue(true);
    } else if (kind == u"linhisto") {
        Option11.setValue(true);
    } else if (kind == u"emphisto") {
        Option12.setValue(true);
    } else if (kind == u"polar") {
        if (solid)
            Check6.setValue(ui::vbChecked);
    } else if (kind == u"t3d") {
        Option10.setValue(true);
    }
    // The stored style is used directly as an index into Liste1. Index 0 is not restored, and a
    // style beyond the end of the list is passed over.
    if (po.lastfillstyle >= 1)
        trylistindex(Liste1, po.lastfillstyle);
    if (po.lastthickness > 0) {
        Coche13.setValue(ui::vbChecked);
        const int t = po.lastthickness;
        int index = -1;
        // Inverts the item order set in initcenter. A thickness of 5 gives index 3 and 10 gives 8.
        // A thickness of 1 gives -1, and 12 or 50 leave index at -1, so all three go to the branch
        // for values outside the list.
        if (t <= 10)
            index = t - 2;
        else if (t == 15)
            index = 9;
        else if (t == 20)
            index = 10;
        else if (t == 30)
            index = 11;
        else if (t == 40)
            index = 12;
        if (index >= 0) {
            trylistindex(ListeModifiable2, index);
        } else {
            const QString text = QString::number(t);
            // The text is set first and the value then added behind the 13 fixed items, which puts
            // it at index 13. If the list holds fewer items, that selection is passed over and the
            // text set here still shows the thickness.
            ListeModifiable2.setText(text);
            ListeModifiable2.AddItem(text);
            trylistindex(ListeModifiable2, 13);
        }
    }
    if (plot::frame::cumulative())
        coche17.setValue(ui::vbChecked);
    if (options::showwhiledrawing())
        Coche16.setValue(ui::vbChecked);
}

void Feuille7::reshow()
{
    links.reshow();
}

// --- the routines of other parts ----------------------------------------------------

void growoptslots(int form)
{
    if (form != 7 || !(incenter() || inpreglage()))
        return;
    PlotOptions &po = plotopts;
    // The count goes up first, so that the new upper bound takes in the new row: from 2 to 3 rows,
    // the arrays run from 0 to 3. The four arrays share one row index and must be resized
    // together, or a row would exist in some of them only.
    ++po.gradrows;
    po.gradvalues.redim(0, po.gradrows, true);
    po.gradaxes.redim(0, po.gradrows, true);
    po.graddirs.redim(0, po.gradrows, true);
    po.gradwinh.redim(0, po.gradrows, true);
}

namespace {

// The 18 option variables where the plot reads them, and their copies, in
// the same order: one list serves the save and the restore.
auto liveopts()
{
    PlotOptions &po = plotopts;
    // std::tie yields references to the variables themselves, not copies, and these outlive the
    // call, so the returned tuple can be read from and assigned to.
    return std::tie(po.histoplot, po.thickline, po.scatterplot, po.thinline, pf.sc.histdir, po.linehisto,
                    po.stackplot, po.threedplot, po.surfaceopt, po.polarplot, pf.sc.thickness,
                    shell::cmds.backpicok, plot::content::pc.donecurve, pf.su.fixedscale, pf.printopt,
                    po.pointmark, po.borderline, po.progdisplay);
}

auto savedopts()
{
    PlotOptions::SavedOptions &s = plotopts.savedopts;
    // Matched with liveopts purely by position. A new option goes into both lists at the same
    // place. Two exchanged entries of the same type would still compile, and would quietly restore
    // one option's value into another.
    return std::tie(s.histoplot, s.thickline, s.scatterplot, s.thinline, s.histdir, s.linehisto, s.stackplot,
                    s.threedplot, s.surfaceopt, s.polarplot, s.thickness, s.backpicok, s.donecurve,
                    s.fixedscale, s.printopt, s.pointmark, s.borderline, s.progdisplay);
}

} // namespace

void saveplotopts()
{
    // Assigning one tuple of references to the other copies the values one by one into the saved
    // structure. There is a single saved set, so a second save replaces the first.
    savedopts() = liveopts();
}

void restoreplotopts()
{
    // The same copy in the other direction. It writes the variables only and does not touch the
    // dialog's controls, which keep showing their last state. The saved set stays as it was and
    // can be restored again.
    liveopts() = savedopts();
}

} // namespace options::dialog
