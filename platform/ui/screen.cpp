/*
 * Measures the primary screen in twips, converts between twips and pixels, and keeps the
 * program-wide pointer. Sizes and conversions all rest on the twips-per-pixel functions, which ask
 * the screen for its density at each call, separately for each axis.
 */
#include "platform/ui/screen.h"
#include "platform/ui/workarea.h"

#include "platform/ui/form.h"
#include "platform/ui/pointer.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace ui {

namespace {

QScreen *primaryScreen()
{
    return QGuiApplication::primaryScreen();
}

double dpiX()
{
    QScreen *screen = primaryScreen();
    return screen ? screen->logicalDotsPerInchX() : 96.0;
}

double dpiY()
{
    QScreen *screen = primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

int screenPointer = vbDefault;

} // namespace

double Screen::TwipsPerPixelX() { return 1440.0 / dpiX(); }
double Screen::TwipsPerPixelY() { return 1440.0 / dpiY(); }

double Screen::Width()
{
    QScreen *screen = primaryScreen();
    // With no screen the width is 1024 * 15 = 15360 twips, matching the 96 dpi fallback: 1440 / 96
    // = 15.
    return screen ? screen->geometry().width() * TwipsPerPixelX() : 1024 * 15.0;
}

double Screen::Height()
{
    QScreen *screen = primaryScreen();
    return screen ? screen->geometry().height() * TwipsPerPixelY() : 768 * 15.0;
}

double workAreaWidth()
{
    QScreen *screen = primaryScreen();
    return screen ? screen->availableGeometry().width() * Screen::TwipsPerPixelX() : Screen::Width();
}

double workAreaHeight()
{
    QScreen *screen = primaryScreen();
    return screen ? screen->availableGeometry().height() * Screen::TwipsPerPixelY() : Screen::Height();
}

int Screen::MousePointer() { return screenPointer; }

void Screen::setMousePointer(int pointer)
{
    // Qt stacks override cursors, so the previous one is popped before another is pushed;
    // otherwise going back to vbDefault would uncover an older pointer.
    if (screenPointer != vbDefault)
        QApplication::restoreOverrideCursor();
    screenPointer = pointer;
    if (pointer != vbDefault)
        QApplication::setOverrideCursor(cursorFor(pointer));
}

Form *Screen::ActiveForm()
{
    // The cast gives nullptr for an active window that is no Form.
    return qobject_cast<Form *>(QApplication::activeWindow());
}

// Rounding loses the remainder: at 15 twips per pixel, 100 twips become 7 pixels, which convert
// back to 105.
int twipsToPixelsX(double twips) { return int(std::lround(twips / Screen::TwipsPerPixelX())); }
int twipsToPixelsY(double twips) { return int(std::lround(twips / Screen::TwipsPerPixelY())); }
double pixelsToTwipsX(double pixels) { return pixels * Screen::TwipsPerPixelX(); }
double pixelsToTwipsY(double pixels) { return pixels * Screen::TwipsPerPixelY(); }

} // namespace ui
