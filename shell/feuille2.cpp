/*
 * Builds the main window's two menu trees and its toolbar from constant tables and turns each
 * choice into an action or a command word. The constructor creates the controls once; each load
 * then runs initf2, which shows the tree of the current language, sets which items are enabled and
 * fits the picture. A menu click reaches runitem with the action of its row, while a toolbar click
 * is translated through a word table of its own. Both leave their word in shell.cmdword, apart
 * from the commands that act at once, whose routines are looked up by French item name in a table
 * filled through setdirectcommand.
 */
#include "shell/feuille2.h"
#include "shell/toolbar.h"

#include "messages/errors.h"
#include "messages/msgbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "platform/files/fs.h"
#include "platform/files/paths.h"
#include "platform/gdi/color.h"
#include "platform/gdi/keptpicture.h"
#include "platform/gdi/surface.h"
#include "platform/runtime/texts.h"
#include "platform/ui/dialogs.h"
#include "shell/folders.h"
#include "shell/links.h"
#include "shell/registry.h"
#include "shell/settingskeys.h"
#include "shell/shell.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "shell/wrappers.h"

#include <QStandardPaths>

#include <cmath>

namespace shell {

namespace {

// The file that keeps the decoded pixels of the picture file named `picture`
// between starts, in the user's cache folder ("" when there is none).
QString keptpicturefile(const QString &picture)
{
    // The generic cache folder is shared between programs, hence the subfolder. For inf3.gif the
    // result is the cache folder followed by /quorel/inf3.gif.pixels.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    // Qt gives an empty string when it can determine no such folder. Without this test the name
    // would start at the root of the file system.
    if (cache.isEmpty())
        return QString();
    return cache + QStringLiteral("/quorel/") + picture + QStringLiteral(".pixels");
}

// Selects the branch of runitem that a click takes. The branches differ in what becomes of the
// window: unloaded, hidden, or left open for a command that works inside it.
enum class Action {
    Submenu,    // opens further items
    Store,      // unloads the window and stores the word
    StoreCount, // the same, then opcount + 1
    Import,     // optshown and dbselected "n", then stores the word
    Hide,       // hides the window; modword and cmdword become the word
    HideStore,  // hides the window and stores the word
    Quit,       // "progend", then quits with the window
    Direct,     // acts at once (a registered routine)
};

// One menu entry in both languages. The strings are UTF-8 and are decoded as such, because
// captions, words and even some item names carry accents (mnuaperçu).
struct Row {
    // Names an entry of an earlier row. A parent that is not yet built is not found by menu(), and
    // the item would then be created without a parent, as a top-level menu.
    const char *parent;  // the French parent's name; "" for a top-level menu
    const char *fname;
    const char *fcaption;
    // Has to differ from the French name and from the names in other rows: both trees share the
    // map byname_, where a repeated name would replace the earlier item.
    const char *ename;
    const char *ecaption;
    Action action;
    // The text runitem puts in shell.cmdword. It is empty for Submenu and Direct rows, whose
    // branches do not read it.
    const char *word;
};

using A = Action;

// Both trees, parents before their items. The French and the English item of
// a row do the same thing.
const Row rows[] = {
    {"", "mnumodule1", "&Fichier", "mnumodule1a", "&File", A::Submenu, ""},
    {"mnumodule1", "mnuopen1", "&Ouvrir un fichier de données existant", "mnuopen", "&Open an existing data file", A::Store, "progopen"},
    {"mnumodule1", "mnuquore1", "&Quorel", "mnuquore", "&Plot", A::Store, "progentry"},
    {"mnumodule1", "mnuequa1", "Eq&uations", "mnuequa2", "&Equation", A::Submenu, ""},
    {"mnuequa1", "defequat1", "&Définir (fonctions->points)", "defequat2", "&Defining (function->points)", A::Store, "progequa"},
    {"mnuequa1", "calcequat1", "&Calculer(points->fonction)", "calcequat2", "&Reckoning (points->function)", A::Submenu, ""},
    {"calcequat1", "genercase", "Script de tracé cas &général", "genercase1", "&Script general case", A::Store, "progcad"},
    {"calcequat1", "tracbellows", "&Script de tracé cas soufflet", "tracbellows1", "Script for a $bellows", A::Store, "tracbellows"},
    {"calcequat1", "belapp", "Application pour &soufflets", "belapp1", "Application for bello&ws", A::Store, "progbalg"},
    {"mnumodule1", "mnusuites10", "&Suites logistiques", "mnusuites11", "&Logistic series", A::Submenu, ""},
    {"mnusuites10", "mnusuite11", "&Suites logistiques (1)", "mnusuite12", "Logistic &series (1)", A::Store, "suites logistic 1"},
    {"mnusuites10", "mnusuite21", "Suites &logistiques (2)", "mnusuite22", "&Logistic series (2)", A::Store, "suites logistic 2"},
    {"mnusuites10", "mnusuitecpar1", "Suites &polynomiales", "mnusuitecpar2", "&Polynomial series", A::Store, "suites chrono param"},
    {"mnusuites10", "mnusuitberno1", "Suites de &Bernouilli", "mnusuitberno2", "&Bernouilli series", A::Store, "suites bernouilli"},
    {"mnusuites10", "mnusuitecomp1", "&Jolygones", "mnusuitecomp2", "&Jolygones", A::Store, "suites complex jo"},
    {"mnusuites10", "mnuvgame1", "&Vgame", "mnuvgame2", "&Vgame", A::Store, "proggame"},
    {"mnusuites10", "mnusuitcomp1", "Ensembles &Julia/Mandelbrot", "mnusuitcomp2", "&Julia/Mandelbrot sets", A::Store, "suites complex ju"},
    {"mnumodule1", "mnuimport", "&Importer", "mnuimport1", "&Import", A::Import, "progimport"},
    {"mnumodule1", "mnufusion", "&Fusionner", "mnufusion1", "&Merge", A::Store, "fusion"},
    {"mnumodule1", "mnusave", "&Sauvegarder", "mnusave1", "&Save", A::Store, "sauvegarder"},
    {"mnumodule1", "mnuquit", "&Quitter", "mnuquit1", "&Quit", A::Quit, "progend"},

    {"", "mnuaffich", "A&ffichage", "mnuaffich1", "&Display", A::Submenu, ""},
    {"mnuaffich", "mnupict", "&Tracés", "mnupict1", "&Graph", A::Store, "pictur"},
    {"mnuaffich", "mnuaperçu", "A&perçu avant impression", "mnuaperçu1", "&Print preview", A::Hide, "monaperçu"},

    {"", "mnugrille", "&Grille", "mnugrille1", "&Grid", A::Submenu, ""},
    {"mnugrille", "mnuvisual", "&Visualiser", "mnuvisual1", "&Visualise", A::Store, "proggrille"},
    {"mnugrille", "mnulink", "&Liaison DDE", "mnulink1", "&DDE link", A::Store, "proglink"},
    {"mnugrille", "mnudbmdl", "&Base de données bmc", "mnudbmdl1", "&Data base of bmc", A::Store, "dbmdl"},

    {"", "mnumodule2", "&Mise à jour", "mnumodule2a", "&Update", A::Submenu, ""},
    {"mnumodule2", "mnuajout", "&Ajouter", "mnuajout1", "&Add", A::Store, "progajout"},
    {"mnumodule2", "mnusupp", "&Supprimer", "mnusupp1", "&Delete", A::Store, "suppression"},
    {"mnumodule2", "mnuedit", "&Editer", "mnuedit1", "&Edit", A::Store, "programme"},
    {"mnumodule2", "mnuliste", "&Lister", "mnuliste1", "&List", A::Store, "progintero"},
    {"mnumodule2", "mnudetect", "&Détecter", "mnudetect1", "De&tection", A::Store, "détection"},
    {"mnumodule2", "mnuwebsrv", "Services &web", "mnuwebsrv1", "&Web Services", A::Submenu, ""},
    {"mnuwebsrv", "wsparam", "&Paramêtrer", "wsparam1", "Set &Parameters", A::Store, "progsoap"},
    {"mnuwebsrv", "wsrealtime", "Cotation &Real Time", "wsrealtime1", "&Real Time Quotation", A::Store, "progrealtime"},
    {"mnuwebsrv", "wscurrencies", "Devises Real &Time", "wscurrencies1", "Real &Time Currencies ", A::Store, "progcurrencies"},

    {"", "mnutest", "Con&version", "mnutest1", "&Conversion", A::Submenu, ""},
    {"mnutest", "mnudates", "&Dates", "mnudates1", "&Dates", A::Store, "test"},
    {"mnutest", "testbin", "&Conversion depuis base 10", "testbin1", "&Conversion from base 10", A::Direct, ""},
    {"mnutest", "testbin2", "Conversion &vers base 10", "testbin21", "Conversion &to base 10", A::Direct, ""},
    {"mnutest", "testbin3", "Conversions &multiples", "testbin31", "&Multiple conversions", A::Direct, ""},

    {"", "mnustat", "&Statistiques", "mnustat1", "&Statistics", A::Submenu, ""},
    {"mnustat", "mnuregress", "Regression 2 &var.", "mnuregress1", "Regression &2 var.", A::Submenu, ""},
    {"mnuregress", "regress2", "&2 variables numériques", "regress21", "2 &numeric var.", A::Store, "regression"},
    {"mnuregress", "regclass", "variables réparties par &classes", "regclass1", "var. in &classes", A::Store, "regclass"},
    {"mnustat", "mnucrit", "2 critères quanti&fiés (var. ent.)", "mnucrit1", "2 quanti&fied criteriae (int. var.) ", A::Store, "critere"},
    {"mnustat", "mnudeseas", "Désaiso&nnalisation", "mnudeseas1", "De&season", A::Store, "deseason"},
    {"mnustat", "tabbstat", "&Tables statistiques", "tabbstat1", "Statistic &tables", A::Direct, ""},

    {"", "mnuopt", "&Outils", "mnuopt1", "&Tools", A::Submenu, ""},
    {"mnuopt", "mnuresol", "&Résolution écran", "mnuresol1", "&Screen resolution", A::Store, "resolution"},
    {"mnuopt", "mnuparamfile", "&Paramêtres fichiers", "mnuparamfile1", "Files &parameters", A::Store, "paramfile"},
    {"mnuopt", "mnuregl", "Ré&glages", "mnuregl1", "&Fine tuning", A::Store, "reglage"},
    {"mnuopt", "mnutraitement", "Re&traitement", "mnutraitement1", "&Processing", A::Submenu, ""},
    {"mnutraitement", "mnumonocourb", "Intr&a-courbe", "mnumonocourb1", "Intr&a-curve", A::Store, "traitement-mono"},
    {"mnutraitement", "mnumulticourb", "Int&er-courbe", "mnumulticourb1", "Int&er-curve", A::Store, "traitement-multi"},
    {"mnutraitement", "mnurev", "&Inversion-xy", "mnurev1", "&Invert-xy", A::Store, "symxy"},
    {"mnutraitement", "mnufiltre", "&Filtres", "mnufiltre1", "&Filter", A::Store, "filter"},
    {"mnuopt", "mnuenviron", "&Environnement", "mnuenviron1", "&Environment", A::Submenu, ""},
    {"mnuenviron", "mnulang", "Langue", "mnulang1", "Language", A::Direct, ""},
    {"mnuenviron", "dispmod", "Modes d'affichage", "dispmod1", "Display modes", A::Submenu, ""},
    {"dispmod", "dispmod_screen", "Ecran", "dispmod_screen1", "Screen", A::Store, "dispmod_screen"},
    {"dispmod", "dispmod_printer", "Imprimante", "dispmod_printer1", "Printer", A::Store, "dispmod_printer"},
    {"dispmod", "dispscr_other", "Autres informations : écran", "dispscr_other1", "Other information : screen", A::Store, "dispscr_other"},
    {"dispmod", "dispptr_other", "Autres informations : imprimante", "dispptr_other1", "Other information : printer", A::Store, "dispptr_other"},
    {"mnuenviron", "mnudiv", "Di&vers", "mnudiv1", "&Miscellaneous", A::Submenu, ""},
    {"mnudiv", "mnufiltermod", "Filtrage", "mnufiltermod1", "Filtering", A::Direct, ""},
    {"mnudiv", "mnufractal", "Options Julia/Mandelbrot", "mnufractal1", "Julia/Mandelbrot options", A::StoreCount, "fractales"},
    {"mnudiv", "mnulogscale", "Echelle logarithme", "mnulogscale1", "Logarithm scale", A::Direct, ""},
    {"mnudiv", "mnufont", "Police de caractères", "mnufont1", "Character font", A::Direct, ""},
    {"mnudiv", "mnurestorpersod", "Rsetaurer Données Personnelles", "mnurestorpersod1", "Restore Personal Data", A::Direct, ""},
    {"mnudiv", "mnu_unlock", "&Déverrouillage", "mnu_unlock1", "&Unlock", A::HideStore, "unlock"},
    {"mnudiv", "mnuasso", "&Association type fichier '.xy'", "mnuasso1", "&Associate file type '.xy'", A::Direct, ""},
    {"mnuenviron", "mnuworkingdirs", "&Répertoires de travail", "mnuworkingdirs1", "&Working directories", A::Submenu, ""},
    {"mnuworkingdirs", "mnudatafiles", "fichiers données (xy)", "mnudatafiles1", "data files (xy)", A::Direct, ""},
    {"mnuworkingdirs", "mnuimages", "images", "mnuimages1", "images", A::Direct, ""},
    {"mnuworkingdirs", "mnudrawings", "dessins", "mnudrawings1", "drawings", A::Direct, ""},
    {"mnuopt", "m1color", "&Couleurs", "m1color1", "&Colors", A::Submenu, ""},
    {"m1color", "mnufcolor", "Couleur de &fond", "mnufcolor1", "&back Color", A::Direct, ""},
    {"m1color", "mnuhcolor", "Couleurs de fond &hachures", "mnuhcolor1", "&Hatch brush back color", A::Direct, ""},
    {"mnuopt", "cbitmpaps", "Conversion &bitmaps", "cbitmap1", "&Bitmap conversion", A::Submenu, ""},
    {"cbitmpaps", "bmpbmc", "bmp -> bm&c", "bmpbmc1", "bmp -> bm&c", A::Direct, ""},
    {"cbitmpaps", "bmcbmp", "bmc -> bm&p", "bmcbmp1", "bmc -> bm&p", A::Direct, ""},

    {"", "mnumodule3", "&Aide", "mnumodule31", "&Help", A::Submenu, ""},
    {"mnumodule3", "mnuassist", "A&ssistance technique", "mnuassist1", "Technical &assistance", A::Hide, "assist"},
    {"mnumodule3", "testicon", "&Test icones", "testicon1", "Icons &test", A::Direct, ""},
    {"mnumodule3", "test_printer", "Test &imprimante", "test_printer1", "&Printer test", A::Direct, ""},
    {"mnumodule3", "mnupropos", "A &propos de \"quorel\"", "mnupropos1", "A&bout 'Quorel'", A::Store, "àpropos"},
};

// The toolbar: word and tooltip of each button, the key of the language
// buttons, and the picture each one shows.
struct Button {
    // Becomes the button's Tag, by which the click handler recognises it. The three flag buttons
    // share the word "langue".
    const char *word;
    const char *key;
    const char *tooltip;
    // Serves both as the key in the image list and as the name that selects the drawing in
    // drawpicture.
    const char *picture;
};

// The order counts: entry i becomes button i + 1 and picture i + 1. Inserting or moving an entry
// shifts the numbers that updatebuttons relies on.
const Button buttons[Feuille2::ButtonCount] = {
    {"ouvrir", "", "ouvrir un fichier de données 'xy' existant ", "open"},
    {"quorel", "", "tracé de courbes et entrée des données ", "plot"},
    {"équation", "", "creation d'une courbe par définition de fonctions", "equation"},
    {"supprimer", "", "suppression de courbes et de points", "delete"},
    {"modifier", "", "modification de données de tracé ou des modules statistiques", "edit"},
    {"détection", "", "contrôle de cohérence des données de tracé", "detect"},
    {"ajouter", "", "ajout de courbes ou de données de tracé", "add"},
    {"lister", "", "listage des données de tracé ou des modules statistiques", "list"},
    {"aide", "", "assistance technique", "help"},
    {"traitement", "", "retraitement des abscisses ou ordonnées des courbes", "process"},
    {"langue", "gb", "choix de langue : anglais ou français", "uk"},
    {"langue", "us", "choix de la langue : anglais ou français", "us"},
    {"langue", "fr", "choix de la langue : anglais ou français", "fr"},
    {"fractales", "", "options suites complexes julia/mandelbrot", "fractal"},
    {"quitter", "", "sortie de l'application", "lt"},
};

// The toolbar word and the command word it stores.
const struct {
    // Compared with the button's Tag, so it must be spelled as in the buttons table, accents
    // included. "langue" and "quitter" have no entry, because the click handler treats them
    // separately.
    const char *word;
    const char *command;
} buttonwords[] = {
    {"ouvrir", "progopen"},       {"quorel", "progentry"},       {"équation", "progequa"},
    {"supprimer", "suppression"}, {"modifier", "programme"},     {"détection", "détection"},
    {"ajouter", "progajout"},     {"lister", "progintero"},      {"aide", "assist"},
    {"traitement", "traitement-mono"}, {"fractales", "fractales"},
};

// The items and buttons that follow the read-only state.
const char *const updateitems[] = {"mnuajout", "mnuajout1", "mnuedit", "mnuedit1", "mnusupp", "mnusupp1"};
// Toolbar numbers count from 1: 4 is "supprimer", 5 is "modifier" and 7 is "ajouter", the same
// three commands as the menu items above.
const int updatebuttons[] = {4, 5, 7};

// The table is a static inside the function, so it is built on the first call. A routine can
// therefore be registered before the window exists, even during the start-up of another source
// file.
std::map<QString, std::function<void()>> &directcommands()
{
    // Keyed by the French item name for both languages.
    static std::map<QString, std::function<void()>> table;
    return table;
}

// --- the toolbar pictures, drawn here at 24 x 24 pixels ---------------------------
constexpr int PictureSide = 24;

// Draws three filled bands, in the order a, b, c from left to right or from top to bottom.
// Vertical bands are 8 pixels wide (0-7, 8-15, 16-23); horizontal ones are 5 high and start at
// rows 4, 9 and 14.
void stripes(gdi::Surface &s, long a, long b, long c, bool vertical)
{
    const long colours[] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        if (vertical)
            s.Line(i * 8, 4, i * 8 + 7, 19, colours[i], gdi::Box::BF);
        else
            s.Line(0, 4 + i * 5, 23, 4 + i * 5 + 4, colours[i], gdi::Box::BF);
    }
}

// Draws the picture for one name of the buttons table. A name that matches no branch yields the
// plain background, so a new button needs a branch here as well as its table entry.
gdi::Picture drawpicture(const QString &what)
{
    gdi::Surface s(PictureSide, PictureSide);
    s.setScaleMode(gdi::vbPixels);
    // The back colour is set before Cls, which clears the surface to it.
    s.setBackColor(gdi::RGB(236, 236, 236));
    s.Cls();
    s.setDrawWidth(2);
    const long black = 0, white = gdi::RGB(255, 255, 255), red = gdi::RGB(200, 0, 0),
               blue = gdi::RGB(0, 40, 160), green = gdi::RGB(0, 150, 0);
    if (what == QLatin1String("open")) {
        s.Line(3, 8, 20, 19, gdi::RGB(230, 190, 60), gdi::Box::BF);
        s.Line(3, 5, 10, 8, gdi::RGB(230, 190, 60), gdi::Box::BF);
    } else if (what == QLatin1String("plot")) {
        // One segment per pixel column. Each ends at sin((x - 1) / 3.2), which is where the next
        // one starts, so the curve has no gaps. It swings 7 pixels about row 12, between rows 5
        // and 19, and 20 columns hold almost exactly one period (2 pi x 3.2 is about 20.1).
        for (int x = 2; x < 22; ++x)
            s.Line(x, 12 - 7 * std::sin((x - 2) / 3.2), x + 1, 12 - 7 * std::sin((x - 1) / 3.2), blue);
        s.Line(2, 21, 22, 21, black);
        s.Line(2, 2, 2, 21, black);
    } else if (what == QLatin1String("equation")) {
        s.Line(5, 9, 19, 9, black);
        s.Line(5, 15, 19, 15, black);
    } else if (what == QLatin1String("delete")) {
        s.Line(5, 5, 19, 19, red);
        s.Line(19, 5, 5, 19, red);
    } else if (what == QLatin1String("edit")) {
        s.Line(5, 19, 19, 5, gdi::RGB(120, 80, 20));
        s.Line(4, 21, 20, 21, black);
    } else if (what == QLatin1String("detect")) {
        s.Circle(10, 10, 6, black);
        s.Line(14, 14, 21, 21, black);
    } else if (what == QLatin1String("add")) {
        s.Line(12, 4, 12, 20, green);
        s.Line(4, 12, 20, 12, green);
    } else if (what == QLatin1String("list")) {
        // Four lines, at rows 5, 9, 13 and 17; the next step, 21, is past the limit.
        for (int y = 5; y <= 19; y += 4)
            s.Line(4, y, 20, y, black);
    } else if (what == QLatin1String("help")) {
        s.Circle(12, 12, 9, blue);
        s.PSet(12, 17, blue);
    } else if (what == QLatin1String("process")) {
        s.Line(4, 8, 20, 8, black);
        s.Line(20, 8, 16, 4, black);
        s.Line(20, 16, 4, 16, black);
        s.Line(4, 16, 8, 20, black);
    } else if (what == QLatin1String("fr")) {
        stripes(s, blue, white, red, true);
    } else if (what == QLatin1String("uk")) {
        // The blue field comes first, since the two red bars are painted over it.
        s.Line(0, 4, 23, 19, blue, gdi::Box::BF);
        s.Line(10, 4, 13, 19, red, gdi::Box::BF);
        s.Line(0, 10, 23, 13, red, gdi::Box::BF);
    } else if (what == QLatin1String("us")) {
        stripes(s, red, white, red, false);
        // Painted after the stripes, so that it covers their upper left corner.
        s.Line(0, 4, 9, 11, blue, gdi::Box::BF);
    } else if (what == QLatin1String("fractal")) {
        // Three concentric circles, with radii 3, 6 and 9.
        for (int r = 3; r <= 10; r += 3)
            s.Circle(12, 12, r, gdi::RGB(120, 0, 160));
    } else if (what == QLatin1String("lt")) {
        s.Line(6, 3, 18, 21, gdi::RGB(140, 90, 40), gdi::Box::BF);
        s.Line(14, 12, 16, 13, white, gdi::Box::BF);
    }
    return s.Image();
}

} // namespace

// What a menu item needs when it is clicked, decoded once from its row. The Click handlers hold
// copies of it, so it does not depend on the loop variables of buildmenus.
struct Feuille2::Item {
    Action action;
    QString word;
    // The key for the table of direct commands. The English item carries the French name too,
    // which is how both reach the same routine.
    QString frenchname;
};

// Creates the controls and gives them their design-time places. Whatever depends on language,
// screen or program state is left to initf2, which runs with each load and not just once.
Feuille2::Feuille2() : Form(QStringLiteral("Feuille2"))
{
    setCaption(QStringLiteral("QUOREL"));
    setTag(QStringLiteral("feuille2"));
    Move(1125, 3150, 11130, 5445);
    setFontName(QStringLiteral("Arial"));
    setFontSize(8.25);
    setFontBold(true);
    buildmenus();
    buildtoolbar();
    maintoolbar.Move(0, 0, 11130, 600);
    // The picture follows the size of its control, which lets Form_Resize scale it by setting
    // width and height alone.
    Image1.setStretch(true);
    // Starts at 600, just under the toolbar, whose height is 600.
    Image1.Move(0, 600, 11130, 4200);
}

// Parents are appended before their items in buildmenus, so removing from the end destroys
// children first. The vector's own destructor promises no such order.
Feuille2::~Feuille2()
{
    // Items go before the menus that hold them.
    while (!menus_.empty())
        menus_.pop_back();
}

// The pointer still belongs to menus_ and ends with the window. The methods below use the result
// without testing it, so renaming an item in the rows table means renaming it in those methods and
// in updateitems too.
ui::Menu *Feuille2::menu(const QString &name) const
{
    const auto found = byname_.find(name);
    return found == byname_.end() ? nullptr : found->second;
}

// Creates every item of both languages in one pass over the table. For the row defequat1, whose
// parent is mnuequa1, the French item goes under mnuequa1; twin gives mnuequa2 for that parent,
// and the English item defequat2 goes there.
void Feuille2::buildmenus()
{
    // Each row's twin is placed under the parent's twin: the English tree
    // mirrors the French one.
    std::map<QString, QString> twin;
    // The bar is laid out once, with all its items.
    const LayoutHold hold(*this);
    // Table order is also creation order, so a parent's two items are in byname_, and its pair in
    // twin, before a child asks for them.
    for (const Row &row : rows) {
        const QString fparent = QString::fromUtf8(row.parent);
        const QString fname = QString::fromUtf8(row.fname);
        const QString ename = QString::fromUtf8(row.ename);
        twin[fname] = ename;
        // The French name is stored for both items of the pair, whichever language is being built.
        const Item item{row.action, QString::fromUtf8(row.word), fname};
        for (const bool french : {true, false}) {
            const QString name = french ? fname : ename;
            ui::Menu *parent = fparent.isEmpty() ? nullptr : menu(french ? fparent : twin[fparent]);
            auto entry = std::make_unique<ui::Menu>(this, name, parent);
            entry->setCaption(QString::fromUtf8(french ? row.fcaption : row.ecaption));
            // An entry that only opens further items gets no handler. The others capture a copy of
            // item, and this, which stays valid because the window owns the menus.
            if (row.action != Action::Submenu)
                entry->Click = [this, item] { runitem(item); };
            // The raw pointer has to be taken before the move below, which leaves entry empty.
            byname_[name] = entry.get();
            menus_.push_back(std::move(entry));
        }
    }
}

// Fills the image list and then the toolbar from the same table, so that a button and its picture
// have the same position.
void Feuille2::buildtoolbar()
{
    for (const Button &button : buttons)
        mainImageList.Add(drawpicture(QString::fromLatin1(button.picture)),
                          QString::fromLatin1(button.picture));
    maintoolbar.setImageList(&mainImageList);
    // The table counts from 0, but toolbar and picture numbers count from 1, hence i + 1. The
    // first button, "ouvrir", gets number 1.
    for (int i = 0; i < ButtonCount; ++i) {
        ui::ToolbarButton &button = maintoolbar.AddButton(QString::fromLatin1(buttons[i].key), QString(), i + 1);
        // The Tag carries the word from here to the click handler; the key could not serve for
        // that, as it is empty except on the flag buttons.
        button.setTag(QString::fromUtf8(buttons[i].word));
        button.setToolTipText(QString::fromUtf8(buttons[i].tooltip));
    }
    maintoolbar.ButtonClick = [this](ui::ToolbarButton &button) { maintoolbar_ButtonClick(button); };
}

// Registering a name again replaces its earlier routine. The table is read at the moment of the
// click, so a routine may be registered before or after the menus are built.
void setdirectcommand(const QString &frenchname, std::function<void()> routine)
{
    directcommands()[frenchname] = std::move(routine);
}

// Carries out a clicked menu item. The reference points into the item's own Click handler, so the
// window object must not be destroyed before this returns, not even by the unloading or quitting
// done here.
void Feuille2::runitem(const Item &item)
{
    switch (item.action) {
    // Not reached by a click, since buildmenus gives these entries no handler.
    case Action::Submenu:
        break;
    // Three actions share this path and differ by one extra step each. For "fractales" the window
    // is unloaded, the word is stored and opcount goes up by one; from 0 that makes 1, enough to
    // silence firstusenotice.
    case Action::Store:
    case Action::StoreCount:
    case Action::Import:
        if (item.action == Action::Import)
            links.resetimport();
        unloadform(2);
        // Stored after the unloading, so this word is the one that remains, whatever cmdword held
        // before or received meanwhile.
        shell.cmdword = item.word;
        if (item.action == Action::StoreCount)
            ++messages::ops.opcount;
        break;
    // The window is only hidden, and modword is set as well. initf2 resets the choice when modword
    // is empty.
    case Action::Hide:
        Hide();
        shell.modword = item.word;
        shell.cmdword = item.word;
        break;
    // As above, but modword keeps its value.
    case Action::HideStore:
        Hide();
        shell.cmdword = item.word;
        break;
    // The word is in place before the shut-down begins, so code run by quitprogram already finds
    // it.
    case Action::Quit:
        shell.cmdword = item.word;
        quitprogram(*this);
        break;
    case Action::Direct:
        // A command that acts inside the open window never passes through
        // the command loop's reset: it starts from the flags of a new
        // operation itself, so that an earlier cancel does not end it.
        messages::resetop();
        // Two cases end in doing nothing: a name that was never registered, and one registered
        // with an empty function, whose call would throw std::bad_function_call.
        if (const auto found = directcommands().find(item.frenchname);
            found != directcommands().end() && found->second)
            found->second();
        break;
    }
}

// Handles a click on any toolbar button. The window is unloaded first in every case, then the
// button's Tag decides what follows. A Tag that fits no case leaves cmdword as it was.
void Feuille2::maintoolbar_ButtonClick(ui::ToolbarButton &button)
{
    unloadform(2);
    const QString word = button.Tag();
    // The first match stores its command and ends the handler. "quorel", for example, stores
    // "progentry", the same word as the menu item mnuquore1.
    for (const auto &entry : buttonwords) {
        if (word == QString::fromUtf8(entry.word)) {
            shell.cmdword = QString::fromUtf8(entry.command);
            return;
        }
    }
    // All three flags arrive here with the same Tag, so the flag that was clicked does not
    // preselect a language; chooselang makes the choice.
    if (word == QLatin1String("langue")) {
        // The window is gone: no stale word may run again behind the
        // language prompt.
        shell.cmdword.clear();
        messages::resetop();
        chooselang();
    } else if (word == QLatin1String("quitter")) {
        // Same order as the Quit item: first the word, then the shut-down.
        shell.cmdword = QStringLiteral("progend");
        quitprogram(*this);
    }
}

// Sets both trees, not just the visible one, so these items still agree after a change of
// language.
void Feuille2::enaupdatemnu(int enable)
{
    for (const char *name : updateitems)
        menu(QString::fromLatin1(name))->setEnabled(enable != 0);
    for (const int n : updatebuttons)
        maintoolbar.Buttons(n).setEnabled(enable != 0);
    // Keeps the number itself, cut to 16 bits, and not a plain yes or no: -1 stays -1, although
    // the controls take any value but 0 as enabled.
    shell.gridedit = std::int16_t(enable);
}

// Works on one tree only, the one for the language in force at the call. After a change of
// language it has to be called again, as savestate does during initialisation.
void Feuille2::majsavemnu(int enable)
{
    menu(shell::french() ? QStringLiteral("mnusave") : QStringLiteral("mnusave1"))->setEnabled(enable != 0);
}

// Makes one tree visible, then sets the items that depend on the state of the program. The
// language is read once, so visibility and enabling refer to the same tree.
void Feuille2::showtree()
{
    const bool french = shell::french();
    {
        // The bar is laid out once, with one language's items shown.
        const LayoutHold hold(*this);
        for (const Row &row : rows) {
            // Only top-level menus are switched; their items appear and vanish with them.
            if (*row.parent != '\0')
                continue;
            menu(QString::fromUtf8(row.fname))->setVisible(french);
            menu(QString::fromUtf8(row.ename))->setVisible(!french);
        }
    }
    // The print preview item is enabled only when msgdone() is not 0.
    const bool preview = links.msgdone() != 0;
    if (french) {
        // The Julia/Mandelbrot item needs the fractal library, whose presence is tested again at
        // each initialisation.
        menu(QStringLiteral("mnusuitcomp1"))->setEnabled(fractallibpresent());
        menu(QStringLiteral("mnuaperçu"))->setEnabled(preview);
    } else {
        menu(QStringLiteral("mnusuitcomp2"))->setEnabled(fractallibpresent());
        menu(QStringLiteral("mnuaperçu1"))->setEnabled(preview);
    }
    // The hold above has ended with its block, so this last layout takes the enabled states into
    // account as well.
    relayout();
}

// Shows a bilingual notice as long as opcount is below 1. Showing it does not raise opcount, so it
// can return at the next load until some command has counted.
void Feuille2::firstusenotice()
{
    if (messages::ops.opcount >= 1)
        return;
    // Written out here and not fetched with msgtext, so it appears in English whatever the current
    // language is.
    const QString english = QStringLiteral(
        "Messages can be read in english in choosing the 'environment' command in the 'tools' "
        "menu and entering 'a' instead of 'f'. If the program asks to answer by yes or no, "
        "answering otherwise than 'y', 'Y' or '1' is equivalent to 'no'. It may occur cases "
        "where the french answer is expected ('o', 'O', '1' for yes).");
    const QString text = messages::msgtext(14) + shell.nl + messages::msgtext(13) + runtime::Chr(179)
                         + english + runtime::Chr(180);
    messages::msgbox(0, text, ui::vbInformation, QStringLiteral("avertissement/warning"));
}

// Sets the Save item in two stages. Nothing modified turns it off, then any raised flag among 1 to
// 15 turns it on again: with modified() false and flag 3 set, it goes off and comes back at i = 3.
// If something is modified but no flag is up, the item keeps its state.
void Feuille2::savestate()
{
    if (!links.modified())
        majsavemnu(0);
    for (int i = 1; i <= 15; ++i) {
        if (links.dirtyflag(i)) {
            // -1 stands for true here; majsavemnu accepts any value but 0.
            majsavemnu(-1);
            return;
        }
    }
}

// Prepares the window for a load, as a sequence of steps run under one error scope. The order
// matters in places: windir is filled before the picture path uses it, and the tree is chosen
// before savestate sets its Save item.
void Feuille2::initf2()
{
    // Form_Load records the form as loaded only after this method returns. Recorded sooner, the
    // form could fail this test and stay uninitialised.
    if (formloaded(2))
        return;
    messages::ErrorScope scope(messages::HandlerForm::Continue);
    scope.step([] { getscreenmetrics(); });
    scope.step([] {
        links.inifdim(2);
    });
    scope.step([this] {
        links.tagform(*this, 2);
    });
    scope.step([this] { setCaption(messages::msgtext(929)); });
    scope.step([] {
        messages::msg.prompt.clear();
        messages::msg.richpane.clear();
        messages::msg.noprogri.clear();
        links.setmarkers();
    });
    // With a word still in modword the earlier choice is kept.
    scope.step([] {
        if (shell.modword.isEmpty())
            links.resetchoice();
    });
    scope.step([this] {
        links.fitform(*this, 0);
        links.colorform(*this);
    });
    scope.step([this] { showtree(); });
    scope.step([] { setapptitle(QStringLiteral("Vemo-Quorel") + QStringLiteral("_") + QStringLiteral("c3.1.2")); });
    scope.step([this] {
        majtoolbar(QStringLiteral("init"));
    });
    scope.step([] { unloadform(1); });
    // Filled once and then kept for later loads. The next step builds its path from it.
    scope.step([] {
        if (shell.windir.isEmpty())
            shell.windir = getwindir();
    });
    scope.step([this] {
        // A missing or unreadable picture leaves the window without one. Its
        // decoded pixels are kept in the user's cache folder, so that the
        // next start maps them instead of decoding the picture again.
        messages::resumenext([this] {
            // Nothing is inserted between folder and file name, so windir must end with its own
            // separator.
            const QString path = files::mapPath(shell.windir + QStringLiteral("inf3") + QStringLiteral(".gif"));
            Image1.setPicture(gdi::LoadKeptPicture(path, keptpicturefile(QStringLiteral("inf3.gif"))));
        });
    });
    // Comes after the picture is set, so the toolbar and the image are fitted with their final
    // content.
    scope.step([this] {
        majtoolbar(QStringLiteral("setwidth"));
        fitf2image(QStringLiteral("f2load"));
    });
    scope.step([] { messages::resetop(); });
    scope.step([this] { firstusenotice(); });
    // Runs after showtree and acts on the item of the language shown there.
    scope.step([this] { savestate(); });
    scope.step([] { messages::closeallfiles(); });
}

// Initialises first and records the form as loaded afterwards, because initf2 returns at once for
// a form that already counts as loaded.
void Feuille2::Form_Load()
{
    // Each load counts its Resize events afresh; Form_Resize leaves the toolbar alone on the first
    // one.
    resizes_ = 0;
    initf2();
    forms.loadedflag[2] = true;
    markloaded(2, 0);
    shell.docsdir = specialdir(5);
}

// Asks what closing should mean. Answer 6 ends the program, 99 brings the window back, and any
// other lets the unloading proceed. cancel is left unchanged in all cases.
void Feuille2::Form_QueryUnload(int &cancel, int unloadMode)
{
    (void)cancel;
    const int answer = confirmclose(unloadkind(unloadMode, 2));
    if (answer == 6) {
        quitprogram(*this);
    } else if (answer == 99) {
        Hide();
        // A modal show returns only when the window is hidden or unloaded again, so markunloading
        // below runs after that second showing has ended.
        Show(ui::vbModal);
    }
    markunloading(2);
}

// Fits the picture to the inner area at every Resize, and the toolbar from the second one after a
// load. The body runs inside resumenext, as the picture loading does, so that an error in it does
// not stop the program.
void Feuille2::Form_Resize()
{
    messages::resumenext([this] {
        ++resizes_;
        if (resizes_ >= 2) {
            // A Resize may arrive before the step of initf2 that fills windir, so the same test
            // stands here.
            if (shell.windir.isEmpty())
                shell.windir = getwindir();
            majtoolbar(QStringLiteral("resize"));
        }
        Image1.setWidth(innerWidth());
        Image1.setHeight(innerHeight());
    });
}

// Callers get a reference to the one shared object and must not keep it beyond releasemainwindow.
Feuille2 &mainwindow()
{
    return ui::ApplicationForm<Feuille2>::get();
}

// Ends the window with its menus. The direct commands stay registered, since their table belongs
// to the file and not to the window.
void releasemainwindow()
{
    ui::ApplicationForm<Feuille2>::release();
}

} // namespace shell
