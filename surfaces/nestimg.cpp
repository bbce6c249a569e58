#include "surfaces/nestimg.h"

#include "surfaces/internal.h"
#include "surfaces/links.h"
#include "surfaces/surfaces.h"

#include "plot/curves/state.h"

#include "platform/runtime/convert.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"

#include <cmath>
#include <memory>

namespace surfaces {

namespace {

constexpr long Yellow = 65535;
constexpr long InnerDisc = 3438015;  // red 191, green 117, blue 52

// The surface a frame is drawn on: frame 0 on the main plot picture.
int surfaceOfFrame(int frame)
{
    return frame == 0 ? 11 : 191;
}

// Strictly between 0 and the limit, on the same side of 0.
bool strictlyWithin(float value, float limit)
{
    return value != 0 && limit != 0 && (value > 0) == (limit > 0) && std::abs(value) < std::abs(limit);
}

} // namespace

nestimg::nestimg()
{
    for (Frame &frame : frames_) {
        frame.width = standardwidth();
        frame.height = standardheight();
        frame.left = (links.scrwidth() - frame.width) / 2;
    }
}

void nestimg::setscale(float factor)
{
    scale_ = factor > 0 ? factor : 1;
}

float nestimg::standardwidth() const
{
    return convxy(1, 1860, 0, QStringLiteral("x")) * scale_;
}

float nestimg::standardheight() const
{
    return convxy(1, 211, 0, QStringLiteral("y")) * scale_;
}

void nestimg::iapply(int v)
{
    current().apply = v == -1 ? -1 : 0;
}

bool nestimg::inside(const Frame &frame) const
{
    return strictlyWithin(frame.top, frame.scaleheight) && strictlyWithin(frame.left, frame.scalewidth);
}

void nestimg::ivisible(int v, int m)
{
    Frame &frame = current();
    if (v != -1) {
        frame.fillstyle = 1;
        frame.visible = 0;
        return;
    }
    frame.fillstyle = 0;
    frame.visible = -1;
    if (m == 1 && inside(frame))
        display_img(surfaceOfFrame(target_), target_);
}

void nestimg::setradius(float r) { current().radius = r; }
float nestimg::radius() const { return current().radius; }

void nestimg::center(float x, float y)
{
    current().centerx = x;
    current().centery = y;
}

void nestimg::setbordercolor(long color) { current().bordercolor = color; }
void nestimg::setborderwidth(int width) { current().borderwidth = width; }
int nestimg::visible() const { return current().visible; }

void nestimg::sethscalewidth(int dpj0, int dst0, float sw)
{
    if (dst0 <= 0)
        return;
    bindframe(dpj0, dst0);
    Frame &frame = current();
    if (target_ > 0 && frame.scalewidth > 0) {
        ui::PictureBox *picture = pictureOf(191, target_);
        const int pictureWidth = picture ? runtime::CLng(picture->Width()) : 0;
        const float widthPx = convxy(1, pictureWidth, 0, QStringLiteral("x"));
        // The frame's centred left in pixels, in the units of the new scale.
        // The picture's width in pixels is what the old scale width gives
        // when that scale is the picture's own in twips; a scale already in
        // pixels (a model picture's, set again to the same width) must not
        // move the frame off the picture.
        if (widthPx != 0)
            frame.left = ((widthPx - frame.width) / 2) * sw / widthPx;
    }
    frame.scalewidth = sw;
}

float nestimg::hscalewidth(int, int) const { return current().scalewidth; }

void nestimg::sethscaleheight(int dpj0, int dst0, float sh)
{
    if (dst0 <= 0)
        return;
    bindframe(dpj0, dst0);
    Frame &frame = current();
    if (target_ > 0 && frame.scaleheight > 0) {
        const float ratio = sh / frame.scaleheight;
        frame.top = std::abs(ratio * frame.top);
        frame.radius = std::min(frame.radius, frame.radius * ratio);
    }
    frame.scaleheight = sh;
}

float nestimg::hscaleheight(int, int) const { return current().scaleheight; }

void nestimg::settop_position(float v) { current().top = v; }
float nestimg::top_position() const { return current().top; }
void nestimg::setleft_position(float v) { current().left = v; }
float nestimg::left_position() const { return current().left; }
void nestimg::setwidth(float v) { current().width = v; }
float nestimg::width() const { return current().width; }
void nestimg::setheight(float v) { current().height = v; }
float nestimg::height() const { return current().height; }

void nestimg::setcurshape(int shape)
{
    if (shape == 1 || shape == 2) {
        shape_ = shape;
        shapeset_ = true;
    } else {
        shapeset_ = false;
    }
}

void nestimg::bindframe(int dpj0, int dst0)
{
    frames_[dst0].bound = 0;
    if (dpj0 == 191 && dst0 >= 1 && dst0 <= 16) {
        target_ = dst0;
        if (!plotwin(dst0))
            formOf(19, dst0);
    } else if (dpj0 != 11) {
        internal::invalidparameter(ui::vbInformation);
    }
    frames_[dst0].bound = -1;
}

void nestimg::cls_img(int dpj0, int dst0)
{
    if (frames_[dst0].bound == 0)
        bindframe(dpj0, dst0);
    display_img(dpj0, dst0);
}

void nestimg::distinctfont(const QString &stage)
{
    const int n = plot::curves::cv.curgraph;
    if (stage == u"seeing") {
        savedfont_ = {drz_getfontname(191, n), drz_getfontsize(191, n), drz_getfontbold(191, n),
                      drz_getfontitalic(191, n)};
        drz_fontname(191, n, fontname_);
        drz_fontsize(191, n, fontsize_);
        drz_fontbold(191, n, fontbold_ ? -1 : 0);
        drz_fontitalic(191, n, fontitalic_);
    } else if (stage == u"plotting") {
        drz_fontname(191, n, savedfont_.name);
        drz_fontsize(191, n, savedfont_.size);
        drz_fontbold(191, n, savedfont_.bold);
        drz_fontitalic(191, n, savedfont_.italic);
    }
}

void nestimg::drawbox(int dpj0, int dst0)
{
    // The frame drawn is frame dst0 throughout: its place, size, colours and border.
    const Frame &frame = frames_[dst0];
    drz_drawwidth(dpj0, dst0, frame.borderwidth);
    drz_fillcolor(dpj0, dst0, frame.fill);
    drz_fillstyle(dpj0, dst0, frame.fillstyle, 0);
    drz_line(dpj0, dst0, frame.left, frame.top, frame.width, frame.height, 0, 1, frame.bordercolor,
             QStringLiteral("B"));
}

void nestimg::drawcircles(int dpj0, int dst0)
{
    const Frame &frame = frames_[dst0];
    drz_drawwidth(dpj0, dst0, runtime::CInt(frame.radius / 7));
    for (int k = 1; k <= 7; ++k) {
        if (k == 7) {
            drz_fillstyle(dpj0, dst0, 0, 0);
            drz_fillcolor(dpj0, dst0, {0, InnerDisc});
        }
        const float r = frame.radius * float(std::pow(0.8, k - 1));
        drz_circle(dpj0, dst0, frame.centerx, frame.centery, r, k % 2 == 0 ? Yellow : 0, 0, 0, 1, 2);
    }
    drz_drawwidth(dpj0, dst0, frame.borderwidth);
}

void nestimg::display_img(int dpj0, int dst0)
{
    if (frames_[dst0].bound == 0)
        bindframe(dpj0, dst0);
    if (!shapeset_)
        shape_ = 1;
    const colorpair savedFill = drz_getfillcolor(dpj0, dst0);
    const int savedStyle = drz_getfillstyle(dpj0, dst0);
    if (shape_ == 2) {
        if (frames_[dst0].apply == -1)
            drawcircles(dpj0, dst0);
    } else {
        drawbox(dpj0, dst0);
    }
    shape_ = 1;
    drz_fillcolor(dpj0, dst0, savedFill);
    drz_fillstyle(dpj0, dst0, savedStyle, 0);
}

void nestimg::print_str(int dpj0, int dst0, const QString &strg, float, float)
{
    // A text wider or higher than the frame grows it before the frame is
    // drawn, so that the text stands whole inside the box it is read in.
    if (frames_[dst0].bound == 0)
        bindframe(dpj0, dst0);
    Frame &frame = frames_[dst0];
    const float textWidth = drz_textwidth(dpj0, dst0, strg, 0);
    if (textWidth > 0.95f * standardwidth())
        frame.width = 1.05f * textWidth;
    const float textHeight = drz_textheight(dpj0, dst0, strg);
    if (textHeight > frame.height)
        frame.height = 1.05f * textHeight;
    cls_img(dpj0, dst0);
    // The text keeps off the box's left border by a part of the room the
    // box leaves beside it (at least 5% of the text's width).
    drz_currentx(191, dst0, frame.left + 0.02f * frame.width, 0, 0);
    drz_currenty(191, dst0, frame.top, 0, 0);
    changefillcolor(1, 0, 0, 1);
    drz_forecolor(191, dst0, 0);
    drz_print(191, dst0, strg, 0, 0);
    changefillcolor(1, 0, 0, -1);
}

void makenest()
{
    drz.nest = std::make_unique<nestimg>();
}

void makegraphobjs()
{
    drz.screenpen = {};
    drz.fillbrush = {};
    drz.paperpen = {};
    drz.paperbrush = {};
}

} // namespace surfaces
