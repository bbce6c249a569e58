/*
 * Shows the modal About window: four heading lines and a four-line notice printed on a picture
 * area, with a small icon. showabout loads the form and shows it, and mig_frm_resize does the
 * layout. The counter aboutpass separates the first pass, which records the geometry and prints
 * with fixed indents, from later ones, which restore or scale that geometry. Two flags, f6_loaded
 * and f6_resizing, keep Resize events from starting a layout too early or inside another one.
 */
#include "shell/feuille6.h"

#include "messages/errors.h"
#include "messages/msgtext.h"
#include "platform/gdi/color.h"
#include "platform/gdi/surface.h"
#include "platform/ui/screen.h"
#include "shell/links.h"
#include "shell/registry.h"
#include "shell/shell.h"
#include "shell/state.h"
#include "shell/utils.h"

#include <QWindow>

#include <cmath>
#include <memory>

namespace shell {

namespace {

// The four notice lines, used while the catalogue has no entry for them.
QString noticeline(int n)
{
    // Both tables hold the lines in the same order, one for each of the numbers 738 to 741.
    static const char *const french[] = {
        "Vemo-Quorel est fourni tel quel, sans garantie d'aucune sorte.",
        "Vérifiez vos résultats avant de vous en servir.",
        "Les fichiers de données restent la propriété de leurs auteurs.",
        "Copie et diffusion permises avec cette notice.",
    };
    static const char *const english[] = {
        "Vemo-Quorel is provided as is, without warranty of any kind.",
        "Check your results before you rely on them.",
        "Data files remain the property of their authors.",
        "Copying and distribution permitted with this notice.",
    };
    const QString catalogued = messages::msgtext(n);
    if (!catalogued.isEmpty())
        return catalogued;
    // 738 becomes 0 and 741 becomes 3. Any other number without a catalogue entry would index
    // outside the tables.
    const int i = n - 738;
    return QString::fromUtf8(shell::french() ? french[i] : english[i]);
}

// The program's icon: a curve over two axes, drawn at 32 x 32 pixels.
gdi::Picture drawicon()
{
    gdi::Surface s(32, 32);
    s.setScaleMode(gdi::vbPixels);
    s.setBackColor(gdi::RGB(255, 255, 255));
    s.Cls();
    s.Line(0, 0, 31, 31, gdi::RGB(0, 0, 128), gdi::Box::B);
    s.Line(4, 27, 28, 27, 0);
    s.Line(4, 4, 4, 27, 0);
    s.setDrawWidth(2);
    // Each segment ends where the next begins. The curve swings 9 pixels about row 16, between
    // rows 7 and 25, and its 22 columns hold one full period (2 pi x 3.5 is about 22).
    for (int x = 5; x < 27; ++x)
        s.Line(x, 16 - 9 * std::sin((x - 5) / 3.5), x + 1, 16 - 9 * std::sin((x - 4) / 3.5),
               gdi::RGB(200, 0, 0));
    return s.Image();
}

// Blank columns before a line centred in a width of columns; the text
// console cannot move left, so a line wider than the picture starts at 0.
int indentfor(double columns, const QString &line)
{
    // Halves go to the even neighbour in the default rounding mode: in 80 columns a line of 61
    // characters gives 9.5 and so 10 blanks, and one of 59 gives 10.5 and also 10.
    const double indent = std::nearbyint((columns - line.size()) / 2.0);
    return indent < 0 ? 0 : int(indent);
}

// Rounds to the nearest whole number, halves away from zero. The value must fit in 16 bits, at
// most 32767.
std::int16_t twips(double value)
{
    return std::int16_t(std::lround(value));
}

} // namespace

// Places the controls and draws the icon once. The picture area ends at 240 + 4095 = 4335, which
// leaves a gap above the button at 4560.
Feuille6::Feuille6() : ui::Form(QStringLiteral("Feuille6"))
{
    Move(1050, 2355, 8040, 4995);
    setFontName(QStringLiteral("Arial"));
    setFontSize(8.25);
    setFontBold(true);
    Commande1.Move(2880, 4560, 2055, 375);
    Commande1.setCaption(QStringLiteral("ok"));
    Commande1.Click = [this] { Commande1_Click(); };
    Image1.Move(120, 240, 7815, 4095);
    Image1.setBorderStyle(0);
    Image1.setFontName(QStringLiteral("Arial"));
    Image1.setFontSize(8.25);
    Image1.setFontBold(true);
    dessin1.Move(0, 0, 480, 480);
    dessin1.setPicture(drawicon());
}

Feuille6 &aboutwindow()
{
    return ui::ApplicationForm<Feuille6>::get();
}

void releaseaboutwindow()
{
    ui::ApplicationForm<Feuille6>::release();
}

// Opens the window and returns when it has been closed.
void showabout()
{
    // Must be set before loading and showing, since mig_frm_resize does nothing under any other
    // word.
    shell.modword = QStringLiteral("àpropos");
    Feuille6 &window = aboutwindow();
    window.Load();
    // A window shown for the first time gets its first layout pass from the
    // Resize of its showing; one shown before keeps its size, and no Resize
    // comes, so the pass runs here.
    if (aboutpass == 0 && window.windowHandle())
        window.mig_frm_resize();
    window.Show(ui::vbModal);
}

// f6_loaded is raised only after initf6, so a Resize caused by the Move in there starts no layout.
void Feuille6::Form_Load()
{
    if (!forms.f6_vloaded)
        initf6();
    f6_loaded = true;
    forms.loadedflag[6] = true;
    markloaded(6, 0);
}

// Prepares the form once; f6_vloaded, set at the very end, tells Form_Load and Form_Resize that
// this is done.
void Feuille6::initf6()
{
    if (formloaded(6))
        return;
    links.inifdim(6);
    links.tagform(*this, 6);
    Dialogue1.CancelError = true;
    const QString title = QStringLiteral("Vemo-Quorel");
    setCaption(french() ? QStringLiteral("A propos de '") + title + QStringLiteral("'")
                       : QStringLiteral("About '") + title + QStringLiteral("'"));
    links.colorform(*this);
    drawctl6();
    // Makes the next layout a first pass, which captures the geometry anew.
    aboutpass = 0;
    Image1.setAutoRedraw(true);
    Image1.setCurrentX(0);
    Image1.setCurrentY(0);
    Image1.setBackColor(gdi::RGB(255, 255, 0));
    // Centres the form: half of the free width goes to the left and half of the free height above.
    Move((ui::Screen::Width() - Width()) / 2, (ui::Screen::Height() - Height()) / 2);
    forms.f6_vloaded = true;
}

// Keeps the icon 250 units inside the picture's upper left corner. With the picture at 120, 240 it
// lands at 370, 490.
void Feuille6::drawctl6()
{
    dessin1.Move(Image1.Left() + 250, Image1.Top() + 250);
}

// printonf6_ pairs these lines by position with its table of four indents, so their number and
// order must match it.
QStringList Feuille6::headlines() const
{
    return {messages::msgtext(737), messages::msgtext(882), messages::msgtext(1395), shell.userdir};
}

QStringList Feuille6::noticelines() const
{
    return {noticeline(738), noticeline(739), noticeline(740), noticeline(741)};
}

// Prints the text centred for the current width, after spa3 empty lines. The width in columns is
// scrwidth / 8 times a factor: with scrwidth 800 and spa2 0.5 that is 50 columns, so a heading of
// 20 characters gets 15 blanks.
void Feuille6::printonf6(float &spa1, float &spa2, std::int16_t &spa3)
{
    // A width of 0 would give 0 columns and push every line to the left edge.
    if (shell.scrwidth == 0)
        getscreenmetrics();
    for (int i = 0; i < spa3; ++i)
        Image1.Print();
    for (const QString &line : headlines())
        Image1.Print(QString(indentfor(shell.scrwidth / 8.0 * spa2, line), u' ') + line);
    for (int i = 0; i < 4; ++i)
        Image1.Print();
    for (const QString &line : noticelines())
        Image1.Print(QString(indentfor(shell.scrwidth / 8.0 * spa1, line), u' ') + line);
}

// The first-pass version, with fixed indents that fit the window's initial size and need no screen
// measurements.
void Feuille6::printonf6_()
{
    const int blanks[] = {42, 39, 35, 35};
    const QStringList head = headlines();
    for (int i = 0; i < 4; ++i)
        Image1.Print(QString(blanks[i], u' ') + head[i]);
    for (int i = 0; i < 4; ++i)
        Image1.Print();
    for (const QString &line : noticelines())
        Image1.Print(QStringLiteral("  ") + line);
}

// Records the places and sizes of the form and its controls. restoregeom reads the same slots, so
// both must change together; note that 10 and 11 hold top before left, unlike the other pairs.
void Feuille6::capturegeom()
{
    f6_geom[0] = twips(Commande1.Left());
    f6_geom[1] = twips(Commande1.Top());
    f6_geom[2] = twips(Image1.Width());
    f6_geom[3] = twips(Image1.Height());
    f6_geom[4] = twips(Commande1.Width());
    f6_geom[5] = twips(Commande1.Height());
    f6_geom[6] = twips(Image1.Left());
    f6_geom[7] = twips(Image1.Top());
    f6_geom[8] = twips(Width());
    f6_geom[9] = twips(Height());
    f6_geom[10] = twips(dessin1.Top());
    f6_geom[11] = twips(dessin1.Left());
}

// Puts back the geometry of the first pass, so a window dragged to another size returns to its
// original one. Changing the size here may raise Resize, which f6_resizing keeps from starting a
// second layout.
void Feuille6::restoregeom()
{
    Image1.Move(f6_geom[6], f6_geom[7], f6_geom[2], f6_geom[3]);
    // Clears the old text, so that the caller's printing does not land on top of it.
    Image1.Cls();
    setWidth(f6_geom[8]);
    setHeight(f6_geom[9]);
    Commande1.setLeft(f6_geom[0]);
    Commande1.setTop(f6_geom[1]);
    Image1.setWidth(f6_geom[2]);
    Image1.setHeight(f6_geom[3]);
    Commande1.setWidth(f6_geom[4]);
    Commande1.setHeight(f6_geom[5]);
    Image1.setLeft(f6_geom[6]);
    Image1.setTop(f6_geom[7]);
    dessin1.setTop(f6_geom[10]);
    dessin1.setLeft(f6_geom[11]);
}

// Lays out the window for its present state. The first pass captures and prints; a maximised
// window gets scaled positions; any later pass in normal state restores the captured geometry and
// prints again.
void Feuille6::mig_frm_resize()
{
    if (shell.modword != QStringLiteral("àpropos"))
        return;
    f6_resizing = true;
    try {
        if (shell.scrwidth == 0)
            getscreenmetrics();
        // Captured before anything is moved, so the slots hold the initial layout that later
        // passes go back to.
        if (aboutpass == 0)
            capturegeom();
        if (aboutpass == 0) {
            Image1.Cls();
            printonf6_();
        }
        ++aboutpass;
        // Scale against a 640 x 480 screen. At 1280 x 960 both factors are 2, so the margins 100
        // and 1000 used below become 50 and 500.
        const double xf = shell.scrwidth / 640.0;
        const double yf = shell.scrheight / 480.0;
        const double wf = (Width() / shell.twipsx) / shell.scrwidth;
        if (Top() > 45000) {
            // This return skips the last line of the method, so the flag is lowered here too;
            // otherwise Form_Resize would ignore all later events.
            f6_resizing = false;
            return;
        }
        const double fontsize = Image1.FontSize();
        if (WindowState() == ui::vbMaximized) {
            Image1.Move(0, 0, Width() - 100 / xf, Height() - 1000 / yf);
            Commande1.Move(wf * 6500 * xf, 5300 * yf * wf, 1000, 350);
            dessin1.Move(f6_geom[11], f6_geom[10], 480, 480);
            const double p = Width() / shell.twipsx;
            // Converts the window's share of the screen into a column factor that grows as the
            // font shrinks. At size 8.25 and full width it is 11.5 / 8.25, about 1.39.
            float spa1 = float(11.5 / fontsize * p / shell.scrwidth);
            float spa2 = float(11 / fontsize * p / shell.scrwidth);
            std::int16_t spa3 = 5;
            Image1.Cls();
            printonf6(spa1, spa2, spa3);
            Image1.setForeColor(0);
            Image1.setFillStyle(1);
            Image1.Circle(Image1.ScaleWidth() / 2, Image1.ScaleHeight() / 2, ScaleWidth() / 2, 0);
        } else if (aboutpass >= 2) {
            restoregeom();
            // Measured on the picture area here, not on the whole window as in the maximised case.
            const double p = Image1.Width() / shell.twipsx;
            float spa1 = float(11.5 / fontsize * p / shell.scrwidth);
            float spa2 = float(11 / fontsize * p / shell.scrwidth);
            std::int16_t spa3 = 2;
            printonf6(spa1, spa2, spa3);
        }
        Image1.Refresh();
    } catch (const runtime::vberror &error) {
        // An invalid call during layout is ignored and leaves the window as far as it got. Any
        // other error cancels the operation.
        if (error.number() != runtime::err::InvalidCall) {
            messages::markcancelled();
            messages::abortop();
        }
    }
    f6_resizing = false;
}

void Feuille6::Form_Resize()
{
    // A minimised window has no useful size to lay out.
    if (WindowState() == ui::vbMinimized)
        return;
    if (forms.f6_vloaded && f6_loaded && !f6_resizing)
        mig_frm_resize();
}

// Closes the window and resets the pass counter, so that the next showing starts with a first
// pass.
void Feuille6::Commande1_Click()
{
    aboutpass = 0;
    Hide();
    unloadform(6);
    // Without a registered window the registry cannot unload it itself.
    if (Loaded())
        Unload();
    // Counts as a completed operation, which also keeps the main window's first-use notice from
    // appearing while opcount is 1 or more.
    ++messages::ops.opcount;
}

// Answer 6 shuts the program down, 99 shows the window again modally, and after that, or for any
// other answer, the form is marked as unloading.
void Feuille6::Form_QueryUnload(int &, int unloadMode)
{
    const std::int16_t answer = confirmclose(unloadkind(unloadMode, 6));
    if (answer == 6) {
        // The form is already unloading: only the shut-down is left to run.
        markunloading(6);
        shutdown();
        return;
    }
    if (answer == 99) {
        Hide();
        Show(ui::vbModal);
    }
    markunloading(6);
    // Resize events are ignored from here until the next Form_Load.
    f6_loaded = false;
}

} // namespace shell
