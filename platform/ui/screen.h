// The screen object and the twips that every position and size of a form or
// control is given in: 1440 twips to the inch, so 15 twips to a pixel on a
// screen of 96 dots per inch.
#pragma once

#include <QString>

namespace ui {

class Form;

// MousePointer values.
enum MousePointers {
    vbDefault = 0, vbArrow = 1, vbCrosshair = 2, vbIbeam = 3, vbIconPointer = 4,
    vbSizePointer = 5, vbSizeNESW = 6, vbSizeNS = 7, vbSizeNWSE = 8, vbSizeWE = 9,
    vbUpArrow = 10, vbHourglass = 11, vbNoDrop = 12, vbArrowHourglass = 13,
    vbArrowQuestion = 14, vbSizeAll = 15, vbCustom = 99
};

class Screen {
public:
    // Size of the primary screen in twips.
    static double Width();
    static double Height();
    static double TwipsPerPixelX();
    static double TwipsPerPixelY();
    // The pointer shown over every window of the program while not 0.
    static int MousePointer();
    static void setMousePointer(int pointer);
    // The form that has the focus, nullptr when none of ours has it.
    static Form *ActiveForm();
};

// Conversions between twips and whole screen pixels (rounded to nearest).
int twipsToPixelsX(double twips);
int twipsToPixelsY(double twips);
double pixelsToTwipsX(double pixels);
double pixelsToTwipsY(double pixels);

} // namespace ui
