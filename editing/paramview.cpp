// The display of the 22 items of the general record: the texts paramtexts
// makes from the buffer, the numbered listing showparams prints, and the
// text of a significant-figures code.
#include "editing/paramview.h"

#include "editing/names.h"
#include "editing/state.h"
#include "editing/ask.h"
#include "dataset/dataset.h"
#include "plot/curves/curves.h"
#include "plot/curves/state.h"
#include "plot/frame/state.h"
#include "plot/window/state.h"
#include "shell/flags.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "shell/wrappers.h"
#include "surfaces/surfaces.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/numtext.h"

#include <cmath>

namespace editing {

namespace {

// The word is fixed when this runs: paramtexts stores it, while labeltext picks its language at
// each call. After a change of language paramtexts must run again, or the listing mixes French and
// English.
QString yesword(bool yes)
{
    return yes ? lang("oui", "yes") : lang("non", "no");
}

// Items 2 to 5 and 17: yes for "O" in either case.
QString yesof(const QString &flag)
{
    return yesword(shell::isOany(flag));
}

// The character, or "n/a" when its code is 0 (empty or NUL).
QString orna(const QString &c)
{
    // Only code 0 counts as missing: a blank, code 32, comes back as a blank.
    return shell::ascof(c) == 0 ? QStringLiteral("n/a") : c;
}

// Item 13: a stored filter count 1..3 stays, any other number is no; a
// letter is yes for "O" in either case.
QString filtertext(const QString &filter)
{
    // isnumtext takes a reference it may write to, so it works on a copy and the caller's text can
    // be returned as it was stored.
    QString probe = filter;
    if (shell::isnumtext(probe) != 0) {
        const double n = runtime::Val(probe);
        // The test is on the value but the stored text is returned: "2" stays "2", while "0" and
        // "4" both become the word for no.
        return n >= 1 && n <= 3 ? filter : yesword(false);
    }
    return yesof(filter);
}

// One label of the listing: its words, the blanks that pad it and the
// colon (and, for a few English labels, a blank after it).
struct Label {
    const char *words;
    // 0 for item 6 in both languages, whose words already end in the colon and whose tail is
    // empty.
    int blanks;
    const char *tail;
};

// The row of item n is labels[n - 1], so the order of the rows must match the cases of paramvalue
// and the loop of showparams.
struct ItemLabels {
    Label french, english;
};

// The English labels of items 18 and 19 are ours: the French wording, with
// the blanks of the French label.
const ItemLabels labels[22] = {
    {{"1: nombre de courbes", 64, ":"}, {"1: number of curves", 76, ":"}},
    {{"2: changement de variable x (o/n)", 46, ":"}, {"2: shift of variable x (y/n)", 63, ":"}},
    {{"3: changement de variable y (o/n)", 46, ":"}, {"3: shift of variable y (y/n)", 63, ":"}},
    {{"4: y-a-t-il pondération (o/n)", 56, ":"}, {"4: weight (y/n)", 83, ": "}},
    {{"5: abscisses = dates (o/n)", 57, ":"}, {"5: abscissae = dates (y/n)", 67, ":"}},
    {{"6: dates complètes (1), sans jours (2), sans mois (3), sans année (4):", 0, ""},
     {"6: complete dates (1), without days (2), without month (3), without year (4):", 0, ""}},
    {{"7: nombre de chiffres significatifs axe y", 39, ":"},
     {"7: number of significative figures  axis y", 48, ":"}},
    {{"8: nombre de chiffres significatifs axe x", 39, ":"},
     {"8: number of significative fugures  axis x", 47, ":"}},
    {{"9: valeur changement variable axe x", 43, ":"},
     {"9: value of the shift of variable on axis x", 47, ":"}},
    {{"10 : nombre de lignes du graphique", 44, ":"}, {"10 : number of lines of the graph", 58, ":"}},
    {{"11 : nombre de colonnes du graphique", 40, ":"}, {"11 : number of columns of the graph", 53, ":"}},
    {{"12 : option couleur", 71, ":"}, {"12 : color option", 82, ":"}},
    {{"13 : filtre des données", 62, ":"}, {"13 : data filter", 84, ":"}},
    {{"14 : ancrage du filtre des données", 47, ":"}, {"14 : origin of the data filter", 67, ":"}},
    {{"15 : étendue du filtre des données", 47, ":"}, {"15 : scope of the data filter", 66, ":"}},
    {{"16 : position ancrage du filtre des données", 35, ":"},
     {"16 : position of origin of data filter (+,-,0)", 48, ":"}},
    {{"17 : mise à jour du changement de variable axe x", 26, ":"},
     {"17 : update of the shift of variable on axis x", 44, ":"}},
    {{"18 : axe filtré", 76, ":"}, {"18 : filtered axis", 76, ":"}},
    {{"19 : nombre de points pour la variable non numérique", 20, ":"},
     {"19 : number of points for the non numerical variable", 20, ":"}},
    {{"20 : axe de la variable non numérique", 41, ":"},
     {"20 : axis for the non-numerical variable", 49, ": "}},
    {{"21 : activation des commentaires étendus (o/n)", 27, ":"},
     {"21 : activation of extended comments (y/n)", 47, ":"}},
    {{"22 : titre du graphique", 64, ":"}, {"22 : graph title", 84, ":"}},
};

// The item must lie in 1..22, as the index is not checked. French item 1 gives "1: nombre de
// courbes", 64 blanks and ":".
QString labeltext(int item)
{
    const Label &l = shell::french() ? labels[item - 1].french : labels[item - 1].english;
    return QString::fromUtf8(l.words) + QString(l.blanks, u' ') + QString::fromUtf8(l.tail);
}

} // namespace

// Items 6, 12, 13 and 20 are read from the plotting code's own state and the others from
// ed.paramview, so a change to either shows in the next listing.
QString paramvalue(int item)
{
    const ParamView &v = ed.paramview;
    using runtime::CStr;
    switch (item) {
    case 1: return CStr(int(v.ncurves));
    case 2: return v.xshift;
    case 3: return v.yshift;
    case 4: return v.weighted;
    case 5: return v.xdates;
    case 6: return CStr(int(plot::frame::pf.su.datekind));
    case 7: return v.ydigitstext;
    case 8: return v.xdigitstext;
    case 9: return CStr(v.xshiftval);
    case 10: return CStr(int(v.nlines));
    case 11: return CStr(int(v.ncols));
    case 12: return CStr(int(plot::curves::cv.coloropt));
    case 13: return plot::window::pw.filteropt;
    case 14: return CStr(v.filterorigin);
    case 15: return CStr(int(v.filterscope));
    case 16: return v.filterpos;
    case 17: return v.xshiftupd;
    case 18: return v.filteraxis;
    case 19: return CStr(int(v.nnames));
    case 20: return plot::frame::pf.nonnumaxis;
    case 21: return v.extcomments;
    // Item 22, and also the answer for a number outside 1..22, which is not refused here.
    default: return v.title;
    }
}

namespace {

QString paramline(int item)
{
    return labeltext(item) + paramvalue(item);
}

} // namespace

// Copies one way, from the buffer to the display variables. It has to run again after the buffer
// changes, since paramvalue never looks at the buffer.
void paramtexts()
{
    const dataset::generalrec &g = ds.generalbuf;
    ParamView &v = ed.paramview;
    v.ncurves = g.ncurves;
    v.xshift = yesof(g.xshift);
    v.yshift = yesof(g.yshift);
    v.weighted = yesof(g.weighted);
    v.xdates = yesof(g.xdates);
    // This sets the plotting code's variable, as the lines for coloropt, filteropt and nonnumaxis
    // do, so refreshing the texts also changes state outside the editor.
    plot::frame::pf.su.datekind = g.dateopt;
    // Only the two codes are copied. Items 7 and 8 show ydigitstext and xdigitstext, which are not
    // set here.
    v.ydigits = g.ydigits;
    v.xdigits = g.xdigits;
    plot::curves::cv.coloropt = g.coloropt;
    v.xshiftval = g.xshiftval;
    v.nlines = g.nlines;
    v.ncols = g.ncols;
    v.title = g.title;
    plot::window::pw.filteropt = filtertext(g.filter);
    v.filterorigin = g.filterorigin;
    // lrint rounds to the nearest whole number, and in the default rounding mode a half goes to
    // the even one: 2.5 gives 2 and 3.5 gives 4.
    v.filterscope = std::int32_t(std::lrint(g.filterscope));
    v.xshiftupd = yesof(g.xshiftupd);
    v.nnames = g.nnames;
    plot::frame::pf.nonnumaxis = orna(g.namesaxis);
    // Code 0 is tested first, so lettercode is called only when there is a character to decode.
    v.filterpos = shell::ascof(g.filterpos) == 0
                      ? QStringLiteral("n/a")
                      : QStringLiteral("-") + plot::curves::filtercodetext(dataset::lettercode(g.filterpos));
    v.filteraxis = orna(g.filteraxis);
    // The lowest bit of the character code decides: "O" (79) and "1" (49) are odd and give yes,
    // "N" (78) and "0" (48) are even and give no, as does an empty text.
    v.extcomments = yesword((shell::ascof(g.extcomments) & 1) != 0);
}

// Prints the values as they stand and does not call paramtexts, so the display variables must be
// filled beforehand.
void showparams()
{
    surfaces::drz_cls(11, 0);
    say(lang("votre choix de modification concerne une des valeurs ci-dessous ?",
             "the parameter to modify belongs to the following list ?"));
    for (int item = 1; item <= 22; ++item)
        say(paramline(item));
}

// The tests run from the special codes to the general a+b form. The code is only read, but the
// reference means a caller must pass a variable, not a constant.
QString digitstext(std::int16_t &code)
{
    if (code >= 2 && code <= 7)
        return QString::number(code);
    if (code == 8 || code == 9)
        return QStringLiteral("7");
    // The general rule would split 18 into 0 and 8, whose sum is over 7, and end in "0", so these
    // two codes are caught before it.
    if (code == 18 || code == 19)
        return QStringLiteral("0+7");
    if (code >= 12 && code <= 80) {
        // Code 34 gives a = 2 and b = 4, shown as "2+4". Code 45 gives 3 and 5, whose sum 8 is
        // refused, and code 20 gives 1 and 0, too few, so both end in "0".
        const int a = (code - 10) / 10, b = (code - 10) % 10;
        if (a + b >= 2 && a + b <= 7)
            return QString::number(a) + u'+' + QString::number(b);
    }
    return QStringLiteral("0");
}

} // namespace editing
