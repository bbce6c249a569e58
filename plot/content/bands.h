#pragma once
// The thick band of a curve segment, made once as a list of strokes and
// drawn by a sink: the plot window's sink draws through pointline (the first
// longitudinal stroke straight through drz_line), the paper sink through
// prz_line in the paper colour. Also the fill kind of a pattern text, which
// the histogram bars share.
#include <QString>

#include <cstdint>

namespace plot::content {

// 1 solid, 2 lines along, 3 lines across; 0 for any other text.
int fillkind(const QString &pattern);

// One stroke of a band: absolute from (x1, y1) to (x2, y2), or relative
// from the current position by (x2, y2). direct marks the first stroke of
// the longitudinal pattern.
struct BandStroke {
    bool relative = false;
    bool direct = false;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

class BandSink {
public:
    virtual ~BandSink() = default;
    virtual void stroke(const BandStroke &s) = 0;
    // Asked after each group of strokes; true ends the curve.
    virtual bool cancelled() { return false; }
};

// The plot window of the curve being drawn, in the curve colour; progressive
// is the mode pointline gets (1 with progressive display).
class WindowBandSink : public BandSink {
public:
    explicit WindowBandSink(int progressive) : progressive_(progressive) {}
    void stroke(const BandStroke &s) override;
    bool cancelled() override;

private:
    int progressive_;
};

// The paper output of the pass, in the paper colour, each stroke tagged
// after the pattern; paper bands are never cancelled midway.
class PaperBandSink : public BandSink {
public:
    explicit PaperBandSink(const QString &pattern);
    void stroke(const BandStroke &s) override;

private:
    QString tag_;
};

// The direction of a segment from P to C (y down): its direction digit,
// degrees as the side rule reads them, and the unit vector of its offsets.
struct BandDirection {
    char digit = '1';
    bool draws = true;  // false for coincident points
    std::int16_t deg = 0;
    float rad = 0;
    float cv = 0, sv = 0;
};
BandDirection banddirection(float px, float py, float cx, float cy);

// The side (+1 or -1) of the next band from the last side and the history
// of direction digits, which already ends with this segment's digit.
int bandside(int side, const QString &history);

// The band of thickness T between P and C in the pattern: appends the
// direction digit to history, keeps the side from segment to segment (0 at
// the start of a curve) and sends the strokes to the sink. False when the
// sink reports a cancellation.
bool thickband(float px, float py, float cx, float cy, int thickness, const QString &pattern,
               QString &history, int &side, BandSink &sink);

} // namespace plot::content
