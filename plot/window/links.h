#pragma once
// What the plot window uses of the generated curves, built after it: the
// fractal redraws of a click after the fractal option box, the current
// window of the Julia or Mandelbrot set and the rendered-picture marks that
// the end of a wait reads. Until that subsystem is wired each hook is inert
// (nothing is drawn, the window is the default one, no picture is marked);
// links = {} restores the defaults.
#include <QString>

#include <functional>

namespace plot::window {

// The window of the set in data units.
struct FractalWindow {
    double x1 = -1.75, x2 = 1.75, y1 = -1.75, y2 = 1.75;
};

struct WindowLinks {
    // --- generated curves ----------------------------------------------------------
    // Draws the set over the window in the mode given (2 the default window,
    // 3 the current one).
    std::function<void(double x1, double x2, double y1, double y2, int mode)> drawfractal =
        [](double, double, double, double, int) {};
    std::function<FractalWindow()> fracwindow = [] { return FractalWindow{}; };
    // The rendered-picture mark of index n (1..17); empty when none.
    std::function<QString(int n)> fracmark = [](int) { return QString(); };
    // Appends the current view of the set, under the title given and with
    // the reference point, to the model database.
    std::function<void(const QString &title, double refx, double refy)> adddbmdl =
        [](const QString &, double, double) {};
    // "n" while a model picture is drawn in the palette's own colours, which
    // the read-out then names: the model loader's generated::fr.palready,
    // its one home, wired in app/wiring.cpp.
    std::function<QString()> modelpalstate = [] { return QString(); };
};

inline WindowLinks links;

} // namespace plot::window
