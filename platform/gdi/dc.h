// Device contexts and the GDI calls the system makes through them. A handle
// (HDC) names a registered Canvas: a surface, a printer page, an information
// context or a memory context. Coordinates are logical units of the
// context's map mode (pixels under MM_TEXT). Calls answer as GDI does: 0 for
// failure, e.g. on an unknown handle.
#pragma once

#include "platform/gdi/canvas.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>

namespace gdi {

using HGDIOBJ = long;
using HPEN = HGDIOBJ;
using HBRUSH = HGDIOBJ;
using HWND = long;

struct POINTAPI {
    long x = 0, y = 0;
};

struct SIZE {
    long cx = 0, cy = 0;
};

struct TEXTMETRIC {
    long tmHeight = 0, tmAscent = 0, tmDescent = 0;
    long tmInternalLeading = 0, tmExternalLeading = 0;
    long tmAveCharWidth = 0, tmMaxCharWidth = 0, tmWeight = 0, tmOverhang = 0;
    long tmDigitizedAspectX = 0, tmDigitizedAspectY = 0;
    int tmFirstChar = 0, tmLastChar = 0, tmDefaultChar = 0, tmBreakChar = 0;
    int tmItalic = 0, tmUnderlined = 0, tmStruckOut = 0;
    int tmPitchAndFamily = 0, tmCharSet = 0;
};

// GetDeviceCaps indexes.
enum DeviceCap {
    DRIVERVERSION = 0, TECHNOLOGY = 2, HORZSIZE = 4, VERTSIZE = 6, HORZRES = 8,
    VERTRES = 10, BITSPIXEL = 12, PLANES = 14, NUMBRUSHES = 16, NUMPENS = 18,
    NUMMARKERS = 20, NUMFONTS = 22, NUMCOLORS = 24, PDEVICESIZE = 26,
    CURVECAPS = 28, LINECAPS = 30, POLYGONALCAPS = 32, TEXTCAPS = 34,
    CLIPCAPS = 36, RASTERCAPS = 38, ASPECTX = 40, ASPECTY = 42, ASPECTXY = 44,
    LOGPIXELSX = 88, LOGPIXELSY = 90, SIZEPALETTE = 104, NUMRESERVED = 106,
    COLORRES = 108, PHYSICALWIDTH = 110, PHYSICALHEIGHT = 111,
    PHYSICALOFFSETX = 112, PHYSICALOFFSETY = 113, SCALINGFACTORX = 114,
    SCALINGFACTORY = 115, VREFRESH = 116, DESKTOPVERTRES = 117, DESKTOPHORZRES = 118
};

// TECHNOLOGY answers and RASTERCAPS bits.
enum { DT_RASDISPLAY = 1, DT_RASPRINTER = 2 };
enum {
    RC_BITBLT = 1, RC_BANDING = 2, RC_SCALING = 4, RC_BITMAP64 = 8,
    RC_GDI20_OUTPUT = 16, RC_DI_BITMAP = 128, RC_PALETTE = 256,
    RC_DIBTODEV = 512, RC_BIGFONT = 1024, RC_STRETCHBLT = 2048,
    RC_FLOODFILL = 4096, RC_STRETCHDIB = 8192, RC_DEVBITS = 16384
};

enum MapMode {
    MM_TEXT = 1, MM_LOMETRIC = 2, MM_HIMETRIC = 3, MM_LOENGLISH = 4,
    MM_HIENGLISH = 5, MM_TWIPS = 6, MM_ISOTROPIC = 7, MM_ANISOTROPIC = 8
};

enum PenStyle {
    PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_DASHDOT = 3, PS_DASHDOTDOT = 4,
    PS_NULL = 5, PS_INSIDEFRAME = 6
};

enum HatchStyle {
    HS_HORIZONTAL = 0, HS_VERTICAL = 1, HS_FDIAGONAL = 2, HS_BDIAGONAL = 3,
    HS_CROSS = 4, HS_DIAGCROSS = 5
};

enum PolyFillMode { ALTERNATE = 1, WINDING = 2 };

enum StockObject { WHITE_BRUSH = 0, BLACK_BRUSH = 4, NULL_BRUSH = 5, WHITE_PEN = 6, BLACK_PEN = 7, NULL_PEN = 8 };

enum BltRop : long {
    SRCCOPY = vbSrcCopy, SRCPAINT = vbSrcPaint, SRCAND = vbSrcAnd,
    SRCINVERT = vbSrcInvert, SRCERASE = vbSrcErase, NOTSRCCOPY = vbNotSrcCopy,
    NOTSRCERASE = vbNotSrcErase, MERGECOPY = vbMergeCopy, MERGEPAINT = vbMergePaint,
    PATCOPY = vbPatCopy, PATPAINT = vbPatPaint, PATINVERT = vbPatInvert,
    DSTINVERT = vbDstInvert, BLACKNESS = vbBlackness_, WHITENESS = vbWhiteness_
};

// --- the handle registry, for the canvases built on it -----------------------
HDC registerCanvas(Canvas *canvas);
void unregisterCanvas(HDC hdc);
Canvas *canvasOf(HDC hdc);
// A window handle for GetDC, naming a surface.
HWND registerWindow(Canvas *canvas);
void unregisterWindow(HWND hwnd);
// The surface a window handle names, nullptr for an unknown handle.
Canvas *windowCanvas(HWND hwnd);

// How CreateIC/CreateDC make a context for a device other than "DISPLAY":
// the printer layer installs it. `informationOnly` for CreateIC.
using DeviceContextFactory = std::function<std::unique_ptr<Canvas>(
    const QString &driver, const QString &device, const QString &output, bool informationOnly)>;
void setDeviceContextFactory(DeviceContextFactory factory);

// A memory context holding a copy of `image`, the source of later StretchBlt
// calls; released with DeleteDC.
HDC createMemoryDC(const QImage &image);
// The image of a memory context or surface, nullptr when it has none.
const QImage *imageOf(HDC hdc);

// --- the calls -----------------------------------------------------------------
HDC GetDC(HWND hwnd);  // 0: the screen
long ReleaseDC(HWND hwnd, HDC hdc);
HDC CreateIC(const QString &driver, const QString &device, const QString &output,
             const void *initData = nullptr);
HDC CreateDC(const QString &driver, const QString &device, const QString &output,
             const void *initData = nullptr);
HDC CreateCompatibleDC(HDC hdc);
long DeleteDC(HDC hdc);

long GetDeviceCaps(HDC hdc, long index);
long GetMapMode(HDC hdc);
long SetMapMode(HDC hdc, long mode);  // answers the previous mode
long GetTextMetrics(HDC hdc, TEXTMETRIC *metrics);
long GetTextExtentPoint32(HDC hdc, const QString &text, long count, SIZE *size);

HPEN CreatePen(long style, long width, long color);
HBRUSH CreateSolidBrush(long color);
HBRUSH CreateHatchBrush(long hatch, long color);
HGDIOBJ GetStockObject(long object);
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);  // answers the previous one
long DeleteObject(HGDIOBJ object);
long SetPolyFillMode(HDC hdc, long mode);  // answers the previous mode
long Polygon(HDC hdc, const POINTAPI *points, long count);
long PolyPolygon(HDC hdc, const POINTAPI *points, const long *counts, long polygons);

long StretchBlt(HDC dest, long x, long y, long width, long height,
                HDC source, long xSrc, long ySrc, long widthSrc, long heightSrc, long rop);
long BitBlt(HDC dest, long x, long y, long width, long height,
            HDC source, long xSrc, long ySrc, long rop);

} // namespace gdi
