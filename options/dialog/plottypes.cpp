// The plot-type buttons of the options dialog, its pattern, direction and
// point-mark lists, and the check of the options against the data set.
#include "options/dialog/plottypes.h"

#include "options/dialog/dialog.h"
#include "dataset/state.h"
#include "options/dialog/feuille7.h"
#include "options/dialog/flags.h"
#include "options/dialog/links.h"
#include "options/plotoptions.h"
#include "platform/ui/dialogs.h"

#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "plot/content/content.h"
#include "plot/content/state.h"
#include "plot/curves/state.h"
#include "plot/frame/frame.h"
#include "plot/frame/state.h"
#include "shell/state.h"
#include "surfaces/state.h"
#include "surfaces/surfaces.h"

#include <initializer_list>
#include <iterator>
#include <map>

namespace options::dialog {

using plot::curves::cv;
using plot::frame::pf;

namespace {

// Turns clicks on the plot-type buttons and lists into option values, and keeps the dialog's other
// controls in step with them. A type button goes through choosetype, which resets flags, updates
// the graph's entry in plotcode and sets the new flag; only then does its handler fill lists and
// enable or disable controls, some of which depend on the type. The bar direction lives in
// pf.sc.histdir, which filldirlist, Liste2_Click and checkplotopts write and the zero-crossing
// tests read, so it has to be set before those tests run. checkplotopts then withdraws choices
// that the data rule out and writes the reasons into Texte1.
struct Pattern {
    const char *french;
    const char *english;
};

// The patterns of surface and polar plots, by fill style 0..7.
constexpr Pattern fillpatterns[] = {
    {"plein", "solid"},
    {"transparent", "transparent"},
    {"horizontal", "horizontal"},
    {"vertical", "vertical"},
    {"diagonal ascend.", "backward diagonal"},
    {"diagonal descend.", "forward diagonal"},
    {"croisé", "crossed"},
    {"diagonal croisé", "diagonal crossed"},
};

// The patterns of bars and thick lines.
constexpr Pattern barpatterns[] = {
    {"plein", "solid"},
    {"hachures longitudinales", "longitudinal lines"},
    {"hachures latérales", "lateral side lines"},
};

// These texts are both what the list shows and the key by which an entry is recognised later, so
// filling, searching and removing must share the same constants.
const QString VerticalFr = QStringLiteral("Histo. vertical");
const QString VerticalEn = QStringLiteral("Vertical bars");
const QString HorizontalFr = QStringLiteral("Histo. horizontal");
const QString HorizontalEn = QStringLiteral("Horizontal bars");

bool straddles(float low, float high)
{
    // Both tests are strict: -2 to 5 straddles zero, 0 to 5 does not. The lower bound must come
    // first, since 5 and -2 give false.
    return low < 0 && high > 0;
}

// The bars cross zero along the direction they stack in.
bool barsacrosszero()
{
    const QString &dir = pf.sc.histdir;
    return (dir == u"histhori" && straddles(pf.ploty1, pf.ploty2))
           || (dir == u"histvert" && straddles(pf.plotx1, pf.plotx2));
}

// The index of the direction entry of either language, -1 when absent.
int directionindex(const ui::ListBox &list, bool horizontal)
{
    for (int i = 0; i < list.ListCount(); ++i) {
        const QString item = list.List(i);
        if (horizontal ? (item == HorizontalFr || item == HorizontalEn)
                       : (item == VerticalFr || item == VerticalEn))
            return i;
    }
    return -1;
}

// Removes the direction entry; true when it was there.
bool removedirection(ui::ListBox &list, bool horizontal)
{
    const int i = directionindex(list, horizontal);
    if (i < 0)
        return false;
    list.RemoveItem(i);
    return true;
}

} // namespace

QString defhstori(int code)
{
    if (code == 1)
        return QStringLiteral("histvert");
    if (code == 2) {
        // Only the horizontal code touches rescaley; code 1 leaves an earlier request standing.
        pf.sc.rescaley = QStringLiteral("o");
        return QStringLiteral("histhori");
    }
    return QString();
}

void Feuille7::rastonot()
{
    PlotOptions &po = plotopts;
    for (QString *flag : {&po.scatterplot, &po.stackplot, &po.threedplot, &po.linehisto, &po.histoplot,
                          &po.surfaceopt, &po.polarplot})
        *flag = QStringLiteral("N");
    // A new plot type starts without the mouse filter, and its box says so.
    po.mousefilter = QStringLiteral("N");
    Coche8.setValue(ui::vbUnchecked);
}

// The order matters: rastonot writes "N" into the type flags it lists, so a flag set before that
// call would be wiped again.
void Feuille7::choosetype(const QString &letter, QString &flag)
{
    rastonot();
    majspelh(letter);
    flag = QStringLiteral("O");
}

// Keeps the current graph's code string: the plot letter comes first and a "B" for the back
// picture may follow. A plot letter replaces the first place; "b" brings the mark up to date with
// backpicture(); other input changes nothing.
void Feuille7::majspelh(const QString &letter)
{
    QString &code = plotopts.plotcode[cv.curgraph];
    // The length test is needed because contains() looks for a substring: an empty text or "03"
    // would pass it too, and letter[0] below needs a character.
    if (letter.size() == 1 && QStringLiteral("03HENSPL").contains(letter)) {
        // With two characters only the first is replaced, so "HB" given "S" becomes "SB" and keeps
        // its mark.
        if (code.size() <= 1)
            code = letter;
        else
            code[0] = letter[0];
        return;
    }
    if (letter != u"b")
        return;
    if (plot::frame::backpicture()) {
        code += QStringLiteral("B");
    } else if (code.startsWith(u'B')) {
        code.clear();
    } else if (code.size() >= 2 && code[1] == u'B') {
        // With no back picture left, "HB" goes back to "H".
        code = code.left(1);
    }
}

// Unticking the thick-line box runs its handler only when it was ticked.
static void untick(ui::CheckBox &box)
{
    box.setValue(ui::vbUnchecked);
}

void Feuille7::Option4_Click()
{
    choosetype(QStringLiteral("0"), plotopts.lineplot);
    enapointmarks();
    Liste3.setEnabled(true);
    enable({&Liste2, &label2, &Liste1, &label1}, false);
    enable({&Coche13, &Coche16}, true);
    enamousefilter();
    enacoche6();
}

void Feuille7::Option5_Click()
{
    // This "N" is the plot letter stored in plotcode, not the "N" that rastonot writes into flags
    // for not chosen.
    choosetype(QStringLiteral("N"), plotopts.scatterplot);
    enapointmarks();
    enable({&Liste1, &Liste2, &label1, &label2, &ListeModifiable2}, false);
    // The box is unticked before it is disabled, so no tick stays behind in a box the user can no
    // longer change.
    untick(Coche13);
    enable({&Coche13, &Coche16}, false);
    enamousefilter();
    enacoche6();
}

void Feuille7::Option6_Click()
{
    choosetype(QStringLiteral("S"), plotopts.surfaceopt);
    if (surfaces::drz.windc[cv.curgraph] == 0)
        surfaces::getplotdc(1, cv.curgraph);
    // populiste1 only appends, so without this Clear a second click would list each pattern twice.
    Liste1.Clear();
    enapointmarks();
    enable({&Coche13, &Coche16}, false);
    enamousefilter();
    populiste1();
    enable({&Liste1, &label1}, true);
    enable({&Liste2, &label2, &ListeModifiable2}, false);
    untick(Coche13);
    Liste3.setEnabled(false);
    Check6.setEnabled(true);
}

void Feuille7::Option8_Click()
{
    choosetype(QStringLiteral("H"), plotopts.histoplot);
    enapointmarks();
    enable({&Liste2, &label2, &Coche13, &Coche16}, true);
    enamousefilter();
    enacoche6();
}

void Feuille7::Option9_Click()
{
    choosetype(QStringLiteral("P"), plotopts.polarplot);
    Liste1.Clear();
    enapointmarks();
    enable({&Coche13, &Coche16}, false);
    enamousefilter();
    enacoche6();
    populiste1();
    enable({&Liste1, &label1}, true);
    enable({&Liste2, &label2, &ListeModifiable2}, false);
    untick(Coche13);
}

void Feuille7::Option10_Click()
{
    choosetype(QStringLiteral("3"), plotopts.threedplot);
    enapointmarks();
    // The two line flags are set as a pair, so that thin is on exactly when thick is off.
    plotopts.thickline = QStringLiteral("N");
    plotopts.thinline = QStringLiteral("O");
    enable({&Liste1, &Liste2, &ListeModifiable2, &label1, &label2, &Coche13, &Coche16, &Liste3}, false);
    enamousefilter();
    enacoche6();
}

void Feuille7::Option11_Click()
{
    choosetype(QStringLiteral("L"), plotopts.linehisto);
    enapointmarks();
    enable({&Liste1, &Liste2, &ListeModifiable2}, false);
    untick(Coche13);
    // choosetype has already unticked Coche8 through rastonot, so the box is disabled in its off
    // state.
    enable({&label1, &label2, &Coche13, &Coche8}, false);
    Coche16.setEnabled(true);
    enacoche6();
}

void Feuille7::Option12_Click()
{
    // The advice depends on the bar direction and the plot ranges, not on the type flags, so it
    // can come first. It does not stop the choice: the type is set after the message.
    advise931();
    choosetype(QStringLiteral("E"), plotopts.stackplot);
    enapointmarks();
    enacoche6();
    enable({&Liste2, &label2, &Coche13}, true);
    enable({&Liste3, &Coche8}, false);
    Coche16.setEnabled(true);
}

// The advice against bars that cross zero, once until the options are reset.
void Feuille7::advise931()
{
    // The flag is set only once the message has been shown, so a call made while the bars stay on
    // one side of zero leaves the advice available for later.
    if (plotopts.advisedonce == u"o" || !barsacrosszero())
        return;
    messages::msgbox(0, messages::msgtext(931), ui::vbInformation, QStringLiteral("information"));
    plotopts.advisedonce = QStringLiteral("o");
}

// Appends the patterns that suit the current type: the eight fill patterns for surface and polar
// plots, the three bar patterns otherwise. Callers must choose the type first and empty the list
// themselves.
void Feuille7::populiste1()
{
    if (options::surfaceplot() || options::polar()) {
        const bool english = shell::english();
        for (const Pattern &p : fillpatterns)
            Liste1.AddItem(QString::fromUtf8(english ? p.english : p.french));
        return;
    }
    const bool english = !shell::french();
    for (const Pattern &p : barpatterns)
        Liste1.AddItem(QString::fromUtf8(english ? p.english : p.french));
}

void Feuille7::enacoche6()
{
    Check6.setEnabled(options::surfaceplot() || options::polar());
}

void Feuille7::enacoche14()
{
    pf.su.autoback = QStringLiteral("n");
    bool light = false;
    // The loop counter is the shared field curcurve itself, so this method moves it: it ends on
    // the first light curve, or one past the last, for example 4 when none of 3 curves is light.
    int &c = surfaces::drz.curcurve;
    for (c = 1; c <= dataset::ds.ncurves; ++c) {
        if (cv.coloropt == 1
            && plot::content::islight(plot::content::pc.palette[cv.reccolor[c]]) != 0) {
            light = true;
            break;
        }
    }
    // More than 15 curves enable the box whatever their colours; 15 do not.
    Coche14.setEnabled(light || dataset::ds.ncurves > 15);
}

void Feuille7::enacoche17()
{
    // All three conditions must hold; a maxstored of 999 still passes, 1000 does not.
    coche17.setEnabled(pf.semilogmode.isEmpty() && !isOany(surfaces::drz.variationopt) && cv.maxstored < 1000);
}

void Feuille7::Liste1_Click()
{
    PlotOptions &po = plotopts;
    const QString entry = Liste1.Text();
    po.fillpattern = entry;
    // The entry is already stored in fillpattern when this message appears, and the method carries
    // on once reshow() returns.
    if ((entry == u"hachures longitudinales" || entry == u"longitudinal lines") && pf.sc.thickness < 6) {
        messages::msgbox(0, messages::msgtext(422), ui::vbInformation, messages::msgtext(37));
        reshow();
    }
    if (!options::surfaceplot() && !options::polar())
        return;
    // The row number is the fill style, so the table's order must not change: "horizontal" in row
    // 2 gives style 2, written both to the options and to the current graph's entry. A text found
    // in no row leaves both as they were.
    for (int style = 0; style < int(std::size(fillpatterns)); ++style) {
        const Pattern &p = fillpatterns[style];
        if (entry == QString::fromUtf8(p.french) || entry == QString::fromUtf8(p.english)) {
            po.fillstyle = std::int16_t(style);
            surfaces::drz.winfillstyle[cv.curgraph] = style;
            return;
        }
    }
}

void Feuille7::Liste2_Click()
{
    const QString entry = Liste2.Text();
    // Anything but the two horizontal texts counts as vertical, an empty text included.
    const int code = entry == HorizontalFr || entry == HorizontalEn ? 2 : 1;
    pf.sc.histdir = defhstori(code);
    // Asked after histdir is set, because barsacrosszero reads the new direction.
    advise931();
}

void Feuille7::Liste3_Click()
{
    const QString entry = Liste3.Text();
    const struct {
        const char *french;
        const char *english;
        std::int16_t mark;
    } marks[] = {{"cônes", "cones", 1}, {"carrés", "squares", 2}, {"ronds", "rounds", 3}, {"pixels", "pixels", 4}};
    // Either language selects the same mark, so "carrés" and "squares" both give 2; an unknown
    // text keeps the previous mark.
    for (const auto &m : marks) {
        if (entry == QString::fromUtf8(m.french) || entry == QString::fromUtf8(m.english)) {
            plotopts.pointmark = m.mark;
            return;
        }
    }
}

void Feuille7::filldirlist()
{
    const bool fr = shell::french();
    const QString vertical = fr ? VerticalFr : VerticalEn;
    const QString horizontal = fr ? HorizontalFr : HorizontalEn;
    int code = 1;
    // With named values that are not on x, horizontal goes first in the list and becomes the
    // starting direction; otherwise vertical does. The code always matches the entry put at index
    // 0.
    if (plot::frame::namedvariable() && !plot::frame::namesonx()) {
        Liste2.AddItem(horizontal, 0);
        Liste2.AddItem(vertical, 1);
        code = 2;
    } else {
        Liste2.AddItem(vertical, 0);
        Liste2.AddItem(horizontal, 1);
    }
    pf.sc.histdir = defhstori(code);
    const bool semilog = pf.semilogmode == u"semilog";
    if (surfaces::variationsplotted() || semilog)
        Coche9.setEnabled(false);
    const bool vertbars = pf.sc.histdir == u"histvert";
    if (semilog || (vertbars && straddles(pf.ploty1, pf.ploty2))
        || (pf.sc.histdir == u"histhori" && straddles(pf.plotx1, pf.plotx2)))
        Option12.setEnabled(false);
}

// Apart from check3, controls are only disabled here, never enabled again. The steps run in order
// because the first may change histdir, which the later tests for zero crossing and semilog read.
void Feuille7::checkplotopts()
{
    PlotOptions &po = plotopts;
    const bool nonnum = plot::frame::namedvariable();
    const bool semilog = pf.semilogmode == u"semilog";
    const bool variations = surfaces::variationsplotted();
    // A step that takes a direction away leaves check3 enabled, so that
    // unticking it gives the full list back.
    bool removed = false;
    // Reasons by message number, listed at the end in a fixed order.
    std::map<int, bool> reason;
    // An axis of texts takes one bar direction away and sets the other.
    if (nonnum && (plot::frame::namesony() || plot::frame::namesonx())) {
        // Texts on x take the horizontal entry away and set vertical bars; texts on y alone do the
        // reverse. dirword records the direction that was removed, not the one in force.
        const bool textsonx = plot::frame::namesonx();
        removedirection(Liste2, textsonx);
        pf.sc.histdir = textsonx ? QStringLiteral("histvert") : QStringLiteral("histhori");
        po.dirword = textsonx ? QStringLiteral("horizontal") : QStringLiteral("vertical");
        reason[947] = true;
        removed = true;
    }
    // Exactly 5000 points still leave Option6 as it was; 5001 disable it.
    if (variations && cv.maxpoints > 5000) {
        Option6.setEnabled(false);
        reason[1078] = true;
    }
    if (plot::curves::datedx()) {
        // The entry may already be gone through the step above; removedirection then just returns
        // false, and the reason is still recorded.
        removedirection(Liste2, true);
        reason[946] = true;
        removed = true;
    }
    if (plot::curves::weighted() && plot::frame::isweightpass(0) == 0) {
        removedirection(Liste2, true);
        reason[945] = true;
        removed = true;
    }
    if (barsacrosszero()) {
        Option12.setEnabled(false);
        reason[944] = true;
    }
    if (pf.sc.histdir == u"histvert" && semilog) {
        Option12.setEnabled(false);
        reason[943] = true;
    }
    if (variations) {
        Coche9.setEnabled(false);
        reason[942] = true;
    }
    if (semilog) {
        Coche9.setEnabled(false);
        reason[941] = true;
    }
    QStringList lines;
    // The order is spelled out because the map would sort by number and put 947 ahead of 1078.
    for (int n : {941, 942, 943, 944, 945, 946, 1078, 947}) {
        if (reason.count(n))
            lines << messages::msgtext(n);
    }
    const QString nl = shell::shell.nl;
    QString list;
    for (const QString &line : lines)
        list += line + nl;
    // The reasons are added to the text already in the box, so a second call would list them
    // again.
    Texte1.setText(Texte1.Text() + nl + list);
    // This also disables check3 when no step took a direction away.
    check3.setEnabled(removed);
}

} // namespace options::dialog
