// The plot window form: its design, its instances, their initialisation
// (sizes in twips, the frame offset, the tuned offset of the plot frame and
// its placement), its close handling, its button, its timer and its fonts.
#include "plot/window/form.h"

#include "messages/result.h"
#include "plot/window/state.h"
#include "plot/window/window.h"
#include "plot/window/names.h"
#include "shell/flags.h"

#include "dataset/filetable.h"
#include "dataset/recordaccess.h"
#include "dataset/state.h"
#include "messages/errors.h"
#include "messages/msgtext.h"
#include "options/layout.h"
#include "options/plotoptions.h"
#include "platform/files/filenum.h"
#include "plot/content/state.h"
#include "plot/curves/state.h"
#include "plot/frame/state.h"
#include "shell/registry.h"
#include "shell/settingskeys.h"
#include "shell/shell.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "shell/wrappers.h"
#include "surfaces/registry.h"
#include "platform/runtime/convert.h"
#include "platform/ui/scaling.h"
#include "surfaces/surfaces.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace plot::window {

namespace {

// The instances, made on first use and kept for the run.
struct Instances {
    std::unique_ptr<Feuille1> main;
    runtime::Array<std::unique_ptr<Feuille1>, 1, 16> windows;
};

Instances &instances()
{
    static Instances all;
    return all;
}

void registerinstance(Feuille1 &form)
{
    const int n = form.instance();
    if (n == 0) {
        surfaces::registerForm(1, 0, &form);
        surfaces::registerPicture(11, 0, &form.Image1);
    }
    // The default instance is also window 0 of the indexed codes, so that a
    // routine that addresses the graph before the first plot draws on the
    // main picture instead of making a seventeenth window.
    surfaces::registerForm(19, n, &form);
    surfaces::registerPicture(191, n, &form.Image1);
}

surfaces::nestimg &nest()
{
    if (!surfaces::drz.nest)
        surfaces::makenest();
    return *surfaces::drz.nest;
}

// Step 3 of the set-up: the main window's caption, button and label, and
// the apply mark of the frames, whichever instance is initialised.
void setupmaincaption()
{
    Feuille1 &main = mainplot();
    main.setCaption(messages::msgtext(929));
    main.Commande1.setCaption(QStringLiteral("ok"));
    nest().iapply(0);
    main.Label1.setVisible(false);
}

// The picture takes the window's client area: what lies under the title
// bar and the borders would not be seen, and the plot's lowest lines (the
// read-out, the curve names, the information line) are drawn there.
void fillwindow(Feuille1 &window)
{
    // A hidden window places its client area only when shown: place it now.
    window.relayout();
    window.Image1.setHeight(window.innerHeight());
    window.Image1.setWidth(window.innerWidth());
}

// The main window's pages (reports, listings, consoles) in proportion with
// a screen larger than the 1024 x 768 their texts were made for: the text
// printed on the picture, and the ok button with its caption, grow by the
// smaller of the screen's two ratios, as the parts of the other forms do.
// The page takes the window's room whatever the screen, and a page printed
// past its bottom grows and scrolls, so that every line printed on it can
// be read.
void pageinproportion(Feuille1 &main)
{
    fillwindow(main);
    main.Image1.setGrowsDown(true);
    const double factor = shell::partfactor();
    main.Image1.setTextScale(factor);
    main.Commande1.setHeight(std::round(375 * factor));
    ui::setPartScale(main, factor);
}

// The main window fitted to the screen.
void fitmainwindow()
{
    Feuille1 &main = mainplot();
    const double width = 9600.0 * shell::shell.scrwidth / 640;
    const double height = 7200.0 * shell::shell.scrheight / 480;
    main.setHeight(height);
    main.setWidth(width);
    main.Commande1.setWidth(960.0 * shell::shell.scrwidth / 640);
    surfaces::drz_scalewidth(1, 0, float(main.Width()));
    surfaces::drz_scaleheight(1, 0, float(main.Height()));
    fillwindow(main);
    surfaces::drz_scaleheight(11, 0, float(main.Image1.Height()));
    surfaces::drz_scalewidth(11, 0, float(main.Image1.Width()));
    surfaces::drz_autoredraw(1, 0, 1);
    pw.winyfactor[0] = 1;
    pf.plotresize = QStringLiteral("n");
}

// The screen measured again; a change of width is remembered.
void remeasurescreen()
{
    const std::int16_t before = shell::shell.scrwidth;
    pw.lastscrwidth = before;
    shell::getscreenmetrics();
    if (shell::shell.scrwidth != before) {
        pw.prevscrwidth = before;
        pw.lastscrwidth = shell::shell.scrwidth;
    }
}

// The window of graph g sized to the screen once.
void sizeextrawindow(Feuille1 &window, int g)
{
    if (is(pw.winready[g], "o"))
        return;
    if (curves::newgraphfonts())
        window.neofont();
    // 9650 twips wide at 640 pixels, 50 more than the main window.
    window.setWidth(9650.0 * shell::shell.scrwidth / 640);
    window.setHeight(7200.0 * shell::shell.scrheight / 480);
    surfaces::drz_scalewidth(19, g, float(window.Width()));
    surfaces::drz_scaleheight(19, g, float(window.Height()));
    fillwindow(window);
    surfaces::drz_scaleheight(191, g, float(window.Image1.Height()));
    surfaces::drz_scalewidth(191, g, float(window.Image1.Width()));
    surfaces::drz_autoredraw(191, g, 1);
    pw.winyfactor[g] = 1;
    pw.winready[g] = QStringLiteral("o");
}

// The records of the tunings member whose font size and screen width are
// those of this screen give the vertical offset of the plot frame; the last
// one wins. False when the open failed.
bool readtunings()
{
    using dataset::ds;
    ds.tuningpath = is(ds.altplace, "dro") ? ds.setfile5 : ds.setbase + QStringLiteral("5");
    if (dataset::openfile(-1, ds.tuningpath, 5, QStringLiteral("r"), dataset::tuningrec::length, 0) != 0)
        return false;
    const qint64 length = files::LOF(5);
    const auto records = std::int32_t(std::nearbyint(double(length) / dataset::tuningrec::length));
    const auto &opts = options::plotopts;
    for (std::int32_t r = 1; r <= records; ++r) {
        dataset::getrec(1, 5, 0, r, 5, QStringLiteral("r"));
        const dataset::tuningrec &rec = ds.tuningbuf;
        if (rec.fontsize != messages::resfont.plotfontsize || rec.scrwidth != shell::shell.scrwidth)
            continue;
        float &offset = surfaces::drz.margins[5][1];
        if (opts.gradrows == 0)
            offset = rec.wxyv;
        else if (offset == 0 && opts.gradwinh[opts.gradrows] == 0)
            offset = rec.wxyv;
    }
    dataset::closefile(5);
    return true;
}

// The tuned offset, read once per data set (the path stays set).
void tunedoffset()
{
    if (!dataset::ds.tuningpath.isEmpty() || dataset::ds.settitle.isEmpty() || messages::cancelled())
        return;
    // A missing or unreadable member leaves the offset as it is: the frame
    // is still placed.
    messages::resumenext([] { readtunings(); });
    dataset::closefile(5);
}

// The plot frame of graph g placed on its picture and drawn empty.
void placeframe(int g, float offset)
{
    surfaces::nestimg &frames = nest();
    const float scalew = surfaces::drz_getscalewidth(191, g);
    const float scaleh = surfaces::drz_getscaleheight(191, g);
    frames.setcurtarget(g);
    // The read-out box grows with its window, as the parts of every form do.
    frames.setscale(float(shell::partfactor()));
    frames.setwidth(frames.standardwidth());
    frames.setheight(frames.standardheight());
    frames.setradius(scaleh / 30);
    cv.listspotx = scalew * 0.025f;
    plot::content::pc.listspoty = scaleh * 0.9f;
    frames.center(cv.listspotx, plot::content::pc.listspoty);
    const float tuned = float(shell::shell.twipsy) * surfaces::drz.margins[5][1];
    frames.setleft_position((scalew - frames.width()) / 2);
    frames.settop_position(scaleh - offset + tuned);
    if (dataset::plotsmodel()) {
        // A third of the picture, in pixels as the frames' widths are: the
        // picture's Width in twips would put the box left of the picture
        // once its scale is the plot's.
        if (Feuille1 *window = plotwindow(g))
            frames.setwidth(surfaces::convxy(1, runtime::CLng(window->Image1.Width()), 0, QStringLiteral("x")) / 3);
        frames.setleft_position((scalew - frames.width()) / 2);
        frames.settop_position(scaleh - offset / 2 + tuned);
    }
    frames.cls_img(191, g);
}

} // namespace

// --- instances ------------------------------------------------------------------------

Feuille1 &mainplot()
{
    std::unique_ptr<Feuille1> &main = instances().main;
    if (!main) {
        main = std::make_unique<Feuille1>(0);
        ui::releaseWithApplication(releaseplotwindows);
        registerinstance(*main);
    }
    return *main;
}

Feuille1 *plotwindow(int n)
{
    if (n == 0)
        return &mainplot();
    if (n < 1 || n > 16)
        return nullptr;
    std::unique_ptr<Feuille1> &window = instances().windows[n];
    if (!window) {
        window = std::make_unique<Feuille1>(n);
        ui::releaseWithApplication(releaseplotwindows);
        registerinstance(*window);
    }
    return window.get();
}

Feuille1 *existingwindow(int n)
{
    if (n == 0)
        return instances().main.get();
    if (n < 1 || n > 16)
        return nullptr;
    return instances().windows[n].get();
}

void registerplotwindows()
{
    surfaces::setFormMaker(1, [](int) -> ui::Form * { return &mainplot(); });
    surfaces::setFormMaker(19, [](int n) -> ui::Form * { return plotwindow(n); });
    // Windows made before a registry was emptied are found again with their
    // pictures: the makers only register the windows they make.
    if (instances().main)
        registerinstance(*instances().main);
    for (int n = 1; n <= 16; ++n) {
        if (instances().windows[n])
            registerinstance(*instances().windows[n]);
    }
}

void releaseplotwindows()
{
    for (int n = 1; n <= 16; ++n)
        instances().windows[n].reset();
    instances().main.reset();
}

ui::Timer *maintimer()
{
    return &mainplot().Timer1;
}

// --- the form ------------------------------------------------------------------------------

Feuille1::Feuille1(int instance) : Form(QStringLiteral("Feuille1")), instance_(instance)
{
    if (instance != 0)
        setInstanceIndex(instance);
    design();
    Commande1.Click = [this] { Commande1_Click(); };
    Timer1.Tick = [this] { Timer1_Timer(); };
    Image1.Paint = [this] { Image1_Paint(); };
    Image1.Click = [this] { mig_image1_click(); };
    Image1.KeyPress = [this](int &keyAscii) { Image1_KeyPress(keyAscii); };
    Image1.MouseMove = [this](int button, int shift, double x, double y) { Image1_MouseMove(button, shift, x, y); };
    Image1.MouseDown = [this](int button, int shift, double x, double y) { Image1_MouseDown(button, shift, x, y); };
    Image1.MouseUp = [this](int button, int shift, double x, double y) { Image1_MouseUp(button, shift, x, y); };
}

void Feuille1::design()
{
    setCaption(QStringLiteral("Quorel : graphique"));
    setBackColor(0xFFFFFF);
    setBorderStyle(ui::vbFixedSingle);
    setWindowState(ui::vbMaximized);
    setTag(QStringLiteral("feuille1"));
    setKeyPreview(true);
    Move(0, 1020, 12330, 8550);
    setFontName(QStringLiteral("Arial"));
    setFontSize(9);
    setFontBold(true);

    Commande1.setCaption(QStringLiteral("Command1"));
    Commande1.Move(5760, 7680, 1455, 375);
    Commande1.setFontName(QStringLiteral("Arial"));
    Commande1.setFontSize(8.25);
    Commande1.setFontBold(true);

    Timer1.setEnabled(false);
    Timer1.setInterval(1000);

    Image1.setBackColor(0xFFFFFF);
    Image1.setBorderStyle(0);
    Image1.Move(0, 0, 13215, 6585);
    Image1.setFontName(QStringLiteral("Arial"));
    Image1.setFontSize(8.25);
    Image1.setFontBold(true);

    // The picture is made after the button and fills the window: the
    // button of a report page must stand in front of it to be clicked.
    Commande1.ZOrder(0);

    Label1.setCaption(QStringLiteral("Label1"));
    Label1.Move(8040, 7680, 1695, 375);
    Label1.setFontName(QStringLiteral("Arial"));
    Label1.setFontSize(8.25);
    Label1.setFontBold(true);
}

void Feuille1::Form_Load()
{
    // An extra instance is always set up as the window of the graph being
    // built, and the default instance as the main window, whichever surface
    // was addressed last: a window touched through its form code (a modal
    // show, the wait) would otherwise be set up as the main window.
    skipclick = 0;
    bandflag.clear();
    idtext.clear();
    if (extra()) {
        initplotwin(*this, 191, cv.curgraph);
        shell::markloaded(1, cv.curgraph);
    } else {
        cv.plotsurface = 1;
        initplotwin(*this, 1, 0);
        shell::markloaded(1, 0);
    }
}

void Feuille1::Form_QueryUnload(int &cancel, int unloadMode)
{
    (void)cancel;
    const QString kind = shell::unloadkind(unloadMode, 1);
    switch (shell::confirmclose(kind)) {
    case 1:
        messages::markcancelled();
        break;
    case 6:
        shell::quitprogram(*this);
        break;
    case 99: {
        Feuille1 &main = mainplot();
        main.Hide();
        pf.pkeymode = QStringLiteral("ena");
        surfaces::showform(1, 0);
        break;
    }
    default:
        break;
    }
    pw.winsized = 0;
}

void Feuille1::Commande1_Click()
{
    pf.sc.runon.clear();
    mainplot().Hide();
}

void Feuille1::Timer1_Timer()
{
    ++cv.tickcount;
    if (cv.tickcount == 600)
        docout();
}

void Feuille1::neoload()
{
    if (!curves::newgraphfonts())
        return;
    neofont();
    nest().iapply(0);
    if (Feuille1 *window = plotwindow(cv.curgraph))
        window->Label1.setVisible(false);
    cv.newgraph = QStringLiteral("n");
}

void Feuille1::neofont()
{
    const auto &fonts = messages::resfont;
    const int g = cv.curgraph;
    surfaces::drz_fontname(191, g, fonts.plotfont);
    surfaces::drz_fontsize(191, g, fonts.plotfontsize);
    surfaces::drz_fontbold(191, g, fonts.plotfontbold);
    surfaces::drz_fontitalic(191, g, fonts.plotfontitalic);
    surfaces::nestimg &frames = nest();
    frames.setcurfontname(fonts.plotfont);
    // The read-out's own font, which the picture takes while the plot
    // waits, grows with the window as its box does.
    frames.setcurfontsize(float(fonts.plotfontsize * shell::partfactor()));
    frames.setcurfontbld(fonts.plotfontbold != 0);
    frames.setcurfontitl(fonts.plotfontitalic != 0 ? 1 : 0);
}

// --- set-up -------------------------------------------------------------------------------

void resetplotscale(int code, int)
{
    if (code != 1)
        return;
    shell::stoptimer(1);
    surfaces::drz_scalewidth(11, 0, surfaces::convxy(1, 9600, 0, QStringLiteral("x")));
    surfaces::drz_scaletop(11, 0, 0);
}

float frameoffset(int scrheight)
{
    if (scrheight >= 768)
        return 1110.0f * float(scrheight) / 768;
    if (scrheight == 600)
        return 950.0f * float(scrheight) / 768;
    if (scrheight == 480)
        return 1030.0f * float(scrheight) / 768;
    return 0;
}

void initplotwin(Feuille1 &instance, int code, int index)
{
    const bool main = code == 1 || code == 11;
    QString &state = shell::forms.formstate[1][main ? 0 : index];
    if (is(state, "loaded") || is(state, "loading"))
        return;
    state = QStringLiteral("loading");

    options::tagform(instance, 1);
    resetplotscale(1, index);
    setupmaincaption();
    if (main)
        pageinproportion(mainplot());

    if (!(frame::resizewanted() || cv.curgraph != 0) || is(shell::shell.modword, "color"))
        return;
    pw.winsized = 1;
    if (frame::resizewanted()) {
        fitmainwindow();
        return;
    }
    if (!curves::keepslayout()) {
        instance.neoload();
        remeasurescreen();
    }
    if (main)
        surfaces::drz_autoredraw(1, 0, 1);
    else
        sizeextrawindow(instance, cv.curgraph);

    const float offset = frameoffset(shell::shell.scrheight);
    if (curves::keepslayout()) {
        surfaces::drz_scaleheight(191, cv.curgraph, pf.sc.scaleh);
        surfaces::drz_scalewidth(191, cv.curgraph, pf.sc.scalew);
        surfaces::drz_autoredraw(191, cv.curgraph, 1);
        cv.graphinit = QStringLiteral("n");
    }
    tunedoffset();
    if (is(pw.winready[cv.curgraph], "o"))
        placeframe(cv.curgraph, offset);
}

// --- the shell's and the result display's steps on the plot window ------------------

void closeabandon(bool confirmed)
{
    pf.optshown = QStringLiteral("n");
    pf.plotseq = QStringLiteral("n");
    shell::shell.modword = QStringLiteral("fin");
    cv.weighton = QStringLiteral("n");
    pf.xorigin = 0;
    pf.yorigin = 0;
    messages::resumenext([] { clearsurface(); });
    // A confirmed close unloads the loaded window; a quiet one only the
    // window still shown.
    Feuille1 *main = existingwindow(0);
    if (!main)
        return;
    if (confirmed ? main->Loaded() : main->Visible())
        shell::unloadform(1);
}

void preparesurface()
{
    pf.plotresize = QStringLiteral("o");
    mainplot().Commande1.setVisible(false);
    surfaces::drz_scalemode(11, 0, 1);
    surfaces::nestimg &frames = nest();
    frames.setcurtarget(0);
    frames.ivisible(0, 0);
    surfaces::drz_autoredraw(11, 0, 1);
}

void clearsurface()
{
    surfaces::drz_cls(11, 0);
}

void showframe0()
{
    surfaces::nestimg &frames = nest();
    frames.setcurtarget(0);
    frames.ivisible(-1, 0);
}

void surfacefont(const QString &name, float size, int bold, int italic)
{
    surfaces::drz_fontname(11, 0, name);
    surfaces::drz_fontsize(11, 0, size);
    surfaces::drz_fontbold(11, 0, bold);
    surfaces::drz_fontitalic(11, 0, italic);
}

void plotfonts(const QString &name, float size, int bold, int italic)
{
    // The picture of the graph being built, then the main window's picture
    // itself (surface 11 has its own step before).
    const int g = cv.curgraph;
    Feuille1 &main = mainplot();
    surfaces::drz_fontname(191, g, name);
    main.Image1.setFontName(name);
    surfaces::drz_fontsize(191, g, size);
    main.Image1.setFontSize(size);
    surfaces::drz_fontbold(191, g, bold);
    main.Image1.setFontBold(bold != 0);
    surfaces::drz_fontitalic(191, g, italic);
    main.Image1.setFontItalic(italic != 0);
}

} // namespace plot::window
