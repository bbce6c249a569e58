#pragma once
// Julia and Mandelbrot images: the drawing of an image by either engine (the
// companion's bitmap renderer, which stores a numbered model, or the
// program's own pixel loop into the pixel table), the numbered model files
// in the work folder, the fractal options and the model database
// "dbmdl.bin". The plot subsystems keep the part of this state they read
// themselves (the pixel table, the state letter, the reference point, the
// click-menu choices, the engine, the ready mark); the rest is here.
#include "platform/companion/fractals.h"
#include "platform/files/bytes.h"
#include "platform/runtime/array.h"
#include "plot/window/links.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace generated {

struct FractalState {
    // The window of the last image, sorted (x1 <= x2, y1 <= y2).
    double fracx1 = 0, fracx2 = 0, fracy1 = 0, fracy2 = 0;
    // The iteration limit; 0 is replaced by 200 at the next image.
    std::int16_t fraciter = 0;
    // The kind of the current image, "julia" or "mandel".
    QString frackind;
    // What the view dialog filled: (0) the kind chosen, (1)..(4) the window,
    // (5), (6) the Julia constant.
    companion::FracParams fracparams{};
    // "n" while the pixel loop runs, "o" once it filled the whole table.
    QString fracdone;
    // "o" for a plot window (1..17, window w at w - 1 + 1) whose image lies
    // in the pixel table.
    runtime::Array<QString, 0, 17> fracwin;
    // The number of the model the renderer writes.
    std::int16_t fracnum = 0;
    // The colour parameters of the current model.
    std::int16_t modelcol1 = 0;
    std::int32_t modelcol2 = 0;
    // "o" while a stored model is reproduced.
    QString dbreplay;

    // The machine's speed figure, measured at the first image of the run:
    // the measurement takes a twentieth of a second, more than a small image.
    std::int32_t speedfigure = -1;

    // --- the fractal options ------------------------------------------------------
    runtime::Array<std::int16_t, 0, 10> fracdlgopt{};
    QString fracflag2, fracflag4;

    // --- the model files ---------------------------------------------------------------
    std::int16_t modelmax = 0;
    QString modeltxt;
    // ";"-separated pictures handed to plot windows in this run.
    QString modelinuse;
    std::int16_t modelshown = 0;
    // The palette read from the picture goes to the plot content's colour
    // tables (plot::content::pc.palred ... pc.palcount), which the read-out's
    // colour look-up reads.
    // "o" when the model palette was read, "n" when it was not (the plot
    // window's read-out reads it as its modelpalstate hook).
    QString palready;
    // True once the notice of a duplicate picture was shown in this run.
    bool duplicateshown = false;
};

inline FractalState fr;

// The pixel loop filled the whole table.
inline bool fractalcomplete() { return fr.fracdone == u"o"; }

// The outside calls of the images, replaceable by tests; each default is
// the companion's or the calculation component's entry.
struct FractalLinks {
    std::function<std::int16_t(std::int16_t limit, double cre, double cim, double zre, double zim, float &s,
                               std::int16_t &n)>
        fractaliter;
    std::function<std::int32_t(std::int16_t limit, std::int16_t w, std::int16_t h, std::int16_t r, float xmin,
                               float xmax, float ymin, float ymax, std::int32_t i, std::int32_t j,
                               std::int16_t flag, std::int16_t zero)>
        mandelcol = companion::mandelcol;
    std::function<std::int32_t(std::int16_t limit, std::int16_t w, std::int16_t h, std::int16_t r, float s,
                               float xmin, float xmax, float ymin, float ymax, std::int32_t i, std::int32_t j,
                               std::int16_t flag, std::int16_t zero)>
        juliacol = companion::juliacol;
    std::function<std::int16_t(std::int32_t column, std::int32_t width)> askpdu = companion::askpdu;
    std::function<std::int16_t(std::int16_t langcode, std::int16_t mode, std::int16_t mode2, std::int16_t mode3,
                               double refx, double refy, double x1, double x2, double y1, double y2,
                               companion::FracParams &params, std::int16_t &iter)>
        fboxf = companion::fboxf;
    std::function<std::int16_t(std::int16_t langcode, std::int16_t mode, companion::FracSlots &values)> rboxr =
        companion::rboxr;
    FractalLinks();
};

FractalLinks &fraclinks();

// The character code of the language letter, which the companion dialogs
// receive.
std::int16_t fraclangcode();

// --- the images ------------------------------------------------------------------------
// Prepares an image over the window x1..x2, y1..y2 (any order): mode 0 a
// new image, 1 a zoom (no dialog), 2 and 3 the view dialog with its mode
// flag. The dialog's window, when it gives one, comes back in x1..y2.
void drawfractal(double &x1, double &x2, double &y1, double &y2, std::int16_t mode);
// The program's own pixel loop: fills the pixel table of the current graph.
void calcfracpixels(std::int32_t npix, double xmin, double xmax, double ymin, double ymax, double cre,
                    double cim, std::int16_t iter, std::int16_t colmode);
void fracreset();
// The command "suites complex ju": a new image over the default window.
void newfractal();
// The plot window's zoom and click-menu redraws, over its own copy of the
// window.
void redrawfractal(double x1, double x2, double y1, double y2, int mode);
// The window of the last image.
plot::window::FractalWindow fracwindow();
// The plot window's mark of index n: "o" when its image lies in the table.
QString fracmark(int n);

// The model files: models.h; the fractal options: fracoptions.h; the model
// database: dbmdl.h. All included below.

} // namespace generated

#include "generated/dbmdl.h"
#include "generated/fracoptions.h"
#include "generated/models.h"
