#pragma once
// The plot frames: one small frame per plot picture (0 the main plot
// picture, surface 11; 1..16 the pictures of the plot windows, surface 191),
// drawn as a box with a border and a fill or as seven concentric circles.
#include "surfaces/graphobj.h"

#include "platform/runtime/array.h"

#include <QString>

namespace surfaces {

class nestimg {
public:
    nestimg();

    void iapply(int v);
    void ivisible(int v, int m);
    void setradius(float r);
    float radius() const;
    void center(float x, float y);
    void setbordercolor(long color);
    void setborderwidth(int width);
    int visible() const;
    void sethscalewidth(int dpj0, int dst0, float sw);
    float hscalewidth(int dpj0 = 0, int dst0 = 0) const;
    void sethscaleheight(int dpj0, int dst0, float sh);
    float hscaleheight(int dpj0 = 0, int dst0 = 0) const;
    void settop_position(float v);
    float top_position() const;
    void setleft_position(float v);
    float left_position() const;
    void setwidth(float v);
    float width() const;
    void setheight(float v);
    float height() const;
    // The standard box (1860 by 211 twips, in pixels) grown by factor, for
    // the pictures of a screen larger than the design; the frames placed
    // after take it.
    void setscale(float factor);
    float standardwidth() const;
    float standardheight() const;
    void print_str(int dpj0, int dst0, const QString &strg, float cx = 0, float cy = 0);
    void cls_img(int dpj0, int dst0);
    void distinctfont(const QString &stage);
    void display_img(int dpj0, int dst0);
    void def_shape() {}
    int curshape() const { return shape_; }
    void setcurshape(int shape);
    int curtarget() const { return target_; }
    void setcurtarget(int target) { target_ = target; }
    QString curfontname() const { return fontname_; }
    void setcurfontname(const QString &name) { fontname_ = name; }
    float curfontsize() const { return fontsize_; }
    void setcurfontsize(float size) { fontsize_ = size; }
    bool curfontbld() const { return fontbold_; }
    void setcurfontbld(bool on) { fontbold_ = on; }
    int curfontitl() const { return fontitalic_; }
    void setcurfontitl(int on) { fontitalic_ = on; }

    // The fill style (0 shown, 1 hidden) and the bound flag of frame n.
    int fillstyle(int n) const { return frames_[n].fillstyle; }
    bool bound(int n) const { return frames_[n].bound != 0; }

private:
    struct Frame {
        float top = 0, left = 0, width = 0, height = 0;
        long bordercolor = 0;
        int fillstyle = 0;
        int visible = 0;
        int borderwidth = 1;
        float scalewidth = 0, scaleheight = 0;
        float radius = 0;
        int apply = 0;
        colorpair fill{0, 65535};
        int bound = 0;
        float centerx = 0, centery = 0;
    };
    struct SavedFont {
        QString name;
        float size = 0;
        int bold = 0, italic = 0;
    };

    void bindframe(int dpj0, int dst0);
    void drawbox(int dpj0, int dst0);
    void drawcircles(int dpj0, int dst0);
    bool inside(const Frame &frame) const;
    Frame &current() { return frames_[target_]; }
    const Frame &current() const { return frames_[target_]; }

    runtime::Array<Frame, 0, 16> frames_;
    int target_ = 0;
    float scale_ = 1;
    int shape_ = 0;
    bool shapeset_ = false;
    QString fontname_;
    float fontsize_ = 0;
    bool fontbold_ = false;
    int fontitalic_ = 0;
    SavedFont savedfont_;
};

// The plot-frames object of start-up, made anew.
void makenest();
// The four pen and brush objects of the drawing surfaces, made anew.
void makegraphobjs();

} // namespace surfaces
