// The thick band of a curve segment: its direction digit and side, and the
// strokes of the solid, longitudinal and lateral patterns.
#include "plot/content/bands.h"

#include "plot/content/content.h"

#include "messages/errors.h"
#include "plot/curves/state.h"
#include "plot/frame/state.h"
#include "surfaces/surfaces.h"

#include <cmath>

namespace plot::content {

namespace {

// The degrees of the direction are computed with this value of pi.
constexpr double DegreePi = 3.141593;

struct Offset {
    float x = 0, y = 0;
};

class Band {
public:
    Band(float px, float py, float cx, float cy, const BandDirection &dir, int side, BandSink &sink)
        : px_(px), py_(py), cx_(cx), cy_(cy), dir_(dir), side_(side), sink_(sink)
    {
    }

    bool solid(int thickness)
    {
        for (int k = 1; k <= thickness; ++k) {
            line(px_, py_, cx_, cy_);
            const Offset o = offset(k);
            by(o.x, o.y);
            back();
            by(-o.x, -o.y);
            if (sink_.cancelled())
                return false;
        }
        return true;
    }

    // Lines every p units across (1, p, 2p, ...), each closed back to P.
    bool longitudinal(int thickness)
    {
        const int p = thickness <= 15 ? 2 : 4;
        for (int k = 1; k <= thickness; k += p) {
            if (k == 1) {
                BandStroke s;
                s.direct = true;
                s.x1 = px_, s.y1 = py_, s.x2 = cx_, s.y2 = cy_;
                sink_.stroke(s);
                continue;
            }
            if (k == p + 1)
                k = p;
            const Offset o = offset(k);
            line(cx_, cy_, cx_ + o.x, cy_ + o.y);
            back();
            by(-o.x, -o.y);
            if (sink_.cancelled())
                return false;
        }
        return true;
    }

    // The axis, then cross lines every 3 units from 3 inside C toward P,
    // then the end at P and the far edge.
    bool lateral(int thickness)
    {
        const Offset o = offset(thickness);
        line(px_, py_, cx_, cy_);
        by(o.x, o.y);
        if (sink_.cancelled())
            return false;
        double length = 0;
        int q = 3;
        if (dir_.sv != 0) {
            length = (double(cy_) - py_) / dir_.sv;
            q = length > 0 ? 3 : -3;
        } else {
            length = std::fabs(double(cx_) - px_);
        }
        const double last = std::nearbyint(length);
        for (double j = q; q > 0 ? j <= last : j >= last; j += q) {
            const float x = float(cx_ - j * dir_.cv);
            const float y = float(cy_ - j * dir_.sv);
            line(x, y, x + o.x, y + o.y);
            if (sink_.cancelled())
                return false;
        }
        line(px_, py_, px_ + o.x, py_ + o.y);
        line(px_ + o.x, py_ + o.y, cx_ + o.x, cy_ + o.y);
        return !sink_.cancelled();
    }

private:
    Offset offset(int k) const
    {
        return {dir_.sv * float(k) * float(side_), -dir_.cv * float(k) * float(side_)};
    }
    void line(float x1, float y1, float x2, float y2)
    {
        BandStroke s;
        s.x1 = x1, s.y1 = y1, s.x2 = x2, s.y2 = y2;
        sink_.stroke(s);
    }
    void by(float dx, float dy)
    {
        BandStroke s;
        s.relative = true;
        s.x2 = dx, s.y2 = dy;
        sink_.stroke(s);
    }
    // Back along the segment, from the C end to the P end.
    void back() { by(-(cx_ - px_), -(cy_ - py_)); }

    float px_, py_, cx_, cy_;
    BandDirection dir_;
    int side_;
    BandSink &sink_;
};

} // namespace

int fillkind(const QString &pattern)
{
    if (pattern == u"plein" || pattern == u"solid")
        return 1;
    if (pattern == u"hachures longitudinales" || pattern == u"longitudinal lines")
        return 2;
    if (pattern == u"hachures latérales" || pattern == u"lateral side lines")
        return 3;
    return 0;
}

void WindowBandSink::stroke(const BandStroke &s)
{
    const std::int32_t colour = plot::frame::pf.su.curcolor;
    if (s.direct)
        surfaces::drz_line(191, plot::curves::cv.curgraph, s.x1, s.y1, s.x2, s.y2, 0, 0, colour, QString());
    else
        pointline(progressive_, s.relative ? 1 : 0, s.x1, s.y1, s.x2, s.y2, colour, 0);
}

bool WindowBandSink::cancelled()
{
    return messages::testflag(1) != 0;
}

PaperBandSink::PaperBandSink(const QString &pattern)
    : tag_(fillkind(pattern) == 3 ? QStringLiteral("hachure latérale") : QStringLiteral("ligne épaisseur"))
{
}

void PaperBandSink::stroke(const BandStroke &s)
{
    long colour = pc.prncolor;
    const int step = s.relative ? 1 : 0;
    surfaces::prz_line(s.x1, s.y1, s.x2, s.y2, step, step, colour, QString(), tag_);
}

BandDirection banddirection(float px, float py, float cx, float cy)
{
    BandDirection dir;
    const float dx = cx - px;
    const float dy = -(cy - py);
    int deg = 0;
    // Ends that are no number (or infinite on both axes) give no direction:
    // the segment is drawn as coincident points are, not cast to degrees.
    if (std::isnan(dy / dx) && !(dx == 0 && dy == 0)) {
        dir.digit = '1';
        dir.draws = false;
        return dir;
    }
    if (dx != 0) {
        dir.rad = std::atan(dy / dx);
        deg = int(std::nearbyint(double(dir.rad) * 180 / DegreePi));
        // One quadrant applies: dx is not 0, so left and right exclude each other.
        if (cx >= px && cy <= py) {
            dir.digit = deg > 45 ? '1' : '0';
        } else if (cx <= px && cy <= py) {
            deg = 180 - deg;
            dir.digit = '2';
        } else if (cx >= px && cy > py) {
            deg += 360;
            dir.digit = deg >= 315 ? '0' : '4';
        } else {
            deg += 180;
            dir.digit = '3';
        }
    } else if (dy > 0) {
        deg = 90;
        dir.rad = 1.57f;
        dir.digit = '1';
    } else if (dy < 0) {
        deg = 270;
        dir.rad = -1.57f;
        dir.digit = '4';
    } else {
        dir.digit = '1';
        dir.draws = false;
        return dir;
    }
    dir.deg = std::int16_t(deg);
    dir.cv = std::cos(dir.rad);
    dir.sv = std::sin(dir.rad);
    if (deg >= 0 && deg <= 90)
        dir.sv = -dir.sv;
    if (deg > 90 && deg <= 270)
        dir.cv = -dir.cv;
    if (deg > 270 && deg <= 360)
        dir.sv = -dir.sv;
    if (deg > 90 && deg <= 180)
        dir.sv = -dir.sv;
    return dir;
}

int bandside(int side, const QString &history)
{
    const qsizetype n = history.size();
    if (side != -1)
        return n >= 2 && history.mid(n - 2) == u"41" ? -1 : 1;
    // A run of equal digits keeps the band on its side; a change turns it back.
    const bool same = n >= 2 && history[n - 2] == history[n - 1];
    return same ? -1 : 1;
}

bool thickband(float px, float py, float cx, float cy, int thickness, const QString &pattern,
               QString &history, int &side, BandSink &sink)
{
    const BandDirection dir = banddirection(px, py, cx, cy);
    history += QLatin1Char(dir.digit);
    if (!dir.draws)
        return true;
    side = bandside(side, history);
    Band band(px, py, cx, cy, dir, side, sink);
    switch (fillkind(pattern)) {
    case 1:
        return band.solid(thickness);
    case 2:
        return band.longitudinal(thickness);
    case 3:
        return band.lateral(thickness);
    default:
        return true;
    }
}

} // namespace plot::content
