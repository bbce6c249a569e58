#include "platform/gdi/surface.h"

#include "platform/gdi/dc.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace gdi {

namespace {

// What a surface keeps across an expose while its AutoRedraw is off. A
// surface has an entry once AutoRedraw was seen on at a drawing (or a
// clearing) since it was last cleared with AutoRedraw off:
// - `on`: the last drawing was made with AutoRedraw on, so all the image is
//   kept;
// - otherwise `image`: the image as it stood when the first drawing after
//   AutoRedraw went off began; an expose goes back to it.
// The moment AutoRedraw goes off is seen at that first drawing, since
// setting the flag is plain.
struct Kept {
    bool on = true;
    QImage image;
};

std::unordered_map<const Surface *, Kept> &keptImages()
{
    // Never destroyed: surfaces that live to the program's end unregister
    // from it after static destruction has begun.
    static auto *kept = new std::unordered_map<const Surface *, Kept>;
    return *kept;
}

// Before a drawing: with AutoRedraw on everything is kept; the first drawing
// after it went off keeps the image as it stands.
void keepBeforeDrawing(const Surface *surface, bool autoRedraw, const QImage &image)
{
    auto &kept = keptImages();
    if (autoRedraw) {
        kept[surface] = Kept{};
        return;
    }
    const auto entry = kept.find(surface);
    if (entry != kept.end() && entry->second.on)
        entry->second = Kept{false, image};
}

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

// A picture of the new size holding the part `keep` of the old one at its
// top left corner and the back colour around it. The rows kept are copied as
// they are and only what they do not cover is filled: a layout resizes its
// pictures many times, and each new one is fresh memory written once.
QImage resized(const QImage &old, QSize size, QSize keep, int dotsX, int dotsY, const QColor &back)
{
    QImage grown(std::max(size.width(), 0), std::max(size.height(), 0), QImage::Format_RGB32);
    if (grown.isNull())
        return grown;
    grown.setDotsPerMeterX(dotsX);
    grown.setDotsPerMeterY(dotsY);
    keep = keep.boundedTo(old.size()).boundedTo(grown.size());
    if (old.isNull() || old.format() != QImage::Format_RGB32) {
        grown.fill(back);
        if (!old.isNull() && !keep.isEmpty()) {
            QPainter painter(&grown);
            painter.drawImage(QPoint(0, 0), old, QRect(QPoint(0, 0), keep));
        }
        return grown;
    }
    const int rows = std::max(keep.height(), 0);
    const int columns = std::max(keep.width(), 0);
    const QRgb fill = back.rgb();
    for (int y = 0; y < rows; ++y) {
        auto *line = reinterpret_cast<QRgb *>(grown.scanLine(y));
        const auto *from = reinterpret_cast<const QRgb *>(old.constScanLine(y));
        std::copy(from, from + columns, line);
        std::fill(line + columns, line + grown.width(), fill);
    }
    for (int y = rows; y < grown.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(grown.scanLine(y));
        std::fill(line, line + grown.width(), fill);
    }
    return grown;
}

int dotsPerMeter(double dpi)
{
    return int(std::lround(dpi / 0.0254));
}

} // namespace

Surface::Surface(int widthPx, int heightPx)
{
    resize(widthPx, heightPx);
}

Surface::~Surface()
{
    keptImages().erase(this);
    if (hwnd_)
        unregisterWindow(hwnd_);
}

void Surface::resize(int widthPx, int heightPx)
{
    view_ = QSize(widthPx, heightPx);
    if (grown_ > 0 && widthPx > 0 && heightPx > 0)
        heightPx = std::max(heightPx, grown_);
    size_ = widthPx > 0 && heightPx > 0 ? QSize(widthPx, heightPx) : QSize(0, 0);
    updateStandardScale();
    if (blank_) {
        // The back colour alone: the image of the new size is made when it
        // is first needed.
        if (!fits())
            image_ = QImage();
        return;
    }
    // What was drawn is kept where every size since the image was last
    // needed covers it; the new image is made once, when it is needed
    // again: a layout resizes its pictures many times before they are
    // painted, and each new image is fresh memory.
    if (!pending_)
        keep_ = image_.size();
    keep_ = keep_.boundedTo(size_);
    pending_ = !(fits() && keep_ == size_);
}

bool Surface::fits() const
{
    return image_.size() == size_ && image_.format() == QImage::Format_RGB32
           && image_.dotsPerMeterX() == dotsPerMeter(dpiX()) && image_.dotsPerMeterY() == dotsPerMeter(dpiY());
}

void Surface::settle() const
{
    if (!pending_)
        return;
    pending_ = false;
    const int dotsX = dotsPerMeter(dpiX()), dotsY = dotsPerMeter(dpiY());
    const QColor back = toQColor(BackColor());
    image_ = resized(image_, size_, keep_, dotsX, dotsY, back);
    // The kept image follows the size, as the image does.
    if (auto kept = keptImages().find(this); kept != keptImages().end() && !kept->second.image.isNull())
        kept->second.image = resized(kept->second.image, image_.size(), keep_, dotsX, dotsY, back);
}

void Surface::makeImage() const
{
    settle();
    if (!image_.isNull() || size_.isEmpty())
        return;
    image_ = QImage(size_, QImage::Format_RGB32);
    if (image_.isNull())
        return;
    image_.setDotsPerMeterX(dotsPerMeter(dpiX()));
    image_.setDotsPerMeterY(dotsPerMeter(dpiY()));
    image_.fill(toQColor(BackColor()));
}

const QImage &Surface::image() const
{
    makeImage();
    return image_;
}

void Surface::paint(QPainter &painter, const QPoint &at) const
{
    settle();
    if (image_.isNull() && blank_) {
        if (!size_.isEmpty())
            painter.fillRect(QRect(at, size_), toQColor(BackColor()));
        return;
    }
    painter.drawImage(at, image_);
}

// With AutoRedraw off only what was drawn since it went off is lost: the
// image goes back to what it kept, or to BackColor and the Picture when
// AutoRedraw was never on since the last clearing.
bool Surface::exposed()
{
    if (autoRedraw_)
        return false;
    const auto kept = keptImages().find(this);
    if (kept == keptImages().end())
        clearTarget();
    else if (!kept->second.on) {
        settle();
        image_ = kept->second.image;
        blank_ = false;
    }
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
    // Text is measured by the resolution alone, which a resize still to be
    // made does not change. A null image cannot measure text; measure on a
    // 1-pixel image of the same resolution.
    if (image_.isNull()) {
        static QImage probe;
        if (probe.isNull()) {
            probe = QImage(1, 1, QImage::Format_RGB32);
            probe.setDotsPerMeterX(dotsPerMeter(screenDpiX()));
            probe.setDotsPerMeterY(dotsPerMeter(screenDpiY()));
        }
        return &probe;
    }
    return const_cast<QImage *>(&image_);
}

QImage *Surface::pixels()
{
    makeImage();
    if (image_.isNull())
        return nullptr;
    // Whoever has the pixels may set them.
    blank_ = false;
    return &image_;
}

QPainter *Surface::beginPaint()
{
    makeImage();
    if (image_.isNull())
        return nullptr;
    blank_ = false;
    keepBeforeDrawing(this, autoRedraw_, image_);
    return new QPainter(&image_);
}

void Surface::endPaint(QPainter *painter)
{
    delete painter;
}

void Surface::drawn()
{
    // A drawing that did not go through beginPaint (pixels set directly)
    // with AutoRedraw on is kept all the same.
    if (autoRedraw_)
        keptImages()[this] = Kept{};
    if (changed)
        changed();
}

void Surface::makeRoom(double bottom)
{
    const int height = size_.height();
    if (!growsDown_ || height <= 0 || bottom <= height)
        return;
    if (grown_ == 0)
        viewScale_ = ScaleHeight();
    grown_ = int(std::ceil(bottom));
    // A user scale spans the surface: it grows with it so that what was
    // placed stays where it is.
    if (ScaleMode() == vbUser) {
        setScaleHeight(ScaleHeight() * grown_ / height);
        grownScale_ = ScaleHeight();
    }
    resize(view_.width(), view_.height());
}

void Surface::shrink()
{
    grown_ = 0;
    resize(view_.width(), view_.height());
    // The user scale the program gave spans the surface again, unless the
    // program chose another since.
    if (ScaleMode() == vbUser && ScaleHeight() == grownScale_)
        setScaleHeight(viewScale_);
}

void Surface::clearTarget()
{
    if (grown_ > 0)
        shrink();
    // Cleared with AutoRedraw off, a surface keeps nothing of before.
    if (autoRedraw_)
        keptImages()[this] = Kept{};
    else
        keptImages().erase(this);
    blank_ = picture_.isNull();
    // Nothing of a resize still to be made survives the clearing.
    if (pending_) {
        image_ = QImage();
        pending_ = false;
    }
    // The back colour alone needs no image yet; a Picture needs one.
    if (image_.isNull() && blank_)
        return;
    makeImage();
    if (image_.isNull())
        return;
    image_.fill(toQColor(BackColor()));
    if (!picture_.isNull()) {
        QPainter painter(&image_);
        painter.drawImage(0, 0, picture_.image());
    }
}

} // namespace gdi
