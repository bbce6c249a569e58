// The lines of the listing program: the page set-up, the general record,
// the curve records, the points and the weights, each on the listing page
// and on the printer.
#include "listing/interolines.h"

#include "listing/intero.h"
#include "listing/names.h"

#include "dataset/general.h"
#include "dataset/filetable.h"
#include "editing/ask.h"
#include "editing/editing.h"
#include "dataset/dataset.h"
#include "dataset/recordaccess.h"
#include "messages/errors.h"
#include "messages/msgbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "messages/prompt.h"
#include "messages/result.h"
#include "plot/curves/state.h"
#include "plot/window/form.h"
#include "plot/window/state.h"
#include "plot/window/window.h"
#include "shell/baseconv.h"
#include "shell/state.h"
#include "shell/prnfit.h"
#include "shell/wrappers.h"
#include "surfaces/surfaces.h"
#include "surfaces/textcursor.h"
#include "platform/calc/calc.h"
#include "platform/files/filenum.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/numtext.h"
#include "platform/ui/dialogs.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace listing {

namespace {

using plot::curves::cv;
using runtime::CStr;

// The Page number picks the surface that the drz_ calls in this source draw on. The three file
// numbers must already be open on the data set's members, since the functions below read them with
// LOF and Get and open nothing themselves.
constexpr int Page = 11;
constexpr int CurveFile = 2;
constexpr int GeneralFile = 3;
constexpr int WeightFile = 7;
// The colour packs red in the low byte, green times 256 and blue times 65536, so 5, 0, 128 gives
// 8388613.
constexpr long BoldColour = 5 + 0 * 256 + 128 * 65536;

QString num(long n)
{
    return QString::number(n);
}

QString blanks(int n)
{
    return QString(n, u' ');
}

// The count is the file's length divided by a fixed record length, so length must be that of the
// type later decoded from the same file. Callers number the records from 1 to this count.
int records(int fileno, int length)
{
    return runtime::CInt(double(files::LOF(fileno)) / length);
}

// The lines a wrapped line continues on begin with these blanks.
const QString WrapIndent = QStringLiteral("    ");

// Strips plain blanks and leaves tabs alone. A text of blanks alone comes back empty.
QString withoutleadingblanks(QString text)
{
    qsizetype n = 0;
    while (n < text.size() && text.at(n) == u' ')
        ++n;
    return text.mid(n);
}

// How much of text goes on the current line: all of it when it fits; else
// the longest part that fits, cut back to its last blank when it has one
// past its leading blanks; at least one character, so that a line always
// moves on.
qsizetype fittinglength(const QString &text, const std::function<bool(const QString &)> &fits)
{
    if (fits(text))
        return text.size();
    // A binary search for the longest prefix that fits, which relies on a shorter prefix fitting
    // whenever a longer one does. low is the longest length known to fit (0 at the start) and high
    // the shortest known not to. With 100 characters of which 43 fit, it tries 50, 25, 37, 43, 46,
    // 44 and ends with low at 43.
    qsizetype low = 0;
    qsizetype high = text.size();
    while (low + 1 < high) {
        const qsizetype middle = (low + high) / 2;
        if (fits(text.left(middle)))
            low = middle;
        else
            high = middle;
    }
    // lead is the position of the first character that is not a blank. The backward search starts
    // at low itself, because a blank standing just after the last fitting character is a good
    // place to break too: the text before it still fits.
    const qsizetype lead = text.size() - withoutleadingblanks(text).size();
    const qsizetype blank = low > 0 ? text.lastIndexOf(u' ', low) : -1;
    // A blank inside the indent is no place to break. Cutting there would print a line of blanks
    // and leave all the words still to be placed.
    if (blank > lead)
        return blank;
    // Without a usable blank, a long word is cut at the last character that fits.
    return std::max<qsizetype>(low, 1);
}

// Prints text with print, a line at a time: what does not fit goes on the
// next lines, indented; the last piece ends as mode says.
void printfitting(QString text, int mode, const std::function<bool(const QString &)> &fits,
                  const std::function<void(const QString &, int)> &print)
{
    // fits is asked again on each turn, after the previous piece has ended its line, so a test
    // that depends on the cursor sees the new line. mode reaches print with the last piece alone;
    // the pieces before it end their line with 0.
    for (;;) {
        const qsizetype n = fittinglength(text, fits);
        if (n >= text.size()) {
            print(text, mode);
            return;
        }
        print(text.left(n), 0);
        // The blanks at the break are dropped so that continuation lines start evenly. The indent
        // becomes part of the text, so the next measurement counts it against the width.
        text = WrapIndent + withoutleadingblanks(text.mid(n));
    }
}

// Measures from the current cursor position, so the answer changes with what has been printed on
// the line. With a left edge of 0 and a width of 80, a text 10 wide still fits at 70, while one 11
// wide does not.
bool fitsonpage(const QString &text)
{
    return surfaces::drz_getcurrentx(Page, 0) + surfaces::drz_textwidth(Page, 0, text, 0)
           <= surfaces::drz_getscaleleft(Page, 0) + surfaces::drz_getscalewidth(Page, 0);
}

// One piece of a screen line: on a line of its own, indented, when it does
// not fit behind what the line holds.
void printpiece(QString piece, int mode)
{
    // The move to a new line happens when the line already holds something. At the left edge it
    // would just leave an empty line, and a piece too wide for a whole line is left to
    // printfitting. The empty print with mode 0 is what ends the current line.
    if (surfaces::drz_getcurrentx(Page, 0) > surfaces::drz_getscaleleft(Page, 0) && !fitsonpage(piece)) {
        surfaces::drz_print(Page, 0, QString(), 0, 0);
        piece = WrapIndent + piece;
    }
    printfitting(piece, mode, fitsonpage,
                 [](const QString &text, int end) { surfaces::drz_print(Page, 0, text, end, 0); });
}

} // namespace

void printtabbed(const QString &line, int mode)
{
    // The split yields at least one piece, even for an empty line, so mode is applied every time.
    // For two pieces and mode 1, the first is printed with 2 to reach the next zone and the second
    // with 1 to stay on the line.
    const QStringList pieces = line.split(u'\t');
    for (int i = 0; i < pieces.size(); ++i)
        printpiece(pieces[i], i + 1 < pieces.size() ? 2 : mode);
}

void printwrapped(const QString &line)
{
    // Shares the cutting rules of the screen lines but takes its measure from the printer. Tabs
    // are not split here, unlike in printtabbed, so callers separate their fields with blanks.
    printfitting(line, 0, shell::prnfits,
                 [](const QString &text, int end) { shell::prnprint(text, std::int16_t(end), 0); });
}

bool enterpause(const QString &text, bool printable, bool rich)
{
    messages::PromptControls controls;
    controls.hidden = {&messages::MessagesState::hidecancel};
    controls.printable = printable;
    // Every outcome but an answer closes the display and leaves lastreply at its earlier value, so
    // callers must check the result before they read it.
    if (messages::showprompt(text, QStringLiteral("n"), true, rich, controls) != ui::Outcome::answered) {
        messages::resultclose();
        return false;
    }
    msg.lastreply = messages::Feuille3::instance().Texte2.Text();
    return true;
}

bool printrequested()
{
    return msg.printlist == u"o";
}

bool pressenter()
{
    return enterpause(QStringLiteral("appuyez sur enter/click on enter"), !printrequested());
}

// --- the page ------------------------------------------------------------------------

void listpage()
{
    // The surface is prepared before its scale is set, and cleared last, so the listing starts on
    // an empty page. hideprint and listkind are emptied as well, so that values from an earlier
    // listing do not carry over.
    plot::window::preparesurface();
    msg.hideprint.clear();
    surfaces::drz_scalewidth(Page, 0, 80);
    surfaces::drz_scaleheight(Page, 0, 30);
    surfaces::drz_scalemode(Page, 0, 4);
    msg.listkind.clear();
    surfaces::drz_cls(Page, 0);
}

std::int16_t pagelines(std::int16_t n)
{
    const long rows = long(std::floor(double(long(n) * shell::shell.scrheight) / 640.0));
    // A font size of 0 (no font chosen yet) counts as the usual 8 points.
    const float size = messages::resfont.plotfontsize > 0 ? messages::resfont.plotfontsize : 8.0F;
    // Taller screens give more lines and larger fonts fewer, rounded down at both steps. For n =
    // 20 and a height of 1024, rows is 32; at 10 points that makes 25.6, hence 25 lines.
    return std::int16_t(std::floor(double(rows * 8) / size));
}

void boldvalue(const QString &text, int flag)
{
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    // Bold and colour are settings of the page, not arguments of the print, so they surround it
    // and are put back afterwards; otherwise the next label would come out bold too. They go back
    // to plain and colour 0, not to what was set before.
    scope.step([&] { surfaces::drz_fontbold(Page, 0, 1); });
    scope.step([&] { surfaces::drz_forecolor(Page, 0, BoldColour); });
    scope.step([&] { printtabbed(text, flag == 1 ? 1 : 0); });
    scope.step([&] { surfaces::drz_fontbold(Page, 0, 0); });
    scope.step([&] { surfaces::drz_forecolor(Page, 0, 0); });
}

QString padname(const QString &name)
{
    // Longer names come back whole, and an empty one becomes 30 dots. Padding a second time
    // changes nothing: a result of 20 or 30 characters is returned as it is, which listweights
    // relies on.
    if (name.size() <= 10)
        return name.leftJustified(30, u'.');
    if (name.size() <= 20)
        return name.leftJustified(20, u'.');
    return name;
}

// --- the general record ---------------------------------------------------------------

std::vector<GeneralRow> generalrows()
{
    // The values come from ds.generalbuf and the editing texts, not from the file, so the record
    // to show must be in the buffer before the call.
    editing::paramtexts();
    std::int16_t xcode = ds.generalbuf.xdigits;
    std::int16_t ycode = ds.generalbuf.ydigits;
    // An x digits code below 2 shows as n/a. The y code has no such case and goes to digitstext
    // whatever its value.
    const QString xtext = xcode < 2 ? QStringLiteral("n/a") : editing::digitstext(xcode);
    const QString ytext = editing::digitstext(ycode);
    auto value = [](int item) { return editing::paramvalue(item); };
    // Gives a blank value a visible text; used for the two axis rows, where an empty value would
    // look like a missing one.
    auto orna = [](const QString &v) { return v.trimmed().isEmpty() ? QStringLiteral("n/a") : v; };
    const double scope = ds.generalbuf.filterscope;
    struct Row {
        const char *french, *english;
        QString value;
        bool endsline;
    };
    // The order is that of the page, not of the paramvalue items: item 12 comes before 9. The
    // digits and scope rows are worked out here, and the title is taken from the buffer. A row
    // marked false shares its line with the next, so the first four rows form one line. The scope
    // is rounded to a whole number, a half going to the even neighbour: 2.5 shows as 2. The
    // printed version does not round it.
    const Row rows[] = {
        {"  nombre de courbes :  ", "  number of curves :  ", value(1), false},
        {"  changt. var. x :  ", "  shifting var. x :  ", value(2), false},
        {"  changt. var. y :  ", "  shifting var. y :  ", value(3), false},
        {"  pondération :  ", "  weight :  ", value(4), true},
        {"  dates :  ", "  dates :  ", value(5), false},
        {"  option date :  ", "  date option :  ", value(6), true},
        {"  chiffres significatifs y :  ", "  number of figures on oy :  ", ytext, true},
        {"  chiffres significatifs x :  ", "  number of figures on ox :  ", xtext, true},
        {"  option couleurs :  ", "  color option :  ", value(12), true},
        {"  valeur changt. var. x  =", "  value of shifting of var. x  =", value(9), true},
        {"  nombre de lignes  =", "  number of lines  =", value(10), true},
        {"  nombre de colonnes   =", "  number of columns   =", value(11), true},
        {"  filtre des données :  ", "  data filtering :  ", value(13), true},
        {"  ancrage du filtre des données :  ", "  origin of data filter :  ", value(14), true},
        {"  étendue du filtre des données :  ", "  scope of data filter :  ", CStr(double(std::nearbyint(scope))),
         true},
        {"  position ancrage du filtre des données :  ", "  position of origin of data filter:  ", value(16), true},
        {"  mise à jour changement de variable :", "  update of shifting on var. x  :", value(17), true},
        {"  axe filtré :", "  filterd axis :", orna(value(18)), true},
        {"  nombre de points pour variable non numérique :", "  number of points for non-numerical variable :",
         value(19), true},
        {"  axe de la variable non numérique : ", "  axis of the non-numerical variable : ", orna(value(20)), true},
        {"  activation commentaires étendus : ", "  extended comments enabled : ", value(21), true},
        {"  titre :", "  title :", ds.generalbuf.title, true},
    };
    std::vector<GeneralRow> result;
    for (const Row &row : rows)
        result.push_back({lang(row.french, row.english), row.value, row.endsline});
    return result;
}

void listgeneral()
{
    const int count = records(GeneralFile, dataset::generalrec::length);
    // The loop counts in the shared msg.listfrom rather than in a local, so its value is visible
    // outside. It stays at the current record after a cancel and ends at count + 1 after a full
    // pass.
    for (msg.listfrom = 1; msg.listfrom <= count; ++msg.listfrom) {
        for (const GeneralRow &row : generalrows()) {
            // The label stays on the line with mode 1 so that its bold value follows it. The flag
            // for boldvalue is the reverse of endsline: 0 ends the line, 1 keeps it open for the
            // next row.
            surfaces::drz_print(Page, 0, row.label + u' ', 1, 0);
            boldvalue(row.value, row.endsline ? 0 : 1);
            // The check comes after each row, so a cancel leaves the page partly filled and the
            // caller gets no result telling it so.
            if (messages::cancelled())
                return;
        }
    }
}

void printgeneral()
{
    using dataset::generalrec;
    const int count = records(GeneralFile, generalrec::length);
    for (int r = 1; r <= count; ++r) {
        // Each record is read into a local, so printing leaves ds.generalbuf as it was. The fields
        // are printed as stored: digit codes appear as plain numbers, where the screen rows use
        // digitstext.
        const generalrec g = dataset::decode<generalrec>(files::Get(GeneralFile, r, generalrec::length));
        // The extended comments setting is held in the character code of extcomments. getbit turns
        // bit 1 of that code into the text to print.
        std::int16_t code = std::int16_t(shell::ascof(g.extcomments));
        std::int16_t bit = 1;
        const QString extended = shell::getbit(code, bit);
        const QString lines[] = {
            lang("DONNEES GENERALES", " GENERAL DATA"),
            lang("nombre de courbes :  ", "number of curves :  ") + num(g.ncurves)
                + lang("  changt. var. x :  ", "  shift of var. x :  ") + g.xshift
                + lang("  changt. var. y :  ", "  shift of var. y :  ") + g.yshift
                + lang("  pondération :  ", "  weight :  ") + g.weighted,
            lang("dates :  ", "dates :  ") + g.xdates + lang("  option date :  ", "  date option :  ")
                + num(g.dateopt)
                + lang("  chiffres significatifs y :  ", "  significative figures y :  ") + num(g.ydigits)
                + lang("  chiffres significatifs x :  ", "  significative figures x :  ") + num(g.xdigits)
                + lang("  option couleurs :  ", "  color option :  ") + num(g.coloropt),
            lang("valeur changt. var. x  =", "value of var. x shift=") + CStr(g.xshiftval),
            lang("nombre de lignes  =", "number of lines  =") + num(g.nlines),
            lang("nombre de colonnes   =", "number of columns   =") + num(g.ncols),
            lang("filtre des données :  ", "filter of data :  ") + g.filter,
            lang("ancrage du filtre des données :  ", "origin of data filter :  ") + CStr(g.filterorigin),
            lang("étendue du filtre des données :  ", "scope of data filter :  ") + CStr(g.filterscope),
            lang("position ancrage du filtre des données :  ", "position of origin of data filter :  ")
                + g.filterpos,
            lang("axe filtré :", "filtered axis :") + g.filteraxis,
            lang("mise à jour changement de variable :", "update of shift of var. :") + g.xshiftupd,
            lang("nombre de points pour variable non numérique :", "number of points for non-numerical variable :")
                + num(g.nnames),
            lang("axe de la variable non numérique : ", "axis of the non-numerical variable :") + g.namesaxis,
            lang("activation commentaires étendus : ", "activation extended comments : ") + extended,
            lang("titre :", "title :") + g.title,
        };
        for (const QString &line : lines)
            printwrapped(line);
    }
    // Two empty lines separate the general data from whatever is printed next.
    shell::prnprint(QString(), 0, 0);
    shell::prnprint(QString(), 0, 0);
}

// --- the curve records ----------------------------------------------------------------

QStringList curvepieces(int k, const dataset::curverec &curve, long total, int screenwidth)
{
    // The name is cut to the screen's limit before it is trimmed and dotted, so padname judges the
    // length actually shown. At a width of 640 or more, a name of 35 characters appears whole and
    // without dots; below 640 it is cut to 20.
    const QString first = msgtext(577) + num(k) + blanks(2) + msgtext(662) + num(curve.npoints) + blanks(2)
                          + msgtext(757) + CStr(curve.weight) + blanks(2) + msgtext(1113) + num(curve.nweights)
                          + blanks(2) + msgtext(758) + padname(curve.name.left(screenwidth >= 640 ? 40 : 20).trimmed());
    QString second = msgtext(759) + num(curve.color) + blanks(2) + msgtext(663);
    // From a width of 800 there is room for the running total in a further print zone, which is
    // why a tab is put in. On narrower screens the total appears just once, on the closing line of
    // listcurves.
    if (screenwidth >= 800)
        second += u'\t' + num(curve.xshift) + blanks(5) + msgtext(918) + u' ' + num(total);
    else
        second += num(curve.xshift);
    return {first, second};
}

bool listcurves()
{
    const int width = shell::shell.scrwidth;
    // One more than the number of curve records: the extra pass prints the total. With 3 curves n
    // is 4, and with none the page consists of the total line, showing 0.
    const int n = runtime::CInt(double(files::LOF(CurveFile)) / dataset::curverec::length + 1);
    cv.curvenames.redim(1, n);
    long total = 0;
    int line = 1;
    for (int k = 1; k <= n; ++k) {
        if (k < n) {
            const dataset::curverec curve =
                dataset::decode<dataset::curverec>(files::Get(CurveFile, k, dataset::curverec::length));
            // The record is also left in the shared curve buffer, so after the page it holds the
            // last curve read.
            ds.curvebuf = curve;
            QString name = curve.name.left(width >= 640 ? 40 : 20);
            // Trailing blanks have to go first, or they would count as part of the name's length
            // and padname would add too few dots or none.
            while (name.endsWith(u' '))
                name.chop(1);
            // The dotted names are kept under the curve number, where listweights looks them up.
            cv.curvenames[k] = padname(name);
            // The points are added before the line is made, so the total shown includes this
            // curve.
            total += curve.npoints;
            const QStringList pieces = curvepieces(k, curve, total, width);
            printtabbed(pieces[0] + u'\t' + pieces[1], 0);
        } else {
            printtabbed(msgtext(918) + u'\t' + num(total), 0);
        }
        // waitenter takes the current line count with the page length and hands back the count to
        // go on from, so its result must be kept before the increment below. The total line passes
        // through it as well.
        line = messages::waitenter(line, li.pagelen, QString());
        if (messages::cancelled())
            return false;
        ++line;
    }
    return true;
}

void printcurves()
{
    shell::prnprint(msgtext(243), 0, 0);
    const int count = records(CurveFile, dataset::curverec::length);
    long total = 0;
    // The shared msg.listfrom serves as the record number here too. Unlike the screen page, each
    // printed line carries the running total at any width, and the name is trimmed but not dotted.
    for (msg.listfrom = 1; msg.listfrom <= count; ++msg.listfrom) {
        const dataset::curverec c =
            dataset::decode<dataset::curverec>(files::Get(CurveFile, msg.listfrom, dataset::curverec::length));
        total += c.npoints;
        printwrapped(msgtext(577) + num(msg.listfrom) + blanks(2) + msgtext(662) + num(c.npoints) + blanks(2)
                     + msgtext(757) + CStr(c.weight) + blanks(2) + msgtext(1113) + num(c.nweights) + blanks(2)
                     + msgtext(758) + c.name.trimmed() + blanks(2) + msgtext(759) + num(c.color) + blanks(2)
                     + msgtext(663) + num(c.xshift) + blanks(5) + msgtext(918) + num(total));
    }
    // Whatever is printed after the curves starts on a fresh page, even when there were no curves.
    shell::prnnewpage();
}

// --- the points -------------------------------------------------------------------------

QString abscissatext(double x, bool dated)
{
    if (!dated)
        return CStr(x);
    // The day number is the abscissa to the nearest whole day, a half to the
    // even neighbour.
    const std::int32_t day = std::int32_t(std::nearbyint(x));
    calc::CalcComponent &c = calc::calcobj();
    // Day, month and year are joined without leading zeros, as in 5/3/2001.
    return num(c.dayofmonth(day)) + u'/' + num(c.daymonth(day)) + u'/' + num(c.dayyear(day));
}

namespace {

// The pieces of a point line; the first begins with head.
QStringList pointpieces(const QString &head, bool dated)
{
    // The point must be in ds.pointbuf, its record number in msg.listfrom and its weight in
    // li.weighttext before the call, because nothing is read from the file here. Screen and
    // printer share these pieces and differ in the head.
    const dataset::pointrec &p = ds.pointbuf;
    return {head + num(msg.listfrom),
            QStringLiteral("courbe/curve  : ") + num(p.curve),
            QStringLiteral("point   :") + num(p.point),
            QStringLiteral(" absc. :") + abscissatext(p.x, dated),
            QStringLiteral(" ordo. :") + CStr(p.y),
            QStringLiteral(" poids :") + li.weighttext,
            p.filtercode,
            p.indicator};
}

// The blanks that follow each piece, matched by position with the eight pieces of pointpieces. A
// piece added there needs an entry here, or the loops would read past the end of the array.
constexpr int Gaps[] = {5, 5, 5, 10, 5, 5, 5, 0};

} // namespace

QString pointline(bool dated)
{
    const QStringList pieces = pointpieces(QStringLiteral("enr. :"), dated);
    QString line;
    for (int i = 0; i < pieces.size(); ++i)
        line += pieces[i] + blanks(Gaps[i]);
    return line;
}

void printpoint()
{
    // Whether x is a date is taken from the general record in memory, so that must belong to the
    // set being printed. pointline leaves this choice to its caller.
    const bool dated = dataset::isdated(ds.generalbuf);
    const QStringList pieces = pointpieces(QStringLiteral("enr./record :"), dated);
    for (int i = 0; i < pieces.size(); ++i) {
        // Pieces and gaps go out one by one with mode 1, which keeps them on the same line, and
        // the empty print after the loop ends it. The last gap is 0 and is skipped.
        shell::prnprint(pieces[i], 1, 0);
        if (Gaps[i] > 0)
            shell::prnprint(QString(), 1, std::int16_t(Gaps[i]));
    }
    shell::prnprint(QString(), 0, 0);
}

float papercapacity(bool portrait, float fontsize)
{
    const float lines = portrait ? 79.0F : 50.0F;
    // The base is 79 lines upright or 50 across at 8 points, scaled by the font size; a size of 0
    // or less counts as 8. Upright at 12 points gives about 52.7. The fraction is kept, so a
    // caller comparing a line count with it must allow for that.
    return lines * 8.0F / (fontsize > 0 ? fontsize : 8.0F);
}

// --- the weights --------------------------------------------------------------------------

bool listweights()
{
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    // A return inside the step leaves the lambda and not the function, so this flag carries a
    // cancel out to the test after it.
    bool going = true;
    scope.step([&] {
        surfaces::drz_cls(Page, 0);
        editing::say(msgtext(1116));
        const int n = records(WeightFile, dataset::weightrec::length);
        int line = 1;
        for (int k = 1; k <= n; ++k) {
            const dataset::weightrec w =
                dataset::decode<dataset::weightrec>(files::Get(WeightFile, k, dataset::weightrec::length));
            ds.weightbuf = w;
            // The name is looked up by curve number among those stored by listcurves, so the
            // curves page of the same set has to come first.
            QString name = cv.curvenames[w.curve];
            while (name.endsWith(u' '))
                name.chop(1);
            name = padname(name);
            // Mode 2 moves on to the next print zone, so the abscissa and weight printed next
            // stand on the same line, and their mode 0 ends it.
            surfaces::drz_print(Page, 0,
                                num(k) + u' ' + msgtext(804) + u' ' + num(w.seqno) + blanks(2) + msgtext(577) + u' '
                                    + num(w.curve) + u' ' + name,
                                2, 0);
            surfaces::drz_print(Page, 0,
                                msgtext(1117) + u' ' + CStr(w.x) + blanks(2) + msgtext(1118) + u' ' + CStr(w.weight), 0,
                                0);
            line = messages::waitenter(line, li.pagelen, QString());
            if (messages::cancelled()) {
                going = false;
                return;
            }
            ++line;
        }
    });
    // A step that was abandoned and a cancel both end the run. The closing pause comes after a
    // complete page, and its answer then decides the result.
    if (scope.abandoned() || !going)
        return false;
    return pressenter();
}

} // namespace listing
