/*
 * Provides GDI-style drawing calls on top of Canvas objects. One shared registry maps numeric
 * handles to contexts, windows, pens and brushes, and the calls find their target there, answering
 * 0 when it is missing. A canvas has to be registered before its handle works; drawing then
 * converts logical coordinates to pixels, sets up the selected tools and paints through the
 * canvas. Canvases made here for memory, display or factory-built contexts belong to their context
 * until DeleteDC, while other canvases are only pointed to.
 */
#include "platform/gdi/dc.h"

#include "platform/gdi/surface.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>
#include <map>

namespace gdi {

namespace {

// Plain description of a pen or brush; the Qt tool is built from it at paint time. Solid and null
// brushes use negative styles because the hatch codes start at 0.
struct GdiObject {
    enum Kind { Pen, Brush } kind = Pen;
    long style = 0;  // pen style, or for a brush: -1 solid, -2 null, else hatch
    long width = 1;
    long color = 0;
    // DeleteObject reports success for these but keeps the entry, since GetStockObject goes on
    // handing out the same handles.
    bool stock = false;
};

struct Context {
    Canvas *canvas = nullptr;
    // Filled by adopt. DeleteDC takes a non-empty pointer here as the sign that the context may be
    // deleted.
    std::unique_ptr<Canvas> owned;  // memory and information contexts
    long mapMode = MM_TEXT;
    HGDIOBJ pen = 0;    // 0: the surface's own pen (ForeColor, DrawWidth, DrawStyle)
    HGDIOBJ brush = 0;  // 0: the surface's own brush (FillColor, FillStyle)
    long fillMode = ALTERNATE;
};

// The maps matter for more than lookup: inserting into a std::map leaves existing entries in
// place, so pointers from contextOf and objectOf stay valid until their own entry is erased.
struct Registry {
    std::map<HDC, Context> contexts;
    std::map<HWND, Canvas *> windows;
    std::map<HGDIOBJ, GdiObject> objects;
    DeviceContextFactory factory;
    long next = 0x1000;

    // The first handle is 0x1004. One counter serves contexts, windows and objects, so their
    // numbers do not coincide, and 0 stays free to mean none.
    long newHandle() { return next += 4; }
};

Registry &registry()
{
    // Never destroyed: surfaces held in other static objects (the Printer
    // object, the screen context) unregister themselves at exit.
    static Registry *instance = new Registry;
    return *instance;
}

Context *contextOf(HDC hdc)
{
    auto &contexts = registry().contexts;
    const auto found = contexts.find(hdc);
    return found == contexts.end() ? nullptr : &found->second;
}

HDC adopt(std::unique_ptr<Canvas> canvas)
{
    if (!canvas)
        return 0;
    // The handle is read before the move empties the pointer. It must already be registered,
    // because the lookup on the next line is dereferenced directly.
    const HDC hdc = canvas->hDC();
    contextOf(hdc)->owned = std::move(canvas);
    return hdc;
}

// Device pixels per logical unit of a map mode; the metric and English modes
// count y upwards.
double pixelsPerUnit(const Context &context, bool vertical)
{
    const double dpi = vertical ? context.canvas->dpiY() : context.canvas->dpiX();
    double perUnit = 1.0;
    // At 96 dpi MM_TWIPS gives 96 / 1440, or 1/15 pixel per unit, and -1/15 vertically. MM_TEXT,
    // MM_ISOTROPIC and MM_ANISOTROPIC take the default: one pixel per unit with y downwards.
    switch (context.mapMode) {
    case MM_LOMETRIC: perUnit = dpi / 254.0; break;
    case MM_HIMETRIC: perUnit = dpi / 2540.0; break;
    case MM_LOENGLISH: perUnit = dpi / 100.0; break;
    case MM_HIENGLISH: perUnit = dpi / 1000.0; break;
    case MM_TWIPS: perUnit = dpi / 1440.0; break;
    default: return 1.0;
    }
    return vertical ? -perUnit : perUnit;
}

QPoint toDevice(const Context &context, long x, long y)
{
    // Rounds to the nearest pixel. Under MM_LOMETRIC at 96 dpi, (100, 100) is 37.8 pixels each way
    // and becomes (38, -38).
    return QPoint(int(std::lround(x * pixelsPerUnit(context, false))),
                  int(std::lround(y * pixelsPerUnit(context, true))));
}

const GdiObject *objectOf(HGDIOBJ handle)
{
    const auto &objects = registry().objects;
    // Handle 0 is not in the map, so an empty pen or brush slot gives nullptr, and so does the
    // handle of a deleted object.
    const auto found = objects.find(handle);
    return found == objects.end() ? nullptr : &found->second;
}

HGDIOBJ addObject(GdiObject object)
{
    const HGDIOBJ handle = registry().newHandle();
    registry().objects[handle] = object;
    return handle;
}

Qt::BrushStyle hatchPattern(long hatch)
{
    switch (hatch) {
    case HS_HORIZONTAL: return Qt::HorPattern;
    case HS_VERTICAL: return Qt::VerPattern;
    case HS_FDIAGONAL: return Qt::FDiagPattern;
    case HS_BDIAGONAL: return Qt::BDiagPattern;
    case HS_CROSS: return Qt::CrossPattern;
    case HS_DIAGCROSS: return Qt::DiagCrossPattern;
    default: return Qt::SolidPattern;
    }
}

void applyPenObject(QPainter &painter, const GdiObject &pen)
{
    if (pen.style == PS_NULL) {
        painter.setPen(Qt::NoPen);
        return;
    }
    QPen qpen(toQColor(pen.color));
    // Qt treats width 0 as a cosmetic pen that ignores scaling, so the width is kept at 1 or more.
    qpen.setWidth(int(std::max(1L, pen.width)));
    // Qt counts dash lengths in pen widths: {18, 6} on a pen 2 wide draws 36 and skips 12. Styles
    // not listed here stay solid, PS_INSIDEFRAME among them.
    if (pen.style == PS_DASH) qpen.setDashPattern({18, 6});
    else if (pen.style == PS_DOT) qpen.setDashPattern({3, 3});
    else if (pen.style == PS_DASHDOT) qpen.setDashPattern({9, 6, 3, 6});
    else if (pen.style == PS_DASHDOTDOT) qpen.setDashPattern({9, 3, 3, 3, 3, 3});
    painter.setPen(qpen);
}

void applyBrushObject(QPainter &painter, const GdiObject &brush, const Canvas &canvas)
{
    if (brush.style == -2) {
        painter.setBrush(Qt::NoBrush);
        return;
    }
    painter.setBrush(QBrush(toQColor(brush.color), brush.style == -1 ? Qt::SolidPattern
                                                                      : hatchPattern(brush.style)));
    // The background fills the gaps between hatch lines in opaque mode only, so the canvas's
    // FontTransparent setting also decides whether they show what lies beneath.
    painter.setBackgroundMode(canvas.FontTransparent() ? Qt::TransparentMode : Qt::OpaqueMode);
    painter.setBackground(toQColor(canvas.BackColor()));
}

void applyContextTools(QPainter &painter, const Context &context)
{
    // The handles are looked up again at each paint. If a selected object has been deleted
    // meanwhile, the surface's own tool takes over.
    if (const GdiObject *pen = objectOf(context.pen))
        applyPenObject(painter, *pen);
    else
        context.canvas->applyPen(painter, context.canvas->ForeColor());
    if (const GdiObject *brush = objectOf(context.brush))
        applyBrushObject(painter, *brush, *context.canvas);
    else
        context.canvas->applyFill(painter);
}

HDC createContext(const QString &driver, const QString &device, const QString &output,
                  bool informationOnly)
{
    if (driver.compare(QStringLiteral("DISPLAY"), Qt::CaseInsensitive) == 0)
        return adopt(std::make_unique<Surface>());
    // Calling an empty std::function would throw, so without an installed factory a device other
    // than DISPLAY answers 0. A factory that returns no canvas also ends in 0, through adopt.
    if (!registry().factory)
        return 0;
    return adopt(registry().factory(driver, device, output, informationOnly));
}

} // namespace

HDC registerCanvas(Canvas *canvas)
{
    const HDC hdc = registry().newHandle();
    // Creates the entry with its defaults: MM_TEXT, ALTERNATE and no selected pen or brush.
    registry().contexts[hdc].canvas = canvas;
    return hdc;
}

void unregisterCanvas(HDC hdc)
{
    auto &contexts = registry().contexts;
    const auto found = contexts.find(hdc);
    if (found == contexts.end())
        return;
    // An owned canvas unregisters itself again while it is destroyed.
    std::unique_ptr<Canvas> owned = std::move(found->second.owned);
    // The canvas was moved out first so that it dies after this erase, when the function returns.
    // Its nested call then finds no entry and stops, instead of re-entering the map in the middle
    // of an erase.
    contexts.erase(found);
}

Canvas *canvasOf(HDC hdc)
{
    const Context *context = contextOf(hdc);
    return context ? context->canvas : nullptr;
}

HWND registerWindow(Canvas *canvas)
{
    const HWND hwnd = registry().newHandle();
    registry().windows[hwnd] = canvas;
    return hwnd;
}

void unregisterWindow(HWND hwnd)
{
    registry().windows.erase(hwnd);
}

Canvas *windowCanvas(HWND hwnd)
{
    const auto &windows = registry().windows;
    const auto found = windows.find(hwnd);
    return found == windows.end() ? nullptr : found->second;
}

void setDeviceContextFactory(DeviceContextFactory factory)
{
    registry().factory = std::move(factory);
}

HDC createMemoryDC(const QImage &image)
{
    auto memory = std::make_unique<Surface>(image.width(), image.height());
    memory->blit(image.rect(), image, image.rect(), SRCCOPY);
    return adopt(std::move(memory));
}

const QImage *imageOf(HDC hdc)
{
    Canvas *canvas = canvasOf(hdc);
    return canvas ? canvas->pixels() : nullptr;
}

HDC GetDC(HWND hwnd)
{
    if (hwnd == 0) {
        // Built on the first request and kept until exit, so later calls get the same handle. No
        // context owns it, so DeleteDC refuses it.
        static Surface screen;
        return screen.hDC();
    }
    const auto &windows = registry().windows;
    const auto found = windows.find(hwnd);
    return found == windows.end() ? 0 : found->second->hDC();
}

long ReleaseDC(HWND, HDC hdc)
{
    // Nothing is freed, because GetDC hands out the canvas's own lasting handle; the answer only
    // tells whether the handle is known.
    return contextOf(hdc) ? 1 : 0;
}

HDC CreateIC(const QString &driver, const QString &device, const QString &output, const void *)
{
    return createContext(driver, device, output, true);
}

HDC CreateDC(const QString &driver, const QString &device, const QString &output, const void *)
{
    return createContext(driver, device, output, false);
}

HDC CreateCompatibleDC(HDC)
{
    return adopt(std::make_unique<Surface>(1, 1));
}

long DeleteDC(HDC hdc)
{
    Context *context = contextOf(hdc);
    // A context from GetDC has no owned canvas and is refused, as its canvas is managed elsewhere.
    if (!context || !context->owned)
        return 0;
    unregisterCanvas(hdc);
    return 1;
}

long GetDeviceCaps(HDC hdc, long index)
{
    const Canvas *canvas = canvasOf(hdc);
    return canvas ? canvas->deviceCaps(int(index)) : 0;
}

long GetMapMode(HDC hdc)
{
    const Context *context = contextOf(hdc);
    return context ? context->mapMode : 0;
}

long SetMapMode(HDC hdc, long mode)
{
    Context *context = contextOf(hdc);
    // Valid modes start at 1, so a 0 answer cannot be mistaken for a previous mode.
    if (!context || mode < MM_TEXT || mode > MM_ANISOTROPIC)
        return 0;
    const long previous = context->mapMode;
    context->mapMode = mode;
    return previous;
}

long GetTextMetrics(HDC hdc, TEXTMETRIC *metrics)
{
    const Canvas *canvas = canvasOf(hdc);
    if (!canvas || !metrics)
        return 0;
    const QFont &font = canvas->font();
    const QFontMetricsF measure(canvas->drawnFont(), canvas->metricsDevice());
    TEXTMETRIC m;
    // Ascent and descent are rounded up separately so that the height is exactly their sum: 14.2
    // and 3.6 give 15 + 4 = 19. For a 12 point font at 96 dpi the em is 16 pixels, which leaves an
    // internal leading of 3.
    m.tmAscent = long(std::ceil(measure.ascent()));
    m.tmDescent = long(std::ceil(measure.descent()));
    m.tmHeight = m.tmAscent + m.tmDescent;
    const long emPixels = std::lround(font.pointSizeF() * canvas->dpiY() / 72.0);
    m.tmInternalLeading = std::max(0L, m.tmHeight - emPixels);
    m.tmExternalLeading = std::max(0L, long(std::lround(measure.leading())));
    m.tmAveCharWidth = std::lround(measure.averageCharWidth());
    m.tmMaxCharWidth = std::lround(measure.maxWidth());
    m.tmWeight = font.bold() ? 700 : 400;
    m.tmOverhang = 0;
    m.tmDigitizedAspectX = std::lround(canvas->dpiX());
    m.tmDigitizedAspectY = std::lround(canvas->dpiY());
    m.tmFirstChar = 32;
    m.tmLastChar = 255;
    m.tmDefaultChar = 31;
    m.tmBreakChar = 32;
    m.tmItalic = font.italic() ? 1 : 0;
    m.tmUnderlined = font.underline() ? 1 : 0;
    m.tmStruckOut = font.strikeOut() ? 1 : 0;
    m.tmPitchAndFamily = font.fixedPitch() ? 0x30 : 0x26;
    m.tmCharSet = 0;
    *metrics = m;
    return 1;
}

long GetTextExtentPoint32(HDC hdc, const QString &text, long count, SIZE *size)
{
    const Context *context = contextOf(hdc);
    if (!context || !size || count < 0)
        return 0;
    const QFontMetricsF measure(context->canvas->drawnFont(), context->canvas->metricsDevice());
    // A count beyond the end of the text measures the whole text. The height below comes from the
    // font alone, so empty text still has one.
    const double width = measure.horizontalAdvance(text.left(int(count)));
    const double height = std::ceil(measure.ascent()) + std::ceil(measure.descent());
    // Converts pixels back to logical units: 30 pixels under MM_TWIPS at 96 dpi are 450. The
    // absolute value keeps sizes positive where y counts upwards.
    size->cx = std::lround(width / std::abs(pixelsPerUnit(*context, false)));
    size->cy = std::lround(height / std::abs(pixelsPerUnit(*context, true)));
    return 1;
}

HPEN CreatePen(long style, long width, long color)
{
    return addObject({GdiObject::Pen, style, width, color, false});
}

HBRUSH CreateSolidBrush(long color)
{
    return addObject({GdiObject::Brush, -1, 0, color, false});
}

HBRUSH CreateHatchBrush(long hatch, long color)
{
    if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS)
        return 0;
    return addObject({GdiObject::Brush, hatch, 0, color, false});
}

HGDIOBJ GetStockObject(long object)
{
    // Made once, on the first call, so a stock object keeps its handle from then on.
    static const std::map<long, HGDIOBJ> stock = {
        {WHITE_BRUSH, addObject({GdiObject::Brush, -1, 0, 0xFFFFFF, true})},
        {BLACK_BRUSH, addObject({GdiObject::Brush, -1, 0, 0x000000, true})},
        {NULL_BRUSH, addObject({GdiObject::Brush, -2, 0, 0, true})},
        {WHITE_PEN, addObject({GdiObject::Pen, PS_SOLID, 1, 0xFFFFFF, true})},
        {BLACK_PEN, addObject({GdiObject::Pen, PS_SOLID, 1, 0x000000, true})},
        {NULL_PEN, addObject({GdiObject::Pen, PS_NULL, 1, 0, true})}};
    const auto found = stock.find(object);
    return found == stock.end() ? 0 : found->second;
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object)
{
    Context *context = contextOf(hdc);
    const GdiObject *selected = objectOf(object);
    if (!context || !selected)
        return 0;
    // The object's kind picks the slot, so selecting a pen leaves the brush alone. The slot is a
    // reference into the context, hence the old handle is copied before it is overwritten.
    HGDIOBJ &slot = selected->kind == GdiObject::Pen ? context->pen : context->brush;
    HGDIOBJ previous = slot;
    slot = object;
    // The surface's own pen and brush have no handle of their own; hand out
    // a stock object so that selecting it back restores a usable tool.
    if (previous == 0)
        previous = GetStockObject(selected->kind == GdiObject::Pen ? BLACK_PEN : NULL_BRUSH);
    return previous;
}

long DeleteObject(HGDIOBJ object)
{
    const GdiObject *found = objectOf(object);
    if (!found)
        return 0;
    // Contexts are not searched for the handle; one that still holds it simply no longer finds the
    // object.
    if (!found->stock)
        registry().objects.erase(object);
    return 1;
}

long SetPolyFillMode(HDC hdc, long mode)
{
    Context *context = contextOf(hdc);
    if (!context || (mode != ALTERNATE && mode != WINDING))
        return 0;
    const long previous = context->fillMode;
    context->fillMode = mode;
    return previous;
}

long PolyPolygon(HDC hdc, const POINTAPI *points, const long *counts, long polygons)
{
    Context *context = contextOf(hdc);
    if (!context || !points || !counts || polygons < 1)
        return 0;
    std::vector<QPolygon> shapes;
    // Runs on through the shared point array without restarting: counts of 3 and 4 take points 0
    // to 2, then 3 to 6.
    const POINTAPI *next = points;
    for (long i = 0; i < polygons; ++i) {
        // Shapes are gathered before painting starts, so a bad count in a later polygon fails the
        // call with nothing drawn.
        if (counts[i] < 2)
            return 0;
        QPolygon shape(static_cast<int>(counts[i]));
        for (long k = 0; k < counts[i]; ++k, ++next)
            shape[int(k)] = toDevice(*context, next->x, next->y);
        shapes.push_back(shape);
    }
    const Qt::FillRule rule = context->fillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill;
    // The lambda refers to local variables, so it has to run before this function returns.
    context->canvas->paintWithMode([&](QPainter &painter) {
        applyContextTools(painter, *context);
        for (const QPolygon &shape : shapes) {
            painter.drawPolygon(shape, rule);
            if (painter.brush().style() != Qt::NoBrush)
                context->canvas->noteFill(QPolygonF(shape));
        }
    });
    context->canvas->drawn();
    return 1;
}

long Polygon(HDC hdc, const POINTAPI *points, long count)
{
    // The single count serves as an array of one, and PolyPolygon does the checking.
    return PolyPolygon(hdc, points, &count, 1);
}

long StretchBlt(HDC dest, long x, long y, long width, long height,
                HDC source, long xSrc, long ySrc, long widthSrc, long heightSrc, long rop)
{
    const Context *to = contextOf(dest);
    const Context *from = contextOf(source);
    if (!to || !from || !from->canvas->pixels())
        return 0;
    // This copy shares its pixels until one side is written to. QImage then detaches, so a surface
    // copied onto itself is still read from its old contents.
    const QImage sourceImage = *from->canvas->pixels();
    const QPoint at = toDevice(*to, x, y);
    // Both corners are converted and subtracted, so neighbouring blits meet exactly. At 96 dpi in
    // twips, 0 to 100 covers pixels 0 to 7 and 100 to 200 covers 7 to 13; rounding the width alone
    // would give 7 twice. Where y counts upwards, a positive height gives a negative extent.
    const QPoint extent = toDevice(*to, x + width, y + height) - at;
    const QPoint sourceAt = toDevice(*from, xSrc, ySrc);
    const QPoint sourceExtent = toDevice(*from, xSrc + widthSrc, ySrc + heightSrc) - sourceAt;
    to->canvas->blit(QRect(at.x(), at.y(), extent.x(), extent.y()), sourceImage,
                     QRect(sourceAt.x(), sourceAt.y(), sourceExtent.x(), sourceExtent.y()), rop);
    to->canvas->drawn();
    return 1;
}

long BitBlt(HDC dest, long x, long y, long width, long height,
            HDC source, long xSrc, long ySrc, long rop)
{
    // The sizes match in logical units only, so the copy can still scale when the two contexts
    // differ in map mode or dpi.
    return StretchBlt(dest, x, y, width, height, source, xSrc, ySrc, width, height, rop);
}

} // namespace gdi
