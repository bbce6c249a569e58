#pragma once
// The companion library's Julia and Mandelbrot entries: the view dialog
// (fboxf), the options dialog (rboxr), the bitmap renderer that stores a
// numbered model (memobmp), the colour scales of the in-program pixel loop
// (mandelcol, juliacol), the per-column pause (askpdu) and the palette read
// of a model picture (wpalcol). Both dialogs are forms that scripts drive
// through their controls.
#include "platform/ui/controlarray.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QString>

#include <array>
#include <cstdint>

namespace companion {

// The point of column (row) k of n on the axis lo..hi: it runs from lo when
// the upper bound is not negative, else back from hi, so k = n lands on the
// far bound either way.
inline double fracpoint(double lo, double hi, std::int32_t k, std::int32_t n)
{
    const double step = n == 0 ? 0.0 : (hi - lo) * double(k) / double(n);
    return hi >= 0 ? lo + step : hi - step;
}

// --- the view dialog -----------------------------------------------------------
using FracParams = std::array<double, 8>;

class FractalViewWindow : public ui::Form {
public:
    FractalViewWindow();

    // The kind: Mandelbrot or Julia; neither ticked leaves the choice open.
    ui::OptionButton Option1{this, QStringLiteral("Option1")};
    ui::OptionButton Option2{this, QStringLiteral("Option2")};
    // The window x1, x2, y1, y2, the Julia constant and the iterations.
    ui::Label Label1{this, QStringLiteral("Label1")};
    ui::TextBox Text1{this, QStringLiteral("Text1")};
    ui::TextBox Text2{this, QStringLiteral("Text2")};
    ui::TextBox Text3{this, QStringLiteral("Text3")};
    ui::TextBox Text4{this, QStringLiteral("Text4")};
    ui::Label Label2{this, QStringLiteral("Label2")};
    ui::TextBox Text5{this, QStringLiteral("Text5")};
    ui::TextBox Text6{this, QStringLiteral("Text6")};
    ui::Label Label3{this, QStringLiteral("Label3")};
    ui::TextBox Text7{this, QStringLiteral("Text7")};
    // Why an entry was refused.
    ui::Label Label4{this, QStringLiteral("Label4")};
    // OK (the window typed), the default window, Cancel.
    ui::CommandButton commande1{this, QStringLiteral("commande1")};
    ui::CommandButton commande2{this, QStringLiteral("commande2")};
    ui::CommandButton commande3{this, QStringLiteral("commande3")};

    void setup(bool french, double refx, double refy, double x1, double x2, double y1, double y2,
               std::int16_t iter);
    // 0 cancelled or closed, 1 the window typed, 2 the default window.
    std::int16_t result() const { return result_; }
    const FracParams &params() const { return params_; }
    std::int16_t iter() const { return iter_; }

private:
    void confirm(std::int16_t result);
    bool french_ = false;
    std::int16_t result_ = 0;
    std::int16_t iter_ = 0;
    FracParams params_{};
};

// fboxf: shows the view dialog modally. params(0) receives the kind (-1
// none, 0 Mandelbrot, 1 Julia), (1)..(4) the window, (5) and (6) the Julia
// constant; iter the iterations typed (0 keeps). Returns 0 cancelled, 1 the
// window in params(1..4), 2 the default window.
std::int16_t fboxf(std::int16_t langcode, std::int16_t mode, std::int16_t mode2, std::int16_t mode3,
                   double refx, double refy, double x1, double x2, double y1, double y2,
                   FracParams &params, std::int16_t &iter);

// --- the options dialog ------------------------------------------------------------
using FracSlots = std::array<std::int16_t, 11>;

class FractalOptionsWindow : public ui::Form {
public:
    FractalOptionsWindow();

    // Check1(k) is the tick of slot k for k = 0..4 and 8..10.
    ui::ControlArray<ui::CheckBox> Check1{this, QStringLiteral("Check1")};
    // The iterations (slot 5), the count of models (slot 6, shown only) and
    // the model to reproduce (slot 7).
    ui::Label Label1{this, QStringLiteral("Label1")};
    ui::TextBox Text1{this, QStringLiteral("Text1")};
    ui::Label Label2{this, QStringLiteral("Label2")};
    ui::Label Label3{this, QStringLiteral("Label3")};
    ui::TextBox Text3{this, QStringLiteral("Text3")};
    ui::CommandButton commande1{this, QStringLiteral("commande1")};

    void setup(bool french, const FracSlots &values);
    // The values as the controls hold them.
    FracSlots values() const;

private:
    std::int16_t models_ = 0;
};

// rboxr: shows the options dialog modally with the values passed and reads
// them back whatever way it was closed. The result is not used (1).
std::int16_t rboxr(std::int16_t langcode, std::int16_t mode, FracSlots &values);

// --- the renderer and the colours ------------------------------------------------------
// mandelcol: the colour of a Mandelbrot pixel of r iterations: black inside
// (r at the limit), else a scale of r; flag 1 a grey scale.
std::int32_t mandelcol(std::int16_t limit, std::int16_t scrwidth, std::int16_t scrheight, std::int16_t r,
                       float xmin, float xmax, float ymin, float ymax, std::int32_t column, std::int32_t row,
                       std::int16_t flag, std::int16_t zero);
// juliacol: the colour of a Julia pixel from r and the last modulus s; the
// inside of the set comes back negated (its absolute value is the colour).
std::int32_t juliacol(std::int16_t limit, std::int16_t scrwidth, std::int16_t scrheight, std::int16_t r, float s,
                      float xmin, float xmax, float ymin, float ymax, std::int32_t column, std::int32_t row,
                      std::int16_t flag, std::int16_t zero);

// askpdu: the pause of the pixel loop at each column; 1 to go on (it never
// asks to stop: the prompt window's Cancel does).
std::int16_t askpdu(std::int32_t column, std::int32_t width);

// What memobmp renders and stores besides its numbered arguments: our
// addition, since the renderer must know the work folder and the picture
// extension that the system chose.
struct ModelTarget {
    QString folder;
    QString ext = QStringLiteral(".bmc");
};

// memobmp: renders (width + 1) x (height + 1) pixels with the iteration and
// the colours of the pixel loop and writes "mdl" N ext and "mdl" N ".txt"
// (nine key=value lines: x1, x2, y1, y2, refx, refy, iter, col1, col2) in
// the target folder. Below 10 on success, 10 or more on failure. It lets the
// windows repaint a few times a second while it renders.
std::int16_t memobmp(std::int16_t width, std::int16_t height, std::int16_t iter, std::int16_t langcode,
                     std::int16_t num, std::int16_t kind, double xmin, double xmax, double ymin, double ymax,
                     double cre, double cim, std::int16_t flagb, std::int16_t one, std::int16_t flagc,
                     std::int16_t colcode, std::int16_t zero, std::int16_t colmode, const ModelTarget &target);

// The colour parameters that a model of colour code c stores: col1 0 for
// code 1, col2 positive for code 2.
std::int16_t modelcolour1(std::int16_t colcode);
std::int32_t modelcolour2(std::int16_t colcode);

// wpalcol: the palette of the picture at path (up to 256 distinct colours,
// in the order met from the top row) into red, green, blue and count.
// 0 when read, 1 when the picture cannot be read or holds more colours.
std::int16_t wpalcol(const QString &path, std::array<std::int16_t, 256> &red, std::array<std::int16_t, 256> &green,
                     std::array<std::int16_t, 256> &blue, std::int16_t &count, std::int16_t zero);

} // namespace companion
