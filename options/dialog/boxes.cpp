// The options dialog's combo boxes (tuning value, thickness, printed-line
// densities, curve filter), its information and resolution buttons, the
// turbo level and the curve-name spacing.
#include "options/dialog/dialog.h"
#include "options/dialog/feuille7.h"
#include "options/dialog/flags.h"
#include "options/dialog/links.h"
#include "options/layout.h"
#include "options/plotoptions.h"
#include "platform/ui/dialogs.h"

#include "dataset/state.h"
#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "platform/gdi/color.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/vberror.h"
#include "plot/curves/state.h"
#include "plot/frame/state.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "surfaces/state.h"
#include "surfaces/surfaces.h"

#include <cmath>

namespace options::dialog {

using plot::curves::cv;
using plot::frame::pf;

namespace {

// The gate for storing a typed tuning value: either state is enough. Only the Change handler asks
// it; the Click handler of the same box stores without it.
bool tuningmode()
{
    return incenter() || inpreglage();
}

// Only tells the user, with message 407 followed by the name of the setting. It changes no value
// and puts nothing back in the box, so the caller must return without storing and call reshow
// itself where the old text is wanted.
void refuse(const QString &what)
{
    messages::msgbox(0, messages::msgtext(407) + what, ui::vbExclamation, QStringLiteral("message"));
}

// Writes the row that gradrows points to at the time of the call and marks the value as set with
// "o". The index is used as it stands, so gradrows must already be a valid row of gradvalues.
void settuning(float value)
{
    PlotOptions &po = plotopts;
    po.gradvalueset = QStringLiteral("o");
    po.gradvalues[po.gradrows] = value;
}

} // namespace

// --- tuning value ----------------------------------------------------------------------

void Feuille7::ListeModifiable1_Change()
{
    if (!tuningmode())
        return;
    QString text = ListeModifiable1.Text();
    if (numeric(text)) {
        settuning(runtime::CSng(text));
        return;
    }
    refuse(QStringLiteral(" : réglages/settings"));
    reshow();
}

// Stricter than the Change handler: a number is stored only when the list holds an equal one. For
// a text that is not a number it shows message 1099, lets reshow replace the text, and goes round
// again to examine what the box then holds.
void Feuille7::ListeModifiable1_Click()
{
    for (;;) {
        QString text = ListeModifiable1.Text();
        const bool isnum = numeric(text);
        if (isnum) {
            const float value = runtime::CSng(text);
            for (int i = 0; i < ListeModifiable1.ListCount(); ++i) {
                QString item = ListeModifiable1.List(i);
                // Compared as numbers, not as text, so "0.5" matches an entry "0.50". An entry
                // that is not a number is passed over before the conversion is tried.
                if (numeric(item) && runtime::CSng(item) == value) {
                    settuning(value);
                    return;
                }
            }
            // A number that the list does not hold is stored nowhere.
            return;
        }
        messages::msgbox(0, messages::msgtext(1099), ui::vbExclamation, QStringLiteral("message"));
        reshow();
        // A refused text left as it was would ask again for ever.
        if (ListeModifiable1.Text() == text || messages::testflag(2) != 0)
            return;
    }
}

// --- thickness -----------------------------------------------------------------------------

void Feuille7::ListeModifiable2_Change()
{
    QString text = ListeModifiable2.Text();
    if (numeric(text)) {
        pf.sc.thickness = runtime::CInt(text);
        // Liste3 can be used only for thicknesses below 3: a 2 enables it, a 3 disables it.
        Liste3.setEnabled(pf.sc.thickness < 3);
        return;
    }
    refuse(QStringLiteral(" : épaisseur/thickness"));
    reshow();
}

// The text refused with a message in the Change handler is passed over in silence here. Apart from
// storing the thickness, a choice can also narrow the horizontal scale.
void Feuille7::ListeModifiable2_Click()
{
    QString text = ListeModifiable2.Text();
    if (!numeric(text))
        return;
    pf.sc.thickness = runtime::CInt(text);
    if (!plot::frame::namesonx() && pf.sc.thickness > 10) {
        // Taken from xscale0 and not from the current xscale, so choosing thick lines several
        // times does not shrink the scale further: with xscale0 at 200 it is 190 each time. The
        // result is also kept for the current graph. A thickness of exactly 10 does not come here.
        pf.sc.xscale = 0.95 * pf.sc.xscale0;
        pf.sc.winxscale[cv.curgraph] = pf.sc.xscale;
    }
}

// --- densities of the printed lines --------------------------------------------------------

void Feuille7::densitychange(ui::ComboBox &box, int item, const QString &name)
{
    // "N/A" is the boxes' own text while nothing is printed, set by the
    // printing box itself: no entry to refuse.
    if (check5.Value() != ui::vbChecked || box.Text() == u"N/A")
        return;
    QString text = box.Text();
    if (!numeric(text)) {
        // The refused text stays in the box and the earlier width stays in force; there is no
        // reshow here.
        refuse(name);
        return;
    }
    // A width is stored only while its slot of densityon is switched on, slot 2 with "cur" for
    // curves and slot 1 with "ax" for axes. Otherwise a valid number is accepted without a message
    // and without effect. The curve width is a whole number, the axis width may have decimals.
    if (item == 2 && densityon[2] == u"cur")
        pf.prncurvewidth = runtime::CInt(text);
    if (item == 1 && densityon[1] == u"ax")
        pf.prnaxiswidth = runtime::CSng(text);
}

// The box numbers and the slots run in opposite order: box 3 is the curve density in slot 2, box 4
// the axis density in slot 1.
void Feuille7::ListeModifiable3_Change()
{
    densitychange(ListeModifiable3, 2, QStringLiteral(" : densité courbes/curve density"));
}

void Feuille7::ListeModifiable4_Change()
{
    densitychange(ListeModifiable4, 1, QStringLiteral(" densité axes/axes density"));
}

// Unlike the Change handler, this does not look at check5 and gives no message; a text that is not
// a number leaves the width as it was.
void Feuille7::ListeModifiable3_Click()
{
    QString text = ListeModifiable3.Text();
    if (densityon[2] == u"cur" && numeric(text))
        pf.prncurvewidth = runtime::CInt(text);
}

void Feuille7::ListeModifiable4_Click()
{
    QString text = ListeModifiable4.Text();
    if (densityon[1] == u"ax" && numeric(text))
        pf.prnaxiswidth = runtime::CSng(text);
}

// --- curve filter ----------------------------------------------------------------------------

namespace {

// The filter text without its final "*", and the mark it leaves.
QString withoutmark(const QString &text)
{
    // "5*" gives "5" with the mark "*", and "5" gives "5" with the mark "#". The mark is written
    // on every call, so pass the text as the box shows it: a second call on the result "5" would
    // turn the mark back to "#". One star is removed at most.
    if (text.endsWith(u'*')) {
        plotopts.curvefiltermark = QStringLiteral("*");
        return text.left(text.size() - 1);
    }
    plotopts.curvefiltermark = QStringLiteral("#");
    return text;
}

// With 12 curves, 0 and 13 are out of range, 1 and 12 are not. A text that is not a number answers
// false, so false alone does not mean a usable curve number.
bool outofrange(const QString &text)
{
    if (!numerictext(text))
        return false;
    const std::int16_t v = runtime::CInt(text);
    return v < 1 || v > dataset::ds.ncurves;
}

} // namespace

void Feuille7::ListeModifiable5_Change()
{
    if (!incenter())
        return;
    if (skipchange == 1) {
        skipchange = 0;
        return;
    }
    filtertext = ListeModifiable5.Text();
    if (filtertext == u"n/a")
        return;
    filtertext = withoutmark(filtertext);
    // The message does not end the handler: the Click handler still runs, leaves the bounds alone
    // and puts a valid text back where it has one.
    if (outofrange(filtertext))
        messages::msgbox(0, messages::msgtext(236), ui::vbInformation, QStringLiteral("information"));
    // Click reads the box again instead of using filtertext, so a final "*" is still there and the
    // mark comes out the same.
    ListeModifiable5_Click();
}

// Turns the entry into the bounds firstcurve and lastcurve, then writes the resulting range back
// to the box. A single number sets or moves one bound, the full range such as "1-12" for 12 curves
// removes the filter, and other texts leave the bounds alone.
void Feuille7::ListeModifiable5_Click()
{
    PlotOptions &po = plotopts;
    filtertext = withoutmark(ListeModifiable5.Text());
    // A curve that does not exist is no bound: message 236 told the user, and
    // the bounds stay as they were.
    if (numerictext(filtertext) && !outofrange(filtertext)) {
        const std::int16_t v = runtime::CInt(filtertext);
        // Two different bounds are already set, so the user must say which one the number
        // replaces. With 3-7 and an entry of 5, answer 1 gives 5-7 and answer 2 gives 3-5. Any
        // other answer asks again until the box is closed, which keeps both.
        if (lastcurve > 0 && lastcurve != firstcurve) {
            for (;;) {
                QString answer;
                const ui::Outcome outcome = messages::askbox(answer, messages::msgtext(1348), messages::msgtext(1349),
                                                             QStringLiteral("1 ou 2"), 0, 0);
                if (answer == u"1") {
                    firstcurve = v;
                    break;
                }
                if (answer == u"2") {
                    lastcurve = v;
                    break;
                }
                // The box closed, or the program ending, ends the question.
                if (outcome == ui::Outcome::closed)
                    break;
            }
        } else {
            // The first number sets both bounds, the next moves only the last: 4 gives 4 and 4,
            // then 9 gives 4 and 9. From then on the bounds differ and the question above is
            // asked.
            if (firstcurve == 0)
                firstcurve = v;
            if (firstcurve > 0)
                lastcurve = v;
            po.curvefilteron = QStringLiteral("o");
        }
        pf.su.keepscales = po.curvefiltermark == u"*" ? QStringLiteral("o") : QStringLiteral("n");
    } else if (!numerictext(filtertext) && filtertext == QStringLiteral("1-") + QString::number(dataset::ds.ncurves)) {
        firstcurve = 0;
        lastcurve = 0;
        // Asked after the bounds are cleared, since they must be at 0 before the filter's state is
        // read.
        if (!options::curvefilter())
            po.curvefilteron = QStringLiteral("n");
    }
    QString shown;
    if (options::curvefilter()) {
        if (lastcurve <= 0) {
            shown = QString::number(firstcurve);
        } else {
            // The second number may be the smaller one: 4 followed by 2 is put in order here and
            // shown as "2-4".
            if (lastcurve < firstcurve)
                std::swap(firstcurve, lastcurve);
            shown = QString::number(firstcurve) + QStringLiteral("-") + QString::number(lastcurve);
        }
    } else if (outofrange(filtertext)) {
        // A refused number with no filter in force gives way to the full range. In the remaining
        // cases shown stays empty and the box keeps its text.
        shown = QStringLiteral("1-") + QString::number(dataset::ds.ncurves);
    }
    if (shown.isEmpty())
        return;
    // The box's own update of its text passes its Change handler; the flag
    // is cleared afterwards too, since an unchanged text raises no Change.
    skipchange = 1;
    ListeModifiable5.setText(shown);
    skipchange = 0;
}

// --- information buttons -----------------------------------------------------------------------

void Feuille7::infobutton(const QString &line, const QString &axes, int visible, int message)
{
    PlotOptions &po = plotopts;
    po.infoline = line;
    pf.sc.infoaxes = axes;
    // The nest is made on first use and must exist before the two calls below go through it.
    if (!surfaces::drz.nest)
        surfaces::makenest();
    surfaces::drz.nest->setcurtarget(cv.curgraph);
    surfaces::drz.nest->ivisible(visible, 0);
    const long before = Texte1.ForeColor();
    Texte1.setForeColor(gdi::QBColor(12));
    const QString nl = shell::shell.nl;
    Texte1.setText(po.optinfotext + nl + po.prnnotetext + nl + messages::msgtext(message));
    Texte1.setForeColor(before);
}

// Sets only what the preset names: an infochoice other than 13 to 15, or a grid other than 0 or 1,
// leaves those controls as they are, and threed false does not clear Option10.
void presetoptions(const plot::frame::OptionsPreset &preset)
{
    Feuille7 &f = optionsdialog();
    if (preset.infochoice == 13)
        f.Option13.setValue(true);
    else if (preset.infochoice == 14)
        f.Option14.setValue(true);
    else if (preset.infochoice == 15)
        f.Option15.setValue(true);
    if (preset.grid == 1)
        f.Coche7.setValue(ui::vbChecked);
    else if (preset.grid == 0)
        f.Coche7.setValue(ui::vbUnchecked);
    if (preset.threed)
        f.Option10.setValue(true);
}

void Feuille7::Option13_Click()
{
    infobutton(QStringLiteral("o"), QStringLiteral("O"), -1, 1008);
}

void Feuille7::Option14_Click()
{
    infobutton(QStringLiteral("n"), QStringLiteral("O"), -1, 1009);
}

void Feuille7::Option15_Click()
{
    infobutton(QStringLiteral("n"), QStringLiteral("n"), 0, 1010);
}

// --- resolution buttons ---------------------------------------------------------------------------

void Feuille7::Option1_Click()
{
    // Acts only when the button is on, so a Click that finds it off changes no size. The next two
    // handlers keep the same rule.
    if (Option1.Value())
        setscreensize(640, 480);
}

void Feuille7::Option2_Click()
{
    if (Option2.Value())
        setscreensize(800, 600);
}

void Feuille7::Option3_Click()
{
    if (Option3.Value())
        setscreensize(1024, 768);
}

void Feuille7::Option7_Click()
{
    // Above 1024 x 768 the measured size stays in force.
}

// --- turbo level and curve-name spacing ------------------------------------------------------------

void Feuille7::perftext_Change()
{
    QString text = perftext.Text();
    // A level outside 0 to 100 leaves both the stored level and the colour unchanged.
    if (shell::checknum(text, 0, 100) != u"ok") {
        messages::msgbox(0, messages::msgtext(18), ui::vbQuestion, messages::msgtext(11));
        return;
    }
    const std::int16_t level = runtime::CInt(text);
    plotopts.turbolevel = level;
    // The colour for the levels that no range below covers, which are 0 and 10 to 100.
    long colour = 0xC080FF;
    if (level == 1 || level == 2)
        colour = 0x00FF00;
    else if (level >= 3 && level <= 5)
        colour = 0xDDFFFF;
    else if (level == 6 || level == 7)
        colour = 0xC0C0FF;
    else if (level == 8 || level == 9)
        colour = 0x4080FF;
    perftext.setBackColor(colour);
}

void Feuille7::interspbox_Change()
{
    // Kept as plain text and not checked while it is being typed, since a half-written pair such
    // as "12-" passes through here. nameintersp does the checking.
    intersptext = interspbox.Text();
}

void nameintersp(const Feuille7 &form)
{
    const QStringList figures = form.intersptext.split(u'-');
    // At most two figures, because there are only two targets. An empty text must be caught
    // separately, as splitting it still yields one empty part.
    if (form.intersptext.isEmpty() || figures.size() > 2)
        return;
    // The order matters: "12-20" puts 12 in nameintscr and 20 in nameintprn, while "12" alone
    // leaves nameintprn as it was.
    std::int16_t *targets[] = {&plotopts.nameintscr, &plotopts.nameintprn};
    for (int i = 0; i < figures.size(); ++i) {
        QString figure = figures[i];
        // Each figure is judged on its own: "12-5000" stores 12, shows the message for 5000 and
        // keeps the earlier nameintprn.
        if (shell::checknum(figure, 0, 1000) != u"ok") {
            messages::msgbox(0, messages::msgtext(18), ui::vbQuestion, messages::msgtext(11));
            continue;
        }
        *targets[i] = runtime::CInt(figure);
    }
}

} // namespace options::dialog
