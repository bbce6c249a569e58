// The options dialog's check boxes, each storing its state at once in the
// option it stands for, and the procedures that enable the controls by mode,
// by plot kind and by what the display and the data set allow.
#include "options/dialog/dialog.h"
#include "options/dialog/feuille7.h"
#include "options/dialog/flags.h"
#include "options/dialog/links.h"
#include "options/plotoptions.h"
#include "platform/ui/dialogs.h"

#include "dataset/state.h"
#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "platform/companion/printcheck.h"
#include "platform/runtime/convert.h"
#include "plot/content/content.h"
#include "plot/content/state.h"
#include "plot/curves/state.h"
#include "plot/frame/frame.h"
#include "plot/frame/surface.h"
#include "plot/frame/state.h"
#include "shell/shellcmds.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "surfaces/state.h"

#include <initializer_list>

namespace options::dialog {

using plot::curves::cv;
using plot::frame::pf;

namespace {

// A grayed box counts as unticked here, so handlers that give the third state a meaning of its own
// read Value themselves.
bool ticked(const ui::CheckBox &box)
{
    return box.Value() == ui::vbChecked;
}

// The two words are passed by each caller because the options don't share one spelling: some hold
// "O" and "N", others "o" and "n", and the tests on them, such as the one in enapointmarks,
// compare the exact letter.
QString flag(bool on, const char *yes, const char *no)
{
    return QString::fromLatin1(on ? yes : no);
}

} // namespace

// --- the boxes ----------------------------------------------------------------------------------

void Feuille7::check1_Click()
{
    if (ticked(check1))
        links.presfont();
}

void Feuille7::check2_Click()
{
    if (ticked(check2)) {
        plot::content::choosebackpic();
    } else {
        pf.su.backpicopt = QStringLiteral("N");
        shell::cmds.backpicok = 0;
    }
    // Runs for both states, after the choice of picture or its withdrawal has been stored.
    majspelh(QStringLiteral("b"));
}

void Feuille7::check3_Click()
{
    if (ticked(check3)) {
        checkplotopts();
        return;
    }
    // The list is emptied before filldirlist fills it, so entries left from an earlier fill can't
    // remain.
    Liste2.Clear();
    filldirlist();
}

// The scale is taken from yscale0 before the fixed scale is switched on. The mouse filter is
// looked at last because enamousefilter reads this same box: a ticked check4 turns the filter off
// and bars its box.
void Feuille7::check4_Click()
{
    if (ticked(check4)) {
        plot::frame::setlargerscale(pf.sc.yscale0);
        pf.su.fixedscale = QStringLiteral("O");
    } else {
        pf.su.fixedscale = QStringLiteral("N");
    }
    enamousefilter();
}

void Feuille7::check5_Click()
{
    if (ticked(check5)) {
        // When the print check returns 0, only the message appears and printopt keeps its former
        // value.
        if (companion::validprint() != 0)
            pf.printopt = QStringLiteral("o");
        else
            messages::msgbox(0, messages::msgtext(956), ui::vbExclamation, messages::msgtext(11));
    } else {
        pf.printopt = QStringLiteral("n");
    }
    // What follows depends on printwanted, not on the box, so a refused tick leaves the density
    // controls matching the option really in force.
    if (!plot::frame::printwanted()) {
        enable({&Coche3, &Coche4}, false);
        ListeModifiable3.setText(QStringLiteral("N/A"));
        ListeModifiable4.setText(QStringLiteral("N/A"));
        Cadre4.setEnabled(false);
        return;
    }
    Cadre4.setEnabled(true);
    // Slot 1 stands for the axes and slot 2 for the curves. While they are empty, centersettings
    // checks the two density texts but doesn't take them over; coche11 and Coche12 fill the slots
    // when ticked.
    densityon[1].clear();
    densityon[2].clear();
    ListeModifiable3.setText(QStringLiteral("1"));
    ListeModifiable4.setText(QStringLiteral("1"));
}

// The one box here whose grayed state is a choice of its own: ticked gives "solid", grayed "dots",
// unticked "n".
void Feuille7::Check6_Click()
{
    const int v = Check6.Value();
    plotopts.borderline = v == ui::vbChecked ? QStringLiteral("solid")
                          : v == ui::vbGrayed ? QStringLiteral("dots")
                                              : QStringLiteral("n");
}

void Feuille7::Check7_Click()
{
    perftext.setEnabled(ticked(Check7));
}

void Feuille7::Check8_Click()
{
    cv.blackwhite = flag(ticked(Check8), "O", "N");
    enamousefilter();
}

// Stores the column number itself rather than 1: ticking the box of column 2 writes 2 in column 2,
// and unticking writes 0. Only the row numbered gradrows changes, so the tunings in other rows
// stay.
void Feuille7::gradaxis_Click(ui::CheckBox &box, int column)
{
    PlotOptions &po = plotopts;
    po.gradaxes[po.gradrows][column] = std::int16_t(ticked(box) ? column : 0);
}

// Unlike gradaxis_Click, the cell holds a plain 1 or 0, in the same gradrows row.
void Feuille7::graddir_Click(ui::CheckBox &box, int column)
{
    PlotOptions &po = plotopts;
    po.graddirs[po.gradrows][column] = std::int16_t(ticked(box) ? 1 : 0);
}

// One value for the whole row, without a column.
void Feuille7::Coche10_Click()
{
    PlotOptions &po = plotopts;
    po.gradwinh[po.gradrows] = std::int16_t(ticked(Coche10) ? 1 : 0);
}

void Feuille7::Coche7_Click()
{
    plotopts.gridopt = flag(ticked(Coche7), "o", "n");
}

void Feuille7::Coche8_Click()
{
    if (ticked(Coche8)) {
        plotopts.mousefilter = QStringLiteral("O");
        // Both corners are cleared on ticking, so the filter starts without those of an earlier
        // use; unticking leaves them alone.
        pf.mfcorner1.clear();
        pf.su.mfcorner2.clear();
    } else {
        plotopts.mousefilter = QStringLiteral("N");
    }
}

void Feuille7::Coche9_Click()
{
    plotopts.regropt = flag(ticked(Coche9), "o", "n");
}

// A grayed box changes nothing. Unticking also zeroes the axis width, so a figure taken at an
// earlier OK doesn't linger.
void Feuille7::coche11_Click()
{
    const int v = coche11.Value();
    if (v == ui::vbChecked) {
        ListeModifiable4.setEnabled(true);
        densityon[1] = QStringLiteral("ax");
    } else if (v == ui::vbUnchecked) {
        ListeModifiable4.setEnabled(false);
        densityon[1].clear();
        pf.prnaxiswidth = 0;
    }
}

// Same pairing as coche11 for the curves, except that grayed is treated as unticked. The word
// "cur" is what centersettings looks for before it reads ListeModifiable3.
void Feuille7::Coche12_Click()
{
    if (ticked(Coche12)) {
        ListeModifiable3.setEnabled(true);
        densityon[2] = QStringLiteral("cur");
    } else {
        ListeModifiable3.setEnabled(false);
        densityon[2].clear();
        pf.prncurvewidth = 0;
    }
}

// thickline and thinline are always written together as opposites. Unticking puts the thickness
// back to 2, the value centersettings also uses when no thickness is selected in the list.
void Feuille7::Coche13_Click()
{
    PlotOptions &po = plotopts;
    if (ticked(Coche13)) {
        po.thickline = QStringLiteral("O");
        po.thinline = QStringLiteral("N");
        enable({&Liste1, &ListeModifiable2, &label1}, true);
        Liste1.Clear();
        populiste1();
        return;
    }
    po.thickline = QStringLiteral("N");
    po.thinline = QStringLiteral("O");
    pf.sc.thickness = 2;
    ListeModifiable2.setEnabled(false);
    // A surface plot keeps its pattern list.
    if (!options::surfaceplot())
        enable({&Liste1, &label1}, false);
}

void Feuille7::Coche14_Click()
{
    if (!ticked(Coche14)) {
        pf.su.autoback = QStringLiteral("n");
        return;
    }
    // The colours are added as whole 24-bit numbers, each divided by the
    // number of curves first, not component by component.
    std::int32_t sum = 0;
    // The counter is a reference to the shared curcurve, so the loop moves that variable too and
    // leaves it at ncurves + 1.
    int &c = surfaces::drz.curcurve;
    const auto &palette = plot::content::pc.palette;
    for (c = 1; c <= dataset::ds.ncurves; ++c) {
        // Without coloropt the palette is walked in a cycle of 139: curve 139 takes entry 0 and
        // curve 140 entry 1, the same as curve 1.
        const std::int32_t colour = cv.coloropt != 0 ? palette[cv.reccolor[c]] : palette[c % 139];
        sum += colour / dataset::ds.ncurves;
    }
    // The background is the complement of the average. With two curves of 0x0000FF and 0xFF0000,
    // the halves are 127 and 8355840, the sum is 0x7F807F and the background 0x807F80. With no
    // curves the loop doesn't run, nothing is divided, and the result is 0xFFFFFF.
    shell::cmds.autobackcolor = 0xFFFFFF - sum;
    pf.su.autoback = QStringLiteral("O");
}

void Feuille7::Coche16_Click()
{
    if (ticked(Coche16)) {
        plotopts.progdisplay = QStringLiteral("O");
        // The speed is asked only while the count is 0, so ticking the box again keeps a speed
        // already given.
        if (pf.speedcount == 0)
            pf.speedcount = plot::frame::askspeed();
    } else {
        plotopts.progdisplay = QStringLiteral("n");
    }
}

void Feuille7::Coche18_Click()
{
    plotopts.overscanopt = flag(ticked(Coche18), "o", "n");
}

// --- cumulated curves ---------------------------------------------------------------------------

void Feuille7::coche17_Click()
{
    pf.su.cumulopt = flag(ticked(coche17), "O", "n");
    // With no cumulation, or fewer than two curves, there is nothing to ask. Curve 1 is then
    // marked, provided the array already has an element 1.
    if (!plot::frame::cumulative() || dataset::ds.ncurves < 2) {
        if (cv.cumulcurves.size() > 1)
            cv.cumulcurves[1] = 1;
        return;
    }
    cumulanswer();
}

// Asks the curves to cumulate until the answer is good, refused, empty or
// the box is closed.
void Feuille7::cumulanswer()
{
    // The last answer is proposed again; when there is none, all curves are listed, for example
    // "1,2,3,4" for four. The proposal is built once, so a retry shows the same text and not the
    // rejected one.
    QString proposal = cumullist;
    if (proposal.isEmpty()) {
        QStringList all;
        for (int c = 1; c <= dataset::ds.ncurves; ++c)
            all << QString::number(c);
        proposal = all.join(u',');
    }
    for (;;) {
        QString answer;
        const ui::Outcome outcome =
            messages::askbox(answer, messages::msgtext(1141), messages::msgtext(1142), proposal, 0, 0);
        // Kept before any check, so even a rejected list is what the next call proposes. Closing
        // the box leaves coche17 as it stands, while an empty answer or a refused retry unticks
        // it.
        cumullist = answer;
        if (outcome == ui::Outcome::closed)
            return;
        if (answer.isEmpty()) {
            coche17.setValue(ui::vbUnchecked);
            return;
        }
        const QStringList items = answer.split(u',');
        auto &typed = plotopts.cumultyped;
        // Entries are used from 1, slot 0 being left unused: "1,3" gives typed[1] = 1 and typed[2]
        // = 3.
        typed.redim(0, int(items.size()));
        bool good = true;
        for (int i = 0; i < items.size(); ++i) {
            QString item = items[i];
            // The text is tested before the conversion and the range before the number serves as
            // an index into cumulcurves.
            if (shell::isnumtext(item) == 0) {
                good = false;
                break;
            }
            const std::int16_t c = runtime::CInt(item);
            if (c < 1 || c > dataset::ds.ncurves) {
                good = false;
                break;
            }
            typed[i + 1] = c;
        }
        // Curves are marked only once the whole list has passed: with four curves, "1,9" marks
        // nothing, not even curve 1. A repeated number just sets the same mark twice.
        if (good) {
            for (int i = 1; i <= int(items.size()); ++i)
                cv.cumulcurves[typed[i]] = 1;
            return;
        }
        const QString text = messages::msgtext(118) + QStringLiteral(". ") + messages::msgtext(196);
        // 6 is the Yes button's value; any other result gives up the cumulation.
        if (messages::msgask(text, ui::vbYesNo + ui::vbQuestion, messages::msgtext(98)) != 6) {
            coche17.setValue(ui::vbUnchecked);
            return;
        }
    }
}

// --- the procedures -----------------------------------------------------------------------------

void Feuille7::setmodeframes()
{
    // Cadre1 serves "center" and "presolution", Cadre2 and the graduation controls "center" and
    // "preglage", and nearly all the rest "center" alone. A mode word that is none of the three
    // disables these groups.
    const QString &m = shell::shell.modword;
    const bool c = m == u"center", g = m == u"preglage", s = m == u"presolution";
    if (g || s) {
        ListeModifiable4.setText(QStringLiteral("N/A"));
        ListeModifiable3.setText(QStringLiteral("N/A"));
    }
    enable({&Cadre1, &Coche18}, c || s);
    enable({&Cadre2, &Coche1, &Coche2, &Coche3, &Coche4, &Coche5, &Coche6, &ListeModifiable1}, c || g);
    enable({&Cadre3, &Cadre4, &Cadre5, &Cadre6, &Cadre7, &Option4, &Option5, &Option6, &Option8, &Option9,
            &Option10, &Option11, &Option12, &label1, &label2, &label3, &check1, &check3, &check4, &check5,
            &Coche7, &Coche8, &Coche9, &Coche10, &coche11, &Coche12, &Coche13, &Coche16, &Liste1,
            &ListeModifiable2, &ListeModifiable3, &ListeModifiable4},
           c);
    // Where no back picture is possible, check2 is left as it was rather than enabled by the mode.
    if (!surfaces::nobackpicture())
        check2.setEnabled(c);
    ListeModifiable5.setEnabled(c && filteravail != 0);
    enable({&Option1, &Option2, &Option3, &Option7}, false);
}

void Feuille7::enamousefilter()
{
    // The mouse filter is off, and its box shows it.
    auto resetmousefilter = [this] {
        plotopts.mousefilter = QStringLiteral("N");
        Coche8.setValue(ui::vbUnchecked);
    };
    // The filter is offered only with Option4 or Option5 and a scale that isn't fixed; dated x
    // values, a named variable, weighting or plotted variations still bar it. Whenever it is
    // refused here, option and tick are both reset.
    if ((Option4.Value() || Option5.Value()) && !ticked(check4)) {
        const bool barred = plot::curves::datedx() || plot::frame::namedvariable() || plot::curves::weighted()
                            || surfaces::variationsplotted();
        Coche8.setEnabled(!barred);
        if (barred)
            resetmousefilter();
    } else {
        Coche8.setEnabled(false);
        resetmousefilter();
    }
    // This last test can only withdraw the box, never grant it, and must follow the branches
    // above, which may have just enabled it.
    const QString &module = pf.curmodule;
    if (module != u"prog1a" && module != u"prog1b" && module != u"prog2a" && module != u"prog2b")
        Coche8.setEnabled(false);
}

// The list is barred only when both conditions hold: scatterplot is exactly "N" and blockdim is
// 100 or more.
void Feuille7::enapointmarks()
{
    Liste3.setEnabled(!(plotopts.scatterplot == u"N" && cv.blockdim >= 100));
}

// Later steps override earlier ones, so their order matters: general limits, then polar or not,
// then the model case. Notes are appended to Texte1, so each call adds its text after what is
// already there.
void Feuille7::applyrestrictions()
{
    const bool nosurface = surfaces::nosurfaceplot();
    const bool nobackpic = surfaces::nobackpicture();
    const bool polar = plot::curves::polarwindow(cv.curgraph);
    const QString nl = shell::shell.nl;
    if (nosurface)
        Option6.setEnabled(false);
    if (nobackpic)
        check2.setEnabled(false);
    if (!polar) {
        check2.setEnabled(!nobackpic);
    } else {
        check2.setValue(ui::vbUnchecked);
        check2.setEnabled(false);
    }
    enable({&Coche7, &Cadre2, &Coche9, &coche17}, !polar);
    if (plot::frame::namedvariable() || pf.semilogmode == u"semilog") {
        check4.setEnabled(false);
        Texte1.setText(Texte1.Text() + nl + nl + messages::msgtext(958));
    }
    // Unticked before the print check, so printing has to be asked for afresh after each call.
    check5.setValue(ui::vbUnchecked);
    if (companion::validprint() == 1) {
        check5.setEnabled(true);
    } else {
        check5.setEnabled(false);
        Texte1.setText(Texte1.Text() + nl + nl + messages::msgtext(956));
        plotopts.prnnotetext = messages::msgtext(956);
        if (cv.blockdim >= 100)
            plotopts.prnnotetext += nl + messages::msgtext(1018);
    }
    // A polar window leaves Option9 as the only plot type and selects it; other windows get the
    // reverse, with Option6 still subject to the surface limit.
    if (!polar) {
        Option9.setEnabled(false);
        enable({&Option4, &Option5, &Option8, &Option10, &Option11, &Option12}, true);
        Option6.setEnabled(!nosurface);
        enable({&Coche16, &Cadre5}, true);
    } else {
        Option9.setEnabled(true);
        Option9.setValue(true);
        enable({&Option4, &Option5, &Option6, &Option8, &Option10, &Option11, &Option12}, false);
        enable({&Coche16, &Cadre5}, false);
    }
    if (!dataset::plotsmodel())
        return;
    // Has to come after the polar step, which would otherwise enable Coche9 and coche17 again.
    Cadre3.setEnabled(false);
    enable({&Coche9, &Coche14, &Coche13, &coche17, &check4}, false);
    Coche8.setEnabled(true);
    Option5.setValue(true);
    enable({&Liste3, &Cadre7, &ListeModifiable5}, false);
    if (pf.su.fracengine == u"delfi" || pf.su.fracengine.isEmpty())
        plot::content::choosebackpic();
}

void rememberplotkind(const Feuille7 &form)
{
    PlotOptions &po = plotopts;
    const std::pair<const QString *, const char *> kinds[] = {
        {&po.lineplot, "ligne"},      {&po.scatterplot, "nuage"},  {&po.surfaceopt, "surface"},
        {&po.histoplot, "histo"},     {&po.linehisto, "linhisto"}, {&po.stackplot, "emphisto"},
        {&po.polarplot, "polar"},     {&po.threedplot, "t3d"},
    };
    // There is no break, so if several flags are set the later row wins: lineplot and histoplot
    // together give "histo". If none is set, the former type stays.
    for (const auto &[flagvalue, word] : kinds) {
        if (isO(*flagvalue))
            po.lastplottype = QString::fromLatin1(word);
    }
    po.lastfillstyle = po.fillstyle;
    // Saved only with Coche13 ticked, because unticking it forces the thickness to 2, which would
    // otherwise replace the user's last choice.
    if (form.Coche13.Value() == ui::vbChecked)
        po.lastthickness = pf.sc.thickness;
}

} // namespace options::dialog
