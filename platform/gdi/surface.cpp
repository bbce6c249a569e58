#include "platform/gdi/surface.h"

#include "platform/gdi/dc.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <cmath>

namespace gdi {

namespace {

double screenDpiX()
{
    const QScreen *screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? screen->logicalDotsPerInchX() : 96.0;
}

double screenDpiY()
{
    const QScreen *screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

QSize screenSize()
{
    const QScreen *screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? screen->size() : QSize(1024, 768);
}

} // namespace

Surface::Surface(int widthPx, int heightPx)
{
    resize(widthPx, heightPx);
}

Surface::~Surface()
{
    if (hwnd_)
        unregisterWindow(hwnd_);
}

void Surface::resize(int widthPx, int heightPx)
{
    // The same size again keeps the picture as it is: a new image filled and
    // painted over with the old one would hold the same pixels. Layouts
    // resize their pictures to their size many times over.
    const int dotsX = int(std::lround(dpiX() / 0.0254)), dotsY = int(std::lround(dpiY() / 0.0254));
    if (!image_.isNull() && image_.width() == widthPx && image_.height() == heightPx
        && image_.format() == QImage::Format_RGB32 && image_.dotsPerMeterX() == dotsX
        && image_.dotsPerMeterY() == dotsY) {
        updateStandardScale();
        return;
    }
    QImage grown(std::max(widthPx, 0), std::max(heightPx, 0), QImage::Format_RGB32);
    if (!grown.isNull()) {
        grown.setDotsPerMeterX(dotsX);
        grown.setDotsPerMeterY(dotsY);
        grown.fill(toQColor(BackColor()));
        if (!image_.isNull()) {
            QPainter painter(&grown);
            painter.drawImage(0, 0, image_);
        }
    }
    image_ = grown;
    updateStandardScale();
}

bool Surface::exposed()
{
    if (autoRedraw_)
        return false;
    clearTarget();
    drawn();
    return true;
}

void Surface::Refresh()
{
    record(QStringLiteral("Refresh"));
    if (changed)
        changed();
}

void Surface::setPicture(const Picture &picture)
{
    picture_ = picture;
    clearTarget();
    drawn();
}

HWND Surface::hWnd()
{
    if (!hwnd_)
        hwnd_ = registerWindow(this);
    return hwnd_;
}

void Surface::setBackColor(long color)
{
    Canvas::setBackColor(color);
    clearTarget();
    clearPrinted();
    drawn();
}

double Surface::dpiX() const
{
    return screenDpiX();
}

double Surface::dpiY() const
{
    return screenDpiY();
}

long Surface::deviceCaps(int index) const
{
    // A window's context answers for the whole screen, as on the platform.
    const QSize screen = screenSize();
    switch (index) {
    case RASTERCAPS:
        return RC_BITBLT | RC_BITMAP64 | RC_GDI20_OUTPUT | RC_DI_BITMAP | RC_DIBTODEV
               | RC_BIGFONT | RC_STRETCHBLT | RC_FLOODFILL | RC_STRETCHDIB | RC_DEVBITS;
    case VREFRESH: return 60;
    case DESKTOPHORZRES: return screen.width();
    case DESKTOPVERTRES: return screen.height();
    default: return standardCaps(index, screen, DT_RASDISPLAY);
    }
}

QPaintDevice *Surface::metricsDevice() const
{
    // A null image cannot measure text; measure on a 1-pixel image of the
    // same resolution.
    if (image_.isNull()) {
        static QImage probe;
        if (probe.isNull()) {
            probe = QImage(1, 1, QImage::Format_RGB32);
            probe.setDotsPerMeterX(int(std::lround(screenDpiX() / 0.0254)));
            probe.setDotsPerMeterY(int(std::lround(screenDpiY() / 0.0254)));
        }
        return &probe;
    }
    return const_cast<QImage *>(&image_);
}

QPainter *Surface::beginPaint()
{
    if (image_.isNull())
        return nullptr;
    return new QPainter(&image_);
}

void Surface::endPaint(QPainter *painter)
{
    delete painter;
}

void Surface::drawn()
{
    if (changed)
        changed();
}

void Surface::clearTarget()
{
    if (image_.isNull())
        return;
    image_.fill(toQColor(BackColor()));
    if (!picture_.isNull()) {
        QPainter painter(&image_);
        painter.drawImage(0, 0, picture_.image());
    }
}

} // namespace gdi
