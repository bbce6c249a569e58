// The main plot picture's set-up: its size and grid, the plot area in text
// cells, the presentation text of the entry program and the font of the plot
// texts.
#include "plot/window/presentation.h"

#include "plot/window/pipeline.h"

#include "dataset/state.h"
#include "messages/result.h"
#include "plot/curves/state.h"
#include "plot/frame/state.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "shell/wrappers.h"
#include "surfaces/nestimg.h"
#include "surfaces/registry.h"
#include "surfaces/state.h"
#include "surfaces/surfaces.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace plot::window {

namespace {

constexpr int MainPicture = 11;
// The pale yellow of the picture behind the box and the pale blue of the box
// (red in the low byte).
constexpr long PresBackColour = 0xFFFFCC;
constexpr long PresBoxColour = 0xCCFFFF;

struct PresLine {
    int blanks;  // leading blanks; -1 for a blank line
    const char *text;
};

// The title first, then the text lines of the box.
const std::vector<PresLine> &frenchlines()
{
    static const std::vector<PresLine> lines = {
        {42, "PROGRAMME   Q  U  O  R  E  L"},
        {15, "Ce programme vous permet de visualiser à l'écran des courbes"},
        {15, "à l'intérieur de deux axes gradués ; les coordonnées peuvent être"},
        {15, "de grandeur quelconque, il peut s'agir soit de deux quantités"},
        {15, "soit d'une quantité par rapport à une échelle de temps sur l'axe"},
        {15, "horizontal."},
        {-1, ""},
        {15, "S'il s'agit de dates celles-ci sont également de grandeur"},
        {15, "quelconque, vous pouvez les définir en introduisant l'année, le mois"},
        {15, "et le jour ou seulement l'année et le mois, ou encore seulement l'année."},
        {15, "Si mois et jours ne sont pas introduits, ils sont fixés à 6 pour le"},
        {15, "mois et 15 pour le jour. L'année peut être également omise, dans le cas où"},
        {15, "elle est sans conséquence, elle est alors entrée comme l'année en cours."},
        {15, "Il est demandé par ailleurs le nombre de chiffres significatifs pour"},
        {15, "les x et les y ; cela détermine le nombre de chiffres sur les"},
        {15, "graduations des axes (de 2 à 7 chiffres)."},
        {-1, ""},
        {15, "Enfin vous pouvez introduire une pondération pour chaque courbe,"},
        {15, "dans ce cas un premier tracé sera affiché avec une pondération 1 et"},
        {15, "un deuxième affichage sera effectué avec les pondérations définies"},
        {15, "pour chaque courbe : exemple valeurs unitaires d'un article et valeur"},
        {15, "totale en stock."},
        {15, "La précision du tracé est déterminée par la définition de l'écran :"},
        {15, "640 points par 480 au minimum, soit une précision de l'ordre d'un 500 ième."},
        {15, "Cependant vous pouvez quorel un graphique de taille plus réduite."},
        {15, "Le nombre de lignes et de colonnes du graphique sont des paramêtres"},
        {15, "à fournir au programme."},
        {15, "Il est à noter que l'ordre des points tracés est celui de leur saisie,"},
        {15, "par conséquent il est important de saisir les coordonnées par ordre"},
        {15, "croissant s'il s'agit par exemple de dates."},
        {15, "le nombre de courbes est limité à 25. Le tracé peut être imprimé."},
        {15, "(cliquez sur l'écran ou sur la touche 'p' pour imprimer)."},
    };
    return lines;
}

const std::vector<PresLine> &englishlines()
{
    static const std::vector<PresLine> lines = {
        {44, "PROGRAM   Q  U  O  R  E  L"},
        {20, "This program enables to visualize on screen plots"},
        {20, "inside of two graduated axes; the coordinates can be"},
        {20, "of any scale, it might be either two quantities, either one"},
        {20, "quantity related to a time scale on 'ox' axis (horizontal axis)"},
        {-1, ""},
        {-1, ""},
        {20, "If it is dates they are also of any greatness"},
        {20, "you may define them by entering the year, month and day"},
        {20, "or only the year and the month, or still only the year."},
        {20, "If months and days are not given, they are set at 6 for the month"},
        {20, "and 15 for the day. The year can also be omitted, in the case where"},
        {20, "it has no effect, it is set in that case as the current year."},
        {20, "The number of significative figures is also requested for graduations"},
        {20, "of axes 'x' and 'y' ; this will have for result the number of figures"},
        {20, "in which these graduations will appear on the graph (from 2 to 7 figures)."},
        {-1, ""},
        {20, "At last you may define a weight for each curve,"},
        {20, "In that case a first graph will be plotted with a weight of 1 and"},
        {20, "a second graph will be displayed with the weights defined"},
        {20, "for each curve : for instance unit value of a stock price"},
        {20, "and total value owned."},
        {19, "The accuracy of the graph is defined by the screen definition :"},
        {20, "640 points by 480 as minimum, that means a resolution of 1/500 ."},
        {20, "Nevertheless you can make graph of smallest size."},
        {20, "The number of lines and columns are parameters"},
        {20, "requested by the program. It must be noticed that the order"},
        {20, "in which points are plotted is the order in which they have been entered,"},
        {20, "it is thus important to enter them in increasing order"},
        {20, "if it is dates for example."},
        {20, "The number of curves is limited to 25."},
        {20, "The graph can be printed on paper."},
        {19, "(click on the screen or on the 'p' key to send to printer)."},
    };
    return lines;
}

// The layout constants of the box for the picture's font.
struct BoxLayout {
    int widemargin, narrowmargin, stars, rows;
};

BoxLayout boxlayout(const QString &fontname)
{
    if (fontname == QLatin1String("MS Sans Serif"))
        return {30, 10, 110, 28};
    return {55, 18, 120, 30};
}

QString stars(int n)
{
    return QString(std::max(n, 0), QLatin1Char('*'));
}

// One row of the box: the margin, then the text.
void printrow(int margin, const QString &text)
{
    surfaces::drz_print(MainPicture, 0, text, 0, margin);
}

// On a screen larger than the design the page grows as the other pages of
// the window do: its text by the window's factor, and a row of the
// character grid as high as a grown line, so that the box and its right
// border keep to the lines printed in it.
void growpage(double factor)
{
    using namespace surfaces;
    if (ui::PictureBox *picture = pictureOf(MainPicture))
        picture->setTextScale(factor);
    const float line = drz_textheight(MainPicture, 0, QStringLiteral("A"));
    if (factor > 1 && line > 0)
        drz_scaleheight(MainPicture, 0, drz_getscaleheight(MainPicture, 0) / line);
}

// The left margin in blanks. The design's margin grows with the screen's
// width in blanks of a text that keeps its size, which comes near the
// centre on the screens it was made for, up to 1024 pixels wide. On a wider
// screen it leaves the box off the centre (on a wide and low screen, whose
// text keeps its size, by a sixth of the width), and a larger screen's grown
// text would carry the box past the window's right: there the margin is the
// one that centres the box.
float presentationpad(const BoxLayout &layout, double factor)
{
    using namespace surfaces;
    const QString font = drz_getfontname(MainPicture, 0);
    if (factor <= 1 && shell::shell.scrwidth <= 1024)
        return leftpadfor(shell::shell.scrwidth, font);
    // A blank's advance in a run of blanks, as the margin prints them: one
    // blank alone is measured rounded.
    const float blank = drz_textwidth(MainPicture, 0, QString(100, u' '), 0) / 100;
    const float box = drz_textwidth(MainPicture, 0, stars(layout.stars), 0);
    if (!(blank > 0))
        return leftpadfor(shell::shell.scrwidth, font);
    return std::max(0.0f, (drz_getscalewidth(MainPicture, 0) - box) / 2 / blank);
}

} // namespace

float leftpadfor(int scrwidth, const QString &fontname)
{
    const BoxLayout layout = boxlayout(fontname);
    return float(scrwidth) / 640.0f * float(scrwidth > 640 ? layout.widemargin : layout.narrowmargin);
}

std::int16_t textfontsizefor(float f, int w)
{
    if (w <= 700)
        return std::int16_t(std::nearbyint(f));
    const double scaled = std::floor(double(f) * w / 640.0);
    return std::int16_t(scaled - (w <= 1000 ? 1 : 2));
}

void fitplotpic()
{
    plot::curves::cv.plotsurface = 1;
    ui::Form *window = surfaces::formOf(1);
    ui::PictureBox *picture = surfaces::pictureOf(MainPicture);
    if (window && picture) {
        picture->setHeight(window->Height());
        picture->setWidth(window->Width());
    }
    surfaces::drz_cls(MainPicture, 0);
    pw.lastscrwidth = shell::shell.scrwidth;
    shell::getscreenmetrics();
    surfaces::drz_scaleheight(MainPicture, 0, 54);
    surfaces::drz_scalewidth(MainPicture, 0, 80);
    if (shell::shell.scrwidth != pw.lastscrwidth) {
        pw.prevscrwidth = pw.lastscrwidth;
        pw.lastscrwidth = shell::shell.scrwidth;
    }
}

void plotarea(int)
{
    auto &pf = plot::frame::pf;
    if (!dataset::plotsmodel()) {
        pf.plotrows = std::int16_t(pf.winrows - 5 - pf.su.freerows);
        pf.plotcols = std::int16_t(pf.wincols - pf.freecols);
        return;
    }
    pf.plotrows = std::int16_t(pf.ploty1 > 0 ? pf.winrows - 3 : pf.winrows);
    pf.plotcols = pf.wincols;
    if (pf.winrows != 0 && pf.sc.scaleh != 0)
        pf.plotheight = float(double(pf.plotrows) / pf.winrows * shell::shell.scrheight
                              * pf.su.picscaleh / pf.sc.scaleh);
}

void presentation()
{
    using namespace surfaces;
    const bool french = shell::french();
    drz_backcolor(MainPicture, 0, PresBackColour);
    drz_scalemode(MainPicture, 0, 4);
    drz_cls(MainPicture, 0);
    const double factor = shell::partfactor();
    growpage(factor);

    const BoxLayout layout = boxlayout(drz_getfontname(MainPicture, 0));
    pw.leftpad = presentationpad(layout, factor);
    const int margin = int(std::nearbyint(pw.leftpad));

    if (drz.nest) {
        drz.nest->setcurtarget(0);
        drz.nest->ivisible(0, 0);
    }

    // The edges of the box are where the margin and the border row end.
    drz_print(MainPicture, 0, QString(), 1, margin);
    const float x0 = drz_posx(MainPicture, 0) + 0.5f;
    drz_cls(MainPicture, 0);
    drz_print(MainPicture, 0, stars(layout.stars), 1, margin);
    const float x1 = drz_posx(MainPicture, 0) - 0.5f;
    drz_cls(MainPicture, 0);

    const int height = french ? layout.rows : layout.rows + 1;
    drz_line(MainPicture, 0, x0, 0, x1, float(height), 0, 0, PresBoxColour, QStringLiteral("BF"));
    drz_currentx(MainPicture, 0, 0, 0, 0);
    drz_currenty(MainPicture, 0, 0, 0, 0);

    const std::vector<PresLine> &lines = french ? frenchlines() : englishlines();
    printrow(margin, stars(layout.stars));
    printrow(margin, u'*' + QString(lines[0].blanks, u' ') + QString::fromUtf8(lines[0].text));
    printrow(margin, (french ? QStringLiteral("* ") : QStringLiteral("*")) + stars(layout.stars - 4));
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const PresLine &line = lines[i];
        printrow(margin, line.blanks < 0
                             ? u'*' + QString(131, u' ')
                             : u'*' + QString(line.blanks, u' ') + QString::fromUtf8(line.text));
    }
    printrow(margin, stars(layout.stars));

    const int rightrows = french ? layout.rows - 1 : layout.rows;
    for (int i = 1; i <= rightrows; ++i) {
        drz_currentx(MainPicture, 0, x1, 0, 0);
        drz_currenty(MainPicture, 0, float(i), 0, 0);
        drz_print(MainPicture, 0, QStringLiteral("*"), 0, 0);
    }
}

void presfont()
{
    auto &fonts = messages::resfont;
    try {
        shell::setcancelerr(6, 1, QStringLiteral("font"));
        pw.lastfontsize = std::int16_t(std::nearbyint(fonts.plotfontsize));
        messages::resultfont(3, 0);
        if (fonts.plotfontsize != float(pw.lastfontsize)) {
            pw.prevfontsize = pw.lastfontsize;
            pw.lastfontsize = std::int16_t(std::nearbyint(fonts.plotfontsize));
        }
        plot::frame::pf.su.textfontsize =
            textfontsizefor(surfaces::drz_getfontsize(MainPicture, 0), shell::shell.scrwidth);
    } catch (const runtime::vberror &) {
        // A cancelled dialog lands here too: the plot and paper texts fall
        // back to arial 8, and the pictures keep the fonts they have.
        fonts.prnfontname = fonts.plotfont = QStringLiteral("arial");
        fonts.prnfontsize = fonts.plotfontsize = 8;
        shell::shell.dlgbusy = QStringLiteral("n");
    }
    // Other font dialogs read a cancel as an empty name, not as an error.
    shell::setcancelerr(6, 0, QStringLiteral("font"));
}

} // namespace plot::window
