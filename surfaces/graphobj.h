#pragma once
// The pen and brush state of the drawing layer: what the primitives set last
// on a surface, so that a temporary brush can be put back afterwards.

namespace surfaces {

struct colorpair {
    long first = 0;
    long second = 0;
    bool operator==(const colorpair &) const = default;
};

// Type codes: 0 no brush or a plain pen, 1 solid brush, 2 hatched brush, 3
// the fourth kind that setbrush passes on.
class graphobj {
public:
    void setdrawwidth(float width) { drawwidth_ = width; }
    float drawwidth() const { return drawwidth_; }
    int curtype() const { return static_cast<int>(type_); }
    void setcurtype(int type) { type_ = type; }
    int curstyle() const { return style_; }
    void setcurstyle(int style) { style_ = style; }
    // Type code and style for a brush kind ft with the fill style fs; the
    // colours only serve the check of a hatched brush without colours.
    void applybrush(int ft, int fs, long c1, long c2);
    void checkbrush() {}

    void setcolor(colorpair pair) { color_ = pair; }
    colorpair getcolor() const { return color_; }
    // Stores the brush pair and applies the brush again for its type.
    void setbrush(colorpair pair);
    colorpair getbrush() const { return brush_; }

private:
    float drawwidth_ = 0;
    long type_ = 0;
    int style_ = 0;
    colorpair color_;
    colorpair brush_;
};

} // namespace surfaces
