// A drawing surface of a form or picture box: the drawing state and members
// of Canvas on a backing image of the control's client size in pixels.
//
// The widget that shows it:
// - calls resize() when its client area changes size, paints with paint() in
//   its paint event, and schedules update() from the `changed` callback;
// - calls exposed() when it is shown again after being hidden: with
//   AutoRedraw off what was drawn since it went off is lost (the image goes
//   back to what AutoRedraw kept) and exposed() returns true: the owner then
//   raises its Paint event so that the program redraws. With AutoRedraw on
//   the image is kept and exposed() returns false.
#pragma once

#include "platform/gdi/canvas.h"

#include <QImage>

#include <functional>

namespace gdi {

using HWND = long;

class Surface : public Canvas {
public:
    explicit Surface(int widthPx = 0, int heightPx = 0);
    ~Surface() override;

    // Keeps the existing content top-left; the new area is BackColor. A
    // surface grown by its printed text keeps the height it grew to.
    void resize(int widthPx, int heightPx);
    // A text page: a line printed below the bottom makes the surface taller,
    // in the same units per pixel, so that every line printed is kept; the
    // widget that shows it scrolls. Cls gives it back the widget's height.
    void setGrowsDown(bool on) { growsDown_ = on; }
    bool growsDown() const { return growsDown_; }
    // The size the widget gives the surface; a grown surface is taller.
    QSize viewSize() const { return view_; }
    // The backing image. While the surface holds its back colour alone
    // (nothing drawn since it was cleared, no Picture) the image is made only
    // when it is first drawn on or read: the forms' layouts resize their
    // surfaces many times, and many surfaces are never drawn on.
    const QImage &image() const;
    // Paints the surface at `at`: the image, or the back colour over the
    // surface's size while no image was made.
    void paint(QPainter &painter, const QPoint &at) const;
    std::function<void()> changed;
    bool exposed();

    bool AutoRedraw() const { return autoRedraw_; }
    void setAutoRedraw(bool on) { autoRedraw_ = on; }
    // Asks the widget to repaint now from the backing image.
    void Refresh();

    // The Picture property: shown under the drawing, kept by Cls.
    const Picture &picture() const { return picture_; }
    void setPicture(const Picture &picture);
    // The Image property: what has been drawn, as a picture (SavePicture of
    // it writes a BMP file).
    Picture Image() const { return Picture(image()); }

    // A window handle for GetDC; the widget may hand out the same value as
    // its hWnd.
    HWND hWnd();

    void setBackColor(long color) override;

    double dpiX() const override;
    double dpiY() const override;
    QSize sizePixels() const override { return size_; }
    long deviceCaps(int index) const override;
    QPaintDevice *metricsDevice() const override;
    QPainter *beginPaint() override;
    void endPaint(QPainter *painter) override;
    QImage *pixels() override;
    void drawn() override;

protected:
    void clearTarget() override;
    void makeRoom(double bottom) override;

private:
    // Gives a grown surface back the widget's height, and a user scale the
    // height the program gave it.
    void shrink();
    // Makes the image of a surface that holds its back colour alone, or of
    // the size the surface took since the image was last needed.
    void makeImage() const;
    // The image has the surface's size, format and resolution.
    bool fits() const;
    // Makes the resize still to be made: the new image holds the part
    // `keep_` of the old one and the back colour around it.
    void settle() const;

    // Null while the surface is empty, or holds its back colour alone and
    // nothing asked for its pixels yet.
    mutable QImage image_;
    // The size in pixels; empty when either side is 0.
    QSize size_{0, 0};
    // The surface holds the back colour alone (cleared, nothing drawn since,
    // no Picture): a resize then needs no image at all.
    bool blank_ = true;
    // A resize of a drawn surface is made when the image is next needed:
    // until then image_ keeps its old size, and keep_ is the part of it that
    // every size since covers.
    mutable bool pending_ = false;
    QSize keep_{0, 0};
    Picture picture_;
    bool autoRedraw_ = false;
    HWND hwnd_ = 0;
    bool growsDown_ = false;
    QSize view_{0, 0};
    // The height printed text made the surface grow to; 0 while not grown.
    int grown_ = 0;
    // A user scale's height over the widget's height, and over the grown
    // height.
    double viewScale_ = 0;
    double grownScale_ = 0;
};

} // namespace gdi
